#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/ghost/GhostTrack.h"

namespace engine {
class Text;
}

namespace game {

// The ghost of a level's best run. While a run drives, it records the player's car along the
// way and, when the level has a kept track, moves a translucent copy of the car that run was
// driven in along that track at the same time into the run and shows on the HUD how far ahead
// or behind the player is where the ghost passed the same place. The ghost cars have no body and
// no colliders: nothing touches them. A faster run's track replaces the kept one (keepAsBest),
// in a file of its own per level.
class GhostRun : public engine::Component {
 public:
  // One per garage car index; the one of the best run's car is shown while it races. A track
  // of a car the garage no longer has is driven by the first.
  std::vector<engine::Ref<engine::SceneObject>> ghostCars;
  engine::Ref<engine::Text> gapLabel;         // "-2.4 s": shown while the player is on its line
  std::filesystem::path folder;               // where tracks are kept; empty keeps none
  // Off while a recorded run is played back: watching it races the kept ghost but keeps no
  // track of its own (the replay's store is the recorded one, not the player's).
  bool keepsTracks = true;
  engine::Color aheadColor{0.35f, 0.95f, 0.45f, 1};
  engine::Color behindColor{1.0f, 0.45f, 0.35f, 1};

  // Farther than this from the ghost's line, the player is taking another way: no gap.
  static constexpr float kOnLineMetres = 25.0f;
  // The gap is looked for this far behind and ahead of where it was last found.
  static constexpr float kLookBackSeconds = 1.0f;
  static constexpr float kLookAheadSeconds = 6.0f;

  // A run of `level` ("story-5") starts with `car`, garage car `carIndex`. With `race`, the
  // level's kept track of the best run, `bestSeconds` long, races it; a track missing,
  // unreadable or of another run than the stored best is left out.
  void begin(engine::SceneObject& car, std::int32_t carIndex, std::string level, std::optional<float> bestSeconds,
             bool race);
  // The run reached its goal or ended otherwise: the recording stops and the ghost goes.
  void finish();
  // Keeps the finished run's track as the level's best, `runSeconds` long, replacing the file
  // whole: on the next frame, once the result that made it the best is in the store (a kill
  // before that keeps the old best with its own ghost), or when the scene goes first. A file
  // that cannot be written leaves a warning in the log and no ghost.
  void keepAsBest(float runSeconds);

  bool racing() const { return running_ && !best_.empty(); }
  // The ghost car racing this run (or the last), if any.
  engine::SceneObject* ghostCar() const { return ghostCar_.get(); }
  std::optional<float> gap() const { return gap_; }  // seconds, negative ahead
  float elapsed() const { return elapsed_; }
  const GhostTrack& recorded() const { return recorded_; }
  std::filesystem::path fileFor(const std::string& level) const;

  void onFixedUpdate() override;
  void onUpdate() override;
  void onDestroy() override;

 private:
  void sample();
  void moveGhost();
  void measureGap();
  void showGap();
  void writeKept();
  // The ghost car of garage car `carIndex`; the first's for an index the garage has not.
  engine::SceneObject* ghostCarFor(std::int32_t carIndex) const;
  void hideGhost();

  engine::Ref<engine::SceneObject> car_;
  engine::Ref<engine::SceneObject> ghostCar_;  // of the best run's car
  std::string level_;
  GhostTrack best_;
  GhostTrack recorded_;
  bool running_ = false;
  float elapsed_ = 0;      // seconds since the run began, in fixed steps
  float nextSample_ = 0;   // seconds
  float matched_ = 0;      // where on the ghost's run the gap was last found, seconds
  std::optional<float> gap_;
  bool keepPending_ = false;
};

}  // namespace game
