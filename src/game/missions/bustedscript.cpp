#include "game/missions/bustedscript.h"

#include "engine/physics/Collider.h"
#include "game/missions/MissionHost.h"
#include "game/missions/MeterColors.h"

namespace game {

engine::Color bustedscript::colourAt(float health) {
  if (health > 0.41f) return kMeterGreen;
  if (health > 0.21f) return kMeterYellow;
  return kMeterRed;
}

void bustedscript::onEnable() {
  meter().showPanel(true);
  meter().set(Health, colourAt(Health));
}

void bustedscript::onDisable() { meter().showPanel(false); }

void bustedscript::onTriggerStay(engine::Collider& other) {
  if (!other.object().compareTag("Player")) return;
  if (Health > 0) {
    Health -= engine().time().fixedDeltaTime() * healthSpeed;
    meter().set(Health, colourAt(Health));
    return;
  }
  // Every step of contact with an empty meter asks again; the level's outcome rule lets the
  // first one count.
  if (MissionHost* manager = MissionHost::modeManager()) {
    manager->showFadeinout();
    manager->LevelEndCutscenesPlay();
  }
}

}  // namespace game
