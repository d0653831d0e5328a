#pragma once
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

// A shared asset broadcasting one value to its subscribers. It outlives scenes; a
// subscription ends when its subscriber dies.
template <class T>
class EventChannel {
 public:
  using Handler = std::function<void(const T&)>;

  void subscribe(Component& subscriber, Handler handler) {
    subscribers_.push_back({Ref<Component>(subscriber), std::move(handler)});
  }
  void unsubscribe(const Component& subscriber) {
    std::erase_if(subscribers_, [&](auto& s) { return s.owner.get() == &subscriber; });
  }
  void raise(const T& value) {
    std::erase_if(subscribers_, [](auto& s) { return !s.owner; });
    auto snapshot = subscribers_;  // a handler may subscribe or unsubscribe
    for (auto& s : snapshot)
      if (s.owner) s.handler(value);
  }
  std::size_t subscriberCount() const {
    std::size_t n = 0;
    for (auto& s : subscribers_) n += s.owner ? 1 : 0;
    return n;
  }

 private:
  struct Subscription {
    Ref<Component> owner;
    Handler handler;
  };
  std::vector<Subscription> subscribers_;
};

// The engine's shared channel assets, found by name and value type.
class EventChannels {
 public:
  template <class T>
  EventChannel<T>& get(const std::string& name) {
    auto key = std::make_pair(std::type_index(typeid(T)), name);
    auto it = channels_.find(key);
    if (it == channels_.end())
      it = channels_.emplace(key, std::make_shared<EventChannel<T>>()).first;
    return *std::static_pointer_cast<EventChannel<T>>(it->second);
  }

 private:
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> channels_;
};

}  // namespace engine
