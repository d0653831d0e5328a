#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSink.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/Limiter.h"
#include "engine/audio/Spatial.h"
#include "engine/core/EngineModule.h"
#include "engine/core/Ref.h"

namespace engine {

class AudioListener;
class AudioSource;

// The software mixer plugged into the frame: each render it mixes a frame's worth of every
// playing source into the sink. Without a sink (headless) it keeps the same state, moving
// playback on, but does not sum samples.
class AudioModule : public EngineModule {
 public:
  AudioModule();
  ~AudioModule() override;

  const ClipLibrary& clips() const { return clips_; }
  ClipLibrary& clips() { return clips_; }
  AudioMixer& mixer() { return mixer_; }
  const AudioMixer& mixer() const { return mixer_; }

  void setSink(std::unique_ptr<AudioSink> sink) { sink_ = std::move(sink); }
  AudioSink* sink() const { return sink_.get(); }
  int outputRate() const;

  // Global loudness over everything, 0..1; -80 dB (0.0001) or less is silence.
  float listenerVolume() const { return listenerVolume_; }
  void setListenerVolume(float volume);
  // Holds every source where it is (their isPlaying stays true) and outputs silence.
  bool paused() const { return paused_; }
  void setPaused(bool paused) { paused_ = paused; }

  // The first enabled listener, or null: then nobody hears the scene, and its sources play on
  // in silence (as a muted source does) until a listener is enabled again.
  AudioListener* activeListener() const;

  // Renders the next `frames` frames of interleaved stereo into `out` (overwriting it),
  // moving playback on as the device would.
  void mixInto(float* out, int frames);

  void render(Engine& engine) override;

 private:
  friend class AudioSource;
  friend class AudioListener;
  void addSource(AudioSource& source);
  void removeSource(AudioSource& source);
  void addListener(AudioListener& listener);
  void removeListener(AudioListener& listener);

  // Overwrites `out` with the next `frames` frames through the master limiter.
  void renderBlock(float* out, int frames, float seconds);
  // Adds `frames` frames into `out` (or only advances when null); `seconds` is the time since
  // the last mix, for velocities.
  void mix(float* out, int frames, float seconds);
  ListenerPose listenerPose(float seconds);
  void mixSource(AudioSource& source, const ListenerPose* listener, float seconds, float* out,
                 int frames);

  ClipLibrary clips_;
  AudioMixer mixer_;
  Limiter limiter_;
  std::unique_ptr<AudioSink> sink_;
  float listenerVolume_ = 1.0f;
  bool paused_ = false;
  std::vector<Ref<AudioSource>> sources_;
  std::vector<Ref<AudioListener>> listeners_;
  bool warnedManyListeners_ = false;
  Ref<AudioListener> lastListener_;
  Vec3 lastListenerPosition_{0.0f};
  double pendingFrames_ = 0.0;
  std::vector<float> block_;
};

}  // namespace engine
