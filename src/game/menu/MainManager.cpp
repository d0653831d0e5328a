/*
 * Drives the menu scene outside the garage browsing. On start it settles the privacy notice, seeds
 * a new player's store, repairs the stored car choice and then fills the labels, locks and buttons
 * from the store. After that the methods are reached by name through the operation table, mostly
 * to store a choice, log an event or switch adverts. Mode and level meet in LoadLevel, which
 * expects the mode to have been picked beforehand.
 */
#include "game/menu/MainManager.h"

#include <algorithm>

#include "engine/core/Operations.h"
#include "game/ads/AdsManager.h"
#include "game/menu/CarStats.h"
#include "game/menu/MenuObjects.h"
#include "game/shell/StoredKeys.h"

namespace game {

namespace {

// Lock overlays cover the levels above the progress; the furthest open level is highlighted,
// which after the last level (progress = count) stays on the last one.
void showLevelProgress(const std::vector<MainManager::ObjectRef>& locks,
                       const std::vector<MainManager::ObjectRef>& highlights, int progress) {
  // Progress is the index of the furthest open level: at 2, entries 0 to 2 are uncovered and those
  // from 3 on stay locked.
  for (std::size_t i = 0; i < locks.size(); ++i) setShown(locks[i], progress < static_cast<int>(i));
  const int furthest = std::clamp(progress, 0, static_cast<int>(highlights.size()) - 1);
  for (std::size_t i = 0; i < highlights.size(); ++i) setShown(highlights[i], static_cast<int>(i) == furthest);
}

void showRecords(const engine::SettingsStore& store, const std::vector<MainManager::LevelBadge>& badges, ModeId mode) {
  // The badge's position doubles as the level index, so the list has to stay in level order.
  for (std::size_t i = 0; i < badges.size(); ++i) badges[i].show(keys::LevelRecords::best(store, mode, static_cast<int>(i)));
}

}  // namespace

AdsManager* MainManager::ads() const { return AdsManager::GetInstance(); }

void MainManager::logEvent(const std::string& name) const {
  // Without an adverts manager the event is dropped, and the calling action carries on.
  if (auto* a = ads()) a->LogEvent(name);
}

void MainManager::openLink(const std::string& address) const {
  // A refusal is only logged; the player sees no message.
  if (!engine().device().openUrl(address)) engine().log().debug("menu: refused to open '" + address + "'");
}

// The order matters: the store is seeded before anything reads balance, ownership or progress, and
// the car index is settled before the garage is drawn.
void MainManager::onStart() {
  auto& store = engine().settings();
  keys::objectiveAD.set(store, 0);

  // Whether the key exists decides this, not its value: a store without it means the notice has
  // not been shown yet.
  if (keys::PrivacyPolicy.has(store)) {
    if (SortOrder) SortOrder->sortOrder = 0;
    if (auto* a = ads()) a->ShowBannerAds();
  } else {
    keys::PrivacyPolicy.set(store, 1);  // shown once, whether or not it is accepted
    setShown(PrivacyPanel, true);
    // Raises the canvas while the notice is up; HidePrivacyPanel sets it back to 0.
    if (SortOrder) SortOrder->sortOrder = 10;
    if (auto* a = ads()) a->ShowRectBannerAd();
  }

  // The count is static and outlives the scene, so each start of the menu has to reset it.
  remainingGifts = 1;
  showGiftCount();

  if (keys::BackToMain.get(store) == 1) {
    setShown(MainPanel, true);
    setShown(RewardedPanel, false);
    // A one-time request: cleared once acted on, so the next start does not jump to the main panel
    // again.
    keys::BackToMain.set(store, 0);
  }

  // First run only. The first car is given as owned, so there is a car to play with before any
  // purchase.
  if (!keys::StatsSet.has(store)) {
    auto seed = store.batch();  // "StatsSet" is never on disk without the values it stands for
    keys::Coins.set(store, 1000);
    keys::SoundValue.set(store, 1.0f);
    keys::MusicValue.set(store, 1.0f);
    keys::StatsSet.set(store, 1);
    keys::VehicleStatus::setOwned(store, 0);
    keys::ArcadeModeLevels.set(store, 0);
    keys::StoryModeLevels.set(store, 0);
  }

  // A stored car outside the list (a shorter catalogue, a damaged store) means the first car,
  // as in the play scenes, and the store is told so.
  const int stored = keys::SelectedCar.get(store);
  // With five cars, a stored 7 or -1 becomes 0. An empty garage also gives 0, but then the store
  // is left as it is and no model is touched.
  currentVehicleIndex = stored >= 0 && stored < carCount() ? stored : 0;
  if (carCount() > 0 && currentVehicleIndex != stored) {
    engine().log().debug("menu: stored car " + std::to_string(stored) + " is not in the garage, showing car " +
                         std::to_string(currentVehicleIndex));
    keys::SelectedCar.set(store, currentVehicleIndex);
  }
  if (carCount() > 0) {
    selectedVehicle = vehiclesModel[currentVehicleIndex];
    setShown(selectedVehicle, true);
  }
  for (int i = 0; i < static_cast<int>(Dots.size()); ++i) setShown(Dots[i], i == currentVehicleIndex);

  SetCoins();
  // Has to come before CheckVehicleStatus, which prints the price that is read here.
  takeStatsOfShownCar();
  CheckVehicleStatus();
  showControlSide(keys::ControlSide.get(store));
  SetUnlockedLevels();
  refreshStepButtons();

  // With this flag set, the shown car becomes owned without a payment. The buttons are switched
  // again by hand because CheckVehicleStatus has already drawn them from the earlier ownership.
  if (keys::BackToGarage.get(store) == 1 && carCount() > 0) {
    keys::VehicleStatus::setOwned(store, currentVehicleIndex);
    setShown(BuyBtn, false);
    setShown(PlayBtnVehicleSelection, true);
    if (carPrice) carPrice->object().setActive(false);
  }
}

void MainManager::showGiftCount() {
  if (remainingGiftText) remainingGiftText->text = std::to_string(remainingGifts);
}

// Copies the stored balance to the labels; whoever changes the coins has to call this, as the
// labels do not follow the store by themselves.
void MainManager::SetCoins() {
  const std::string balance = std::to_string(keys::Coins.get(engine().settings()));
  for (auto* label : {&SettingCoins, &GrageCoins, &StorymodelevelsselectionCoins, &Mainmenucoins,
                      &LevelsSelectioncoins, &Modesselectioncoins})
    if (*label) (*label)->text = balance;
}

// Each mode has its own progress, locks and records, so advancing in one opens nothing in the
// other.
void MainManager::SetUnlockedLevels() {
  auto& store = engine().settings();
  showLevelProgress(locks, levelshighlited, keys::ArcadeModeLevels.get(store));
  showLevelProgress(locks2, levelshighlited2, keys::StoryModeLevels.get(store));
  showRecords(store, arcadeRecords, ModeId::ArcadeMode);
  showRecords(store, storyRecords, ModeId::StoryMode);
}

// Side 0 is the left-hand layout and any other number counts as right, so exactly one of the two
// markers is chosen.
void MainManager::showControlSide(int side) {
  setShown(LSCImage, side == 0);
  setShown(RSCImage, side != 0);
}

// The number is stored as given; only the markers reduce it to left or right.
void MainManager::setcontrollerside(int side) {
  keys::ControlSide.set(engine().settings(), side);
  showControlSide(side);
}

// The rectangular banner requested here stays wanted until HideSetting takes it down, so the two
// belong together.
void MainManager::OpenSetting() {
  if (auto* a = ads()) {
    a->ShowInterstitialAd();
    a->ShowRectBannerAd();
  }
  logEvent("home_setting_clk");
}

void MainManager::HideSetting() {
  if (auto* a = ads()) a->HideRectBannerAd();
}

void MainManager::OpenExit() {
  if (auto* a = ads()) {
    a->ShowRectBannerAd();
    a->ShowInterstitialAd();
  }
}

void MainManager::HideExit() {
  if (auto* a = ads()) a->HideRectBannerAd();
}

void MainManager::HideExitandShowmainmenu() {
  if (auto* a = ads()) a->HideRectBannerAd();
}

void MainManager::ExitGame() { engine().device().quit(); }

void MainManager::loadstartads() {
  if (auto* a = ads()) a->HideRectBannerAd();
}

void MainManager::btnclicksound() {
  // A source that is disabled, or sits on an inactive object, is left alone.
  if (clicksound && clicksound->isActiveAndEnabled()) clicksound->play();
}

void MainManager::rateus() {
  openLink(rateUsLink);
  logEvent("home_rate_us_clk");
}

void MainManager::moregames() {
  openLink(moreGamesLink);
  logEvent("home_more_clk");
}

void MainManager::Privacypolicy() { openLink(privacyPolicyLink); }

void MainManager::HidePrivacyPanel() {
  setShown(PrivacyPanel, false);
  logEvent("privacy_accept_clk");
  // onStart already wrote this key when it put the notice up, so on that path the write changes
  // nothing.
  keys::PrivacyPolicy.set(engine().settings(), 1);
  if (SortOrder) SortOrder->sortOrder = 0;
  if (auto* a = ads()) a->HideRectBannerAd();
}

// The button numbers are mapped here by hand and do not depend on the order of ModeId. An unknown
// number leaves the earlier mode selected and logs nothing.
void MainManager::eventformodesselection(int modeId) {
  switch (modeId) {
    case 0:
      ModeSelected = ModeId::ArcadeMode;
      logEvent("arcade_mode_clk");
      break;
    case 1:
      ModeSelected = ModeId::OpenWorld;
      logEvent("openworld_mode_clk");
      break;
    case 2:
      ModeSelected = ModeId::StoryMode;
      logEvent("story_mode_clk");
      break;
    default:
      break;
  }
}

void MainManager::eventformodepannel() {
  logEvent("police_car_selected");
  if (auto* a = ads()) a->ShowInterstitialAd();
  // The screen event is logged by a delayed call, 1.5 after the button, and not together with the
  // click.
  invoke(&MainManager::Eventformodeplay, 1.5f);
}

void MainManager::Eventformodeplay() { logEvent("mode_selection_screen_appear"); }

void MainManager::eventformodeback() { logEvent("mode_selection_back_clk"); }

// Sets the mode itself, so it works without eventformodesselection; the stored level is not
// changed.
void MainManager::PlayFreeMode() {
  ModeSelected = ModeId::OpenWorld;
  if (startLoadingMode) startLoadingMode->raise(1.0f);
}

void MainManager::LoadLevel(int levelNo) {
  // Stored before the loading channel is raised, so a listener that reads the level finds the new
  // one.
  keys::Level.set(engine().settings(), levelNo);
  engine().log().debug("menu: loading level " + std::to_string(levelNo));
  if (startLoadingMode) startLoadingMode->raise(1.0f);
  // In arcade mode, level 3 logs "arcade_mode_clk" and then "arcade_mode_strt_lvl_3"; in the open
  // world neither branch applies and no start event is logged.
  if (ModeSelected == ModeId::ArcadeMode) {
    logEvent("arcade_mode_clk");
    logEvent("arcade_mode_strt_lvl_" + std::to_string(levelNo));
  } else if (ModeSelected == ModeId::StoryMode) {
    logEvent("Story_mode_strt_lvl_" + std::to_string(levelNo));
  }
  if (auto* a = ads()) {
    a->ShowInterstitialAd();
    a->ShowRectBannerAd();
  }
}

void MainManager::AnalyticsEvent(const std::string& name) { logEvent(name); }

void MainManager::exposeOperations(engine::OperationTable& ops) {
  using Op = void (MainManager::*)();
  // Methods without arguments share this table; those that take one are added separately below.
  // The string is the name an operation is registered under, and renaming a method does not change
  // it.
  const std::pair<const char*, Op> plain[] = {
      {"OpenSetting", &MainManager::OpenSetting},
      {"HideSetting", &MainManager::HideSetting},
      {"OpenExit", &MainManager::OpenExit},
      {"HideExit", &MainManager::HideExit},
      {"HideExitandShowmainmenu", &MainManager::HideExitandShowmainmenu},
      {"ExitGame", &MainManager::ExitGame},
      {"loadstartads", &MainManager::loadstartads},
      {"btnclicksound", &MainManager::btnclicksound},
      {"rateus", &MainManager::rateus},
      {"moregames", &MainManager::moregames},
      {"Privacypolicy", &MainManager::Privacypolicy},
      {"HidePrivacyPanel", &MainManager::HidePrivacyPanel},
      {"eventformodepannel", &MainManager::eventformodepannel},
      {"Eventformodeplay", &MainManager::Eventformodeplay},
      {"eventformodeback", &MainManager::eventformodeback},
      {"PlayFreeMode", &MainManager::PlayFreeMode},
      {"_NextCar", &MainManager::_NextCar},
      {"_PreviousCar", &MainManager::_PreviousCar},
      {"_BuyCar", &MainManager::_BuyCar},
      {"Garage", &MainManager::Garage},
      {"GarageBack", &MainManager::GarageBack},
      {"CloseNotEnoughCoins", &MainManager::CloseNotEnoughCoins},
      {"GetDailyReward", &MainManager::GetDailyReward},
      {"MoreGifts", &MainManager::MoreGifts},
      {"MoreGiftsval", &MainManager::MoreGiftsval},
      {"Rewarded", &MainManager::Rewarded},
      {"_Rewarded", &MainManager::_Rewarded},
  };
  for (const auto& entry : plain) {
    // Copied for the lambda, which outlives both the loop and the table.
    const auto op = entry.second;
    ops.add(entry.first, std::function<void()>([this, op] { (this->*op)(); }));
  }
  ops.add("setcontrollerside", std::function<void(int)>([this](int side) { setcontrollerside(side); }));
  ops.add("eventformodesselection", std::function<void(int)>([this](int id) { eventformodesselection(id); }));
  ops.add("LoadLevel", std::function<void(int)>([this](int level) { LoadLevel(level); }));
  ops.add("AnalyticsEvent", std::function<void(std::string)>([this](std::string name) { AnalyticsEvent(name); }));
}

}  // namespace game
