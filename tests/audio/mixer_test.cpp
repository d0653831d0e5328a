#include <cmath>
#include <limits>

#include "AudioFixture.h"
#include "engine/audio/Limiter.h"

using namespace engine;

TEST(Decibels, ConvertToLinearGain) {
  struct Case {
    float decibels;
    float gain;
  };
  // Gain is 10^(dB / 20), so -6 dB gives about 0.501. From -80 dB down the result is silence, at
  // the top it is held at 10, and NaN counts as silent.
  const Case cases[] = {{0.0f, 1.0f},     {-6.0f, 0.50119f}, {-20.0f, 0.1f}, {6.0f, 1.99526f},
                        {-79.9f, 1.0116e-4f}, {-80.0f, 0.0f}, {-200.0f, 0.0f}, {50.0f, 10.0f},
                        {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
  // The tolerance is just below the 1.0116e-4 expected at -79.9 dB, so cutting to zero too early
  // would fail.
  for (const Case& c : cases) EXPECT_NEAR(decibelsToGain(c.decibels), c.gain, 1e-4f) << c.decibels << " dB";
}

TEST(Mixer, ExposedParametersDriveTheirGroups) {
  AudioMixer mixer;
  struct Case {
    const char* parameter;
    const char* group;
  };
  for (const Case& c : {Case{"MusicVolume", "Music"}, Case{"VfxVolume", "Vfx"}, Case{"SirenVolume", "Siren"}}) {
    ASSERT_TRUE(mixer.setFloat(c.parameter, -20.0f)) << c.parameter;
    float value = 0;
    ASSERT_TRUE(mixer.getFloat(c.parameter, value));
    EXPECT_FLOAT_EQ(value, -20.0f);
    EXPECT_NEAR(mixer.groupGain(c.group), 0.1f, 1e-5f) << c.group;
    // Back to 0 dB, so that the check on siblings below starts with the groups at full gain.
    mixer.setFloat(c.parameter, 0.0f);
  }
  // The groups are siblings: one parameter leaves the others alone.
  mixer.setFloat("MusicVolume", -80.0f);
  // Exact comparison: the bottom of the range must be true zero, not merely very quiet.
  EXPECT_EQ(mixer.groupGain("Music"), 0.0f);
  EXPECT_FLOAT_EQ(mixer.groupGain("Vfx"), 1.0f);
  EXPECT_FLOAT_EQ(mixer.groupGain("Master"), 1.0f);
}

TEST(Mixer, UnknownParameterNamesAreRefused) {
  AudioMixer mixer;
  float value = 123.0f;
  // Near misses: wrong case, a trailing space, an extra letter, and a group's name in place of its
  // parameter.
  for (const char* name : {"", "musicvolume", "MasterVolume", "Music", "VfxVolume ", "SirenVolumes"}) {
    EXPECT_FALSE(mixer.setFloat(name, -10.0f)) << '"' << name << '"';
    EXPECT_FALSE(mixer.getFloat(name, value)) << '"' << name << '"';
  }
  EXPECT_EQ(value, 123.0f);  // untouched on failure
  for (const char* group : {"Master", "Music", "Vfx", "Siren"}) EXPECT_FLOAT_EQ(mixer.groupGain(group), 1.0f);
}

TEST(Mixer, OutOfRangeValuesAreHeldAndNaNIsRefused) {
  AudioMixer mixer;
  float value = 0;
  mixer.setFloat("VfxVolume", -500.0f);
  mixer.getFloat("VfxVolume", value);
  EXPECT_FLOAT_EQ(value, kSilentDecibels);
  mixer.setFloat("VfxVolume", 1e9f);
  mixer.getFloat("VfxVolume", value);
  EXPECT_FLOAT_EQ(value, kMaxDecibels);
  // A refused NaN leaves the earlier value in place, here the maximum set just before.
  EXPECT_FALSE(mixer.setFloat("VfxVolume", std::numeric_limits<float>::quiet_NaN()));
  mixer.getFloat("VfxVolume", value);
  EXPECT_FLOAT_EQ(value, kMaxDecibels);
}

TEST(Mixer, UnknownOrEmptyGroupPlaysThroughMaster) {
  AudioMixer mixer;
  EXPECT_FALSE(mixer.hasGroup("Ambience"));
  EXPECT_FLOAT_EQ(mixer.groupGain(""), 1.0f);
  EXPECT_FLOAT_EQ(mixer.groupGain("Ambience"), 1.0f);
}

class MixedLevel : public HeardAudioFixture {};

TEST_F(MixedLevel, DecibelParametersReachTheOutput) {
  struct Case {
    const char* group;
    const char* parameter;
  };
  for (const Case& c : {Case{"Music", "MusicVolume"}, Case{"Vfx", "VfxVolume"}, Case{"Siren", "SirenVolume"}}) {
    AudioSource& source = playing(toneClip(1000, 0.5f));
    source.setOutputGroup(c.group);
    render(0.01);  // past the start's fade-in
    const double full = render(0.5).rms(0);
    EXPECT_NEAR(full, 0.5 / std::sqrt(2.0), 1e-3) << c.group;

    audio().mixer().setFloat(c.parameter, -6.0f);
    render(0.05);  // the level ramps over one block; measure after it settles
    EXPECT_NEAR(render(0.5).rms(0) / full, 0.5012, 0.005) << c.parameter;

    audio().mixer().setFloat(c.parameter, -80.0f);
    render(0.05);
    EXPECT_EQ(render(0.5).peak(), 0.0f) << c.parameter;

    audio().mixer().setFloat(c.parameter, 0.0f);
    source.setEnabled(false);
  }
}

TEST_F(MixedLevel, OtherGroupsAreUntouchedByAParameter) {
  AudioSource& music = playing(toneClip(1000, 0.5f));
  music.setOutputGroup("Music");
  AudioSource& siren = playing(toneClip(1000, 0.5f));
  siren.setOutputGroup("Siren");
  audio().mixer().setFloat("MusicVolume", -80.0f);
  render(0.05);
  // With the music silent, what remains is exactly one tone's level; a parameter reaching the
  // siren group would lower it.
  EXPECT_NEAR(render(0.5).rms(0), 0.5 / std::sqrt(2.0), 1e-3);
}

TEST_F(MixedLevel, ListenerVolumeScalesEverything) {
  playing(toneClip(1000, 0.5f));
  const double full = render(0.5).rms(0);
  audio().setListenerVolume(0.5f);
  render(0.05);
  // The right channel is compared with the left one's full level, which works because a mono clip
  // on a 2D source is equally loud in both.
  EXPECT_NEAR(render(0.5).rms(1) / full, 0.5, 0.005);
  audio().setListenerVolume(0.0f);
  render(0.05);
  EXPECT_EQ(render(0.5).peak(), 0.0f);
}

TEST_F(MixedLevel, ListenerVolumeIsHeldToZeroToOne) {
  audio().setListenerVolume(4.0f);
  EXPECT_EQ(audio().listenerVolume(), 1.0f);
  audio().setListenerVolume(-1.0f);
  EXPECT_EQ(audio().listenerVolume(), 0.0f);
  audio().setListenerVolume(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(audio().listenerVolume(), 0.0f);
  // A volume slider's lowest stop (-80 dB, where the mixer's decibels end) is silence too.
  audio().setListenerVolume(0.0001f);
  EXPECT_EQ(audio().listenerVolume(), 0.0f);
  audio().setListenerVolume(0.001f);
  EXPECT_EQ(audio().listenerVolume(), 0.001f);
}

TEST_F(MixedLevel, LevelChangesRampInsteadOfClicking) {
  playing(toneClip(1000, 0.5f));
  render(0.10025);  // stops a quarter cycle in, at the tone's crest
  audio().setListenerVolume(0.0f);
  const Signal s = render(0.02);
  // The step from full to silent is spread over the block, not taken at its first sample.
  float largestStep = 0;
  for (int i = 1; i < s.frames(); ++i) largestStep = std::max(largestStep, std::abs(s.at(i, 0) - s.at(i - 1, 0)));
  // The tone alone moves by up to 0.5 * 2π * 1000 / 48000 = 0.065 per sample, so 0.1 allows for
  // that but not for a drop from 0.5 to 0.
  EXPECT_LT(largestStep, 0.1f);
  // An immediate cut would also have small steps after it; this proves that the fade is audible.
  EXPECT_GT(s.rms(0), 0.05);
}

TEST_F(MixedLevel, LoudMixesAreLimitedBelowFullScaleNotClipped) {
  for (int i = 0; i < 4; ++i) playing(toneClip(1000, 0.9f));  // 3.6 at the crests
  const Signal s = render(0.5);
  EXPECT_LE(s.peak(), engine::Limiter::kCeiling);
  // Turned down, not flattened: once the limiter has settled the tone keeps its sine shape, its
  // crest 1.41 times its RMS (a clipped one would be a square wave, crest 1).
  const Signal settled = s.slice(s.frames() / 2, s.frames());
  EXPECT_NEAR(settled.peak() / settled.rms(0), std::sqrt(2.0), 0.05);
  EXPECT_GT(settled.peak(), 0.8f);
}

TEST_F(MixedLevel, QuietMixesPassTheLimiterUntouched) {
  playing(toneClip(1000, 0.5f));
  EXPECT_NEAR(render(0.5).slice(1000, 24000).peak(), 0.5f, 0.01f);
}

TEST_F(MixedLevel, ASourceStartsWithoutAClick) {
  // A clip starting at its crest: played at once it would jump from silence to full level.
  playing(toneClip(1000, 0.8f, 1.0, 0.25));
  const Signal s = render(0.02);
  float largestStep = 0;
  for (int i = 1; i < s.frames(); ++i) largestStep = std::max(largestStep, std::abs(s.at(i, 0) - s.at(i - 1, 0)));
  EXPECT_LT(std::abs(s.at(0, 0)), 0.05f);
  EXPECT_LT(largestStep, 0.2f);
}
