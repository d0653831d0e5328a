#pragma once
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

// An engine with only the input module, stepped at the headless frame time.
struct InputFixture : ::testing::Test {
  static constexpr double kFrame = 1.0 / 60;
  engine::Engine engine;
  engine::Input& input = engine.addModule<engine::Input>();

  void frame(int count = 1) {
    for (int i = 0; i < count; ++i) engine.frame(kFrame);
  }
};
