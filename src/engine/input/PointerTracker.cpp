#include "engine/input/PointerTracker.h"

#include <cmath>
#include <optional>

namespace engine {

void PointerTracker::set(int id, Vec2 pixels, bool down) {
  if (id < 0 || !std::isfinite(pixels.x) || !std::isfinite(pixels.y)) return;
  auto [it, added] = states_.try_emplace(id);
  State& s = it->second;
  if (added) s.latchedPosition = pixels;
  s.position = pixels;
  if (down == s.down) return;
  s.down = down;
  (down ? s.pressedSince : s.releasedSince) = true;
}

void PointerTracker::latch() {
  contacts_.clear();
  for (auto it = states_.begin(); it != states_.end();) {
    State& s = it->second;
    std::optional<TouchPhase> phase;
    if (s.endPending) {
      // the second half of a tap seen last frame; a newer press waits for the next frame
      phase = TouchPhase::Ended;
      s.endPending = false;
      s.contact = false;
    } else if (!s.contact) {
      if (s.pressedSince) {
        phase = TouchPhase::Began;
        s.contact = true;
        s.endPending = !s.down;
      }
      s.pressedSince = s.releasedSince = false;
    } else if (s.releasedSince) {
      phase = TouchPhase::Ended;
      s.contact = false;
      s.releasedSince = false;
      s.pressedSince = s.down;  // lifted and put down again: begins next frame
    } else {
      phase = s.position == s.latchedPosition ? TouchPhase::Stationary : TouchPhase::Moved;
    }
    if (phase) contacts_.push_back({it->first, s.position, s.position - s.latchedPosition, *phase});
    s.latchedPosition = s.position;

    bool idle = !s.contact && !s.endPending && !s.pressedSince && !s.down;
    if (idle && it->first != 0)
      it = states_.erase(it);  // a lifted finger is gone; the mouse keeps its position
    else
      ++it;
  }
}

Vec2 PointerTracker::position(int id) const {
  auto it = states_.find(id);
  return it == states_.end() ? Vec2{0.0f} : it->second.latchedPosition;
}

}  // namespace engine
