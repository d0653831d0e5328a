/*
 * Turns camera settings into matrices, a pixel rectangle and conversions between screen and world.
 * The public fields may hold anything, so the calculations go through the safe getters, which
 * clamp values and replace non-finite ones. The viewport and target size give pixelRect(), which
 * sets the aspect ratio for the projection. Both screen conversions use that same rectangle and
 * the same matrices, which keeps them inverse to each other.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// std::clamp would pass NaN through, hence the finite check.
float clamp01(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }
}  // namespace

float Camera::safeFieldOfView() const {
  return std::isfinite(fieldOfView) ? std::clamp(fieldOfView, 1.0f, 179.0f) : 60.0f;
}

float Camera::safeNearClip() const {
  return std::isfinite(nearClip) ? std::max(nearClip, 0.01f) : 0.3f;
}

float Camera::safeFarClip() const {
  // Keeps far beyond near, as equal planes would make the projection divide by zero. Near 0.3
  // gives a minimum far of 0.3103.
  const float nearest = safeNearClip() * 1.001f + 0.01f;
  return std::isfinite(farClip) ? std::max(farClip, nearest) : std::max(1000.0f, nearest);
}

ViewportRect Camera::safeViewport() const {
  ViewportRect r;
  r.x = clamp01(viewport.x);
  r.y = clamp01(viewport.y);
  // Trims the size to what is left after the offset: x 0.75 with width 0.5 becomes width 0.25.
  r.width = std::min(clamp01(viewport.width), 1.0f - r.x);
  r.height = std::min(clamp01(viewport.height), 1.0f - r.y);
  return r;
}

int Camera::targetWidth() const {
  return std::max(1, target ? target->width : engine().device().screenWidth());
}

int Camera::targetHeight() const {
  return std::max(1, target ? target->height : engine().device().screenHeight());
}

PixelRect Camera::pixelRect() const {
  const ViewportRect v = safeViewport();
  const float w = static_cast<float>(targetWidth()), h = static_cast<float>(targetHeight());
  PixelRect r;
  r.x = static_cast<int>(std::lround(v.x * w));
  r.y = static_cast<int>(std::lround(v.y * h));
  // Rounds the right edge and subtracts, rather than rounding the width, so neighbouring viewports
  // meet without gaps or overlap. On 101 pixels, two halves become 0 to 51 and 51 to 101.
  r.width = static_cast<int>(std::lround((v.x + v.width) * w)) - r.x;
  r.height = static_cast<int>(std::lround((v.y + v.height) * h)) - r.y;
  return r;
}

float Camera::aspect() const {
  const PixelRect r = pixelRect();
  // An empty rectangle gives 1, avoiding a division by zero.
  return r.width > 0 && r.height > 0 ? static_cast<float>(r.width) / static_cast<float>(r.height) : 1.0f;
}

Mat4 Camera::viewMatrix() const {
  const Vec3 eye = transform().position();
  const Quat rot = transform().rotation();
  return glm::lookAtLH(eye, eye + rot * kForward, rot * kUp);
}

Mat4 Camera::projectionMatrix() const {
  const float a = aspect();
  if (orthographic) {
    const float h = std::isfinite(orthographicSize) && orthographicSize > 0 ? orthographicSize : 5.0f;
    // Half the width is h * a, so size 5 at aspect 2 shows 20 by 10 units.
    return glm::orthoLH_NO(-h * a, h * a, -h, h, safeNearClip(), safeFarClip());
  }
  return glm::perspectiveLH_NO(glm::radians(safeFieldOfView()), a, safeNearClip(), safeFarClip());
}

Ray Camera::screenPointToRay(Vec2 screenPoint) const {
  const PixelRect r = pixelRect();
  const float w = static_cast<float>(std::max(r.width, 1)), h = static_cast<float>(std::max(r.height, 1));
  const float ndcX = (screenPoint.x - static_cast<float>(r.x)) / w * 2.0f - 1.0f;
  // Screen y grows downwards and NDC y upwards, so the top edge maps to 1.
  const float ndcY = 1.0f - (screenPoint.y - static_cast<float>(r.y)) / h * 2.0f;
  const Mat4 inv = glm::inverse(projectionMatrix() * viewMatrix());
  // The projections use a -1 to 1 depth range, so these are the pixel's points on the near and far
  // planes. Dividing by w below undoes the perspective.
  Vec4 nearPoint = inv * Vec4(ndcX, ndcY, -1.0f, 1.0f);
  Vec4 farPoint = inv * Vec4(ndcX, ndcY, 1.0f, 1.0f);
  const Vec3 a = Vec3(nearPoint) / nearPoint.w, b = Vec3(farPoint) / farPoint.w;
  return {a, glm::normalize(b - a)};
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
  const PixelRect r = pixelRect();
  Vec4 clip = projectionMatrix() * viewMatrix() * Vec4(world, 1.0f);
  // A point level with the eye has w near 0 in perspective; a tiny value of the same sign avoids
  // dividing by zero.
  if (std::abs(clip.w) < 1e-6f) clip.w = clip.w < 0 ? -1e-6f : 1e-6f;
  const Vec3 ndc = Vec3(clip) / clip.w;
  // Measured along forward in world units, not as NDC depth.
  const float distance = glm::dot(world - transform().position(), transform().forward());
  return {static_cast<float>(r.x) + (ndc.x + 1.0f) * 0.5f * static_cast<float>(r.width),
          static_cast<float>(r.y) + (1.0f - ndc.y) * 0.5f * static_cast<float>(r.height), distance};
}

}  // namespace engine
