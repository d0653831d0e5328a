/*
 * Plays keyframed clips on a small object tree and checks the poses after set stretches of time.
 * The fixture builds rig, arm and lamp with a one-shot clip and a looping one. Tests start a clip,
 * step the engine with seconds(), and read transforms and active flags.
 */
#include "RenderFixture.h"
#include "engine/render/Animation.h"

using namespace engine;

namespace {

struct AnimationTest : RenderFixture {
  SceneObject* rig = nullptr;
  SceneObject* lamp = nullptr;
  Animation* anim = nullptr;

  void SetUp() override {
    RenderFixture::SetUp();
    rig = &object("rig");
    SceneObject& arm = rig->createChild("arm");
    lamp = &arm.createChild("lamp");
    anim = &rig->addComponent<Animation>();
    // Track paths start at the animated object: an empty path is the rig itself, arm/lamp its
    // grandchild. The path that matches nothing must be skipped without disturbing the rest. The
    // latest key, at 2 s, sets the clip's length.
    AnimationClip intro{"intro",
                        {
                            {"", AnimatedProperty::Position, {{0, {0, 0, 0}}, {2, {10, 0, 20}}}},
                            {"", AnimatedProperty::Rotation, {{0, {0, 0, 0}}, {2, {0, 90, 0}}}},
                            {"arm", AnimatedProperty::Scale, {{0, {1, 1, 1}}, {1, {3, 3, 3}}}},
                            {"arm/lamp", AnimatedProperty::Active, {{0, {0, 0, 0}}, {0.5f, {1, 0, 0}}, {1.5f, {0, 0, 0}}}},
                            {"missing/child", AnimatedProperty::Position, {{0, {5, 5, 5}}}},
                        }};
    anim->addClip(intro);
    // The closing true makes this clip loop.
    anim->addClip({"spin", {{"", AnimatedProperty::Rotation, {{0, {0, 0, 0}}, {1, {0, 180, 0}}}}}, true});
  }
  // Runs whole frames of 1/60 s. Adding 0.5 rounds to the nearest count, so a product just under a
  // whole number does not lose a frame.
  void seconds(float s) { frames(static_cast<int>(s * 60.0f + 0.5f)); }
};

}  // namespace

TEST_F(AnimationTest, InterpolatesOwnAndChildTracks) {
  ASSERT_TRUE(anim->play("intro"));
  EXPECT_FALSE(lamp->activeSelf());  // the first key applies at once
  seconds(0.5f);
  // After 0.5 s of 2 the rig is a quarter of the way: 10 gives 2.5, 20 gives 5 and 90 degrees give
  // 22.5. The arm's track lasts 1 s, so its scale is halfway, at 2.
  expectNear(rig->transform().localPosition(), {2.5f, 0, 5});
  expectNear(rig->transform().localEulerAngles(), {0, 22.5f, 0}, 1e-2f);
  expectNear(rig->findChild("arm")->transform().localScale(), {2, 2, 2});
  seconds(0.5f);
  expectNear(rig->findChild("arm")->transform().localScale(), {3, 3, 3});  // held after its last key
}

TEST_F(AnimationTest, ActiveFlagStepsWithoutBlending) {
  anim->play("intro");
  // The keys switch at 0.5 and 1.5 s. The samples lie midway between switches, so frame rounding
  // cannot move one across a key.
  const struct {
    float at;
    bool active;
  } steps[] = {{0.25f, false}, {0.75f, true}, {1.25f, true}, {1.75f, false}};
  float t = 0;
  for (const auto& s : steps) {
    seconds(s.at - t);
    t = s.at;
    EXPECT_EQ(lamp->activeSelf(), s.active) << "at " << s.at;
  }
}

TEST_F(AnimationTest, OneShotEndsOnItsLastPoseAndStops) {
  anim->play("intro");
  EXPECT_TRUE(anim->isPlaying());
  EXPECT_TRUE(anim->isPlaying("intro"));
  EXPECT_FALSE(anim->isPlaying("spin"));
  seconds(1.9f);
  EXPECT_TRUE(anim->isPlaying());
  // Now 2.1 s in, just past the end of the 2 s clip.
  seconds(0.2f);
  EXPECT_FALSE(anim->isPlaying());
  expectNear(rig->transform().localPosition(), {10, 0, 20});
  seconds(1);
  expectNear(rig->transform().localPosition(), {10, 0, 20});
}

TEST_F(AnimationTest, LoopingClipWrapsAndPlaysOn) {
  anim->play("spin");
  seconds(1.5f);
  EXPECT_TRUE(anim->isPlaying("spin"));
  // 1.5 s into a 1 s loop is 0.5 s into the second round, half of 180 degrees.
  expectNear(rig->transform().localEulerAngles(), {0, 90, 0}, 0.05f);
}

TEST_F(AnimationTest, StopUnknownClipAndTimeScale) {
  EXPECT_FALSE(anim->play("nope"));
  EXPECT_FALSE(anim->isPlaying());
  anim->play("intro");
  // Frames still run, but scaled time stands still, so the clip must stay on its first pose.
  engine.time().setTimeScale(0);
  seconds(1);
  expectNear(rig->transform().localPosition(), {0, 0, 0});
  engine.time().setTimeScale(1);
  seconds(1);
  anim->stop();
  const Vec3 held = rig->transform().localPosition();
  seconds(1);
  EXPECT_FALSE(anim->isPlaying());
  EXPECT_EQ(rig->transform().localPosition(), held);
}

TEST_F(AnimationTest, DefaultClipPlaysWhenEnabled) {
  anim->defaultClip = "spin";
  rig->setActive(false);
  EXPECT_FALSE(anim->isPlaying());
  // Enabling is what starts the default clip. The component was added before defaultClip was set,
  // so the object is switched off and on again.
  rig->setActive(true);
  EXPECT_TRUE(anim->isPlaying("spin"));
}

TEST_F(AnimationTest, ATrackMayDeactivateItsOwnObject) {
  // The clip switches off the object that carries the Animation itself, and must not count as
  // playing afterwards.
  anim->addClip({"vanish", {{"", AnimatedProperty::Active, {{0, {1, 0, 0}}, {0.5f, {0, 0, 0}}}}}});
  anim->play("vanish");
  seconds(1);
  EXPECT_FALSE(rig->activeSelf());
  EXPECT_FALSE(anim->isPlaying());
}
