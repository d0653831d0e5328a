#include "content/AdCountdown.h"

#include "content/UiKit.h"
#include "game/ads/GamePlayAdManager.h"
#include "game/level/PlaySceneManager.h"

namespace content {

void addGamePlayAdManager(engine::Scene& scene) {
  auto& canvas = ui::canvas(scene, "GamePlayAdCanvas", 25, false);
  // In the top row left of the countdown, between it and the minimap: it shows only while the
  // player drives, where it covers no meter (right of the countdown), task line or button.
  auto& label = ui::text(canvas, "AdLoadingText", ui::at({0.5f, 1}, {-355, -60}, {440, 70}), "", 40,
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
