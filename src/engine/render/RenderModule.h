#pragma once
#include <cstddef>
#include <type_traits>

#include "engine/core/EngineModule.h"
#include "engine/core/Math.h"
#include "engine/render/ComponentList.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderFrame.h"

namespace engine {

class Camera;
class MeshRenderer;
class Light;
class LineRenderer;
class ParticleSystem;
class SpriteRenderer;

// Scene-wide look: the sky behind everything and the distance fog, which starts at
// `fogStart` and is full at each camera's far clip.
struct RenderEnvironment {
  Color skyColor{0.55f, 0.72f, 0.9f, 1.0f};
  bool fog = false;
  Color fogColor{0.7f, 0.78f, 0.85f, 1.0f};
  float fogStart = 50.0f;
};

// Collects the live cameras, renderers, lights, lines, particles and sprites into a
// RenderFrame each frame and hands it to the backend. Without a backend (headless) the frame
// is still built, so it can be inspected, unless nobody will look at it; particles simulate
// either way.
class RenderModule : public EngineModule {
 public:
  static constexpr std::size_t kMaxPointLights = 8;

  RenderEnvironment& environment() { return environment_; }
  const RenderEnvironment& environment() const { return environment_; }

  // What the backend may spend on each frame (the player's graphics quality).
  void setQuality(QualityLevel level) { quality_ = RenderQuality::of(level); }
  const RenderQuality& quality() const { return quality_; }

  // Not owned; whoever installs a backend removes it before destroying it.
  void setBackend(RenderBackend* backend) { backend_ = backend; }
  RenderBackend* backend() const { return backend_; }

  // The frame built by the last render().
  const RenderFrame& frame() const { return frame_; }
  // Off: without a backend render() only simulates particles and frame() stays as it was.
  void setBuildsFramesWithoutBackend(bool on) { buildsFramesWithoutBackend_ = on; }
  // Whether frames are built this run: false headless, where nobody looks at a picture.
  bool buildsFrames() const { return backend_ || buildsFramesWithoutBackend_; }
  // Hands a picture (its pixels filled) to the backend with the next frame: it becomes a
  // texture the UI can show, and its pixels are freed. Dropped when no frames are built.
  void show(std::shared_ptr<RenderTexture> picture);
  // Off: render() only simulates particles, as without a backend (frames that nobody will
  // see, such as those before a screenshot, cost no drawing).
  void setDrawing(bool on) { drawing_ = on; }

  void render(Engine& engine) override;
  void redraw(Engine& engine) override { draw(engine); }

  // Components join while enabled and active (see RenderComponent).
  template <class T>
  void attach(T& component) {
    list<T>().add(component);
  }
  template <class T>
  void detach(T& component) {
    list<T>().remove(component);
  }

 private:
  // Builds this frame's picture and hands it to the backend.
  void draw(Engine& engine);
  template <class T>
  ComponentList<T>& list() {
    if constexpr (std::is_same_v<T, Camera>) return cameras_;
    else if constexpr (std::is_same_v<T, MeshRenderer>) return meshes_;
    else if constexpr (std::is_same_v<T, Light>) return lights_;
    else if constexpr (std::is_same_v<T, LineRenderer>) return lines_;
    else if constexpr (std::is_same_v<T, ParticleSystem>) return particles_;
    else {
      static_assert(std::is_same_v<T, SpriteRenderer>, "not a render component");
      return sprites_;
    }
  }
  void collectLights();
  void collectViews();
  void collectDrawables();

  RenderEnvironment environment_;
  RenderQuality quality_;
  RenderBackend* backend_ = nullptr;
  bool buildsFramesWithoutBackend_ = true;
  bool drawing_ = true;
  RenderFrame frame_;
  std::vector<std::shared_ptr<RenderTexture>> pictures_;  // shown since the last frame
  std::vector<PointLightData> pointLights_;  // every live point light this frame
  ComponentList<Camera> cameras_;
  ComponentList<MeshRenderer> meshes_;
  ComponentList<Light> lights_;
  ComponentList<LineRenderer> lines_;
  ComponentList<ParticleSystem> particles_;
  ComponentList<SpriteRenderer> sprites_;
};

// Whether anyone looks at what `engine` draws: components whose late update only serves the
// picture (map markers, wheel models) stand still when nobody does.
bool picturesAreSeen(Engine& engine);

}  // namespace engine
