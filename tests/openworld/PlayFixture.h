#pragma once
// The car tests' headless engine (one physics step per frame) with the navigation module
// that play scenes also use.
#include "../car/CarFixture.h"
#include "engine/nav/NavModule.h"

struct PlayFixture : CarFixture {
  engine::NavModule& nav = engine.addModule<engine::NavModule>();
};
