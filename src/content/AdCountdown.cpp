#include "content/AdCountdown.h"

#include "content/UiKit.h"
#include "game/ads/GamePlayAdManager.h"

namespace content {

void addGamePlayAdManager(engine::Scene& scene) {
  auto& canvas = ui::canvas(scene, "GamePlayAdCanvas", 25, false);
  // Top left, clear of the level clock (top centre) and the pause button (top right).
  auto& label = ui::text(canvas, "AdLoadingText", ui::at({0, 1}, {300, -170}, {520, 70}), "", 44,
                         {1.0f, 0.86f, 0.3f, 1}, engine::TextAlign::Left);
  label.bold = true;
  label.outlineWidth = 3;
  canvas.addComponent<game::GamePlayAdManager>().text = &label;
}

}  // namespace content
