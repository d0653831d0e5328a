#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/shell/ModeId.h"

namespace game {

// What the car asks of the play scene's manager when a mission ends, fails or fades. The
// level managers implement it and register here at creation, so the car needs no header of
// theirs; a manager whose scene has unloaded reads as absent.
class LevelHooks {
 public:
  virtual ~LevelHooks() = default;
  virtual void LevelEndCutscenesPlay() = 0;
  virtual void LevelFailed() = 0;
  // Shows the manager's full-screen fade (`Fadeinout`).
  virtual void showFadeinout() = 0;

  // GameplaylevelManager.instance (arcade and story scenes).
  template <class Manager>
  static void registerLevelManager(Manager& manager) {
    levelManager_ = static_cast<engine::Component*>(&manager);
  }
  // GameplayManager.instance (open world).
  template <class Manager>
  static void registerOpenWorldManager(Manager& manager) {
    openWorldManager_ = static_cast<engine::Component*>(&manager);
  }
  static LevelHooks* levelManager() { return resolve(levelManager_); }
  static LevelHooks* openWorldManager() { return resolve(openWorldManager_); }
  // The manager that ends, fails or fades a mission in the selected mode: the level scenes' in
  // arcade, the open world's in the open world, none in story mode (whose missions end through
  // the story's own steps).
  static LevelHooks* modeManager() {
    switch (ModeSelected) {
      case ModeId::ArcadeMode: return levelManager();
      case ModeId::OpenWorld: return openWorldManager();
      case ModeId::StoryMode: break;
    }
    return nullptr;
  }

 private:
  static LevelHooks* resolve(const engine::Ref<engine::Component>& ref) {
    return dynamic_cast<LevelHooks*>(ref.get());
  }
  static inline engine::Ref<engine::Component> levelManager_;
  static inline engine::Ref<engine::Component> openWorldManager_;
};

}  // namespace game
