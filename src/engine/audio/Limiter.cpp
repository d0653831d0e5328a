#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Limiter::setSampleRate(int sampleRate) {
  const float rate = float(std::max(1, sampleRate));
  holdFrames_ = int(kHoldSeconds * rate);
  release_ = 1.0f - std::exp(-1.0f / (kReleaseSeconds * rate));
}

void Limiter::process(float* stereo, int frames) {
  for (int i = 0; i < frames; ++i) {
    float& left = stereo[2 * i];
    float& right = stereo[2 * i + 1];
    // NaN or infinity from a broken source becomes silence rather than a full-scale spike.
    if (!std::isfinite(left)) left = 0.0f;
    if (!std::isfinite(right)) right = 0.0f;
    const float peak = std::max(std::abs(left), std::abs(right));
    const float needed = peak > kCeiling ? kCeiling / peak : 1.0f;
    if (needed < gain_) {
      gain_ = needed;
      holdLeft_ = holdFrames_;
    } else if (holdLeft_ > 0) {
      --holdLeft_;
    } else {
      gain_ = std::min(needed, gain_ + (1.0f - gain_) * release_);
    }
    // The clamp only catches rounding in the product.
    left = std::clamp(left * gain_, -kCeiling, kCeiling);
    right = std::clamp(right * gain_, -kCeiling, kCeiling);
  }
}

}  // namespace engine
