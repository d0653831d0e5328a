#include "engine/platform/SdlAudioSink.h"

#include <SDL2/SDL.h>

#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr int kChannels = 2;
constexpr int kBytesPerFrame = kChannels * static_cast<int>(sizeof(float));
}  // namespace

std::unique_ptr<SdlAudioSink> SdlAudioSink::open(Log& log) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log.warn(std::string("no sound: ") + SDL_GetError());
    return nullptr;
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
    log.warn(std::string("no sound: ") + SDL_GetError());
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
