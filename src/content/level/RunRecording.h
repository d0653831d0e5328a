#pragma once
#include <cstdint>

#include "engine/core/Engine.h"
#include "game/shell/ModeId.h"

namespace content {

// The fingerprint of what a run of `level` (a story or arcade level, or an open-world task) in
// `car` (a garage index) plays on: the level's entry of levels.json (the whole task chain in the
// open world, which a task's run drives through from its start), the car catalogue and the town.
// A replay recorded on other data would not run the same; 0 when a file cannot be read.
std::uint64_t runFingerprint(game::ModeId mode, int level, int car);

// The play scene's recorder, the first thing the scene builds so that it sees the stored
// settings and the clock as the scene found them. Keeps the runs in the data folder's replays/.
void addRunRecorder(engine::Scene& scene);

}  // namespace content
