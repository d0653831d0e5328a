#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"

using Lines = std::vector<std::string>;

// A loaded empty scene with input and a headless UI module on a 1920 x 1080 window, so one
// reference unit is one pixel and pixel y = 1080 - unit y.
struct UiFixture : ::testing::Test {
  std::vector<std::string> journal;  // outlives the engine, whose teardown still releases held buttons
  engine::Engine engine;
  engine::Input& input = engine.addModule<engine::Input>();
  engine::UiModule& ui = engine.addModule<engine::UiModule>(false);
  engine::Scene* scene = nullptr;

  void SetUp() override {
    engine.device().setScreenSize(1920, 1080);
    engine.scenes().registerScene(0, "ui", [](engine::Scene&) {});
    engine.scenes().loadScene(0);
    frame();
    scene = engine.scenes().activeScene();
  }

  void frame(int count = 1) {
    for (int i = 0; i < count; ++i) engine.frame(1.0 / 60);
  }

  engine::SceneObject& canvas(const std::string& name, int sortOrder, bool raycaster = true) {
    auto& o = scene->createObject(name);
    o.addComponent<engine::Canvas>().sortOrder = sortOrder;
    if (raycaster) o.addComponent<engine::GraphicRaycaster>();
    return o;
  }

  // A child of `parent`, centre-anchored at `position` (units from the parent's centre).
  engine::SceneObject& box(engine::SceneObject& parent, const std::string& name, engine::Vec2 position,
                           engine::Vec2 size = {200, 100}) {
    auto& o = parent.createChild(name);
    auto& rt = o.addComponent<engine::RectTransform>();
    rt.anchoredPosition = position;
    rt.sizeDelta = size;
    return o;
  }

  // A full-size image filling its parent.
  engine::Image& panel(engine::SceneObject& parent, const std::string& name) {
    auto& o = parent.createChild(name);
    auto& rt = o.addComponent<engine::RectTransform>();
    rt.anchorMin = {0, 0};
    rt.anchorMax = {1, 1};
    rt.sizeDelta = {0, 0};
    return o.addComponent<engine::Image>();
  }

  engine::Button& button(engine::SceneObject& parent, const std::string& name, engine::Vec2 position = {0, 0},
                         engine::Vec2 size = {200, 100}) {
    auto& o = box(parent, name, position, size);
    o.addComponent<engine::Image>();
    return record(o.addComponent<engine::Button>(), name);
  }

  engine::Button& record(engine::Button& b, const std::string& name) {
    b.onPress.add([this, name] { journal.push_back(name + ".press"); });
    b.onRelease.add([this, name] { journal.push_back(name + ".release"); });
    b.onClick.add([this, name] { journal.push_back(name + ".click"); });
    return b;
  }

  // A finger (id 1 unless given) down, then up a frame later, at a pixel.
  void tapAt(engine::Vec2 pixels, int finger = 1) {
    input.setPointer(finger, pixels, true);
    frame();
    input.setPointer(finger, pixels, false);
    frame();
  }

  // Pixel of a point given in canvas units (scale 1).
  static engine::Vec2 pixel(engine::Vec2 units) { return {units.x, 1080 - units.y}; }
  static constexpr engine::Vec2 kCentre{960, 540};
};
