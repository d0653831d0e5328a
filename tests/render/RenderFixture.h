/*
 * Base for render tests that inspect the built RenderFrame instead of pixels. A derived fixture
 * that overrides SetUp must call this one first, because object() creates into the scene found
 * here. Tests change the scene, run a frame, then read built().
 */
#pragma once
// An engine with the render module and one empty fixture scene loaded, headless.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/RenderModule.h"

inline void expectNear(engine::Vec3 a, engine::Vec3 b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

struct RenderFixture : ::testing::Test {
  engine::Engine engine;
  engine::RenderModule& render = engine.addModule<engine::RenderModule>();
  engine::Scene* scene = nullptr;

  void SetUp() override {
    engine.scenes().loadScene(engine.scenes().registerFixture("render", [](engine::Scene&) {}));
    // The requested scene becomes active while a frame runs, so the pointer is fetched afterwards.
    frame();
    scene = engine.scenes().activeScene();
    ASSERT_NE(scene, nullptr);
  }
  engine::SceneObject& object(std::string name, engine::Vec3 position = engine::Vec3(0.0f)) {
    engine::SceneObject& o = scene->createObject(std::move(name));
    o.transform().setPosition(position);
    return o;
  }
  void frame() { engine.frame(1.0 / 60.0); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  const engine::RenderFrame& built() const { return render.frame(); }
};
