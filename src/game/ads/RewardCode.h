#pragma once

namespace game {

// What a watched rewarded video pays. The value is the one `AdsManager::Option` stores (and the
// scenario operation "Option" writes), so the numbers are kept; 2 names nothing.
enum class RewardCode : int {
  DoubleCoins = 0,      // a result panel's "2x": twice the level's coins
  TwoHundredCoins = 1,  // a result panel's 200 coins
  MoreGifts = 3,        // the menu's one more gift
  FreeCoins = 4,        // the garage's free coins
  NewCarUnlock = 5,     // a level's new car, claimed at once
  SkipLevel = 6,        // a level passed without playing it
  ResetCar = 7,         // the chase camera's car reset
  SkipIntro = 8,        // the end of a level's intro cutscene
  CutsceneSpeedUp = 9,  // the open world's cutscenes at a higher speed
};

}  // namespace game
