// The payment of a watched rewarded video: the reward code written by the caller names the
// operation, on the manager that asked, only while that manager is alive.
#include "game/ads/AdsManager.h"
#include "game/car/VehicleCamera.h"
#include "game/level/GameplaylevelManager.h"
#include "game/menu/MainManager.h"

namespace game {

namespace {

// The manager that pays the result panels' coin offers in the current mode; story pays none.
PlaySceneManager* coinOfferManager() {
  switch (MainManager::ModeSelected) {
    case ModeId::ArcadeMode: return GameplaylevelManager::instance.get();
    case ModeId::OpenWorld: return dynamic_cast<PlaySceneManager*>(LevelHooks::openWorldManager());
    case ModeId::StoryMode: break;
  }
  return nullptr;
}

}  // namespace

void AdsManager::Reward() {
  engine().log().debug("ads: reward for option " + std::to_string(Option));
  GameplaylevelManager* level = GameplaylevelManager::instance.get();
  MainManager* menu = MainManager::instance.get();
  switch (Option) {
    case 0:
      if (PlaySceneManager* manager = coinOfferManager()) manager->TWOxReward();
      break;
    case 1:
      if (PlaySceneManager* manager = coinOfferManager()) manager->Give200RewardCoins();
      break;
    case 3:
      if (menu) menu->MoreGiftsval();
      break;
    case 4:
      if (menu) menu->_Rewarded();
      break;
    case 5:
      if (level) level->_NewCarUnlock();
      break;
    case 6:
      if (level) level->_SkipLevel();
      break;
    case 7:
      if (VehicleCamera* camera = VehicleCamera::instance.get()) camera->_RestCar();
      break;
    case 8:
      // A skip that arrives after the intro has ended has nothing left to skip.
      if (level && level->introRunning()) level->cutsceneoff();
      break;
    case 9:
      if (auto* openWorld = dynamic_cast<PlaySceneManager*>(LevelHooks::openWorldManager()))
        openWorld->rewardedCutsceneSpeedUp();
      break;
    default: break;
  }
}

}  // namespace game
