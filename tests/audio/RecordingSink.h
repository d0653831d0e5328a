#pragma once
#include <vector>

#include "engine/audio/AudioSink.h"

// A sound device that keeps everything it is given, with a steady queue as a real one has, so
// the mixer hands it exactly a frame's worth each frame.
class RecordingSink : public engine::AudioSink {
 public:
  explicit RecordingSink(std::vector<float>& samples) : samples_(samples) {}
  void submit(const float* stereo, int frames) override { samples_.insert(samples_.end(), stereo, stereo + 2 * frames); }
  int queuedFrames() const override { return kQueuedFrames; }

 private:
  static constexpr int kQueuedFrames = 2880;  // 60 ms at 48 kHz
  std::vector<float>& samples_;
};
