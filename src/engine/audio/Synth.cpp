/*
 * Provides the oscillator table, random numbers, filters, envelopes and loop tools from which
 * clips are built. Sources and filters are stepped one frame at a time at kRate, and the loop
 * tools then work on whole buffers before makeClip wraps them up. Randomness comes only from
 * explicitly seeded generators, so the order of draws is part of the sound.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine::synth {

namespace {
constexpr double kTwoPi = 2.0 * std::numbers::pi;
}  // namespace

const float* sineTable() {
  // Built on first use; initialisation of a local static is thread-safe, which matters because
  // ClipLibrary runs the makers in parallel.
  static const auto table = [] {
    // The extra entry lets sine() read t[i + 1] at the last index without wrapping.
    std::array<float, kSineTableSize + 1> t{};
    for (int i = 0; i <= kSineTableSize; ++i) t[i] = float(std::sin(kTwoPi * i / kSineTableSize));
    return t;
  }();
  return table.data();
}

int framesOf(double seconds) { return int(std::lround(std::max(0.0, seconds) * kRate)); }

// Note 69 is 440 Hz and 12 notes make an octave, so 81 gives 880 Hz.
double midiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

std::uint64_t Rng::next() {
  // splitmix64
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Keeps the top 24 bits, as many as a float holds exactly, so the result cannot round up to 1.
float Rng::uniform() { return float(next() >> 40) / float(1ull << 24); }
float Rng::bipolar() { return 2.0f * uniform() - 1.0f; }

// Holds a reference, so the generator must outlive this object; two values are drawn at once and
// one more at each new step.
Wander::Wander(Rng& rng, double hz)
    : rng_(rng), framesPerStep_(std::max(1, int(kRate / hz))), from_(rng.bipolar()), to_(rng.bipolar()) {}

float Wander::next() {
  if (frame_ == framesPerStep_) {
    frame_ = 0;
    from_ = to_;
    to_ = rng_.bipolar();
  }
  const float x = float(frame_++) / float(framesPerStep_);
  // The curve is flat at both ends, so successive steps join without a kink.
  return from_ + (to_ - from_) * x * x * (3 - 2 * x);
}

// Dividing by a0 here spares process() a division per sample.
void Biquad::set(double b0, double b1, double b2, double a0, double a1, double a2) {
  b0_ = float(b0 / a0);
  b1_ = float(b1 / a0);
  b2_ = float(b2 / a0);
  a1_ = float(a1 / a0);
  a2_ = float(a2 / a0);
}

Biquad Biquad::lowPass(double hz, double q) {
  const double w = kTwoPi * hz / kRate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
  Biquad f;
  f.set((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
  return f;
}

Biquad Biquad::highPass(double hz, double q) {
  const double w = kTwoPi * hz / kRate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
  Biquad f;
  f.set((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
  return f;
}

// The filter starts with a silent history; the centre frequency passes at gain 1 and a larger q
// narrows the band.
Biquad Biquad::bandPass(double hz, double q) {
  Biquad f;
  f.retuneBandPass(hz, q);
  return f;
}

void Biquad::retuneBandPass(double hz, double q) {
  const double w = kTwoPi * hz / kRate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
  set(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

float Biquad::process(float x) {
  const float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  // The older value must be shifted first, or the previous sample would be lost.
  x2_ = x1_;
  x1_ = x;
  y2_ = y1_;
  y1_ = y;
  return y;
}

float decay(double t, double tau) { return t < 0 ? 0.0f : std::exp(float(-t / tau)); }

float bell(double hz, double t, double ring) {
  if (t < 0) return 0.0f;
  const float attack = float(std::min(1.0, t / 0.002));
  return attack * (sine(hz * t) * decay(t, ring) + 0.5f * sine(2 * hz * t) * decay(t, 0.6 * ring) +
                   0.25f * sine(3 * hz * t) * decay(t, 0.4 * ring) +
                   0.12f * sine(4.2 * hz * t) * decay(t, 0.25 * ring));
}

// After tau * kRate steps the value has fallen to 1/e. The lower bound on tau avoids dividing by
// zero.
Decay::Decay(double tau) : factor_(float(std::exp(-1.0 / (std::max(tau, 1e-6) * kRate)))) {}

// Anything other than two channels is treated as mono and uses only the left gain. The start may
// be negative, and a sound longer than the loop wraps as often as needed.
void addWrapped(Samples& loop, int channels, long start, const Samples& sound, float left, float right) {
  const long frames = long(loop.size()) / channels;
  if (frames == 0) return;
  long frame = ((start % frames) + frames) % frames;
  for (float s : sound) {
    if (channels == 2) {
      loop[2 * frame] += s * left;
      loop[2 * frame + 1] += s * right;
    } else {
      loop[frame] += s * left;
    }
    if (++frame == frames) frame = 0;
  }
}

Samples crossfadeLoop(const Samples& sound, int fade) {
  fade = std::clamp(fade, 0, int(sound.size()) / 2);
  const int length = int(sound.size()) - fade;
  // With 1000 samples and a fade of 100, the loop keeps 900 and begins close to sample 900, which
  // naturally follows the loop's last one, 899.
  Samples loop(sound.begin(), sound.begin() + length);
  for (int i = 0; i < fade; ++i) {
    const double x = (i + 0.5) / fade * std::numbers::pi / 2;
    loop[i] = float(sound[i] * std::sin(x) + sound[length + i] * std::cos(x));
  }
  return loop;
}

void removeDc(Samples& samples) {
  if (samples.empty()) return;
  // Summed in double so that long clips do not lose small samples to rounding.
  double sum = 0;
  for (float s : samples) sum += s;
  const float mean = float(sum / double(samples.size()));
  for (float& s : samples) s -= mean;
}

void normalise(Samples& samples, float peak) {
  float largest = 0.0f;
  for (float s : samples) largest = std::max(largest, std::abs(s));
  // Silence has no peak to scale and is left as it is.
  if (largest == 0.0f) return;
  const float scale = peak / largest;
  for (float& s : samples) s *= scale;
}

ClipPtr makeClip(std::string name, int channels, Samples samples) {
  return std::make_shared<const AudioClip>(std::move(name), channels, std::move(samples));
}

}  // namespace engine::synth
