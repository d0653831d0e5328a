#pragma once
#include <map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Touch.h"

namespace engine {

// Turns injected pointer states (mouse and fingers) into per-frame touches with phases. A
// press and release injected between two frames still shows as Began, then Ended next frame,
// so a quick tap is never lost.
class PointerTracker {
 public:
  // Negative ids and positions that are not finite are ignored.
  void set(int id, Vec2 pixels, bool down);
  void latch();
  // Pointers in contact this frame or lifted this frame, by id.
  const std::vector<Touch>& contacts() const { return contacts_; }
  // Last latched position of the pointer (the mouse moves without a button, too).
  Vec2 position(int id) const;

 private:
  struct State {
    Vec2 position{0.0f};
    Vec2 latchedPosition{0.0f};
    bool down = false;
    bool pressedSince = false;
    bool releasedSince = false;
    bool contact = false;
    bool endPending = false;
  };
  std::map<int, State> states_;
  std::vector<Touch> contacts_;
};

}  // namespace engine
