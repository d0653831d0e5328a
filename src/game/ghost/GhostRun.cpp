/*
 * Records the current run and races it against the level's kept one. begin() resets the state and
 * loads the kept track; from then on onFixedUpdate advances elapsed_, the clock shared by
 * recording, ghost and gap, and refreshes all three in that order. finish() stops this but leaves
 * recorded_ intact, so keepAsBest() can still mark it for writing. The write itself happens in
 * onUpdate, in onDestroy or at the next begin(), whichever comes first.
 */
#include "game/ghost/GhostRun.h"

#include <cmath>
#include <vector>

#include "engine/core/CacheFile.h"
#include "engine/ui/Text.h"
#include "game/hud/RunTimes.h"

namespace game {

namespace {

// The stored best and the kept track were written one after the other: a track of another
// time is not the best run's.
constexpr float kSameRunSeconds = 0.01f;

// Heading from the forward vector: +z gives 0 and +x gives 90 degrees, and the height part is
// ignored.
float yawOf(const engine::SceneObject& car) {
  const engine::Vec3 f = car.transform().forward();
  return glm::degrees(std::atan2(f.x, f.z));
}

}  // namespace

std::filesystem::path GhostRun::fileFor(const std::string& level) const {
  return folder.empty() ? std::filesystem::path() : folder / ("ghost-" + level + ".bin");
}

void GhostRun::begin(engine::SceneObject& car, std::int32_t carIndex, std::string level,
                     std::optional<float> bestSeconds, bool race) {
  if (keepPending_) writeKept();  // the last run's, under its own level, before its track is cleared
  car_ = &car;
  level_ = std::move(level);
  recorded_ = {};
  recorded_.car = carIndex;
  best_ = {};
  // Hides the previous run's ghost before ghostCar_ is pointed at another car below, which would
  // otherwise leave the old one visible.
  hideGhost();
  elapsed_ = nextSample_ = matched_ = 0;
  gap_.reset();
  running_ = true;
  const std::filesystem::path file = fileFor(level_);
  if (race && bestSeconds && !file.empty()) {
    std::vector<std::uint8_t> bytes;
    std::string why;
    switch (engine::readCacheFile(file, kMostGhostFileBytes, bytes)) {
      case engine::CacheRead::Missing:
        break;
      case engine::CacheRead::Unusable:
        engine().log().warn("ghost: " + file.string() + " cannot be read; no ghost this run");
        break;
      case engine::CacheRead::Ok:
        if (auto track = decodeGhostTrack(bytes, why)) {
          // A track whose time differs from the stored best by more than the tolerance is dropped
          // without a warning, leaving best_ empty and the run without a ghost.
          if (std::fabs(track->runSeconds - *bestSeconds) <= kSameRunSeconds) best_ = std::move(*track);
        } else {
          engine().log().warn("ghost: " + file.string() + " is " + why + "; no ghost this run");
        }
        break;
    }
  }
  ghostCar_ = ghostCarFor(best_.car);
  // Takes the sample for time 0, which puts samples[0] at the start of the run and sets the next
  // one due at 0.1 s.
  sample();
  moveGhost();
  showGap();
}

engine::SceneObject* GhostRun::ghostCarFor(std::int32_t carIndex) const {
  const auto at = [this](std::size_t i) { return i < ghostCars.size() ? ghostCars[i].get() : nullptr; };
  if (carIndex >= 0)
    if (engine::SceneObject* own = at(static_cast<std::size_t>(carIndex))) return own;
  return at(GhostTrack::kDefaultCar);
}

void GhostRun::hideGhost() {
  if (engine::SceneObject* ghost = ghostCar_.get(); ghost && ghost->activeSelf()) ghost->setActive(false);
}

void GhostRun::finish() {
  // Must be cleared first: racing() then turns false, which makes moveGhost() hide the ghost, and
  // the emptied gap makes showGap() hide the label.
  running_ = false;
  gap_.reset();
  moveGhost();
  showGap();
}

void GhostRun::keepAsBest(float runSeconds) {
  recorded_.runSeconds = runSeconds;
  keepPending_ = keepsTracks;
}

void GhostRun::onUpdate() {
  if (keepPending_) writeKept();
}

void GhostRun::onDestroy() {
  if (keepPending_) writeKept();
}

void GhostRun::writeKept() {
  keepPending_ = false;
  const std::filesystem::path file = fileFor(level_);
  // decodeGhostTrack refuses fewer than two samples, so such a track is not worth a file.
  if (file.empty() || recorded_.samples.size() < 2) return;
  const std::string failed = engine::writeCacheFile(file, encodeGhostTrack(recorded_));
  if (!failed.empty()) engine().log().warn("ghost: " + file.string() + " not written: " + failed);
}

void GhostRun::onFixedUpdate() {
  if (!running_) return;
  elapsed_ += engine().time().fixedDeltaTime();
  if (!car_) {
    finish();  // the car went with its scene
    return;
  }
  // The small allowance absorbs rounding in the summed steps; a sum just under 0.1 would otherwise
  // put the sample off by a whole step.
  if (elapsed_ + 1e-4f >= nextSample_) sample();
  moveGhost();
  measureGap();
  showGap();
}

void GhostRun::sample() {
  if (!car_) return;
  recorded_.add({car_->transform().position(), yawOf(*car_)});
  // Derived from the sample count rather than by adding to the last time, so lateness does not
  // build up: after 25 samples the next is due at 2.5 s.
  nextSample_ = static_cast<float>(recorded_.samples.size()) * GhostTrack::kSampleSeconds;
}

void GhostRun::moveGhost() {
  engine::SceneObject* ghost = ghostCar_.get();
  if (!ghost) return;
  // The ghost disappears once the run lasts longer than its track.
  const bool shown = racing() && elapsed_ <= best_.duration();
  if (shown) {
    const GhostPose pose = best_.at(elapsed_);
    ghost->transform().setPositionAndRotation(pose.position, engine::quatFromEuler({0, pose.yaw, 0}));
  }
  if (ghost->activeSelf() != shown) ghost->setActive(shown);
}

void GhostRun::measureGap() {
  if (!racing() || !car_) return;
  const engine::Vec3 at = car_->transform().position();
  // Searching near the last match first keeps the gap from jumping to another part of the run
  // where the line passes the same place again. With matched_ at 20 s the window is 19 to 26 s.
  std::optional<GhostMatch> found = best_.nearest(at, matched_ - kLookBackSeconds, matched_ + kLookAheadSeconds);
  if (!found || found->distance > kOnLineMetres) found = best_.nearest(at, 0, best_.duration());  // rejoined elsewhere
  if (!found || found->distance > kOnLineMetres) {
    gap_.reset();
    return;
  }
  matched_ = found->seconds;
  // If the ghost was here at 14.4 s and the player arrives at 12 s, the gap is -2.4, which means
  // ahead.
  gap_ = elapsed_ - found->seconds;
}

void GhostRun::showGap() {
  engine::Text* label = gapLabel.get();
  if (!label) return;
  if (gap_) {
    label->text = gapText(*gap_);
    label->color = *gap_ < 0 ? aheadColor : behindColor;
  }
  const bool shown = gap_.has_value();
  if (label->object().activeSelf() != shown) label->object().setActive(shown);
}

}  // namespace game
