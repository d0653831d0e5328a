#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/CameraTypes.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/RenderTexture.h"

namespace engine {

struct PointLightData {
  Vec3 position{0.0f};
  float range = 10.0f;
  Color color;
  float intensity = 1.0f;
};

struct SunLight {
  bool enabled = false;
  Vec3 direction{0.0f, -1.0f, 0.0f};  // the way the light travels
  Color color;
  float intensity = 1.0f;
};

// One camera's pass, in drawing order within RenderFrame::views.
struct FrameView {
  Mat4 view{1.0f};
  Mat4 projection{1.0f};
  Vec3 position{0.0f};
  float nearClip = 0.3f;
  float farClip = 1000.0f;
  PixelRect viewport;  // inside the target, origin top-left
  int targetWidth = 0, targetHeight = 0;
  std::shared_ptr<RenderTexture> target;  // null: the screen
  CameraClear clear = CameraClear::Sky;
  Color clearColor;  // already resolved from the sky for CameraClear::Sky
  std::uint32_t cullingMask = 0xFFFFFFFFu;
  bool fog = false;
  Color fogColor;
  float fogStart = 0.0f;
  float fogEnd = 1000.0f;  // the camera's far clip
  std::vector<PointLightData> pointLights;  // those that matter most to this camera
};

struct DrawItem {
  std::shared_ptr<const Mesh> mesh;
  Mat4 world{1.0f};
  Color color;
  Color emission{0.0f, 0.0f, 0.0f, 1.0f};
  int layer = 0;
  bool glow = false;  // added over the picture (Material::glow)
};

struct LineStrip {
  std::vector<Vec3> points;
  float width = 0.1f;
  Color color;
  int layer = 0;
  bool flat = false;  // face up instead of toward the camera
};

struct ParticleQuad {
  Vec3 position{0.0f};
  float size = 1.0f;
  Color color;
  int layer = 0;
};

// A unit quad in the XZ plane placed by `world` (the sprite's size is folded in).
struct SpriteQuad {
  Mat4 world{1.0f};
  Color color;
  int layer = 0;
};

// Everything one frame draws, as plain data: built by RenderModule, consumed by a backend.
struct RenderFrame {
  int screenWidth = 0, screenHeight = 0;
  RenderQuality quality;
  std::vector<FrameView> views;
  SunLight sun;
  Color ambient{0.0f, 0.0f, 0.0f, 1.0f};
  std::vector<DrawItem> items;
  std::vector<LineStrip> lines;
  std::vector<ParticleQuad> particles;
  std::vector<SpriteQuad> sprites;
  // Pictures to upload before this frame's UI is drawn (see RenderModule::show).
  std::vector<std::shared_ptr<RenderTexture>> uploads;
};

}  // namespace engine
