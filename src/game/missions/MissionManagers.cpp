/*
 * Maps the selected mode to its play scene's manager; other modes and a failed cast give null, so
 * callers must check.
 */
#include "game/missions/MissionManagers.h"

#include "game/level/PlaySceneManager.h"
#include "game/menu/MainManager.h"

namespace game {

PlaySceneManager* modeManager() {
  switch (MainManager::ModeSelected) {
    case ModeId::ArcadeMode: return dynamic_cast<PlaySceneManager*>(LevelHooks::levelManager());
    case ModeId::OpenWorld: return dynamic_cast<PlaySceneManager*>(LevelHooks::openWorldManager());
    default: return nullptr;
  }
}

}  // namespace game
