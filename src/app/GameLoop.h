#pragma once
#include "app/CommandLine.h"

namespace app {

// Runs the game as the options say (scenario, screenshot, windowed or headless play) and
// returns the process exit code.
int runGame(const Options& options);

}  // namespace app
