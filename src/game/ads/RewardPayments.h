#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ads/RewardCode.h"

namespace game {

// Who pays each reward. The managers that offer a rewarded video register, at creation, what
// its code pays; the ads manager pays a watched video through here and so needs no header of
// theirs. A later registration of a code replaces the earlier one, and a payer whose object is
// gone pays nothing.
class RewardPayments {
 public:
  static void registerPayer(RewardCode code, engine::Component& owner, std::function<void()> pay);
  // Pays the reward stored as `code`; false when no living payer holds it.
  static bool pay(int code);
  // Hears each reward as it is paid (one listener, the recording of the run; empty stops it).
  static void setPaidListener(std::function<void(int code)> listener);
};

}  // namespace game
