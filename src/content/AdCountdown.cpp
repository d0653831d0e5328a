#include "content/AdCountdown.h"

#include "content/UiKit.h"
#include "game/ads/GamePlayAdManager.h"
#include "game/level/PlaySceneManager.h"

namespace content {

void addGamePlayAdManager(engine::Scene& scene) {
  auto& canvas = ui::canvas(scene, "GamePlayAdCanvas", 25, false);
  // Under the clock and the mission lines at the top centre, clear of the minimap (top left)
  // and the car buttons (top right).
  auto& label = ui::text(canvas, "AdLoadingText", ui::at({0.5f, 1}, {0, -290}, {640, 70}), "", 44,
                         {1.0f, 0.86f, 0.3f, 1});
  label.bold = true;
  label.outlineWidth = 3;
  auto& timed = canvas.addComponent<game::GamePlayAdManager>();
  timed.text = &label;
  timed.playing = [] {
    const game::PlaySceneManager* manager = game::PlaySceneManager::current();
    return manager && manager->playerDriving();
  };
}

}  // namespace content
