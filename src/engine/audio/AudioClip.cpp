/*
 * Holds a sound's interleaved samples and looks them up by frame and channel.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>

namespace engine {

// frames_ is declared before samples_, so the size is read before the vector is moved from.
AudioClip::AudioClip(std::string name, int channels, std::vector<float> interleaved, int sampleRate)
    : name_(std::move(name)),
      channels_(channels == 2 ? 2 : 1),
      sampleRate_(std::max(1, sampleRate)),
      frames_(int(interleaved.size()) / channels_),
      samples_(std::move(interleaved)) {
  samples_.resize(std::size_t(frames_) * std::size_t(channels_));
}

float AudioClip::sample(int frame, int channel) const {
  if (frame < 0 || frame >= frames_) return 0.0f;
  // The channel is clamped, so a mono clip answers channel 1 with its only channel.
  return samples_[std::size_t(frame) * channels_ + std::clamp(channel, 0, channels_ - 1)];
}

}  // namespace engine
