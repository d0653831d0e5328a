#pragma once

namespace engine {

struct RenderFrame;

// Turns a frame into pixels (the GL backend in engine/platform).
class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  virtual void draw(const RenderFrame& frame) = 0;
};

}  // namespace engine
