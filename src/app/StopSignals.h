#pragma once
// SIGINT and SIGTERM ask the game to stop: the frame loop ends at the next frame and the game
// shuts down as when the window is closed, so everything the player changed is stored.

namespace app {

void catchStopSignals();
// The stop signal that arrived, or 0.
int stopSignal();

}  // namespace app
