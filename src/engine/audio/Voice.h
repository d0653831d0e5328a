#pragma once
#include "engine/audio/AudioClip.h"

namespace engine {

struct StereoGain {
  float left = 0.0f;
  float right = 0.0f;
};

// Gains that keep a mono sound's loudness as it pans (equal power, unity at the centre);
// a stereo clip is balanced instead, turning its far channel down. `pan` -1 is left, 1 right.
StereoGain panGains(float pan, int channels);

// The playback cursor of one source over its clip, with linear-interpolation resampling.
class Voice {
 public:
  // Clip frames from the start; fractional between samples.
  double position() const { return position_; }
  // Output frames a start fades in over (about 5 ms), so a sound that begins loud does not click.
  static constexpr int kFadeInFrames = 256;

  // Starts again at `frame`, fading in; the next block takes its gain at once instead of ramping.
  void restart(double frame = 0.0);

  // Adds `frames` output frames into `out` (interleaved stereo), moving `step` clip frames
  // per output frame. The gain ramps from the previous block's so that level changes do not
  // click. With out == nullptr only the cursor moves. Returns false once a clip that does
  // not loop has run out.
  bool render(const AudioClip& clip, double step, bool loop, StereoGain gain, float* out,
              int frames);

 private:
  double position_ = 0.0;
  StereoGain lastGain_;
  bool hasGain_ = false;
  int fadeInDone_ = kFadeInFrames;  // output frames of the fade-in already played
};

}  // namespace engine
