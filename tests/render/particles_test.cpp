/*
 * Runs particle systems frame by frame and checks the number, motion and colour of their
 * particles. The fixture makes a system with a known rate and a long life, and the tests change
 * its public fields before or between frames. Results are read in two places: the component's own
 * particle list, and the particle list the renderer's frame was built with. Sixty frames make one
 * second of unscaled time, which the expected counts rest on.
 */
#include "RenderFixture.h"
#include "engine/render/ParticleSystem.h"

using namespace engine;

namespace {

struct ParticlesTest : RenderFixture {
  ParticleSystem& system(std::string name = "smoke") {
    auto& p = object(std::move(name), {0, 1, 0}).addComponent<ParticleSystem>();
    p.emissionRate = 30;
    // Ten seconds outlast the short runs, so unless a test shortens the life, the count equals
    // what was emitted.
    p.lifetime = 10;
    return p;
  }
};

}  // namespace

TEST_F(ParticlesTest, EmitsAtTheSetRateOnScaledTime) {
  ParticleSystem& p = system();
  frames(60);
  EXPECT_NEAR(static_cast<int>(p.particles().size()), 30, 1);
  EXPECT_EQ(built().particles.size(), p.particles().size());

  engine.time().setTimeScale(0.5f);
  // Another second at half speed adds 30 * 0.5 = 15 particles to the first 30.
  frames(60);
  EXPECT_NEAR(static_cast<int>(p.particles().size()), 45, 1);

  engine.time().setTimeScale(0);
  // A copy, not a reference, or the later comparison would hold a particle against itself.
  const auto before = p.particles().front().position;
  frames(30);
  EXPECT_NEAR(static_cast<int>(p.particles().size()), 45, 1);
  EXPECT_EQ(p.particles().front().position, before);  // frozen, not only not emitting
}

TEST_F(ParticlesTest, StopEndsEmissionAndParticlesDieOut) {
  ParticleSystem& p = system();
  p.lifetime = 0.5f;
  frames(30);
  EXPECT_TRUE(p.isPlaying());
  EXPECT_GT(p.particles().size(), 0u);
  p.stop();
  EXPECT_FALSE(p.isPlaying());
  // 40 frames are about 0.67 s, longer than the 0.5 s the youngest particle has left.
  frames(40);
  EXPECT_TRUE(p.particles().empty());
  EXPECT_TRUE(built().particles.empty());
  p.play();
  frames(10);
  EXPECT_TRUE(p.isPlaying());
  EXPECT_GT(p.particles().size(), 0u);
}

TEST_F(ParticlesTest, EmissionSwitchAndBurst) {
  ParticleSystem& p = system();
  p.emissionEnabled = false;
  frames(60);
  EXPECT_TRUE(p.particles().empty());
  p.burst(25);
  EXPECT_EQ(p.particles().size(), 25u);
  p.maxParticles = 30;
  // Only 5 of these 25 fit under the cap of 30.
  p.burst(25);
  EXPECT_EQ(p.particles().size(), 30u);
}

TEST_F(ParticlesTest, NonLoopingSystemFinishesAfterItsLastParticle) {
  ParticleSystem& p = system();
  p.looping = false;
  p.duration = 1;
  p.lifetime = 0.5f;
  // Just past the 1 s duration: emission is over, but the last particles live 0.5 s more and keep
  // the system playing.
  frames(61);
  const std::size_t emitted = p.particles().size();
  EXPECT_GT(emitted, 0u);
  EXPECT_TRUE(p.isPlaying());
  frames(40);
  EXPECT_TRUE(p.particles().empty());
  EXPECT_FALSE(p.isPlaying());
}

TEST_F(ParticlesTest, MotionFollowsSpeedConeAndGravity) {
  ParticleSystem& p = system();
  p.object().transform().setEulerAngles({-90, 0, 0});  // forward points up
  p.coneAngle = 0;
  p.startSpeed = 10;
  p.gravity = 1;
  p.emissionEnabled = false;
  // With emission off, the burst gives exactly one particle to follow.
  p.burst(1);
  frames(60);
  const Particle& q = p.particles().at(0);
  EXPECT_NEAR(q.position.x, 0, 1e-3f);
  // 1 + 10 - 4.905 is about 6.1; the margin leaves room for the error of moving in steps of a
  // sixtieth of a second.
  EXPECT_NEAR(q.position.y, 1 + 10 - 0.5f * 9.81f, 0.15f);  // one second of flight
  EXPECT_NEAR(q.velocity.y, 10 - 9.81f, 1e-3f);
}

TEST_F(ParticlesTest, FadesOutOverItsLife) {
  ParticleSystem& p = system();
  p.startColor = {1, 0.5f, 0, 1};
  p.lifetime = 2;
  p.emissionEnabled = false;
  p.burst(1);
  frames(60);
  ASSERT_EQ(built().particles.size(), 1u);
  // One second into a life of two, alpha has fallen from 1 to 0.5, while green stays exactly as
  // set.
  EXPECT_NEAR(built().particles[0].color.a, 0.5f, 0.02f);
  EXPECT_EQ(built().particles[0].color.g, 0.5f);
}

TEST_F(ParticlesTest, SameSeedReplaysTheSameParticles) {
  ParticleSystem& a = system("a");
  ParticleSystem& b = system("b");
  ParticleSystem& c = system("c");
  // Set before the first frame, so it governs every particle of this system; the other two keep
  // the default seed.
  c.seed = 99;
  frames(30);
  ASSERT_EQ(a.particles().size(), b.particles().size());
  ASSERT_EQ(a.particles().size(), c.particles().size());
  bool cDiffers = false;
  for (std::size_t i = 0; i < a.particles().size(); ++i) {
    EXPECT_EQ(a.particles()[i].position, b.particles()[i].position);
    cDiffers |= a.particles()[i].position != c.particles()[i].position;
  }
  EXPECT_TRUE(cDiffers);
}

TEST_F(ParticlesTest, DeactivationClearsAndReactivationPlaysAgain) {
  ParticleSystem& p = system();
  frames(20);
  p.object().setActive(false);
  EXPECT_TRUE(p.particles().empty());
  EXPECT_FALSE(p.isPlaying());
  frame();
  EXPECT_TRUE(built().particles.empty());
  p.object().setActive(true);
  EXPECT_TRUE(p.isPlaying());
  // Changing the flag on a running system does not stop it, so the object is switched off and on
  // to make it count.
  p.playOnAwake = false;
  p.object().setActive(false);
  p.object().setActive(true);
  EXPECT_FALSE(p.isPlaying());
}
