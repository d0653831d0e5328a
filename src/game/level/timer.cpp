/*
 * Counts a level's time down and reports the loss. Nothing moves until startcounternow fills the
 * clock and sets the running flag; from then on each fixed step subtracts its time, rewrites the
 * display and, on reaching zero, calls the manager of the selected mode.
 */
#include "game/level/timer.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Operations.h"
#include "engine/ui/Text.h"
#include "game/car/LevelHooks.h"
#include "game/shell/ModeId.h"

namespace game {

namespace {

// At least two digits after the sign: -1 reads "-01".
std::string twoDigits(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%s%02d", value < 0 ? "-" : "", value < 0 ? -value : value);
  return text;
}

}  // namespace

std::string countdownText(float totalSeconds) {
  int minutes = static_cast<int>(std::floor(totalSeconds / 60.0f));
  int seconds = static_cast<int>(std::nearbyint(std::fmod(totalSeconds, 60.0f)));  // ties to even
  // Seconds are rounded but minutes floored, so 119.7 gives 1 minute and 60 seconds, which is
  // carried over to "02:00".
  if (seconds == 60) {
    minutes += 1;
    seconds = 0;
  }
  return twoDigits(minutes) + ":" + twoDigits(seconds);
}

void timer::startcounternow() {
  timerIsRunning = true;
  started_ = true;
  totalTime = kFullTime;
}

void timer::UpdateLevelTimer(float totalSeconds) {
  if (engine::Text* display = timer1.get()) display->text = countdownText(totalSeconds);
}

void timer::onFixedUpdate() {
  if (!timerIsRunning || !(totalTime > 0)) return;
  totalTime -= engine().time().deltaTime();
  UpdateLevelTimer(totalTime);
  // Only the step that uses up the time gets past this line; later steps stop at the check on top,
  // so the failure is reported once per start.
  if (totalTime > 0) return;
  LevelHooks* manager = ModeSelected == ModeId::OpenWorld ? LevelHooks::openWorldManager()
                                                                        : LevelHooks::levelManager();
  if (manager) manager->LevelFailed();
}

void timer::exposeOperations(engine::OperationTable& ops) {
  ops.add("startcounternow", std::function<void()>([this] { startcounternow(); }));
  ops.add("UpdateLevelTimer", std::function<void(float)>([this](float s) { UpdateLevelTimer(s); }));
}

}  // namespace game
