#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Immutable PCM sound: mono or stereo, interleaved, kept in 16 bits a sample (half the memory
// of floats, and as much as a sound device plays). Shared between every source that plays it.
class AudioClip {
 public:
  static constexpr int kSampleRate = 48000;

  // Full scale of the 16-bit samples: pcm() / kFullScale is the sample as a float.
  static constexpr float kFullScale = 32767.0f;

  // `channels` other than 2 means mono; a trailing partial frame is dropped; samples past
  // full scale (-1..1) are held at it.
  AudioClip(std::string name, int channels, std::vector<float> interleaved,
            int sampleRate = kSampleRate);

  const std::string& name() const { return name_; }
  int channels() const { return channels_; }
  int sampleRate() const { return sampleRate_; }
  int frames() const { return frames_; }
  // Seconds.
  float length() const { return float(frames_) / float(sampleRate_); }
  // The samples as floats in -1..1, a copy.
  std::vector<float> samples() const;
  std::span<const std::int16_t> pcm() const { return pcm_; }
  // Zero outside the clip.
  float sample(int frame, int channel) const;

 private:
  std::string name_;
  int channels_;
  int sampleRate_;
  int frames_;
  std::vector<std::int16_t> pcm_;
};

using ClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
