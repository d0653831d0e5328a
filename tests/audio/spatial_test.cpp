#include "AudioFixture.h"
#include "engine/audio/Spatial.h"

using namespace engine;

TEST(Rolloff, LogarithmicBetweenMinAndMaxDistance) {
  struct Case {
    float distance, minDistance, maxDistance, gain;
  };
  // Gain is minDistance / distance with the distance held between the two limits: 50 m with
  // minimum 5 gives 0.1, while 1000 m with maximum 100 stays at 1 / 100. A minimum of 0 behaves
  // like 0.01, as 0.01 / 4 is 0.0025.
  const Case cases[] = {
      {0.0f, 1, 500, 1.0f},   {1.0f, 1, 500, 1.0f},    {2.0f, 1, 500, 0.5f},    {10.0f, 1, 500, 0.1f},
      {50.0f, 5, 500, 0.1f},  {1000.0f, 1, 100, 0.01f}, {3.0f, 5, 2, 1.0f},  // max below min: flat
      {4.0f, 0, 500, 0.0025f},                                                // min 0 starts at once
  };
  for (const Case& c : cases)
    EXPECT_NEAR(logarithmicRolloff(c.distance, c.minDistance, c.maxDistance), c.gain, 1e-5f)
        << c.distance << " m, min " << c.minDistance << ", max " << c.maxDistance;
}

TEST(Doppler, ApproachingRaisesAndLeavingLowersThePitch) {
  const SpatialSettings fully{1.0f, 1.0f, 500.0f, 1.0f};
  const ListenerPose still;
  const Vec3 at(0, 0, 100);
  const float approaching = spatialise(fully, at, Vec3(0, 0, -30), still).pitch;
  const float leaving = spatialise(fully, at, Vec3(0, 0, 30), still).pitch;
  // Source speed changes the denominator: 343 / 313 is about 1.096 and 343 / 373 about 0.920. Only
  // motion along the line to the listener counts, hence the plain 1 for the sideways case.
  EXPECT_NEAR(approaching, 343.0f / (343.0f - 30.0f), 1e-4f);
  EXPECT_NEAR(leaving, 343.0f / (343.0f + 30.0f), 1e-4f);
  EXPECT_FLOAT_EQ(spatialise(fully, at, Vec3(30, 0, 0), still).pitch, 1.0f);  // passing sideways

  ListenerPose chasing;
  chasing.velocity = Vec3(0, 0, 30);
  EXPECT_NEAR(spatialise(fully, at, Vec3(0), chasing).pitch, (343.0f + 30.0f) / 343.0f, 1e-4f);

  SpatialSettings noDoppler = fully;
  noDoppler.dopplerLevel = 0.0f;
  EXPECT_FLOAT_EQ(spatialise(noDoppler, at, Vec3(0, 0, -30), still).pitch, 1.0f);
  // Even absurd speeds give a finite, positive pitch.
  SpatialSettings extreme = fully;
  // Level 5 times 300 m/s is 1500, far beyond 343, so the plain formula would divide by a negative
  // number; the ratio has to be limited before that.
  extreme.dopplerLevel = 5.0f;
  const float p = spatialise(extreme, at, Vec3(0, 0, -300), still).pitch;
  EXPECT_GT(p, 1.0f);
  EXPECT_LT(p, 3.0f);
}

TEST(Doppler, TeleportsAreNotMotion) {
  // One metre in 20 ms is 50 m/s and counts as motion; 500 m would be 25000 m/s and is taken for a
  // jump. A zero time step gives zero velocity, not a division by zero.
  EXPECT_EQ(velocityBetween(Vec3(0), Vec3(0, 0, 1), 0.02f), Vec3(0, 0, 50));
  EXPECT_EQ(velocityBetween(Vec3(0), Vec3(0, 0, 500), 0.02f), Vec3(0));
  EXPECT_EQ(velocityBetween(Vec3(0), Vec3(0, 0, 1), 0.0f), Vec3(0));
}

class Spatial : public AudioFixture {
 protected:
  AudioSource& placed(Vec3 position, float blend = 1.0f) {
    AudioSource& s = playing(toneClip(1000, 0.5f), position);
    s.setSpatialBlend(blend);
    return s;
  }
  // Level of one channel once the gain ramp has settled.
  double level(int channel) {
    render(0.05);
    return render(0.25).rms(channel);
  }
};

TEST_F(Spatial, FartherIsQuieter) {
  listenerAt(Vec3(0));
  AudioSource& source = placed(Vec3(0, 0, 1));
  double previous = level(0);
  for (float distance : {2.0f, 5.0f, 20.0f, 100.0f}) {
    source.transform().setPosition(Vec3(0, 0, distance));
    const double now = level(0);
    EXPECT_LT(now, previous * 0.99) << distance << " m";
    EXPECT_NEAR(now / (0.5 / std::sqrt(2.0)), 1.0 / distance, 0.01) << distance << " m";
    previous = now;
  }
}

TEST_F(Spatial, BlendZeroIgnoresDistance) {
  listenerAt(Vec3(0));
  placed(Vec3(0, 0, 100), 0.0f);
  EXPECT_NEAR(level(0), 0.5 / std::sqrt(2.0), 1e-3);
}

TEST_F(Spatial, HalfBlendMixesFlatAndPlacedLevels) {
  listenerAt(Vec3(0));
  placed(Vec3(0, 0, 10), 0.5f);
  EXPECT_NEAR(level(0) / (0.5 / std::sqrt(2.0)), 0.5 * (1.0 + 0.1), 0.01);
}

TEST_F(Spatial, SourcesPanTowardTheirSideOfTheListener) {
  // The listener turned to face +X: a source at +Z is on its left.
  listenerAt(Vec3(0), quatFromEuler(Vec3(0, 90, 0)));
  placed(Vec3(0, 0, 5));
  const double left = level(0), right = level(1);
  EXPECT_GT(left, 5 * right);
}

TEST_F(Spatial, CentredSourceIsEqualInBothEars) {
  listenerAt(Vec3(0));
  placed(Vec3(0, 0, 1));
  EXPECT_NEAR(level(0), level(1), 1e-4);
}

TEST_F(Spatial, MovingSourceShiftsPitch) {
  listenerAt(Vec3(0));
  AudioSource& source = placed(Vec3(0, 0, 100));
  source.setMaxDistance(1000);
  Signal s;
  // Drive the source toward the listener at 40 m/s in 20 ms blocks.
  for (int block = 0; block < 25; ++block) {
    source.transform().translate(Vec3(0, 0, -0.8f));
    s = render(0.02);
  }
  // A sine crosses zero twice a cycle, hence the halving. Only the last 20 ms block is measured,
  // where one crossing more or less shifts the result by 25 Hz; the tolerance of 30 absorbs that.
  const double hz = s.crossingsPerSecond(0) / 2;
  EXPECT_NEAR(hz, 1000.0 * 343.0 / (343.0 - 40.0), 30.0);
}

TEST_F(Spatial, WithoutAListenerNothingIsHeardAndSourcesPlayOn) {
  // Placed or flat, near or far: with every listener off the scene is silent.
  AudioSource& flat = placed(Vec3(0, 0, 100), 0.0f);
  AudioSource& near = placed(Vec3(0, 0, 2));
  EXPECT_EQ(level(0), 0.0);
  EXPECT_EQ(render(0.5).peak(), 0.0f);
  EXPECT_TRUE(flat.isPlaying());
  EXPECT_TRUE(near.isPlaying());

  // Heard again as soon as a listener is on: the flat one whole, the placed one at half.
  AudioListener& ears = listenerAt(Vec3(0));
  EXPECT_NEAR(level(0) / (0.5 / std::sqrt(2.0)), 1.5, 0.01);

  // A listener switched off mid-sound fades the mix out instead of clicking, then it is silent.
  ears.setEnabled(false);
  const Signal fade = render(0.05);
  const int tenth = fade.frames() / 10;
  EXPECT_GT(fade.slice(0, tenth).peak(), 0.5f);
  EXPECT_LT(fade.slice(fade.frames() - tenth, fade.frames()).peak(), 0.1f);
  EXPECT_EQ(render(0.2).peak(), 0.0f);
}

TEST_F(Spatial, FirstEnabledListenerHearsAndManyWarnOnce) {
  AudioListener& near = listenerAt(Vec3(0, 0, 9));
  AudioListener& far = listenerAt(Vec3(0, 0, -90));
  listenerAt(Vec3(0, 0, -190));
  EXPECT_EQ(audio().activeListener(), &near);
  EXPECT_EQ(warnings_.size(), 1u);

  // The source is 1 m from the first listener and 100 m from the second, so levels of 1.0 and 0.01
  // tell which one hears it. The third, 200 m away, would give 0.005 and fall outside the
  // tolerance.
  placed(Vec3(0, 0, 10));
  EXPECT_NEAR(level(0) / (0.5 / std::sqrt(2.0)), 1.0, 0.01);
  near.setEnabled(false);
  EXPECT_EQ(audio().activeListener(), &far);
  EXPECT_NEAR(level(0) / (0.5 / std::sqrt(2.0)), 0.01, 0.002);
  near.setEnabled(true);
  EXPECT_EQ(audio().activeListener(), &far);  // re-enabled listeners join at the back
  EXPECT_EQ(warnings_.size(), 1u);
}

TEST_F(Spatial, DisabledListenerDoesNotCount) {
  AudioListener& only = listenerAt(Vec3(0));
  only.object().setActive(false);
  EXPECT_EQ(audio().activeListener(), nullptr);
}
