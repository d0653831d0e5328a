// The ask for a rewarded video and the payment of a watched one: the reward code stored in
// `Option` names what the video pays, through whichever manager registered for that code.
#include "game/ads/AdsManager.h"
#include "game/ads/RewardPayments.h"

namespace game {

void AdsManager::AskRewardedVideo(RewardCode reward, const std::string& event) {
  Option = static_cast<int>(reward);
  ShowRewardedVideoAd();
  if (!event.empty()) LogEvent(event);
}

void AdsManager::Reward() {
  engine().log().debug("ads: reward for option " + std::to_string(Option));
  RewardPayments::pay(Option);
}

}  // namespace game
