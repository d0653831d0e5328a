/*
 * Samples keyframe tracks over time and writes the results to scene objects. play() selects a clip
 * by index, bind() looks up one target per track, and apply() poses those targets at a given time.
 * onUpdate() advances the clock and applies again, while enabling and disabling the component
 * start and stop playback. targets_ must match the playing clip's tracks, so whatever changes the
 * clip has to rebind.
 */
#include "engine/render/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"

namespace engine {

namespace {

// Needs at least one key, sorted by time. Outside the keys the end values hold.
Vec3 sampleLinear(const std::vector<Keyframe>& keys, float t) {
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  // The first key later than t. The two checks above ensure that it exists and has a key before
  // it.
  auto next = std::upper_bound(keys.begin(), keys.end(), t,
                               [](float time, const Keyframe& k) { return time < k.time; });
  auto prev = next - 1;
  const float span = next->time - prev->time;
  // With keys at 1 and 3, t = 1.5 gives f = 0.25.
  const float f = span > 0 ? (t - prev->time) / span : 1.0f;
  return glm::mix(prev->value, next->value, f);
}

Vec3 sampleStep(const std::vector<Keyframe>& keys, float t) {
  auto next = std::upper_bound(keys.begin(), keys.end(), t,
                               [](float time, const Keyframe& k) { return time < k.time; });
  return next == keys.begin() ? keys.front().value : (next - 1)->value;
}

}  // namespace

float AnimationClip::length() const {
  float end = 0.0f;
  for (const AnimationTrack& track : tracks)
    if (!track.keys.empty()) end = std::max(end, track.keys.back().time);
  return end;
}

void Animation::addClip(AnimationClip clip) {
  // Sampling uses binary search and length() reads the last key, so both need sorted keys. A
  // stable sort keeps keys of equal time in the order given.
  for (AnimationTrack& track : clip.tracks)
    std::stable_sort(track.keys.begin(), track.keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  auto same = std::find_if(clips_.begin(), clips_.end(), [&](auto& c) { return c.name == clip.name; });
  if (same != clips_.end()) {
    *same = std::move(clip);
    // Replacing the playing clip may change its tracks, so the targets are looked up again; the
    // playback time carries on.
    if (playing_ == same - clips_.begin()) bind();
  } else {
    clips_.push_back(std::move(clip));
  }
}

const AnimationClip* Animation::clip(std::string_view name) const {
  for (const AnimationClip& c : clips_)
    if (c.name == name) return &c;
  return nullptr;
}

bool Animation::play(std::string_view name) {
  const AnimationClip* c = clip(name);
  if (!c) return false;
  // Stored as an index because adding clips can reallocate the vector.
  playing_ = static_cast<int>(c - clips_.data());
  time_ = 0.0f;
  // Must precede apply(), which skips tracks that have no bound target.
  bind();
  apply(*c, 0.0f);
  return true;
}

void Animation::stop() {
  // The pose and time_ stay as they were.
  playing_ = -1;
  targets_.clear();
}

bool Animation::isPlaying(std::string_view name) const {
  return playing_ >= 0 && clips_[static_cast<std::size_t>(playing_)].name == name;
}

void Animation::onEnable() {
  if (playAutomatically && !defaultClip.empty()) play(defaultClip);
}

void Animation::onDisable() {
  stop();
}

void Animation::onUpdate() {
  if (playing_ < 0) return;
  const AnimationClip& c = clips_[static_cast<std::size_t>(playing_)];
  const float length = c.length();
  time_ += engine().time().deltaTime();
  if (c.loop) {
    // A 2 second clip at time_ 5 is sampled at 1. A clip with no length holds time 0.
    apply(c, length > 0 ? std::fmod(time_, length) : 0.0f);
    return;
  }
  // Clamped so that a long frame still lands exactly on the last pose before stopping.
  apply(c, std::min(time_, length));
  if (time_ >= length) stop();
}

void Animation::bind() {
  targets_.clear();
  if (playing_ < 0) return;
  // Adds an entry for every track, keeping indexes parallel to the clip's tracks.
  for (const AnimationTrack& track : clips_[static_cast<std::size_t>(playing_)].tracks)
    targets_.emplace_back(track.path.empty() ? &object() : object().findChild(track.path));
}

void Animation::apply(const AnimationClip& c, float t) {
  // targets_.size() is checked on each pass, so the loop also ends if setActive() below leads to
  // onDisable(), which empties the list.
  for (std::size_t i = 0; i < c.tracks.size() && i < targets_.size(); ++i) {
    const AnimationTrack& track = c.tracks[i];
    SceneObject* target = targets_[i].get();
    if (!target || track.keys.empty()) continue;
    Transform& tf = target->transform();
    switch (track.property) {
      case AnimatedProperty::Position: tf.setLocalPosition(sampleLinear(track.keys, t)); break;
      case AnimatedProperty::Rotation: tf.setLocalEulerAngles(sampleLinear(track.keys, t)); break;
      case AnimatedProperty::Scale: tf.setLocalScale(sampleLinear(track.keys, t)); break;
      case AnimatedProperty::Active: {
        const bool active = sampleStep(track.keys, t).x >= 0.5f;
        // Calls setActive() only on a change, not every frame.
        if (target->activeSelf() != active) target->setActive(active);
        break;
      }
    }
  }
}

}  // namespace engine
