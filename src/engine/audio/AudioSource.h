#pragma once
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Spatial.h"
#include "engine/audio/Voice.h"
#include "engine/core/Component.h"

namespace engine {

// Plays a clip from its object's position. Disabling the component or deactivating its
// object stops it; a source that is not enabled-and-active cannot be played.
class AudioSource : public Component {
 public:
  const ClipPtr& clip() const { return clip_; }
  // A different clip stops the one playing.
  void setClip(ClipPtr clip);

  float volume() const { return volume_; }
  void setVolume(float volume);  // 0..1
  // Playback rate: 2 is an octave up and twice as fast. Held to 0..3.
  float pitch() const { return pitch_; }
  void setPitch(float pitch);
  bool loop() const { return loop_; }
  void setLoop(bool loop) { loop_ = loop; }
  // Muted sources keep playing silently.
  bool mute() const { return mute_; }
  void setMute(bool mute) { mute_ = mute; }
  // Starts playing each time the source becomes enabled-and-active.
  bool playOnAwake() const { return playOnAwake_; }
  void setPlayOnAwake(bool play) { playOnAwake_ = play; }
  // Mixer group by name ("Music", "Vfx", "Siren"); empty or unknown plays through Master.
  const std::string& outputGroup() const { return outputGroup_; }
  void setOutputGroup(std::string group) { outputGroup_ = std::move(group); }

  float spatialBlend() const { return spatial_.blend; }
  void setSpatialBlend(float blend);  // 0..1
  float minDistance() const { return spatial_.minDistance; }
  void setMinDistance(float metres);
  float maxDistance() const { return spatial_.maxDistance; }
  void setMaxDistance(float metres);
  float dopplerLevel() const { return spatial_.dopplerLevel; }
  void setDopplerLevel(float level);  // 0..5

  // Plays from the start (again, if already playing).
  void play();
  void pause();
  void unPause();
  void stop();
  // True while playing, including while the global listener pause holds it.
  bool isPlaying() const { return state_ == State::Playing; }
  // Playback position in seconds.
  float time() const;
  void setTime(float seconds);

  void onEnable() override;
  void onDisable() override;

 private:
  friend class AudioModule;
  enum class State { Stopped, Playing, Paused };

  ClipPtr clip_;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  bool loop_ = false;
  bool mute_ = false;
  bool playOnAwake_ = true;
  std::string outputGroup_;
  SpatialSettings spatial_;

  State state_ = State::Stopped;
  Voice voice_;
  // For the doppler velocity, kept by the module between mixes.
  Vec3 lastPosition_{0.0f};
  bool hasLastPosition_ = false;
};

}  // namespace engine
