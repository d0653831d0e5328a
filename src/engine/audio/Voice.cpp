/*
 * Mixes a clip's 16-bit samples into a stereo float buffer, block by block. panGains works out
 * left and right gains of the kind render takes. render carries the fractional cursor, the last
 * gain and the fade-in count from one block to the next, and restart resets all three, so the
 * following block begins quietly at its own gain.
 */
#include "engine/audio/Voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

StereoGain panGains(float pan, int channels) {
  // clamp would let NaN through, so NaN is centred first.
  pan = std::isnan(pan) ? 0.0f : std::clamp(pan, -1.0f, 1.0f);
  // Only the far side drops: pan 0.5 gives left 0.5 and right 1.
  if (channels == 2) return {std::min(1.0f, 1.0f - pan), std::min(1.0f, 1.0f + pan)};
  const float angle = (pan + 1.0f) * float(std::numbers::pi / 4.0);
  // At pan 0 both gains are sqrt(2) * cos(pi/4) = 1; at pan 1 the right one is about 1.41.
  return {std::numbers::sqrt2_v<float> * std::cos(angle), std::numbers::sqrt2_v<float> * std::sin(angle)};
}

void Voice::restart(double frame) {
  position_ = std::max(0.0, frame);
  hasGain_ = false;
  fadeInDone_ = 0;
}

bool Voice::render(const AudioClip& clip, double step, bool loop, StereoGain gain, float* out,
                   int frames) {
  const int length = clip.frames();
  if (length == 0) return false;
  step = std::max(0.0, step);
  frames = std::max(0, frames);
  if (position_ >= length) {
    if (!loop) return false;
    position_ = std::fmod(position_, double(length));
  }
  const StereoGain from = hasGain_ ? lastGain_ : gain;
  lastGain_ = gain;
  hasGain_ = true;

  if (!out) {
    fadeInDone_ = std::min(kFadeInFrames, fadeInDone_ + frames);
    position_ += step * frames;
    if (position_ < length) return true;
    if (!loop) return false;
    position_ = std::fmod(position_, double(length));
    return true;
  }

  const std::int16_t* data = clip.pcm().data();
  const int channels = clip.channels();
  const float dl = (gain.left - from.left) / float(std::max(1, frames));
  const float dr = (gain.right - from.right) / float(std::max(1, frames));
  for (int i = 0; i < frames; ++i) {
    const int index = int(position_);
    const float frac = float(position_ - index);
    // After the last frame a loop blends into frame 0, while a single play blends towards silence.
    const int next = index + 1 < length ? index + 1 : (loop ? 0 : -1);
    const std::int16_t* a = data + std::size_t(index) * channels;
    const std::int16_t* b = next >= 0 ? data + std::size_t(next) * channels : nullptr;
    const auto at = [](const std::int16_t* frame, int channel) {
      return frame ? float(frame[channel]) / AudioClip::kFullScale : 0.0f;
    };
    const float left = at(a, 0) + (at(b, 0) - at(a, 0)) * frac;
    const float right = channels == 2 ? at(a, 1) + (at(b, 1) - at(a, 1)) * frac : left;
    float fade = 1.0f;
    if (fadeInDone_ < kFadeInFrames) fade = float(++fadeInDone_) / float(kFadeInFrames);
    // With i + 1 the ramp arrives at `gain` on the block's last frame, where the next block's ramp
    // starts.
    out[2 * i] += left * fade * (from.left + dl * float(i + 1));
    out[2 * i + 1] += right * fade * (from.right + dr * float(i + 1));
    position_ += step;
    if (position_ >= length) {
      // The rest of `out` keeps what it held.
      if (!loop) return false;
      position_ = std::fmod(position_, double(length));
    }
  }
  return true;
}

}  // namespace engine
