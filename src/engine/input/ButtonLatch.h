#pragma once
#include <bitset>
#include <cstddef>

namespace engine {

// On/off inputs injected at any time and read per frame: latch() makes the injected state
// this frame's, and a press or release injected since the previous latch reads as "down" or
// "up" for exactly that frame, even if it was undone before the frame began (a quick tap).
template <std::size_t N>
class ButtonLatch {
 public:
  void set(std::size_t i, bool down) {
    if (i >= N || injected_[i] == down) return;
    injected_[i] = down;
    (down ? pressedSince_ : releasedSince_)[i] = true;
  }
  void releaseAll() {
    for (std::size_t i = 0; i < N; ++i) set(i, false);
  }
  void latch() {
    held_ = injected_;
    pressed_ = pressedSince_;
    released_ = releasedSince_;
    pressedSince_.reset();
    releasedSince_.reset();
  }

  bool held(std::size_t i) const { return i < N && held_[i]; }
  bool pressed(std::size_t i) const { return i < N && pressed_[i]; }
  bool released(std::size_t i) const { return i < N && released_[i]; }

 private:
  std::bitset<N> injected_, pressedSince_, releasedSince_;
  std::bitset<N> held_, pressed_, released_;
};

}  // namespace engine
