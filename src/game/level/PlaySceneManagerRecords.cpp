// A run's best time and stars, and the ghost of the best run.
#include <algorithm>

#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "game/ghost/GhostRun.h"
#include "game/hud/RunTimes.h"
#include "game/hud/StarRow.h"
#include "game/level/PlaySceneManager.h"
#include "game/level/timer.h"
#include "game/shell/StoredKeys.h"

namespace game {

namespace {

// Index 0 in story mode becomes "story-1". The name goes to the ghost with the run, so changing
// its form changes what a run is known by.
std::string runName(ModeId mode, int index) {
  const char* word = mode == ModeId::StoryMode ? "story" : mode == ModeId::ArcadeMode ? "arcade" : "openworld";
  return std::string(word) + "-" + std::to_string(index + 1);
}

// The garage index of `car` in the scene's car list (the first car's when it is none of them).
std::int32_t garageIndexOf(const std::vector<PlaySceneManager::ObjectRef>& cars, const engine::SceneObject& car) {
  const auto found = std::find_if(cars.begin(), cars.end(), [&car](const auto& c) { return c.get() == &car; });
  return found == cars.end() ? GhostTrack::kDefaultCar : static_cast<std::int32_t>(found - cars.begin());
}

}  // namespace

void PlaySceneManager::startGhost(ModeId mode, int index) {
  GhostRun* g = ghost.get();
  // The car is taken from `rb`, so selectCar must have run first; without a body or a ghost
  // nothing starts.
  if (!g || !rb) return;
  const std::optional<LevelRecord> best = keys::LevelRecords::best(store(), mode, index);
  engine::SceneObject& car = rb->object();
  // The ghost setting is handed on instead of being tested here, so the run begins even with it
  // off. A level without a record passes an empty best time.
  g->begin(car, garageIndexOf(AllPoliceCars, car), runName(mode, index),
           best ? std::optional(best->seconds) : std::nullopt, keys::Ghost.get(store()) == 1);
}

void PlaySceneManager::stopGhost() {
  if (GhostRun* g = ghost.get()) g->finish();
}

void PlaySceneManager::recordRun(ModeId mode, int index) {
  const float left = timerSeconds();
  if (left < 0) return;  // no countdown ran: nothing was timed
  // The countdown runs downward, so the time taken is the full time less what is left: a full time
  // of 180 with 60 left would be a run of 120 seconds.
  const float seconds = timer::kFullTime - left;
  // A level without an entry in the list gets default star times instead of reading past its end.
  const StarTimes times = index >= 0 && index < static_cast<int>(starTimes.size()) ? starTimes[index] : StarTimes{};
  const int stars = starsFor(seconds, times);
  const bool newBest = keys::LevelRecords::keep(store(), mode, index, {seconds, stars});
  if (newBest)
    if (GhostRun* g = ghost.get()) g->keepAsBest(seconds);
  // Read after `keep`, so a new record already shows as BEST on the card. If no record is found,
  // this run's own time is shown.
  const std::optional<LevelRecord> best = keys::LevelRecords::best(store(), mode, index);
  if (engine::Text* line = resultTimes.get())
    line->text = "TIME " + runTimeText(seconds) + "   BEST " + runTimeText(best ? best->seconds : seconds);
  if (StarRow* row = resultStars.get()) row->show(stars);
  // Called for either outcome, so the note left by an earlier best is hidden again.
  show(newBestNote, newBest);
}

void PlaySceneManager::showKeptRecord(ModeId mode, int index) {
  const std::optional<LevelRecord> best = keys::LevelRecords::best(store(), mode, index);
  for (const RecordBadge& badge : keptRecords) badge.show(best);
}

}  // namespace game
