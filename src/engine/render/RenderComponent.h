#pragma once
#include "engine/core/Engine.h"
#include "engine/render/ComponentList.h"
#include "engine/render/RenderModule.h"

namespace engine {

// Base of the components the render module collects: they join its list while enabled and
// active, and leave it when they stop being so.
template <class Self>
class RenderComponent : public Component, public ListSlot {
 public:
  void onEnable() override {
    if (auto* m = engine().template module<RenderModule>()) m->attach(static_cast<Self&>(*this));
  }
  void onDisable() override {
    if (auto* m = engine().template module<RenderModule>()) m->detach(static_cast<Self&>(*this));
  }
};

}  // namespace engine
