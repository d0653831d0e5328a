/*
 * Plays generated tones through an AudioSource and checks both what the source reports and what
 * reaches the mix. Each test starts a clip, usually with `playing`, then moves time on with
 * `render`, which hands back the mixed samples as a Signal, or with headless engine frames, which
 * only advance playback. State carries over from one render to the next within a test, so expected
 * times are the sum of all the renders before them.
 */
#include <cmath>
#include <numbers>

#include "AudioFixture.h"
#include "engine/audio/Voice.h"

using namespace engine;

class Source : public HeardAudioFixture {};

TEST_F(Source, PitchScalesTheFrequency) {
  AudioSource& source = playing(toneClip(500, 0.5f));
  for (float pitch : {1.0f, 2.0f, 0.5f, 1.5f}) {
    source.setPitch(pitch);
    // A tone crosses zero twice per period, hence the halving: at pitch 1.5 the 500 Hz clip gives
    // 1500 crossings a second, so 750 Hz.
    const double hz = render(1.0).crossingsPerSecond(0) / 2;
    EXPECT_NEAR(hz, 500.0 * pitch, 2.0) << "pitch " << pitch;
  }
}

// Pitch is clamped to 0..3, so -2 reads back as 0 and 50 as 3. Zero is a legal pitch: the source
// still counts as playing but its position stands still.
TEST_F(Source, PitchIsHeldToItsRange) {
  AudioSource& source = playing(toneClip(500, 0.5f));
  source.setPitch(-2.0f);
  EXPECT_EQ(source.pitch(), 0.0f);
  source.setPitch(50.0f);
  EXPECT_EQ(source.pitch(), 3.0f);
  source.setPitch(0.0f);
  const float before = source.time();
  render(0.5);
  EXPECT_EQ(source.time(), before);  // pitch 0 holds the position
  EXPECT_TRUE(source.isPlaying());
}

TEST_F(Source, OneShotEndsAndStops) {
  AudioSource& source = playing(toneClip(1000, 0.5f, 0.25));
  source.setLoop(false);
  source.play();
  const Signal s = render(0.5);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(source.time(), 0.0f);
  // At 48000 frames a second the quarter-second clip ends at frame 12000. The level is measured up
  // to 11000, well inside the tone, and silence is demanded from 12100, just past its end.
  EXPECT_GT(s.slice(0, 11000).rms(0), 0.3);
  EXPECT_EQ(s.slice(12100, s.frames()).peak(), 0.0f);
}

TEST_F(Source, OneShotEndsInHeadlessFrames) {
  AudioSource& source = playing(toneClip(1000, 0.5f, 0.25));
  source.setLoop(false);
  source.play();
  // Ten frames reach 0.167 s of the 0.25 s clip; the six after them reach 0.267 s and pass its
  // end. No audio is rendered, so the end has to be noticed by the frame update alone.
  for (int i = 0; i < 10; ++i) engine_.frame(1.0 / 60);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_NEAR(source.time(), 10.0 / 60, 1e-3);
  for (int i = 0; i < 6; ++i) engine_.frame(1.0 / 60);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(Source, LoopKeepsPlayingAndWrapsTime) {
  AudioSource& source = playing(toneClip(1000, 0.5f, 0.25));
  for (int i = 0; i < 20; ++i) engine_.frame(1.0 / 60);
  EXPECT_TRUE(source.isPlaying());
  // Twenty frames make 0.333 s, which wraps once round the 0.25 s clip to 0.083 s.
  EXPECT_NEAR(source.time(), 20.0 / 60 - 0.25, 1e-3);
  EXPECT_NEAR(render(1.0).rms(0), 0.5 / std::sqrt(2.0), 2e-3);
}

TEST_F(Source, LoopWrapIsSeamlessAtAnyPitch) {
  // A quarter second of whole periods of a tone at its crest where it wraps, read at a
  // fractional rate so that every wrap lands between samples: still the clean tone.
  constexpr double kPitch = 1.37;
  // The loop's 12000 frames read at 1.37 last about 8759.1 output frames, so the wrap falls at a
  // different fraction of a sample each time round.
  AudioSource& source = playing(toneClip(1000, 0.5f, 0.25, 0.25));
  source.setPitch(float(kPitch));
  const Signal s = render(1.0);
  float worst = 0;
  for (int i = engine::Voice::kFadeInFrames; i < s.frames(); ++i) {  // past the start's fade-in
    // The pitch passes through float here as it does in setPitch, so both phases carry the same
    // rounding over the whole second.
    const double ideal = 0.5 * std::cos(2 * std::numbers::pi * 1000 * float(kPitch) * i / 48000.0);
    worst = std::max(worst, float(std::abs(s.at(i, 0) - ideal)));
  }
  EXPECT_LT(worst, 0.005f);
}

TEST_F(Source, PauseHoldsThePositionAndUnPauseResumes) {
  AudioSource& source = playing(toneClip(1000, 0.5f));
  render(0.25);
  source.pause();
  EXPECT_FALSE(source.isPlaying());
  // Silence is exact from the first sample after the pause, and the quarter second rendered
  // meanwhile adds nothing to the time: 0.25 s before, 0.5 s after resuming and rendering again.
  EXPECT_EQ(render(0.25).peak(), 0.0f);
  EXPECT_NEAR(source.time(), 0.25f, 1e-4);
  source.unPause();
  EXPECT_TRUE(source.isPlaying());
  render(0.25);
  EXPECT_NEAR(source.time(), 0.5f, 1e-4);
}

TEST_F(Source, StopRewindsAndPlayRestarts) {
  AudioSource& source = playing(toneClip(1000, 0.5f));
  render(0.3);
  // Calling play on a source that is already playing starts it over from zero instead of being
  // ignored.
  source.play();
  EXPECT_EQ(source.time(), 0.0f);
  render(0.3);
  source.stop();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(source.time(), 0.0f);
  source.unPause();  // unPause only resumes a paused source
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(Source, MuteKeepsPlayingSilently) {
  AudioSource& source = playing(toneClip(1000, 0.5f));
  source.setMute(true);
  // The change of level gets 0.02 s to settle before exact silence is demanded. Playback runs on
  // under the mute, so this render counts too: 0.02 + 0.25 = 0.27 s.
  render(0.02);
  EXPECT_EQ(render(0.25).peak(), 0.0f);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_NEAR(source.time(), 0.27f, 1e-4);
}

TEST_F(Source, VolumeScalesTheLevel) {
  AudioSource& source = playing(toneClip(1000, 0.5f));
  source.setVolume(0.25f);
  render(0.02);
  // A sine's RMS is its peak over the square root of two, so peak 0.5 at volume 0.25 gives about
  // 0.088.
  EXPECT_NEAR(render(0.5).rms(0), 0.25 * 0.5 / std::sqrt(2.0), 1e-3);
  source.setVolume(7.0f);
  EXPECT_EQ(source.volume(), 1.0f);
}

TEST_F(Source, DisablingStopsAndSilences) {
  struct Case {
    const char* how;
    void (*disable)(AudioSource&);
  };
  const Case cases[] = {
      {"component disabled", [](AudioSource& s) { s.setEnabled(false); }},
      {"object deactivated", [](AudioSource& s) { s.object().setActive(false); }},
  };
  // The source of the first case stays disabled while the second runs, so it adds no sound there.
  // One refused play per case makes the two warnings counted at the end.
  for (const Case& c : cases) {
    AudioSource& source = playing(toneClip(1000, 0.5f));
    render(0.1);
    c.disable(source);
    EXPECT_FALSE(source.isPlaying()) << c.how;
    EXPECT_EQ(render(0.25).peak(), 0.0f) << c.how;
    source.play();  // refused while disabled, with a warning
    EXPECT_FALSE(source.isPlaying()) << c.how;
    EXPECT_EQ(render(0.25).peak(), 0.0f) << c.how;
  }
  EXPECT_EQ(warnings_.size(), 2u);
}

TEST_F(Source, DisabledParentSilencesAChildSource) {
  SceneObject& car = scene().createObject("car");
  SceneObject& engineSound = car.createChild("engine");
  auto& source = engineSound.addComponent<AudioSource>();
  source.setClip(toneClip(1000, 0.5f));
  source.setLoop(true);
  source.play();
  // Only the parent is switched off; the child's own flags are untouched, yet its source must stop
  // as if it had been disabled itself.
  car.setActive(false);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(render(0.1).peak(), 0.0f);
}

TEST_F(Source, PlayOnAwakeStartsOnEachEnable) {
  SceneObject& o = scene().createObject("siren");
  // The object is inactive while the source is set up, so the first enable comes after the clip
  // and loop are in place. Play-on-awake is left at its default here, which is on.
  o.setActive(false);
  auto& source = o.addComponent<AudioSource>();
  source.setClip(toneClip(1000, 0.5f));
  source.setLoop(true);
  EXPECT_FALSE(source.isPlaying());
  o.setActive(true);
  EXPECT_TRUE(source.isPlaying());
  o.setActive(false);
  o.setActive(true);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_GT(render(0.1).rms(0), 0.3);

  source.setPlayOnAwake(false);
  source.setEnabled(false);
  source.setEnabled(true);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(Source, DestroyedSourceLeavesTheMix) {
  AudioSource& source = playing(toneClip(1000, 0.5f));
  engine_.destroy(source.object());
  // A frame passes between the destroy and the check. After that only the mix is examined;
  // `source` is not read again.
  engine_.frame(1.0 / 60);
  EXPECT_EQ(render(0.1).peak(), 0.0f);
}

TEST_F(Source, NewClipStopsTheOldOne) {
  AudioSource& source = playing(toneClip(1000, 0.5f));
  render(0.2);
  source.setClip(toneClip(500, 0.5f));
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(source.time(), 0.0f);
}

TEST_F(Source, SetTimeSeeksWithinTheClip) {
  AudioSource& source = playing(toneClip(1000, 0.5f, 1.0));
  source.setLoop(false);
  source.setTime(0.75f);
  render(0.2);
  EXPECT_NEAR(source.time(), 0.95f, 1e-4);
  // Seeks outside the clip must land somewhere in [0, 1) s; which end they land on is left open.
  for (float outside : {-3.0f, 40.0f}) {
    source.setTime(outside);
    EXPECT_GE(source.time(), 0.0f);
    EXPECT_LT(source.time(), 1.0f);
  }
}

TEST_F(Source, StereoClipKeepsItsChannels) {
  std::vector<float> samples(2 * 48000);
  // A square wave of 24 frames low and 24 high, or 1000 Hz at 48000 frames a second. The right
  // samples keep the vector's initial zeros, so anything heard there would have leaked from the
  // left.
  for (int i = 0; i < 48000; ++i) samples[2 * i] = (i / 24) % 2 ? 0.5f : -0.5f;  // left only
  playing(std::make_shared<const AudioClip>("stereo", 2, std::move(samples)));
  const Signal s = render(0.5);
  EXPECT_GT(s.rms(0), 0.45);
  EXPECT_EQ(s.rms(1), 0.0);
}

TEST_F(Source, GlobalPauseHoldsEverySource) {
  AudioSource& source = playing(toneClip(1000, 0.5f));
  render(0.1);
  audio().setPaused(true);
  EXPECT_EQ(render(0.3).peak(), 0.0f);
  // Unlike pausing one source, the global pause leaves isPlaying true. The 0.3 s rendered under it
  // do not count, so the time goes from 0.1 s to 0.2 s.
  EXPECT_TRUE(source.isPlaying());
  EXPECT_NEAR(source.time(), 0.1f, 1e-4);
  audio().setPaused(false);
  EXPECT_GT(render(0.1).rms(0), 0.3);
  EXPECT_NEAR(source.time(), 0.2f, 1e-4);
}
