#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "XvfbDisplay.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Engine.h"
#include "engine/platform/SdlAudioSink.h"
#include "engine/platform/WindowedPlatform.h"
#include "engine/render/RenderModule.h"

using namespace engine;

namespace {

// SDL's dummy driver plays into nothing at the real rate, so the queue drains as on a device.
struct AudioSinkTest : ::testing::Test {
  void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
  void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }
  Log log;
};

}  // namespace

TEST_F(AudioSinkTest, QueuedStereoDrainsAtThePlayRate) {
  auto sink = SdlAudioSink::open(log);
  ASSERT_NE(sink, nullptr);
  EXPECT_EQ(sink->sampleRate(), 48000);
  EXPECT_EQ(sink->queuedFrames(), 0);

  // One second of interleaved stereo: 48000 frames of two floats each. submit() and queuedFrames()
  // count frames, not floats.
  std::vector<float> second(48000 * 2, 0.25f);
  sink->submit(second.data(), 48000);
  const int queued = sink->queuedFrames();
  // Playback may already have taken some frames, hence a range instead of exactly 48000.
  EXPECT_GT(queued, 40000);
  EXPECT_LE(queued, 48000);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_LT(sink->queuedFrames(), queued);

  // A null buffer or a negative count must not push the queue back above its earlier level.
  sink->submit(nullptr, 100);
  sink->submit(second.data(), -5);
  EXPECT_LE(sink->queuedFrames(), queued);
}

TEST_F(AudioSinkTest, PlatformInstallsAndRemovesItsBackendAndSink) {
  if (!XvfbDisplay::shared().available()) GTEST_SKIP() << "no display and Xvfb cannot start";
  Engine engine;
  auto& render = engine.addModule<RenderModule>();
  auto& audio = engine.addModule<AudioModule>();
  auto platform = WindowedPlatform::create(engine, {320, 240, false, false});
  ASSERT_NE(platform, nullptr);
  EXPECT_NE(render.backend(), nullptr);
  EXPECT_NE(audio.sink(), nullptr);
  EXPECT_EQ(engine.device().screenWidth(), 320);
  // The device drains the queue in real time, so a test thread held up for longer than the
  // queue lasts would find it empty: the mix must have reached the device within a few frames.
  bool heard = false;
  for (int i = 0; i < 10 && !heard; ++i) {
    engine.frame(1.0 / 60);
    heard = audio.sink()->queuedFrames() > 0;
  }
  EXPECT_TRUE(heard);

  platform.reset();
  EXPECT_EQ(render.backend(), nullptr);
  EXPECT_EQ(audio.sink(), nullptr);
  engine.frame(1.0 / 60);  // the presenter stays behind, detached
}

// Without a sound card the sound libraries under SDL print their own error lines; the game says
// "no sound" once through its log and the terminal shows nothing else.
TEST(AudioSinkWithoutDevice, SoundLibrariesPrintNothingOnTheTerminal) {
  setenv("SDL_AUDIODRIVER", "alsa", 1);
  setenv("ALSA_CONFIG_PATH", "/nonexistent/asound.conf", 1);  // no card to be found, whatever the machine has
  std::FILE* captured = std::tmpfile();
  ASSERT_NE(captured, nullptr);
  std::fflush(stderr);
  const int saved = ::dup(STDERR_FILENO);
  ::dup2(::fileno(captured), STDERR_FILENO);
  Log log;
  auto sink = SdlAudioSink::open(log);
  std::fflush(stderr);
  ::dup2(saved, STDERR_FILENO);
  ::close(saved);
  unsetenv("SDL_AUDIODRIVER");
  unsetenv("ALSA_CONFIG_PATH");
  std::rewind(captured);
  std::string printed;
  for (int c; (c = std::fgetc(captured)) != EOF;) printed += char(c);
  std::fclose(captured);
  EXPECT_EQ(printed.find("ALSA lib"), std::string::npos) << printed;
}
