/*
 * Runs the pop-up's countdown as a routine that is started afresh whenever the object is enabled.
 * At zero the pop-up hides itself first and then hands over to the level manager, if one exists.
 */
#include "game/level/disableitself.h"

#include "engine/core/Operations.h"
#include "engine/ui/Text.h"
#include "game/level/GameplayManager.h"
#include "game/shell/StoredKeys.h"

namespace game {

std::string autoAcceptText(int seconds) { return "Auto Accepting Mission in " + std::to_string(seconds) + " Seconds"; }

void disableitself::onEnable() {
  counter = kSeconds;
  startRoutine("Timer", Timer());
}

engine::Routine disableitself::Timer() {
  while (counter > 0) {
    if (engine::Text* text = message.get()) text->text = autoAcceptText(counter);
    // Lowered before the wait, so the loop ends a full second after "1" was written.
    --counter;
    co_await engine::wait(1.0f);
  }
  Disable();
  if (GameplayManager* manager = GameplayManager::instance.get()) manager->popupforlevel();
}

void disableitself::Disable() {
  if (engine::SceneObject* icon = notificationicon.get())
    icon->setActive(keys::inlevel.get(engine().settings()) != "True");
  object().setActive(false);
}

}  // namespace game
