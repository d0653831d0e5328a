/*
 * Runs the main menu's gift box and its two rewarded-video offers. Asking for a video and paying
 * for it are separate steps: MoreGifts and Rewarded only pass a RewardCode to the ads manager, and
 * the payers registered under the same codes grant the gift or the coins. remainingGifts joins the
 * halves, since a paid video raises it and opening the box lowers it.
 */
#include "game/ads/AdsManager.h"
#include "game/ads/RewardPayments.h"
#include "game/menu/MainManager.h"
#include "game/menu/MenuObjects.h"
#include "game/shell/StoredKeys.h"

namespace game {

namespace {
constexpr int kGiftCoins = 1000;
constexpr int kFreeCoins = 1000;
}  // namespace

void MainManager::registerRewards() {
  RewardPayments::registerPayer(RewardCode::MoreGifts, *this, [this] { MoreGiftsval(); });
  RewardPayments::registerPayer(RewardCode::FreeCoins, *this, [this] { _Rewarded(); });
}

void MainManager::GetDailyReward() {
  if (remainingGifts <= 0) {
    setShown(rewardNotReady, true);
    invoke(&MainManager::setActiveFalse, 0.7f);
    return;
  }
  setShown(openbox, true);
  setShown(box1, false);
  addCoins(engine().settings(), kGiftCoins);
  SetCoins();
  setShown(hand1, false);
  setShown(hand2, true);
  if (giftopen && giftopen->isActiveAndEnabled()) giftopen->play();
  --remainingGifts;
  showGiftCount();
  if (clappinS && clappinS->isActiveAndEnabled()) clappinS->play();
  // The box closes after 5 s; HeadClose then shows the coins text, which TextFalse hides 0.7 s
  // later, about 5.7 s after the box was opened.
  invoke(&MainManager::HeadClose, 5.0f);
}

void MainManager::HeadClose() {
  setShown(openbox, false);
  setShown(CoinsAddedText, true);
  setShown(box1, true);
  invoke(&MainManager::TextFalse, 0.7f);
}

void MainManager::TextFalse() { setShown(CoinsAddedText, false); }

void MainManager::setActiveFalse() { setShown(rewardNotReady, false); }

void MainManager::MoreGifts() {
  if (auto* a = ads()) a->AskRewardedVideo(RewardCode::MoreGifts, "Ad_On_MoreGiftBtn");
}

void MainManager::MoreGiftsval() {
  engine().log().debug("menu: one more gift");
  logEvent("User_clicked_RewardBtn_On_GiftPanel");
  ++remainingGifts;
  showGiftCount();
  setShown(hand1, true);
  setShown(hand2, false);
}

void MainManager::Rewarded() {
  if (auto* a = ads()) a->AskRewardedVideo(RewardCode::FreeCoins, "GarageScreen_RewardBtn");
}

void MainManager::_Rewarded() {
  logEvent("User_clicked_FreeCoinsBtn_On_MainMenu");
  addCoins(engine().settings(), kFreeCoins);
  SetCoins();
}

}  // namespace game
