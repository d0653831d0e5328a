#pragma once
// The replay viewer's screen, laid over the scene of the run being watched: a bar of controls
// (play/pause, the four speeds, the cameras, EXIT), the seek bar with the time, the run's name
// and how it is shown, and a card for a replay that cannot be played. Nothing on it takes the scene's pointers (the
// run's own recorded taps must reach the run's own controls): the viewer hit-tests it with the
// player's input, which never reaches the scene.
#include <array>
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/replay/ReplayOrbitCamera.h"

namespace content {

struct ReplayViewerScreen {
  static constexpr const char* kRootName = "ReplayViewer";  // the canvas, at the root of every path on it
  enum Control { PlayPause, Speed05, Speed1, Speed2, Speed4, Chase, Orbit, Exit, ControlCount };
  static constexpr std::array<const char*, ControlCount> kNames{"PlayPause", "Speed05", "Speed1", "Speed2",
                                                                "Speed4",    "Chase",   "Orbit",  "Exit"};
  std::array<engine::Image*, ControlCount> controls{};
  engine::Text* playLabel = nullptr;
  engine::Image* seekTrack = nullptr;  // the bar a click or drag seeks along
  engine::Image* seekFill = nullptr;   // its played part
  engine::Text* clock = nullptr;       // "1:05 / 3:20"
  engine::Text* status = nullptr;      // the speed, the camera, "SEEKING", "END OF THE RUN"
  engine::SceneObject* refusal = nullptr;  // the card for a replay that cannot be played
  engine::Text* refusalText = nullptr;
  engine::SceneObject* orbitCamera = nullptr;  // off unless the orbit camera is chosen
  game::ReplayOrbitCamera* orbit = nullptr;
};

// Built into the engine's persistent scene, so it stays over whatever the run loads.
ReplayViewerScreen buildReplayViewerScreen(engine::Engine& engine, const std::string& title);

}  // namespace content
