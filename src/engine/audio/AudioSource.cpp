/*
 * Controls the playback of one clip as a state of stopped, playing or paused, plus a voice that
 * holds the position. The audio module reads these settings at each mix, so setters take effect
 * from the next one. Enabling registers the source with the module and disabling stops and removes
 * it.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioModule.h"
#include "engine/core/Engine.h"

namespace engine {

namespace {
// Out-of-range and NaN values settle on the nearest meaningful one.
float held(float value, float low, float high) { return std::isnan(value) ? low : std::clamp(value, low, high); }
constexpr float kFarthest = 1e6f;
}  // namespace

void AudioSource::setClip(ClipPtr clip) {
  // Setting the same clip again leaves playback running; a different one stops and rewinds first.
  if (clip == clip_) return;
  stop();
  clip_ = std::move(clip);
}

void AudioSource::setVolume(float volume) { volume_ = held(volume, 0.0f, 1.0f); }
// NaN settles on the low end, here 0, as it does in the other setters.
void AudioSource::setPitch(float pitch) { pitch_ = held(pitch, 0.0f, 3.0f); }
void AudioSource::setSpatialBlend(float blend) { spatial_.blend = held(blend, 0.0f, 1.0f); }
void AudioSource::setMinDistance(float metres) { spatial_.minDistance = held(metres, 0.0f, kFarthest); }
void AudioSource::setMaxDistance(float metres) { spatial_.maxDistance = held(metres, 0.0f, kFarthest); }
void AudioSource::setDopplerLevel(float level) { spatial_.dopplerLevel = held(level, 0.0f, 5.0f); }

void AudioSource::play() {
  if (!enabled() || !object().activeInHierarchy()) {
    engine().log().warn("AudioSource on " + object().path() + ": cannot play a disabled audio source");
    return;
  }
  if (!clip_) return;
  state_ = State::Playing;
  // Calling play() on a playing or paused source starts it from the beginning; unPause() is what
  // resumes.
  voice_.restart();
}

void AudioSource::pause() {
  if (state_ == State::Playing) state_ = State::Paused;
}

void AudioSource::unPause() {
  if (state_ == State::Paused) state_ = State::Playing;
}

void AudioSource::stop() {
  state_ = State::Stopped;
  voice_.restart();
}

float AudioSource::time() const {
  return clip_ ? float(voice_.position() / clip_->sampleRate()) : 0.0f;
}

void AudioSource::setTime(float seconds) {
  if (!clip_ || clip_->frames() == 0) return;
  const double frame = double(held(seconds, 0.0f, clip_->length())) * clip_->sampleRate();
  // Held to the last frame: the end of a 2 s clip at 48000 Hz would be frame 96000, one past the
  // last, 95999.
  voice_.restart(std::min(frame, double(clip_->frames() - 1)));
}

void AudioSource::onEnable() {
  // Forgets the old position, so a source moved while disabled doesn't appear to have raced there.
  hasLastPosition_ = false;
  if (AudioModule* audio = engine().module<AudioModule>()) audio->addSource(*this);
  // Runs at every enable, not just the first.
  if (playOnAwake_ && clip_) play();
}

void AudioSource::onDisable() {
  stop();
  if (AudioModule* audio = engine().module<AudioModule>()) audio->removeSource(*this);
}

}  // namespace engine
