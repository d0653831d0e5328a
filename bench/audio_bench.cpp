#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Limiter.h"
#include "engine/core/Engine.h"

using namespace engine;

// One second of audio, mixed in device-sized blocks, from 32 playing sources spread around
// a listener: every clip the game ships, at assorted pitches, half of them placed in 3D.
static void BM_MixOneSecondOf32Sources(benchmark::State& state) {
  Engine engine;
  AudioModule& audio = engine.addModule<AudioModule>();
  Scene& scene = engine.scenes().persistentScene();
  scene.createObject("camera").addComponent<AudioListener>();
  const auto& clips = audio.clips().all();
  for (int i = 0; i < 32; ++i) {
    SceneObject& o = scene.createObject("source");
    o.transform().setPosition(Vec3(float(i % 8) * 6 - 20, 0, float(i / 8) * 10 + 5));
    auto& source = o.addComponent<AudioSource>();
    source.setClip(clips[i % clips.size()]);
    source.setLoop(true);
    source.setPitch(0.75f + 0.05f * float(i % 10));
    source.setSpatialBlend(i % 2 ? 1.0f : 0.0f);
    source.play();
  }
  constexpr int kBlock = 1024;
  std::vector<float> block(2 * kBlock);
  for (auto _ : state) {
    for (int done = 0; done < AudioClip::kSampleRate; done += kBlock) {
      audio.mixInto(block.data(), kBlock);
      benchmark::DoNotOptimize(block.data());
    }
  }
  state.SetItemsProcessed(state.iterations() * AudioClip::kSampleRate);
}
BENCHMARK(BM_MixOneSecondOf32Sources)->Unit(benchmark::kMillisecond);

// The master limiter's share of that: one second of a mix loud enough to keep it working.
static void BM_LimitOneSecondOfALoudMix(benchmark::State& state) {
  Limiter limiter(AudioClip::kSampleRate);
  std::vector<float> second(2 * AudioClip::kSampleRate);
  for (std::size_t i = 0; i < second.size(); ++i) second[i] = 1.6f * float((i * 7919) % 2001) / 1000.0f - 1.6f;
  std::vector<float> block(second.size());
  for (auto _ : state) {
    block = second;
    limiter.process(block.data(), AudioClip::kSampleRate);
    benchmark::DoNotOptimize(block.data());
  }
  state.SetItemsProcessed(state.iterations() * AudioClip::kSampleRate);
}
BENCHMARK(BM_LimitOneSecondOfALoudMix)->Unit(benchmark::kMillisecond);

// Making every clip the game ships from its recipe: what a launch cost before the sounds were
// kept in the cache, and what the first launch of a new build still costs.
static void BM_SynthesiseEveryClip(benchmark::State& state) {
  for (auto _ : state) {
    const ClipLibrary clips;
    benchmark::DoNotOptimize(clips.all().data());
  }
}
BENCHMARK(BM_SynthesiseEveryClip)->Unit(benchmark::kMillisecond);

// Every clip read back from a warm cache, as each later launch gets them.
static void BM_LoadEveryClipFromTheCache(benchmark::State& state) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("patrol-bench-clips-" + std::to_string(::getpid()));
  {
    ClipLibrary warm;
    warm.setCacheDirectory(dir);
    warm.all();
  }
  for (auto _ : state) {
    ClipLibrary clips;
    clips.setCacheDirectory(dir);
    benchmark::DoNotOptimize(clips.all().data());
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_LoadEveryClipFromTheCache)->Unit(benchmark::kMillisecond);
