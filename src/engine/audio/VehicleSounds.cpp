#include <cmath>

#include "engine/audio/ClipSynthesis.h"
#include "engine/audio/Synth.h"

// The car's other noises. The three surface and skid layers are noise that does not repeat
// on its own, so each is made a little long and crossfaded into its start to loop.
namespace engine::synth {

namespace {

constexpr double kLoopSeconds = 2.0;
constexpr double kLoopFade = 0.25;

struct Partial {
  double hz;
  double decay;
  float level;
};

// Struck metal: inharmonic partials ringing down from `start`.
float strike(const Partial* partials, int count, double t) {
  float sum = 0.0f;
  for (int i = 0; i < count; ++i) sum += partials[i].level * sine(partials[i].hz * t) * decay(t, partials[i].decay);
  return sum;
}

Samples loopLength() { return Samples(framesOf(kLoopSeconds + kLoopFade)); }

ClipPtr seamlessLoop(const char* name, const Samples& sound, float peak) {
  Samples loop = crossfadeLoop(sound, framesOf(kLoopFade));
  normalise(loop, peak);
  return makeClip(name, 1, std::move(loop));
}

}  // namespace

ClipPtr gearClunk() {
  static constexpr Partial clack[] = {{1180, 0.030, 0.35f}, {1870, 0.022, 0.3f}, {2650, 0.015, 0.25f}, {3710, 0.010, 0.2f}};
  static constexpr Partial engage[] = {{1520, 0.012, 0.25f}, {2430, 0.009, 0.2f}};
  Rng rng(21);
  Biquad snap = Biquad::bandPass(3000, 1.0);
  Samples s(framesOf(0.4));
  double thudPhase = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = double(i) / kRate;
    thudPhase += (55.0 + 40.0 * std::exp(-t / 0.04)) / kRate;  // the gearbox thud sags in pitch
    const float thud = sine(thudPhase) * decay(t, 0.07);
    const float noise = 0.6f * snap.process(rng.bipolar()) * decay(t, 0.004);
    s[i] = thud + strike(clack, 4, t) + 0.6f * strike(engage, 2, t - 0.07) + noise;
  }
  normalise(s, 0.9f);
  return makeClip("gear_clunk", 1, std::move(s));
}

ClipPtr boost() {
  constexpr double kLength = 1.6;
  Rng rng(22);
  Biquad air = Biquad::bandPass(250, 1.4);
  Biquad body = Biquad::lowPass(400);
  Samples s(framesOf(kLength));
  double whistle = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = double(i) / kRate;
    const double u = t / kLength;
    air.retuneBandPass(250.0 * std::pow(14.0, std::min(1.0, u * 1.4)), 1.4);  // rushing upward
    const double attack = std::min(1.0, t / 0.12);
    const float envelope = float(attack * attack * (3 - 2 * attack)) * (t < 0.9 ? 1.0f : decay(t - 0.9, 0.22));
    whistle += (1800.0 + 2400.0 * u) / kRate;
    const float white = rng.bipolar();
    s[i] = envelope * (1.3f * air.process(white) + 0.5f * body.process(white) + 0.05f * sine(whistle));
  }
  normalise(s, 0.85f);
  return makeClip("boost", 1, std::move(s));
}

ClipPtr tyreSkid() {
  Rng rng(23);
  Wander drift(rng, 5.0), jitter(rng, 35.0), level(rng, 7.0);
  Biquad scrub = Biquad::bandPass(1800, 2.0);
  Biquad hiss = Biquad::highPass(2500);
  Samples sound = loopLength();
  double phase = 0;
  for (float& out : sound) {
    // The squeal is a rubber tone that never holds its pitch.
    phase += 950.0 * (1.0 + 0.08 * drift.next() + 0.015 * jitter.next()) / kRate;
    const float tone = sine(phase) + 0.4f * sine(2 * phase) + 0.22f * sine(3 * phase);
    const float white = rng.bipolar();
    out = (0.8f + 0.2f * level.next()) * tone + 0.6f * scrub.process(white) + 0.08f * hiss.process(white);
  }
  return seamlessLoop("tyre_skid", sound, 0.8f);
}

// Tyres on asphalt: a low roar with a little mid-band hum of the tread.
ClipPtr roadRoll() {
  Rng rng(24);
  Wander swell(rng, 3.0);
  Biquad roar = Biquad::lowPass(350), tread = Biquad::bandPass(900, 0.8), air = Biquad::highPass(3000);
  Samples sound = loopLength();
  for (float& out : sound) {
    const float white = rng.bipolar();
    out = (1.0f + 0.15f * swell.next()) * (roar.process(white) + 0.35f * tread.process(white) + 0.015f * air.process(white));
  }
  return seamlessLoop("road_roll", sound, 0.7f);
}

// Gravel: a rumble under a crackle of small stones, each a short burst of bright noise.
ClipPtr dirtRoll() {
  Rng rng(25);
  Wander crunch(rng, 12.0);
  Biquad rumble = Biquad::lowPass(250), grit = Biquad::bandPass(600, 1.0);
  Samples sound = loopLength();
  for (float& out : sound) {
    const float white = rng.bipolar();
    out = 0.6f * rumble.process(white) + 0.3f * (0.6f + 0.4f * crunch.next()) * grit.process(white);
  }
  const int stones = int(220 * (kLoopSeconds + kLoopFade));
  for (int n = 0; n < stones; ++n) {
    Biquad ping = Biquad::bandPass(rng.range(1200, 4500), 3.0);
    const double length = rng.range(0.002f, 0.006f);
    const float level = 0.9f * rng.uniform() * rng.uniform();
    const std::size_t start = std::size_t(rng.uniform() * (sound.size() - framesOf(5 * length)));
    for (int i = 0; i < framesOf(5 * length); ++i)
      sound[start + i] += level * ping.process(rng.bipolar()) * decay(double(i) / kRate, length);
  }
  return seamlessLoop("dirt_roll", sound, 0.75f);
}

}  // namespace engine::synth
