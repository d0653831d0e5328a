/*
 * Emits and moves particles on the CPU. play() starts a run, and each simulate() step ages and
 * moves the particles already out, drops the expired ones, then emits new ones at the configured
 * rate. Rate emission and burst() both go through emit(), which enforces maxParticles and draws
 * directions from the seeded generator.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kGravity = 9.81f;
float finiteOr(float v, float fallback) { return std::isfinite(v) ? v : fallback; }
}  // namespace

void ParticleSystem::onEnable() {
  RenderComponent::onEnable();
  if (playOnAwake) play();
}

void ParticleSystem::onDisable() {
  RenderComponent::onDisable();
  playing_ = emitting_ = false;
  clear();
}

void ParticleSystem::play() {
  // A call during emission changes nothing; once emission has ended, it starts a new run.
  if (emitting_) return;
  playing_ = emitting_ = true;
  elapsed_ = 0.0f;
  pending_ = 0.0f;
}

void ParticleSystem::stop() {
  playing_ = emitting_ = false;
}

void ParticleSystem::clear() {
  particles_.clear();
}

void ParticleSystem::burst(int n) {
  emit(n);
}

float ParticleSystem::random01() {
  if (!seeded_) {
    // Xorshift never leaves a zero state, so seed 0 is replaced by 1.
    rngState_ = seed ? seed : 1u;
    seeded_ = true;
  }
  // xorshift32: cheap, and the same stream on every platform.
  rngState_ ^= rngState_ << 13;
  rngState_ ^= rngState_ >> 17;
  rngState_ ^= rngState_ << 5;
  // The top 24 bits fit a float exactly, so the result stays below 1.
  return static_cast<float>(rngState_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::emit(int n) {
  const int room = std::max(maxParticles, 0) - static_cast<int>(particles_.size());
  n = std::min(n, room);
  if (n <= 0) return;
  const Vec3 origin = transform().position();
  const Quat rotation = transform().rotation();
  const float cosMax = std::cos(glm::radians(std::clamp(finiteOr(coneAngle, 0.0f), 0.0f, 180.0f)));
  const float speed = finiteOr(startSpeed, 0.0f);
  for (int i = 0; i < n; ++i) {
    // Picking the cosine evenly, not the angle, spreads directions evenly over the cone's cap.
    const float cosTheta = 1.0f - random01() * (1.0f - cosMax);
    const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    const float phi = random01() * 6.28318530718f;
    const Vec3 dir{sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta};
    Particle p;
    p.position = origin;
    p.velocity = rotation * dir * speed;
    p.color = startColor;
    p.size = std::max(finiteOr(startSize, 0.0f), 0.0f);
    p.lifetime = std::max(finiteOr(lifetime, 0.0f), 1e-3f);
    particles_.push_back(p);
  }
}

void ParticleSystem::simulate(float dt) {
  // The negated test also turns away NaN.
  if (!(dt > 0.0f) || !std::isfinite(dt)) return;
  const Vec3 fall{0.0f, -kGravity * finiteOr(gravity, 0.0f) * dt, 0.0f};
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity += fall;
    p.position += p.velocity * dt;
  }
  // Expiring first frees room for this step's emission.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

  if (emitting_) {
    if (emissionEnabled) {
      pending_ += std::max(finiteOr(emissionRate, 0.0f), 0.0f) * dt;
      // The whole part is emitted and the rest carried: rate 10 over 0.25 s gives 2.5, so 2 now
      // and 0.5 kept. The cap keeps the cast within int range.
      const int n = static_cast<int>(std::min(pending_, 1e6f));
      pending_ -= static_cast<float>(n);
      emit(n);
    }
    elapsed_ += dt;
    if (!looping && elapsed_ >= duration) emitting_ = false;
  }
  if (!emitting_ && particles_.empty()) playing_ = false;
}

}  // namespace engine
