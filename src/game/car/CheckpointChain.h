#pragma once
#include "game/shell/Claimed.h"

namespace game {

// The mission's checkpoint chain as the car passes it. The missions' chain implements it and
// claims it whenever it becomes the current one.
class CheckpointChain : public Claimed<CheckpointChain> {
 public:
  // Shows or hides the checkpoint the car is heading for.
  virtual void showCurrent(bool shown) = 0;
  // Moves on to the next checkpoint; false when the current one is the chain's last.
  virtual bool advance() = 0;

 protected:
  ~CheckpointChain() = default;
};

}  // namespace game
