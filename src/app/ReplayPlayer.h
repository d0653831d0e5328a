#pragma once
#include <ostream>

#include "app/CommandLine.h"

namespace app {

// --replay FILE: plays a recorded run from the start it was recorded from (its stored settings,
// held in memory: the player's save is neither read nor written; its device facts; its clock),
// giving it the recorded inputs frame by frame, then prints the final state as `state` does.
// Headless it runs as fast as it can; in a window at the recorded pace.
//
// Returns 0 when the run ended as recorded, 1 when it ended otherwise (the game no longer plays
// it the same) or was stopped, 2 when the file is refused: not a replay, cut short or damaged,
// from another version, or recorded on level or car data the game no longer has.
int playReplay(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace app
