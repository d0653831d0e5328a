#pragma once
#include <SDL2/SDL_audio.h>

#include <memory>

#include "engine/audio/AudioSink.h"

namespace engine {

class Log;

// The sound device: float stereo at 48 kHz, fed by SDL's queue.
class SdlAudioSink : public AudioSink {
 public:
  // Null, with a warning, when there is no sound device (the game then plays silent).
  static std::unique_ptr<SdlAudioSink> open(Log& log);
  ~SdlAudioSink() override;

  void submit(const float* interleavedStereo, int frames) override;
  int queuedFrames() const override;

 private:
  explicit SdlAudioSink(SDL_AudioDeviceID device) : device_(device) {}
  SDL_AudioDeviceID device_;
};

}  // namespace engine
