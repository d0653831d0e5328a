#pragma once

namespace engine {

// The master bus's peak limiter: whatever the sources add up to, no sample leaves louder than
// `ceiling`. The gain drops at once to what the loudest sample of a frame needs (both channels
// alike, so the stereo picture stays), holds there briefly and comes back up smoothly, so loud
// moments are turned down instead of clipped.
class Limiter {
 public:
  static constexpr float kCeiling = 0.891f;  // -1 dBFS
  static constexpr float kHoldSeconds = 0.05f;
  static constexpr float kReleaseSeconds = 0.25f;  // time constant back toward unity

  explicit Limiter(int sampleRate = 48000) { setSampleRate(sampleRate); }
  void setSampleRate(int sampleRate);

  // Limits `frames` frames of interleaved stereo in place.
  void process(float* stereo, int frames);
  // The gain applied to the last frame, 1 when idle.
  float gain() const { return gain_; }

 private:
  float gain_ = 1.0f;
  int holdFrames_ = 0;
  int holdLeft_ = 0;
  float release_ = 0.0f;  // share of the way back to unity per frame
};

}  // namespace engine
