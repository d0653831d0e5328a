#pragma once
#include "engine/core/EngineModule.h"

namespace engine {

class WindowedPlatform;

// Puts the frame on screen: added by WindowedPlatform after every other module, so it runs
// once the 3D frame and the UI are drawn. Does nothing once its platform is gone.
class Presenter : public EngineModule {
 public:
  explicit Presenter(WindowedPlatform& platform) : platform_(&platform) {}
  void detach() { platform_ = nullptr; }
  void render(Engine& engine) override;
  void redraw(Engine& engine) override { render(engine); }

 private:
  WindowedPlatform* platform_;
};

}  // namespace engine
