/*
 * Converts float samples to 16 bits once, at construction, and back to floats whenever they are
 * read.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

// frames_ is divided by channels_, so channels_ must stay declared first. Five stereo floats make
// two frames.
AudioClip::AudioClip(std::string name, int channels, std::vector<float> interleaved, int sampleRate)
    : name_(std::move(name)),
      channels_(channels == 2 ? 2 : 1),
      sampleRate_(std::max(1, sampleRate)),
      frames_(int(interleaved.size()) / channels_) {
  pcm_.reserve(std::size_t(frames_) * std::size_t(channels_));
  for (std::size_t i = 0; i < pcm_.capacity(); ++i) {
    // NaN passes through clamp unchanged and has no defined lround result, so it becomes silence
    // first.
    const float s = std::isnan(interleaved[i]) ? 0.0f : std::clamp(interleaved[i], -1.0f, 1.0f);
    pcm_.push_back(static_cast<std::int16_t>(std::lround(s * kFullScale)));
  }
}

std::vector<float> AudioClip::samples() const {
  std::vector<float> out;
  out.reserve(pcm_.size());
  for (std::int16_t s : pcm_) out.push_back(float(s) / kFullScale);
  return out;
}

float AudioClip::sample(int frame, int channel) const {
  if (frame < 0 || frame >= frames_) return 0.0f;
  // Asking a mono clip for channel 1 gives its only channel.
  return float(pcm_[std::size_t(frame) * channels_ + std::clamp(channel, 0, channels_ - 1)]) / kFullScale;
}

}  // namespace engine
