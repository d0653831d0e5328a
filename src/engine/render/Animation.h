#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class SceneObject;

enum class AnimatedProperty { Position, Rotation, Scale, Active };

struct Keyframe {
  float time = 0.0f;
  Vec3 value{0.0f};  // local position, local Euler angles (degrees), local scale; Active: x >= 0.5
};

// Keys of one property of one object: the animated object itself (empty path) or a
// descendant by relative path ("Body/Door"). Keys are kept sorted by time.
struct AnimationTrack {
  std::string path;
  AnimatedProperty property = AnimatedProperty::Position;
  std::vector<Keyframe> keys;
};

struct AnimationClip {
  std::string name;
  std::vector<AnimationTrack> tracks;
  bool loop = false;

  // The time of the last key of any track.
  float length() const;
};

// Plays keyframed clips on its object's transform and its children's: linear between keys,
// the active flag steps (holds each key until the next). Runs on scaled time in onUpdate.
// A clip that does not loop ends on its last pose and stops.
class Animation : public Component {
 public:
  std::string defaultClip;  // played each time the component becomes enabled and active
  bool playAutomatically = true;

  void addClip(AnimationClip clip);
  const AnimationClip* clip(std::string_view name) const;
  // False (and nothing changes) for an unknown clip.
  bool play(std::string_view name);
  void stop();
  bool isPlaying() const { return playing_ >= 0; }
  bool isPlaying(std::string_view name) const;
  float time() const { return time_; }

  void onEnable() override;
  void onDisable() override;
  void onUpdate() override;

 private:
  void bind();
  void apply(const AnimationClip& clip, float time);

  std::vector<AnimationClip> clips_;
  int playing_ = -1;  // index into clips_
  float time_ = 0.0f;
  std::vector<Ref<SceneObject>> targets_;  // one per track of the playing clip
};

}  // namespace engine
