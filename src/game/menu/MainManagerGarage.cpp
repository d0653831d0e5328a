/*
 * Handles browsing and buying cars in the menu's garage. A step hides the old model, moves
 * currentVehicleIndex and shows the new one, which in turn reloads the stats and redraws the price
 * and buttons. The stat bars then glide to their targets in a routine over several frames, while a
 * purchase goes through the store and updates the coin labels.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"
#include "game/ads/AdsManager.h"
#include "game/menu/CarStats.h"
#include "game/menu/MainManager.h"
#include "game/menu/MenuObjects.h"
#include "game/shell/StoredKeys.h"

namespace game {

// Null when no car is selected or its model carries no CarStats; callers have to check.
CarStats* MainManager::shownStats() const { return selectedVehicle ? selectedVehicle->getComponent<CarStats>() : nullptr; }

void MainManager::takeStatsOfShownCar() {
  if (CarStats* stats = shownStats()) {
    carPriceValue = stats->carPrice;
    tempSpeed = stats->topSpeed;
    tempHandling = stats->handling;
    tempAccleration = stats->accleration;
    if (vehicleNameText) vehicleNameText->text = stats->vehicleName + "  ·  " + stats->vechicleClass;
  }
  startRoutine(SetStatsForVehicle());  // earlier ones keep running: the bars catch up faster
}

engine::Routine MainManager::SetStatsForVehicle() {
  // The exact comparison of floats relies on moveTowards landing on the target itself. The targets
  // are read anew each frame, so a running routine follows a change of car.
  while (s_Val != tempSpeed || a_Val != tempAccleration || h_Val != tempHandling) {
    const float step = std::abs(maxChange);  // a negative speed would run away from the targets
    // The bars move at different rates: a maxChange of 10 shifts acceleration by 10, handling by 7
    // and top speed by 20 per frame.
    a_Val = engine::moveTowards(a_Val, tempAccleration, step);
    h_Val = engine::moveTowards(h_Val, tempHandling, 0.7f * step);
    s_Val = engine::moveTowards(s_Val, tempSpeed, 2.0f * step);
    if (topSpeed) topSpeed->setValue(s_Val);
    if (handling) handling->setValue(h_Val);
    if (accleration) accleration->setValue(a_Val);
    co_await engine::nextFrame();
  }
}

void MainManager::CheckVehicleStatus() {
  const bool owned = keys::VehicleStatus::owned(engine().settings(), currentVehicleIndex);
  setShown(PlayBtnVehicleSelection, owned);
  setShown(BuyBtn, !owned);
  if (!carPrice) return;
  carPrice->object().setActive(!owned);
  // Prints the price last read by takeStatsOfShownCar, which therefore has to run first.
  if (!owned) carPrice->text = std::to_string(carPriceValue);
}

void MainManager::refreshStepButtons() {
  // With five cars, next is hidden at index 4 and previous at 0; an empty garage hides both.
  setShown(nextButton, currentVehicleIndex < carCount() - 1);
  setShown(previousButton, currentVehicleIndex > 0);
}

void MainManager::showSteppedCar() {
  const ObjectRef& model = vehiclesModel[currentVehicleIndex];
  if (currentVehicleIndex < static_cast<int>(Dots.size())) setShown(Dots[currentVehicleIndex], true);
  setShown(model, true);
  if (model && vehiclePosition) model->transform().setPosition(vehiclePosition->transform().position());
  selectedVehicle = model;
  // Browsing alone stores the car as selected, whether or not it is owned.
  keys::SelectedCar.set(engine().settings(), currentVehicleIndex);
  takeStatsOfShownCar();
  CheckVehicleStatus();
}

void MainManager::stepBy(int direction) {
  if (carCount() == 0) return;
  // The index is a public field, so it is brought into range before it is used on the list.
  currentVehicleIndex = std::clamp(currentVehicleIndex, 0, carCount() - 1);
  const ObjectRef& behind = direction > 0 ? previousButton : nextButton;
  const ObjectRef& ahead = direction > 0 ? nextButton : previousButton;
  setShown(behind, true);
  if (currentVehicleIndex < static_cast<int>(Dots.size())) setShown(Dots[currentVehicleIndex], false);
  setShown(vehiclesModel[currentVehicleIndex], false);
  const int stepped = currentVehicleIndex + direction;
  // Going forward from 3 of five cars gives 4, and as 5 does not exist the next button is hidden.
  // A step past the end leaves the index alone, and showSteppedCar turns the model hidden above
  // back on.
  if (stepped >= 0 && stepped < carCount()) {
    currentVehicleIndex = stepped;
    setShown(ahead, stepped + direction >= 0 && stepped + direction < carCount());
  }
  showSteppedCar();
}

void MainManager::_NextCar() { stepBy(1); }

void MainManager::_PreviousCar() { stepBy(-1); }

void MainManager::_BuyCar() {
  CarStats* stats = shownStats();
  if (!stats) return;
  auto& store = engine().settings();
  // A car already owned is not sold twice (a second tap, or a call from elsewhere).
  if (keys::VehicleStatus::owned(store, currentVehicleIndex)) return;
  // A balance equal to the price is enough. Otherwise the step buttons stay hidden until
  // CloseNotEnoughCoins restores them.
  if (keys::Coins.get(store) < stats->carPrice) {
    setShown(nextButton, false);
    setShown(previousButton, false);
    setShown(NotEnoughCoinsPanel, true);
    return;
  }
  logEvent("Current_Selected_VehicleNo_" + std::to_string(currentVehicleIndex));
  engine().log().debug("garage: bought car " + std::to_string(currentVehicleIndex));
  {
    auto purchase = store.batch();  // never a car without its price paid, nor the price without the car
    keys::VehicleStatus::setOwned(store, currentVehicleIndex);
    addCoins(store, -stats->carPrice);
    keys::SelectedCar.set(store, currentVehicleIndex);
  }
  setShown(BuyBtn, false);
  setShown(PlayBtnVehicleSelection, true);
  if (carPrice) carPrice->object().setActive(false);
  // Called after the batch has closed, so the labels show the reduced balance.
  SetCoins();
}

void MainManager::CloseNotEnoughCoins() {
  setShown(NotEnoughCoinsPanel, false);
  // Worked out from the index again, so an end of the list does not get back a button it should
  // lack.
  refreshStepButtons();
}

void MainManager::Garage() {
  logEvent("home_play_btn_clk");
  logEvent("garage_screen_appear");
}

void MainManager::GarageBack() { logEvent("garage_selection_back_clk"); }

}  // namespace game
