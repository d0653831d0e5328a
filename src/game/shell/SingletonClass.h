#pragma once
#include "engine/core/Engine.h"

namespace game {

// Base of scene-persistent managers: the first one created claims `instance` and survives
// every scene load; any later one destroys its own object at creation.
template <class T>
class SingletonClass : public engine::Component {
 public:
  static inline engine::Ref<T> instance;

  // Finds but never creates.
  static T* GetInstance() {
    if (!instance && engine::Engine::exists())
      instance = engine::Engine::current().scenes().template findObjectOfType<T>();
    return instance.get();
  }

  void onCreate() final {
    T* self = static_cast<T*>(this);
    if (instance && instance.get() != self) {
      engine().destroy(object());
      return;
    }
    instance = self;
    engine().scenes().markPersistent(object());
    onSingletonCreate();
  }

 protected:
  // The subclass's creation step; runs only for the one instance that survives.
  virtual void onSingletonCreate() {}
};

}  // namespace game
