#pragma once

namespace engine {

// Where mixed audio goes: a sound device (written by the platform layer) or nothing at all
// when the game runs headless.
class AudioSink {
 public:
  virtual ~AudioSink();
  // Queues `frames` frames of interleaved stereo float samples in [-1, 1].
  virtual void submit(const float* interleavedStereo, int frames) = 0;
  // Frames submitted but not yet played.
  virtual int queuedFrames() const = 0;
  virtual int sampleRate() const { return 48000; }
};

}  // namespace engine
