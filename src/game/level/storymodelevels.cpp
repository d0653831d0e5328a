/*
 * Plays a story level's briefing as one named routine, which PlayCutScene starts and StopCutScene
 * cuts short. Both the routine's own end and the early stop finish in endBriefing, so the level's
 * start objects appear either way.
 */
#include "game/level/storymodelevels.h"

#include "engine/core/Operations.h"
#include "game/level/GameplaylevelManager.h"
#include "game/level/LevelComponents.h"

namespace game {

namespace {

constexpr const char* kRoutine = "InitialLevelSetting";

void zeroInputs() {
  if (GameplaylevelManager* manager = GameplaylevelManager::instance.get()) manager->zeroCarInputs();
}

}  // namespace

void storymodelevels::onEnable() { publishLevelTexts(task, taskText, instruction, instructionText); }

void storymodelevels::PlayCutScene() {
  stopRoutine(kRoutine);  // one briefing at a time: a second start begins it again
  startRoutine(kRoutine, InitialLevelSetting());
}

engine::Routine storymodelevels::InitialLevelSetting() {
  // The car is freed at once, but its inputs are zeroed only after the settling wait.
  if (GameplaylevelManager* manager = GameplaylevelManager::instance.get()) manager->freeCar();
  PlaySceneManager::show({tvscreen, tvscreencamera, policeman}, true);
  if (news) news->play(story, kSettleSeconds, kNewsSeconds);
  co_await engine::wait(kSettleSeconds);
  zeroInputs();
  co_await engine::wait(kNewsSeconds);
  endBriefing();
}

void storymodelevels::StopCutScene() {
  // A stop during the first wait comes before the routine has zeroed the inputs, so it is done
  // here too.
  zeroInputs();
  stopRoutine(kRoutine);
  endBriefing();
}

// Undoes what the routine showed and brings in the start objects; it does not stop the routine
// itself.
void storymodelevels::endBriefing() {
  if (news) news->stop();
  PlaySceneManager::show(policeman, false);
  PlaySceneManager::show(levelstartprefabs, true);
  PlaySceneManager::show({tvscreen, tvscreencamera}, false);
}

void storymodelevels::exposeOperations(engine::OperationTable& ops) {
  ops.add("PlayCutScene", std::function<void()>([this] { PlayCutScene(); }));
  ops.add("StopCutScene", std::function<void()>([this] { StopCutScene(); }));
}

}  // namespace game
