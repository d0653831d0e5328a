#pragma once

namespace engine {

class Engine;

// A subsystem plugged into the frame (input, physics, audio, render, UI). Hooks run in the
// order the modules were added.
class EngineModule {
 public:
  virtual ~EngineModule() = default;
  // Before anything else in the frame: gather input events.
  virtual void beginFrame(Engine&) {}
  // After every component's onFixedUpdate of one fixed step: simulate and report contacts.
  virtual void fixedStep(Engine&) {}
  // After onLateUpdate: draw or mix.
  virtual void render(Engine&) {}
  // Engine::redraw: draw the picture the last frame left once more, changing nothing else (no
  // particle moves, no sound mixed). Modules that only simulate or mix leave it out.
  virtual void redraw(Engine&) {}
  // After pending destroys and loads, at the very end of the frame.
  virtual void endFrame(Engine&) {}
};

}  // namespace engine
