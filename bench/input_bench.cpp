#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "game/car/ControlBindings.h"

namespace {

// One frame of input as a drive reads it: a key and a trigger held, the steering and throttle
// axes and the hand brake read.
void driveFrames(benchmark::State& state, engine::Engine& engine, engine::Input& input) {
  input.setGamepadConnected(true);
  input.setKey(engine::Key::Up, true);
  input.setGamepadAxis(engine::GamepadAxis::TriggerLeft, 0.4f);
  for (auto _ : state) {
    engine.frame(1.0 / 60);
    benchmark::DoNotOptimize(input.getAxis("Horizontal"));
    benchmark::DoNotOptimize(input.getAxis("Vertical"));
    benchmark::DoNotOptimize(input.getButton("Jump"));
  }
}

void BM_InputFrameWithTheEngineAxes(benchmark::State& state) {
  engine::Engine engine;
  auto& input = engine.addModule<engine::Input>();
  driveFrames(state, engine, input);
}
BENCHMARK(BM_InputFrameWithTheEngineAxes);

// With every driving action bound, as in a play scene.
void BM_InputFrameWithTheDrivingBindings(benchmark::State& state) {
  engine::Engine engine;
  auto& input = engine.addModule<engine::Input>();
  game::ControlBindings().applyTo(input);
  driveFrames(state, engine, input);
}
BENCHMARK(BM_InputFrameWithTheDrivingBindings);

}  // namespace
