#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Immutable PCM sound: mono or stereo float samples, interleaved. Shared between every
// source that plays it.
class AudioClip {
 public:
  static constexpr int kSampleRate = 48000;

  // `channels` other than 2 means mono; a trailing partial frame is dropped.
  AudioClip(std::string name, int channels, std::vector<float> interleaved,
            int sampleRate = kSampleRate);

  const std::string& name() const { return name_; }
  int channels() const { return channels_; }
  int sampleRate() const { return sampleRate_; }
  int frames() const { return frames_; }
  // Seconds.
  float length() const { return float(frames_) / float(sampleRate_); }
  const std::vector<float>& samples() const { return samples_; }
  // Zero outside the clip.
  float sample(int frame, int channel) const;

 private:
  std::string name_;
  int channels_;
  int sampleRate_;
  int frames_;
  std::vector<float> samples_;
};

using ClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
