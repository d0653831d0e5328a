/*
 * Enters the listener in the audio module's list while it is enabled; without an audio module both
 * calls do nothing.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioModule.h"
#include "engine/core/Engine.h"

namespace engine {

void AudioListener::onEnable() {
  if (AudioModule* audio = engine().module<AudioModule>()) audio->addListener(*this);
}

void AudioListener::onDisable() {
  if (AudioModule* audio = engine().module<AudioModule>()) audio->removeListener(*this);
}

}  // namespace engine
