#include "AudioFixture.h"

using namespace engine;

namespace {

// A device that plays a fixed number of frames per frame of the game.
class FakeDevice : public AudioSink {
 public:
  void submit(const float* samples, int frames) override {
    queued_ += frames;
    submitted += frames;
    for (int i = 0; i < 2 * frames; ++i) loudest = std::max(loudest, std::abs(samples[i]));
  }
  int queuedFrames() const override { return queued_; }
  void play(int frames) { queued_ = std::max(0, queued_ - frames); }

  long submitted = 0;
  float loudest = 0;

 private:
  int queued_ = 0;
};

}  // namespace

class Sink : public HeardAudioFixture {};

TEST_F(Sink, QueueStaysBetweenFiftyAndEightyMilliseconds) {
  auto device = std::make_unique<FakeDevice>();
  FakeDevice& d = *device;
  audio().setSink(std::move(device));
  playing(toneClip(1000, 0.5f));

  // Frame times that wander around 60 Hz, with a hitch, while the device drains steadily.
  const double frameTimes[] = {1.0 / 60, 1.0 / 30, 1.0 / 144, 0.25, 1.0 / 60, 1.0 / 90};
  for (int i = 0; i < 600; ++i) {
    const double dt = frameTimes[i % 6];
    d.play(int(dt * 48000));
    engine_.frame(dt);
    if (i > 0) {
      EXPECT_GE(d.queuedFrames(), 48000 / 20) << "frame " << i;
      EXPECT_LE(d.queuedFrames(), 48000 * 2 / 25) << "frame " << i;
    }
  }
  EXPECT_NEAR(d.loudest, 0.5f, 0.01f);
}

TEST_F(Sink, HeadlessAndDeviceAdvancePlaybackAlike) {
  AudioSource& source = playing(toneClip(1000, 0.5f, 10.0));
  for (int i = 0; i < 60; ++i) engine_.frame(1.0 / 60);
  EXPECT_NEAR(source.time(), 1.0f, 1e-3);

  auto device = std::make_unique<FakeDevice>();
  FakeDevice& d = *device;
  audio().setSink(std::move(device));
  for (int i = 0; i < 60; ++i) {
    d.play(800);
    engine_.frame(1.0 / 60);
  }
  // With a device, playback moves by exactly what was sent to it.
  EXPECT_NEAR(source.time(), 1.0f + float(d.submitted) / 48000, 1e-3);
  EXPECT_GT(d.submitted, 48000);
}
