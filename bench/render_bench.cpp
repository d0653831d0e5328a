/*
 * Measures the wall-clock time of a rendered frame of one fixed scene in a real window. A builder
 * function fills the scene and is registered as a fixture; the benchmark sets up the engine, its
 * modules and the window, loads that fixture, and runs one untimed frame before the timed loop.
 * Each timed iteration pumps the platform's events and then advances the engine by a fixed 1/60 s.
 * The counters are read from the render module after the loop, so they describe the last frame.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/WindowedPlatform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Meshes.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderModule.h"
#include "FrameTimes.h"

using namespace engine;

namespace {

// A night town of 3,000 boxes under 8 point lights with 500 particles, seen from above the
// first street so that most of it is in view.
void buildCity(Scene& scene) {
  auto box = meshes::box();
  std::vector<std::shared_ptr<Material>> paints;
  for (int i = 0; i < 12; ++i)
    paints.push_back(std::make_shared<Material>(Material{{0.3f + 0.05f * i, 0.4f, 0.9f - 0.06f * i}}));
  auto& ground = scene.createObject("ground").addComponent<MeshRenderer>();
  ground.mesh = meshes::plane({600, 600});
  ground.material = std::make_shared<Material>(Material{{0.25f, 0.25f, 0.27f}});
  for (int i = 0; i < 3000; ++i) {
    SceneObject& o = scene.createObject("block");
    // The grid has 60 columns and 50 rows, 5 units apart: i = 61 gives x = 1, z = 1 and lands at
    // (-145, 5).
    const int x = i % 60, z = i / 60;
    // A repeatable spread of whole heights from 1 to 13: i = 1 gives 7919 % 13 = 2, so height 3.
    const float height = 1.0f + static_cast<float>((i * 7919) % 13);
    o.transform().setPosition({static_cast<float>(x - 30) * 5.0f, height * 0.5f, static_cast<float>(z) * 5.0f});
    o.transform().setLocalScale({3, height, 3});
    auto& r = o.addComponent<MeshRenderer>();
    r.mesh = box;
    r.material = paints[static_cast<std::size_t>(i) % paints.size()];
  }
  for (int i = 0; i < 8; ++i) {
    SceneObject& o = scene.createObject("lamp");
    // Two rows of four at z 2.5 and 17.5, midway between rows of blocks.
    o.transform().setPosition({static_cast<float>(i % 4) * 10.0f - 15.0f, 4, static_cast<float>(i / 4) * 15.0f + 2.5f});
    auto& l = o.addComponent<Light>();
    l.color = i % 2 ? Color{1, 0.2f, 0.2f} : Color{0.2f, 0.3f, 1};
    l.range = 15;
    l.intensity = 2;
  }
  SceneObject& smoke = scene.createObject("smoke");
  smoke.transform().setPosition({0, 1, -6});
  smoke.transform().setEulerAngles({-90, 0, 0});
  auto& p = smoke.addComponent<ParticleSystem>();
  p.emissionRate = 250;  // with a 2 s life: 500 alive
  p.lifetime = 2;
  p.startSpeed = 3;
  p.startSize = 0.5f;
  p.startColor = {0.8f, 0.8f, 0.8f, 0.6f};
  p.maxParticles = 500;
  // Fills the system at once; emission alone would need 2 s, or 120 frames, to reach 500.
  p.burst(500);
  SceneObject& moon = scene.createObject("moon");
  moon.transform().setEulerAngles({40, -30, 0});
  auto& m = moon.addComponent<Light>();
  m.type = LightType::Directional;
  m.intensity = 0.3f;
  m.ambient = {0.12f, 0.12f, 0.18f};
  SceneObject& eye = scene.createObject("camera");
  eye.transform().setPosition({0, 25, -25});
  eye.transform().lookAt({0, 0, 50});
  // The last row, at z = 245, is about 264 units deep along the view, so it stays inside the far
  // plane.
  eye.addComponent<Camera>().farClip = 300;
}

void BM_CityFrame(benchmark::State& state) {
  if (const char* d = std::getenv("DISPLAY"); !d || !*d) {
    state.SkipWithError("no display (run under Xvfb)");
    return;
  }
  Engine engine;
  engine.addModule<Input>();
  auto& render = engine.addModule<RenderModule>();
  render.environment().fog = true;
  render.environment().fogStart = 60;
  render.environment().skyColor = render.environment().fogColor = {0.05f, 0.05f, 0.1f};
  // Declared after the engine, so it is destroyed first, while the engine still exists.
  auto platform = WindowedPlatform::create(engine, {1280, 720, false, false});
  if (!platform) {
    state.SkipWithError("no GL window");
    return;
  }
  engine.scenes().loadScene(engine.scenes().registerFixture("city", buildCity));
  platform->pumpEvents();
  // The load takes effect at the end of a frame, so this one keeps building the city out of the
  // timings.
  engine.frame(1.0 / 60);
  bench::FrameTimes times;
  for (auto _ : state) {
    times.time([&] {
      platform->pumpEvents();
      engine.frame(1.0 / 60);
    });
  }
  times.report(state);
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["items"] = static_cast<double>(render.frame().items.size());
  state.counters["particles"] = static_cast<double>(render.frame().particles.size());
}
BENCHMARK(BM_CityFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace
