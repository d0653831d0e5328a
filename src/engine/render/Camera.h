#pragma once
#include <cstdint>
#include <memory>

#include "engine/render/CameraTypes.h"
#include "engine/render/RenderComponent.h"
#include "engine/render/RenderTexture.h"

namespace engine {

// Looks along its object's forward. Cameras draw in order of depth (lower first), cameras
// with a target texture before all screen cameras. Screen points are pixels from the top-left
// of the screen (or of the target texture).
class Camera : public RenderComponent<Camera> {
 public:
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClip = 0.3f;
  float farClip = 1000.0f;
  float depth = 0.0f;
  bool orthographic = false;
  float orthographicSize = 5.0f;  // half the view height in world units
  ViewportRect viewport;
  CameraClear clear = CameraClear::Sky;
  Color clearColor{0.0f, 0.0f, 0.0f, 1.0f};
  std::uint32_t cullingMask = 0xFFFFFFFFu;  // bit per object layer
  std::shared_ptr<RenderTexture> target;    // null: the screen

  // The values above brought into range: field of view 1..179, 0 < near < far, viewport
  // inside 0..1, orthographic size above 0.
  float safeFieldOfView() const;
  float safeNearClip() const;
  float safeFarClip() const;
  ViewportRect safeViewport() const;

  // Size of what it draws into: the target texture, or the screen.
  int targetWidth() const;
  int targetHeight() const;
  PixelRect pixelRect() const;
  float aspect() const;

  Mat4 viewMatrix() const;
  Mat4 projectionMatrix() const;

  // From the near plane through the screen point, direction normalised.
  Ray screenPointToRay(Vec2 screenPoint) const;
  // Pixels from the top-left, and z = distance in front of the camera (negative behind).
  Vec3 worldToScreenPoint(Vec3 world) const;
};

}  // namespace engine
