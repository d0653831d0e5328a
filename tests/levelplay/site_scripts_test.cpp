// The parking bay's overlay and the crash site's timeline.
#include "MissionFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "game/hud/ParkingOverlay.h"
#include "game/missions/parkingcompletescript.h"
#include "game/missions/planedestruction.h"

namespace {

using engine::Vec3;

const Vec3 kBay{0, 2, 0};
const Vec3 kAway{60, 2, 0};

// Adds nothing to MissionFixture but a suite name, and CrashSiteTest builds on it.
struct SiteScriptsTest : MissionFixture {};

TEST_F(SiteScriptsTest, TheParkingOverlayShowsForThreeSecondsAndTheBayEndsTheLevel) {
  auto& m = manager();
  auto& overlay = marker("ParkingOverlay", false);
  auto& upper = image("UpperBar");
  auto& lower = image("LowerBar");
  // The callback wires the script to the objects made above. The sprite renderer is added to the
  // bay's own object, so its colour can be read back through bay.
  auto& bay = volume<game::parkingcompletescript>(kBay, [&](game::parkingcompletescript& p, engine::SceneObject& o) {
    p.parkingarea = o.addComponent<engine::SpriteRenderer>();
    p.upperbar = upper;
    p.lowerbar = lower;
    p.canvasparking = overlay;
  });
  // Both bars start empty, so a full upper bar can only come from the entry.
  upper.fillAmount = lower.fillAmount = 0;
  addPlayer(kBay);
  // The level ends on entry, without waiting for the overlay to go.
  seconds(0.5);
  EXPECT_TRUE(overlay.activeSelf());
  EXPECT_EQ(bay.parkingarea->color, game::ParkingOverlay::kInBay);
  EXPECT_EQ(upper.fillAmount, 1.0f);
  EXPECT_EQ(m.phase(), game::PlayPhase::End);
  // 3.2 s after the player was added, just past the three seconds of the overlay.
  seconds(2.7);
  EXPECT_FALSE(overlay.activeSelf());
}

TEST_F(SiteScriptsTest, LeavingTheBayInsideThreeSecondsHidesTheOverlayAtOnceAndTurnsItRed) {
  auto& overlay = marker("ParkingOverlay", false);
  auto& upper = image("UpperBar");
  auto& lower = image("LowerBar");
  auto& bay = volume<game::parkingcompletescript>(kBay, [&](game::parkingcompletescript& p, engine::SceneObject& o) {
    p.parkingarea = o.addComponent<engine::SpriteRenderer>();
    p.upperbar = upper;
    p.lowerbar = lower;
    p.canvasparking = overlay;
  });
  addPlayer(kBay);
  // One second in, the hide set off by this first entry is still pending.
  seconds(1);
  ASSERT_TRUE(overlay.activeSelf());
  putPlayer(kAway);
  seconds(0.1);
  EXPECT_FALSE(overlay.activeSelf());
  EXPECT_EQ(bay.parkingarea->color, game::ParkingOverlay::kOutOfBay);
  EXPECT_EQ(upper.fillAmount, 0.0f);
  EXPECT_EQ(lower.fillAmount, 0.0f);
  putPlayer(kBay);
  // Times count from the first entry: the player leaves at 1 s and is back at 1.1 s, and this
  // check falls at 3.6 s. The first hide would have come at 3 s, the second is due at about 4.1 s,
  // so a visible overlay here proves that the first was cancelled.
  seconds(2.5);
  EXPECT_TRUE(overlay.activeSelf()) << "the first entry's timed hide was cancelled";
  // About 3.2 s after the second entry, so its own hide has run.
  seconds(0.7);
  EXPECT_FALSE(overlay.activeSelf());
}

// Plain pointers to objects that the scene holds; nothing here owns or frees them. A site stays
// usable as long as the scene does.
struct CrashSite {
  game::planedestruction* crash = nullptr;
  engine::SceneObject *smoke = nullptr, *medics = nullptr, *ambulance = nullptr, *wreck = nullptr, *intact = nullptr,
                      *blast = nullptr;
};

struct CrashSiteTest : SiteScriptsTest {
  // Builds the plane and the objects it switches. All start hidden except the intact plane, so
  // whatever is visible later was shown by the script.
  CrashSite site(bool withAmbulance) {
    CrashSite c;
    c.smoke = &marker("Smoke", false);
    c.medics = &marker("Medics", false);
    c.ambulance = &marker("Ambulance", false);
    c.wreck = &marker("Wreck", false);
    c.intact = &marker("Plane", true);
    c.blast = &marker("Blast", false);
    c.crash = &build([&](engine::Scene& s) -> game::planedestruction& {
      auto& plane = s.createObject("Aeroplane");
      plane.transform().setPosition({0, 40, -100});
      auto& body = plane.addComponent<engine::Rigidbody>();
      // The body starts kinematic, so finding it released after the first step shows that the
      // script did it.
      body.setKinematic(true);
      body.setMass(20000);
      plane.addComponent<engine::BoxCollider>().setSize({4, 4, 20});
      auto& p = plane.addComponent<game::planedestruction>();
      p.smoke_effects = *c.smoke;
      p.mediacalteam1 = *c.medics;
      // Without an ambulance the list stays empty, while the marker still exists and can be
      // checked to have stayed hidden.
      if (withAmbulance) p.ambulances = {*c.ambulance};
      p.Destroyedaeroplane = *c.wreck;
      p.newaeroplane = *c.intact;
      p.blast = *c.blast;
      return p;
    });
    return c;
  }
};

TEST_F(CrashSiteTest, WithoutACrashTheMedicsStillComeAtFifteenSecondsAndTheSmokeStopsAtThirtyFive) {
  // Each pass builds a complete new site, and the checks look at the objects of that pass through
  // c.
  for (bool withAmbulance : {true, false}) {
    const CrashSite c = site(withAmbulance);
    step();
    EXPECT_TRUE(c.smoke->activeSelf());
    EXPECT_FALSE(c.crash->rb->isKinematic()) << "the plane flies off on its own";
    // The waits bracket each event by 0.2 s: 14.8 and 15.2 s for the medics, 34.8 and 35.2 s for
    // the end of the smoke.
    seconds(14.8);
    EXPECT_FALSE(c.medics->activeSelf());
    seconds(0.4);
    EXPECT_TRUE(c.medics->activeSelf());
    EXPECT_EQ(c.ambulance->activeSelf(), withAmbulance) << "an empty ambulance list brings none";
    seconds(19.6);
    EXPECT_TRUE(c.smoke->activeSelf());
    seconds(0.4);
    EXPECT_FALSE(c.smoke->activeSelf());
    EXPECT_FALSE(c.blast->activeSelf()) << "no crash zone, no explosion";
  }
}

TEST_F(CrashSiteTest, MeetingTheCrashZoneBlowsThePlaneIntoItsWreckWithoutAFadeInStoryMode) {
  ground();
  build([](engine::Scene& s) -> engine::SceneObject& {
    auto& zone = s.createObject("CrashZone");
    zone.setTag("crashed");
    auto& box = zone.addComponent<engine::BoxCollider>();
    box.setSize({80, 6, 300});
    // Raising the centre by 3 makes the box span heights 0 to 6 above its object, and its length
    // of 300 reaches 150 either way. The plane starts at height 40 and z -100, so it is over the
    // zone but must come down to meet it.
    box.setCenter({0, 3, 0});
    box.setTrigger(true);
    return zone;
  });
  const CrashSite c = site(true);
  // Well before the fifteen seconds of the medics, so what is seen here belongs to the crash.
  seconds(6);
  EXPECT_TRUE(c.blast->activeSelf());
  EXPECT_TRUE(c.wreck->activeSelf());
  EXPECT_FALSE(c.intact->activeSelf());
  EXPECT_TRUE(c.crash->rb->isKinematic()) << "the wreck stops where it came down";
}

}  // namespace
