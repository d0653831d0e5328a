#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/RenderComponent.h"

namespace engine {

struct Particle {
  Vec3 position{0.0f};
  Vec3 velocity{0.0f};
  Color color;
  float size = 1.0f;
  float age = 0.0f;
  float lifetime = 1.0f;
};

// Camera-facing billboards emitted from the object's position into a cone around its
// forward. Particles live in world space once emitted, so a moving emitter leaves a trail.
// The render module simulates every live system once a frame on scaled time; the random
// stream is seeded, so a run replays exactly.
class ParticleSystem : public RenderComponent<ParticleSystem> {
 public:
  float emissionRate = 10.0f;  // per second while playing
  bool emissionEnabled = true;  // the rate's on/off switch; bursts ignore it
  Color startColor;
  float startSize = 1.0f;
  float startSpeed = 5.0f;
  float lifetime = 5.0f;
  float gravity = 0.0f;     // downward acceleration in multiples of 9.81 m/s²
  float coneAngle = 25.0f;  // half-angle of the emission cone, degrees
  bool fadeOut = true;      // alpha falls to zero over each particle's life
  bool looping = true;
  float duration = 5.0f;    // emission time of a non-looping system
  bool playOnAwake = true;  // plays each time it becomes enabled and active
  int maxParticles = 1000;
  std::uint32_t seed = 1;

  void play();
  // Stops emitting; particles already out live on.
  void stop();
  void clear();
  // Emitting, or a finished non-looping system whose last particles still live.
  bool isPlaying() const { return playing_; }
  // Emits n particles at once.
  void burst(int n);
  const std::vector<Particle>& particles() const { return particles_; }

  // Advances by dt seconds (the render module calls this each frame).
  void simulate(float dt);

  void onEnable() override;
  void onDisable() override;

 private:
  void emit(int n);
  float random01();

  std::vector<Particle> particles_;
  bool playing_ = false;
  bool emitting_ = false;
  float elapsed_ = 0.0f;
  float pending_ = 0.0f;  // fractional particles carried between frames
  std::uint32_t rngState_ = 0;
  bool seeded_ = false;
};

}  // namespace engine
