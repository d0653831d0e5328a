#pragma once
#include <SDL2/SDL_events.h>
#include <SDL2/SDL_gamecontroller.h>

#include <map>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Input;

// Turns SDL's keyboard, mouse, touch and game controller events into the Input module's
// injected state. Fingers get the small ids 1, 2, ... that Input expects, reused once lifted.
class InputBridge {
 public:
  InputBridge() = default;
  ~InputBridge();
  InputBridge(const InputBridge&) = delete;
  InputBridge& operator=(const InputBridge&) = delete;

  // `windowSize` scales touch positions, which SDL gives in 0..1.
  void handle(const SDL_Event& event, Input& input, Vec2 windowSize);

 private:
  int fingerId(SDL_FingerID finger, bool assign);
  void openController(int joystickIndex, Input& input);
  void closeController(SDL_JoystickID instance, Input& input);

  std::map<SDL_FingerID, int> fingers_;
  std::vector<SDL_GameController*> controllers_;
  bool mouseDown_ = false;
};

}  // namespace engine
