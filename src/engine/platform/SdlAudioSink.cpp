#include "engine/platform/SdlAudioSink.h"

#include <SDL2/SDL.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr int kChannels = 2;
constexpr int kBytesPerFrame = kChannels * static_cast<int>(sizeof(float));

// Sound libraries below SDL (ALSA above all) print their own lines on the terminal when they
// find no device; the game reports that itself, once, so their stderr goes nowhere meanwhile.
class QuietStderr {
 public:
  QuietStderr() {
    std::fflush(stderr);
    saved_ = ::dup(STDERR_FILENO);
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
    if (null >= 0) ::close(null);
  }
  ~QuietStderr() {
    std::fflush(stderr);
    if (saved_ < 0) return;
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};

// The default device in float stereo at 48 kHz, or 0 with SDL's reason in `error`.
SDL_AudioDeviceID openDevice(std::string& error) {
  QuietStderr quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return 0;
  }
  SDL_AudioSpec want{};
  want.freq = 48000;
  want.format = AUDIO_F32SYS;
  want.channels = kChannels;
  want.samples = 1024;
  want.callback = nullptr;  // queued, not pulled
  // No allowed changes: SDL converts to whatever the device really takes.
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (device == 0) {
    error = SDL_GetError();
    // A later try starts afresh: with the driver chosen then, not the one that found no device.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  return device;
}

}  // namespace

std::unique_ptr<SdlAudioSink> SdlAudioSink::open(Log& log) {
  std::string error;
  const SDL_AudioDeviceID device = openDevice(error);
  if (device == 0) {
    log.warn("no sound: " + error);
    return nullptr;
  }
  SDL_PauseAudioDevice(device, 0);
  return std::unique_ptr<SdlAudioSink>(new SdlAudioSink(device));
}

// The audio subsystem stays up, as the window's do (see Window::open).
SdlAudioSink::~SdlAudioSink() {
  SDL_CloseAudioDevice(device_);
}

void SdlAudioSink::submit(const float* interleavedStereo, int frames) {
  if (!interleavedStereo || frames <= 0) return;
  SDL_QueueAudio(device_, interleavedStereo, static_cast<Uint32>(frames) * kBytesPerFrame);
}

int SdlAudioSink::queuedFrames() const {
  return static_cast<int>(SDL_GetQueuedAudioSize(device_) / kBytesPerFrame);
}

}  // namespace engine
