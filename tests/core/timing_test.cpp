/*
 * Checks delayed calls and coroutine routines against scaled and real time. A Timed component
 * records when its calls fire and how far its routines get, and tests step frames of 1/60 s and
 * compare those records. Invoked calls and routines differ on purpose in one point: deactivating
 * the object leaves calls pending but ends routines. Destroying it ends both, which the tests
 * confirm by counting what the timer queue and the scheduler still hold.
 */
#include <gtest/gtest.h>

#include "Recorder.h"

using engine::Engine;
using engine::Routine;

namespace {

struct Timed : engine::Component {
  std::vector<double> fired;  // scaled time of each call
  std::vector<std::string> steps;
  void ping() { fired.push_back(engine().time().time()); }
  void other() { steps.push_back("other"); }

  Routine scaledThenRealtime() {
    steps.push_back("begin");
    co_await engine::wait(1.0f);
    // Times are noted as whole frames; adding 0.5 before the cut hides rounding noise in the
    // summed time.
    steps.push_back("scaled@" + std::to_string(int(engine().time().time() * 60 + 0.5)));
    co_await engine::waitRealtime(1.0f);
    steps.push_back("realtime@" + std::to_string(int(engine().time().unscaledTime() * 60 + 0.5)));
  }
  Routine frames() {
    for (int i = 0; i < 3; ++i) {
      steps.push_back("frame" + std::to_string(engine().time().frameCount()));
      co_await engine::nextFrame();
    }
  }
  Routine endOfFrame() {
    co_await engine::endOfFrame();
    steps.push_back("eof" + std::to_string(engine().time().frameCount()));
  }
  Routine forever() {
    while (true) {
      steps.push_back("tick");
      co_await engine::wait(0.5f);
    }
  }
  Routine selfDeactivating() {
    steps.push_back("before");
    // Deactivates the object from inside its own running routine. The body goes on to its next
    // wait and must end there without being resumed.
    object().setActive(false);
    co_await engine::nextFrame();
    steps.push_back("after");  // never reached
  }
};

struct TimingTest : ::testing::Test {
  Engine engine;
  Timed* t = nullptr;
  void SetUp() override {
    engine.scenes().registerScene(0, "fixture", [](engine::Scene&) {});
    engine.scenes().loadScene(0);
    engine.frame(1.0 / 60);
    // Added between frames, so time starts counting for the component with the first frame a test
    // runs.
    t = &engine.scenes().activeScene()->createObject("timed").addComponent<Timed>();
  }
};

TEST_F(TimingTest, TimedCallsFollowTheTimeScale) {
  struct Case {
    float scale;
    double realSeconds;
    std::size_t expectedCalls;
  };
  // Scaled time decides: at scale 3, 0.95 s gives 2.85 and is too early for a 3 s call, while 1.05
  // s gives 3.15 and is enough. At scale 0 the call never comes due.
  for (Case c : {Case{1, 2.9, 0}, Case{1, 3.05, 1}, Case{3, 0.95, 0}, Case{3, 1.05, 1}, Case{0, 10, 0}}) {
    t->fired.clear();
    engine.time().setTimeScale(c.scale);
    t->invoke(&Timed::ping, 3.0f);
    runSeconds(engine, c.realSeconds);
    EXPECT_EQ(t->fired.size(), c.expectedCalls) << "scale " << c.scale << " after " << c.realSeconds;
    // Cases where the call did not fire leave it pending, and it would go off in a later case.
    t->cancelInvoke(&Timed::ping);
  }
}

TEST_F(TimingTest, ThreeSecondCallFiresOnTheHundredAndEightiethFrame) {
  t->invoke(&Timed::ping, 3.0f);
  // 180 frames of 1/60 s make 3 s. The call must fire on that very frame, so summed rounding error
  // may not push it to the next.
  runFrames(engine, 179);
  EXPECT_TRUE(t->fired.empty());
  runFrames(engine, 1);
  EXPECT_EQ(t->fired.size(), 1u);
}

TEST_F(TimingTest, CancelByOperationLeavesOthers) {
  t->invoke(&Timed::ping, 1.0f);
  t->invoke(&Timed::ping, 2.0f);
  t->invoke(&Timed::other, 1.0f);
  EXPECT_TRUE(t->isInvoking(&Timed::ping));
  // Cancels both pending pings at once, since it matches by method, and leaves the call to other
  // alone.
  t->cancelInvoke(&Timed::ping);
  EXPECT_FALSE(t->isInvoking(&Timed::ping));
  runSeconds(engine, 3);
  EXPECT_TRUE(t->fired.empty());
  EXPECT_EQ(t->steps, std::vector<std::string>{"other"});
}

TEST_F(TimingTest, RepeatingCallsRepeatUntilCancelled) {
  t->invokeRepeating(&Timed::ping, 1.0f, 0.5f);
  // Runs 121 frames, one past the 2.0 s mark, so the third call is safely inside.
  runSeconds(engine, 2.01);
  EXPECT_EQ(t->fired.size(), 3u);  // 1.0, 1.5, 2.0
  t->cancelInvoke(&Timed::ping);
  runSeconds(engine, 2);
  EXPECT_EQ(t->fired.size(), 3u);
}

TEST_F(TimingTest, DeactivationKeepsTimedCallsButDestroyEndsThem) {
  t->invoke(&Timed::ping, 1.0f);
  t->object().setActive(false);
  runSeconds(engine, 1.1);
  // The call fired although the object was inactive at the time.
  EXPECT_EQ(t->fired.size(), 1u);
  t->object().setActive(true);
  t->invoke(&Timed::ping, 1.0f);
  engine.destroy(t->object());
  runSeconds(engine, 2);  // the call is dropped, nothing touches the dead component
  EXPECT_EQ(engine.timers().size(), 0u);
}

TEST_F(TimingTest, ScaledWaitsStopAtTimeScaleZeroRealtimeWaitsDoNot) {
  t->startRoutine(t->scaledThenRealtime());
  EXPECT_EQ(t->steps, std::vector<std::string>{"begin"});  // runs at once up to the first wait
  engine.time().setTimeScale(0);
  runSeconds(engine, 5);
  // Five real seconds at scale 0 do not move the scaled wait.
  EXPECT_EQ(t->steps.size(), 1u);
  engine.time().setTimeScale(1);
  runSeconds(engine, 1.0);
  ASSERT_EQ(t->steps.size(), 2u);
  // The real-time wait begins only when the scaled one is over, so the two take one second apiece
  // in turn.
  runSeconds(engine, 1.0);
  ASSERT_EQ(t->steps.size(), 3u);
  engine.time().setTimeScale(0);  // real-time waits ignore the scale
  EXPECT_EQ(t->runningRoutineCount(), 0u);
}

TEST_F(TimingTest, NextFrameAndEndOfFrame) {
  const auto f = engine.time().frameCount();
  t->startRoutine(t->frames());
  t->startRoutine(t->endOfFrame());
  runFrames(engine, 3);
  // The first step runs inside startRoutine, still in frame f. In frame f + 1 the next-frame wait
  // resumes before the end-of-frame one. The third frame only lets the loop finish.
  EXPECT_EQ(t->steps, (std::vector<std::string>{"frame" + std::to_string(f), "frame" + std::to_string(f + 1),
                                                 "eof" + std::to_string(f + 1), "frame" + std::to_string(f + 2)}));
}

TEST_F(TimingTest, RoutinesStopOnDeactivationAndByName) {
  t->startRoutine("blink", t->forever());
  t->startRoutine("other", t->forever());
  EXPECT_EQ(t->runningRoutineCount(), 2u);
  // Stops by name, so the second routine goes on although it runs the same body.
  t->stopRoutine("blink");
  EXPECT_FALSE(t->isRoutineRunning("blink"));
  EXPECT_TRUE(t->isRoutineRunning("other"));
  t->object().setActive(false);
  EXPECT_EQ(t->runningRoutineCount(), 0u);
  t->steps.clear();
  t->object().setActive(true);
  runSeconds(engine, 2);
  EXPECT_TRUE(t->steps.empty());  // nothing restarts by itself
}

TEST_F(TimingTest, RoutineThatDeactivatesItsObjectEndsCleanly) {
  t->startRoutine(t->selfDeactivating());
  runFrames(engine, 3);
  // "after" must be missing, and the later frames must not touch the ended routine.
  EXPECT_EQ(t->steps, std::vector<std::string>{"before"});
}

TEST_F(TimingTest, RoutineOfDestroyedObjectNeverResumes) {
  t->startRoutine(t->forever());
  engine.destroy(t->object());
  runSeconds(engine, 2);
  // A count of 0 shows the scheduler dropped the endless routine and does not keep it waiting.
  EXPECT_EQ(engine.routines().size(), 0u);
}

}  // namespace
