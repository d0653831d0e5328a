/*
 * Times the UI on a fixed layout of 300 buttons: finding what lies under a point, running frames
 * with two pointers held down, and running frames with drawing switched on. Each benchmark builds
 * its own world, and the flag given to it is passed on to the UI module. The pointer cases leave
 * drawing off, so their times do not include it.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"

namespace {

// A menu-sized UI: three canvases of ten panels, each with ten labelled icon buttons.
struct UiWorld {
  engine::Engine engine;
  engine::Input& input = engine.addModule<engine::Input>();
  // Set in the constructor because it needs the draw flag. It is declared after input, so the
  // Input module is added to the engine first.
  engine::UiModule& ui;

  explicit UiWorld(bool draw) : ui(engine.addModule<engine::UiModule>(draw)) {
    engine.scenes().registerScene(0, "bench", [](engine::Scene&) {});
    engine.scenes().loadScene(0);
    engine.frame(1.0 / 60);
    auto& scene = *engine.scenes().activeScene();
    for (int c = 0; c < 3; ++c) {
      auto& canvas = scene.createObject("Canvas" + std::to_string(c));
      canvas.addComponent<engine::Canvas>().sortOrder = c;
      canvas.addComponent<engine::GraphicRaycaster>();
      for (int p = 0; p < 10; ++p) {
        auto& panel = canvas.createChild("panel" + std::to_string(p));
        auto& prt = panel.addComponent<engine::RectTransform>();
        // Panels are 150 wide and 160 apart, leaving gaps of 10. Each canvas sits 150 lower than
        // the last while its panels are 1000 tall, so the three canvases overlap.
        prt.anchoredPosition = {-800.0f + 160 * p, 300.0f - 150 * c};
        prt.sizeDelta = {150, 1000};
        for (int b = 0; b < 10; ++b) {
          auto& button = panel.createChild("button" + std::to_string(b));
          auto& brt = button.addComponent<engine::RectTransform>();
          brt.anchoredPosition = {0, -450.0f + 100 * b};
          brt.sizeDelta = {140, 90};
          auto& image = button.addComponent<engine::Image>();
          image.cornerRadius = 20;
          image.icon = engine::Icon::Star;
          button.addComponent<engine::Button>();
          auto& label = button.createChild("label");
          label.addComponent<engine::Text>().text = "Level " + std::to_string(b);
        }
      }
    }
  }
};

void BM_UiRaycast(benchmark::State& state) {
  UiWorld w(false);
  float x = 0;
  for (auto _ : state) {
    // Sweeps a row of points: 37, 74 and so on to 1295, then back to 0, so hits and gaps both get
    // tested.
    x = x > 1280 ? 0 : x + 37;
    benchmark::DoNotOptimize(w.ui.raycast({x, 360}));
  }
}
BENCHMARK(BM_UiRaycast);

void BM_UiFrameWithTwoHeldPedals(benchmark::State& state) {
  UiWorld w(false);
  // Both pointers go down once and are never released, so every timed frame sees them held.
  w.input.setPointer(1, {300, 500}, true);
  w.input.setPointer(2, {1000, 500}, true);
  for (auto _ : state) w.engine.frame(1.0 / 60);
}
BENCHMARK(BM_UiFrameWithTwoHeldPedals);

void BM_UiFrameWithDrawLists(benchmark::State& state) {
  UiWorld w(true);
  for (auto _ : state) w.engine.frame(1.0 / 60);
}
BENCHMARK(BM_UiFrameWithDrawLists);

}  // namespace
