// The story briefing's set: hidden until the briefing shows it, in view of its own camera,
// and put away again when the briefing ends.
#include "../car/CarFixture.h"
#include "content/missions/BriefingSet.h"
#include "engine/render/Camera.h"
#include "game/level/storymodelevels.h"

namespace {

// Builds the briefing's screen, policeman and camera, hands them with a plain LevelStart object to
// a storymodelevels component, and checks what playing, finishing and stopping the briefing switch
// on and off. The tests share the set, the start object and the component that SetUp leaves
// behind, after one step of the engine. Framing is judged by projecting world points through the
// set's own camera.
struct BriefingSetTest : CarFixture {
  content::BriefingSet set;
  engine::SceneObject* start = nullptr;
  game::storymodelevels* briefing = nullptr;

  void SetUp() override {
    CarFixture::SetUp();
    build([&](engine::Scene& s) {
      set = content::buildBriefingSet(s);
      start = &s.createObject("LevelStart");
      // Hidden first, so that finding it active later shows that the briefing's end switched it
      // on.
      start->setActive(false);
      auto& b = s.createObject("StoryLevel").addComponent<game::storymodelevels>();
      b.policeman = set.policeman;
      b.tvscreen = set.tvscreen;
      b.tvscreencamera = set.tvscreencamera;
      b.levelstartprefabs = *start;
      briefing = &b;
    });
    step();
  }

  // Whether `world` falls inside the briefing camera's picture, in front of it.
  bool inView(engine::Vec3 world) const {
    const auto& lens = *set.tvscreencamera->getComponent<engine::Camera>();
    const engine::Vec3 p = lens.worldToScreenPoint(world);
    const engine::PixelRect r = lens.pixelRect();
    // A point behind the camera can still project to coordinates inside the rectangle, so z is
    // tested as well. A point exactly on the border counts as out of view.
    return p.z > 0 && p.x > float(r.x) && p.x < float(r.x + r.width) && p.y > float(r.y) && p.y < float(r.y + r.height);
  }
};

TEST_F(BriefingSetTest, StartsHiddenAndTheBriefingShowsItInViewOfItsCamera) {
  for (const auto& part : {set.tvscreen, set.policeman, set.tvscreencamera}) EXPECT_FALSE(part->activeSelf()) << part->name();
  briefing->PlayCutScene();
  seconds(1);
  for (const auto& part : {set.tvscreen, set.policeman, set.tvscreencamera}) EXPECT_TRUE(part->activeInHierarchy()) << part->name();
  EXPECT_GT(set.tvscreencamera->getComponent<engine::Camera>()->depth, 0.0f) << "drawn over the chase camera";
  const engine::SceneObject* screen = set.tvscreen->findChild("Screen");
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(inView(screen->transform().position()));
  // The point is 1.7 up in the policeman's own space, so it follows him if the set is moved or
  // turned. With the feet checked next, his whole height has to fit.
  EXPECT_TRUE(inView(set.policeman->transform().transformPoint({0, 1.7f, 0}))) << "the policeman's head";
  EXPECT_TRUE(inView(set.policeman->transform().position())) << "and his feet";
}

TEST_F(BriefingSetTest, TheEndOfTheBriefingPutsTheSetAwayAndShowsTheLevel) {
  briefing->PlayCutScene();
  // Nothing stops the briefing here: it has to end by itself within 18.5 seconds.
  seconds(18.5);
  for (const auto& part : {set.tvscreen, set.policeman, set.tvscreencamera}) EXPECT_FALSE(part->activeSelf()) << part->name();
  EXPECT_TRUE(start->activeSelf());
}

}  // namespace

namespace {

// A skip may come before the briefing ever started: the level's start objects still appear and
// nothing of the briefing is left on screen.
TEST_F(BriefingSetTest, StoppingBeforeItStartedShowsTheLevelAndHidesTheSet) {
  // Switched on by hand, since the set starts hidden and the checks below would otherwise pass
  // even if StopCutScene did nothing.
  for (const auto& part : {set.tvscreen, set.policeman, set.tvscreencamera}) part->setActive(true);
  briefing->StopCutScene();
  for (const auto& part : {set.tvscreen, set.policeman, set.tvscreencamera}) EXPECT_FALSE(part->activeSelf()) << part->name();
  EXPECT_TRUE(start->activeSelf());
  seconds(20);
  for (const auto& part : {set.tvscreen, set.policeman, set.tvscreencamera}) EXPECT_FALSE(part->activeSelf()) << part->name();
}

TEST_F(BriefingSetTest, StoppingInTheMiddleEndsItForGood) {
  briefing->PlayCutScene();
  seconds(5);
  briefing->StopCutScene();
  EXPECT_FALSE(set.tvscreen->activeSelf());
  EXPECT_TRUE(start->activeSelf());
  // Hidden again by hand, so a second ending would show itself by switching it back on. The 5
  // seconds played and the 15 that follow make 20, past the 18.5 by which a full briefing is over.
  start->setActive(false);
  seconds(15);
  EXPECT_FALSE(set.tvscreen->activeSelf());
  EXPECT_FALSE(start->activeSelf()) << "the stopped briefing does not end a second time";
}

}  // namespace
