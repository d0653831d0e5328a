/*
 * Builds each frame as plain data from the components in the lists, then gives it to the backend
 * if there is one. render() moves the particles on and then draws, while redraw() draws alone, so
 * repeating a picture does not advance them. Within draw() the lights are gathered before the
 * views, because each view picks its share from pointLights_. frame_ is reused: its lists are
 * refilled for each frame drawn, and it keeps its last contents when draw() returns early.
 */
#include "engine/render/RenderModule.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

namespace {

const Material kDefaultMaterial{};

float luminance(Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

// A glow of this colour would add no light (a lamp by day).
bool addsNothing(Color c) { return !(c.a > 0.0f) || !(c.r > 0.0f || c.g > 0.0f || c.b > 0.0f); }

// Lights the camera is inside of come first, nearest first; then those whose reach ends
// closest to it.
std::vector<PointLightData> nearestLights(const std::vector<PointLightData>& lights, Vec3 eye) {
  // outside is how far the eye stands beyond the light's reach, 0 within it: a light 30 away with
  // range 10 gives 20 and ranks behind one 50 away with range 40, which gives 10. The pointer
  // looks into the caller's list, which must stay unchanged until the copies are made.
  struct Ranked {
    float outside, distance;
    const PointLightData* light;
  };
  std::vector<Ranked> ranked;
  ranked.reserve(lights.size());
  for (const PointLightData& l : lights) {
    const float d = glm::distance(eye, l.position);
    ranked.push_back({std::max(0.0f, d - l.range), d, &l});
  }
  const std::size_t n = std::min(ranked.size(), RenderModule::kMaxPointLights);
  std::partial_sort(ranked.begin(), ranked.begin() + static_cast<std::ptrdiff_t>(n), ranked.end(),
                    [](const Ranked& a, const Ranked& b) {
                      return a.outside != b.outside ? a.outside < b.outside : a.distance < b.distance;
                    });
  std::vector<PointLightData> out;
  out.reserve(n);
  for (std::size_t i = 0; i < n; ++i) out.push_back(*ranked[i].light);
  return out;
}

}  // namespace

void RenderModule::render(Engine& engine) {
  const float dt = engine.time().deltaTime();
  for (ParticleSystem* p : particles_.items()) p->simulate(dt);
  draw(engine);
}

void RenderModule::draw(Engine& engine) {
  if (!buildsFrames()) {
    pictures_.clear();
    return;
  }
  if (!drawing_) return;  // pictures wait for the first frame drawn
  // The swap hands over the waiting pictures and takes back the previous frame's, which the clear
  // then lets go, so each goes out with one frame.
  frame_.uploads.swap(pictures_);
  pictures_.clear();

  frame_.screenWidth = engine.device().screenWidth();
  frame_.screenHeight = engine.device().screenHeight();
  frame_.quality = quality_;
  collectLights();
  collectViews();
  collectDrawables();
  if (backend_) backend_->draw(frame_);
}

void RenderModule::show(std::shared_ptr<RenderTexture> picture) {
  if (picture && buildsFrames()) pictures_.push_back(std::move(picture));
}

void RenderModule::collectLights() {
  frame_.sun = {};
  frame_.ambient = {0.0f, 0.0f, 0.0f, 1.0f};
  std::vector<PointLightData> points;
  // Starts below 0 so that a directional light of zero intensity can still become the sun and
  // bring its ambient.
  float brightest = -1.0f;
  for (const Light* light : lights_.items()) {
    const float intensity = std::isfinite(light->intensity) ? std::max(light->intensity, 0.0f) : 0.0f;
    if (light->type == LightType::Directional) {
      // One sun: the brightest directional light wins.
      const float score = luminance(light->color) * intensity;
      // On a tie the earlier light stays. White at intensity 0.5 scores 0.5 and loses to pure
      // green at 1, which scores 0.7152.
      if (score <= brightest) continue;
      brightest = score;
      frame_.sun = {true, light->transform().forward(), light->color, intensity};
      frame_.ambient = light->ambient;
    } else if (intensity > 0.0f && light->range > 0.0f && std::isfinite(light->range)) {
      points.push_back({light->transform().position(), light->range, light->color, intensity});
    }
  }
  pointLights_ = std::move(points);
}

void RenderModule::collectViews() {
  std::vector<const Camera*> order(cameras_.items().begin(), cameras_.items().end());
  // Cameras that draw into textures go first, so their pictures are ready before the screen's
  // views; then lower depth goes first, with equal depths left in list order.
  std::stable_sort(order.begin(), order.end(), [](const Camera* a, const Camera* b) {
    const bool aTexture = a->target != nullptr, bTexture = b->target != nullptr;
    if (aTexture != bTexture) return aTexture;
    return a->depth < b->depth;
  });

  frame_.views.clear();
  for (const Camera* cam : order) {
    FrameView v;
    v.viewport = cam->pixelRect();
    if (v.viewport.width <= 0 || v.viewport.height <= 0) continue;
    v.view = cam->viewMatrix();
    v.projection = cam->projectionMatrix();
    v.position = cam->transform().position();
    v.nearClip = cam->safeNearClip();
    v.farClip = cam->safeFarClip();
    v.targetWidth = cam->targetWidth();
    v.targetHeight = cam->targetHeight();
    v.target = cam->target;
    v.clear = cam->clear;
    v.clearColor = cam->clear == CameraClear::Sky ? environment_.skyColor : cam->clearColor;
    v.cullingMask = cam->cullingMask;
    v.fog = environment_.fog;
    v.fogColor = environment_.fogColor;
    float fogStart = std::isfinite(environment_.fogStart) ? environment_.fogStart : 0.0f;
    // A far clip of 1000 cut to 450 brings a fog start of 50 in to 22.5. The ratio needs the
    // camera's own far clip, so it is taken before farClip is overwritten.
    if (quality_.drawDistance > 0.0f && quality_.drawDistance < v.farClip) {
      // The haze keeps its share of the view, so the nearer end still fades out.
      fogStart *= quality_.drawDistance / v.farClip;
      v.farClip = quality_.drawDistance;
    }
    v.fogEnd = v.farClip;
    v.fogStart = std::clamp(fogStart, 0.0f, v.farClip);
    v.pointLights = nearestLights(pointLights_, v.position);
    frame_.views.push_back(std::move(v));
  }
}

void RenderModule::collectDrawables() {
  frame_.items.clear();
  for (const MeshRenderer* r : meshes_.items()) {
    if (!r->mesh || r->mesh->empty()) continue;
    const Material& m = r->material ? *r->material : kDefaultMaterial;
    // Only a glow may be skipped for its colour; an ordinary black surface still hides what is
    // behind it.
    if (m.glow && addsNothing(m.color)) continue;
    frame_.items.push_back({r->mesh, r->transform().localToWorld(), m.color, m.emitted(), r->object().layer(), m.glow});
  }

  frame_.lines.clear();
  for (const LineRenderer* l : lines_.items()) {
    if (l->positions.size() < 2 || !(l->width > 0.0f)) continue;
    frame_.lines.push_back({l->worldPositions(), l->width, l->color, l->object().layer(), l->flat});
  }

  frame_.particles.clear();
  for (const ParticleSystem* p : particles_.items()) {
    const int layer = p->object().layer();
    for (const Particle& q : p->particles()) {
      Color c = q.color;
      // Alpha falls evenly with age: at 1 of 5 seconds a particle keeps 0.8 of it.
      if (p->fadeOut) c.a *= std::clamp(1.0f - q.age / q.lifetime, 0.0f, 1.0f);
      frame_.particles.push_back({q.position, q.size, c, layer});
    }
  }

  frame_.sprites.clear();
  for (const SpriteRenderer* s : sprites_.items()) {
    const Mat4 world = s->transform().localToWorld() * glm::scale(Mat4(1.0f), Vec3(s->size.x, 1.0f, s->size.y));
    frame_.sprites.push_back({world, s->color, s->object().layer()});
  }
}

bool picturesAreSeen(Engine& engine) {
  const RenderModule* render = engine.module<RenderModule>();
  // Without a render module the answer is yes; switching drawing off with setDrawing does not
  // change it.
  return !render || render->buildsFrames();
}

}  // namespace engine
