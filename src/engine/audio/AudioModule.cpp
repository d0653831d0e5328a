/*
 * Mixes the registered sources into stereo blocks, either for the sink once a frame through render
 * or for a caller's buffer through mixInto. Both paths clear the buffer, add up the sources and
 * then limit the sum. Sources and listeners are held as Refs that may go empty, so they are swept
 * or tested before use. Motion is worked out from positions remembered since the previous mix,
 * which is why elapsed seconds travel alongside the frame count.
 */
#include "engine/audio/AudioModule.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"

namespace engine {

namespace {

// Keeps the device queue between 50 and 80 ms: enough to ride out a slow frame, short
// enough that a siren starts without audible lag.
int framesToQueue(int frameWorth, int queued, int rate) {
  // At 48000 Hz low is 2400 frames and high 3840. With 1000 queued and 800 due, the total is under
  // low, so 2120 are made to reach the middle, 3120. With 3500 queued, only 340 still fit.
  const int low = rate / 20;
  const int high = rate * 2 / 25;
  if (queued + frameWorth < low) return (low + high) / 2 - queued;
  if (queued + frameWorth > high) return std::max(0, high - queued);
  return frameWorth;
}

template <class T>
void removeRef(std::vector<Ref<T>>& refs, T& target) {
  // Empty refs go too, so the list holds only live objects after each add or remove.
  std::erase_if(refs, [&](const Ref<T>& r) { return !r || r.get() == &target; });
}

}  // namespace

AudioModule::AudioModule() = default;
AudioModule::~AudioModule() = default;

int AudioModule::outputRate() const { return sink_ ? std::max(1, sink_->sampleRate()) : AudioClip::kSampleRate; }

void AudioModule::setListenerVolume(float volume) {
  // As in the mixer, -80 dB or less is silence: a slider's lowest stop turns the sound off.
  listenerVolume_ = std::isnan(volume) || volume <= kSilentGain ? 0.0f : std::min(volume, 1.0f);
}

AudioListener* AudioModule::activeListener() const {
  for (const Ref<AudioListener>& l : listeners_)
    if (l) return l.get();
  return nullptr;
}

void AudioModule::addSource(AudioSource& source) {
  // Removing first keeps a source from being listed, and so mixed, twice.
  removeRef(sources_, source);
  sources_.emplace_back(source);
}

void AudioModule::removeSource(AudioSource& source) { removeRef(sources_, source); }

void AudioModule::addListener(AudioListener& listener) {
  // A listener added again moves to the back, which can hand the hearing to another, as
  // activeListener takes the first.
  removeRef(listeners_, listener);
  listeners_.emplace_back(listener);
  if (listeners_.size() > 1 && !warnedManyListeners_) {
    warnedManyListeners_ = true;
    listener.engine().log().warn("AudioModule: " + std::to_string(listeners_.size()) +
                                 " audio listeners are enabled; only the first one hears");
  }
}

void AudioModule::removeListener(AudioListener& listener) { removeRef(listeners_, listener); }

void AudioModule::mixInto(float* out, int frames) {
  if (out && frames > 0) renderBlock(out, frames, float(frames) / float(outputRate()));
}

void AudioModule::renderBlock(float* out, int frames, float seconds) {
  float* end = out + 2 * std::size_t(frames);
  std::fill(out, end, 0.0f);
  mix(out, frames, seconds);
  limiter_.setSampleRate(outputRate());
  limiter_.process(out, frames);
}

void AudioModule::render(Engine& engine) {
  const float seconds = engine.time().unscaledDeltaTime();
  // The fraction of a frame is carried over so that sound keeps pace with time: at 144 updates a
  // second, 48000 Hz needs 333.33 frames each, made as 333, 333, 334.
  pendingFrames_ += double(std::max(0.0f, seconds)) * outputRate();
  int frames = int(pendingFrames_);
  pendingFrames_ -= frames;
  if (!sink_) {
    // Without a sink the sources are still run with no buffer, so a voice that reports its end
    // still stops its source.
    mix(nullptr, frames, seconds);
    return;
  }
  frames = framesToQueue(frames, sink_->queuedFrames(), outputRate());
  if (frames == 0) return;
  block_.resize(2 * std::size_t(frames));
  renderBlock(block_.data(), frames, seconds);
  sink_->submit(block_.data(), frames);
}

// Needs an active listener, as the pointer is used unchecked; mix tests for one first. When the
// listener has changed, velocity stays zero, so the jump between two cameras is not taken for
// motion.
ListenerPose AudioModule::listenerPose(float seconds) {
  AudioListener* listener = activeListener();
  const Transform& t = listener->transform();
  ListenerPose pose{t.position(), t.rotation(), Vec3(0.0f)};
  if (lastListener_ == listener) pose.velocity = velocityBetween(lastListenerPosition_, pose.position, seconds);
  lastListener_.reset(listener);
  lastListenerPosition_ = pose.position;
  return pose;
}

void AudioModule::mix(float* out, int frames, float seconds) {
  if (frames <= 0) return;
  // The loop below dereferences each ref, so empty ones have to go first.
  std::erase_if(sources_, [](const Ref<AudioSource>& s) { return !s; });
  ListenerPose pose;
  const bool hasListener = activeListener() != nullptr;
  if (hasListener) pose = listenerPose(seconds);
  for (const Ref<AudioSource>& source : sources_)
    mixSource(*source, hasListener ? &pose : nullptr, seconds, out, frames);
}

void AudioModule::mixSource(AudioSource& source, const ListenerPose* listener, float seconds, float* out,
                            int frames) {
  const Vec3 position = source.transform().position();
  const Vec3 velocity =
      source.hasLastPosition_ ? velocityBetween(source.lastPosition_, position, seconds) : Vec3(0.0f);
  // The position is recorded before the early return, so a paused or stopped source does not
  // resume with a velocity built from a stale place.
  source.lastPosition_ = position;
  source.hasLastPosition_ = true;
  if (paused_ || source.state_ != AudioSource::State::Playing || !source.clip_) return;

  const AudioClip& clip = *source.clip_;
  constexpr Spatialisation kUnheard{.gain = 0.0f};
  // With no listener the gain is zero, yet the voice is still rendered below, so playback moves on
  // unheard.
  const Spatialisation world = listener ? spatialise(source.spatial_, position, velocity, *listener) : kUnheard;
  const float level = source.mute_ ? 0.0f
                                   : source.volume_ * world.gain * mixer_.groupGain(source.outputGroup_) *
                                         listenerVolume_;
  const StereoGain pan = panGains(world.pan, clip.channels());
  // Clip frames to advance per output frame: a 44100 Hz clip at normal pitch on a 48000 Hz output
  // steps 0.91875.
  const double step = double(source.pitch_) * world.pitch * clip.sampleRate() / outputRate();
  if (!source.voice_.render(clip, step, source.loop_, {pan.left * level, pan.right * level}, out, frames))
    source.stop();
}

}  // namespace engine
