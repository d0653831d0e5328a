#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

// Building blocks of the synthesised sounds.
namespace engine::synth {

inline constexpr int kRate = AudioClip::kSampleRate;
using Samples = std::vector<float>;

int framesOf(double seconds);
double midiToHz(double note);
inline constexpr int kSineTableSize = 4096;
const float* sineTable();  // kSineTableSize + 1 entries, one whole cycle

// Sine of a phase given in cycles, from a table: fast enough for whole songs at start-up.
inline float sine(double cycles) {
  long whole = long(cycles);
  whole -= cycles < double(whole);  // floor, without a library call in the hot loops
  const double x = (cycles - double(whole)) * kSineTableSize;
  const int i = int(x) < kSineTableSize ? int(x) : kSineTableSize - 1;
  const float frac = float(x - i);
  const float* t = sineTable();
  return t[i] + (t[i + 1] - t[i]) * frac;
}

// Own generator rather than <random> distributions, whose output differs between
// standard libraries: the sounds must be the same on every build.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next();
  float uniform();  // [0, 1)
  float bipolar();  // [-1, 1)
  float range(float low, float high) { return low + (high - low) * uniform(); }

 private:
  std::uint64_t state_;
};

// A value in [-1, 1] drifting smoothly to a new random target `hz` times a second: the
// unsteadiness of a squealing tyre or a crowd.
class Wander {
 public:
  Wander(Rng& rng, double hz);
  float next();

 private:
  Rng& rng_;
  int framesPerStep_;
  int frame_ = 0;
  float from_, to_;
};

// Second-order filter (the usual audio-cookbook designs); retuning keeps its state so
// that swept filters stay smooth.
class Biquad {
 public:
  static Biquad lowPass(double hz, double q = 0.7071);
  static Biquad highPass(double hz, double q = 0.7071);
  static Biquad bandPass(double hz, double q);
  void retuneBandPass(double hz, double q);
  float process(float x);

 private:
  void set(double b0, double b1, double b2, double a0, double a1, double a2);
  float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// exp(-t / tau), zero before t = 0.
float decay(double t, double tau);

// The same curve stepped one frame at a time: a multiply a sample instead of an exp, for
// the instruments that play hundreds of notes.
class Decay {
 public:
  explicit Decay(double tau);
  float next() {
    const float v = value_;
    value_ *= factor_;
    return v;
  }

 private:
  float value_ = 1.0f;
  float factor_;
};

// A struck bell or mallet `t` seconds after the strike: a few partials, the higher ones
// dying sooner. `ring` is how long the fundamental sounds.
float bell(double hz, double t, double ring);

// Adds `sound` into the loop `loop` (interleaved with `channels`) from frame `start` on,
// wrapping round the end, so a tail running past the seam is heard at the start.
void addWrapped(Samples& loop, int channels, long start, const Samples& sound, float left, float right);
// Turns `length + fade` mono samples into a seamless loop of `length`: the last `fade`
// samples are crossfaded (equal power) over the first ones.
Samples crossfadeLoop(const Samples& sound, int fade);
// Subtracts the mean, so speakers move about their rest position.
void removeDc(Samples& samples);
// Scales so that the largest sample magnitude is `peak`.
void normalise(Samples& samples, float peak);

ClipPtr makeClip(std::string name, int channels, Samples samples);

}  // namespace engine::synth
