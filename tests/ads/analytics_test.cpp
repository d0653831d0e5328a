/*
 * Checks which analytics events go out and which are lost, as the network, the dependency check
 * and scene panels change. Events enter through the ads manager; its `loggedEvents` shows what the
 * panels asked for, and the service's `sent` list shows what went out. Since the dependency check
 * takes simulated time, the tests run frames between asking and expecting.
 */
#include "AdsFixture.h"

#include "game/analytics/LogEvent.h"

namespace {

using Analytics = AdsFixture;

TEST_F(Analytics, EventsBeforeTheServiceIsReadyAreLostAndTheFirstOnlineOneStartsIt) {
  boot(false);
  run(4);
  ads().LogEvent("offline_event");  // offline: lost, no check
  EXPECT_EQ(svc->analytics().checksRequested(), 0);
  engine.device().setOnline(true);
  // With the 4 s before, this reaches 21 s, past the first connectivity poll at 20.2 s.
  run(17);  // the poll sees the network; the SDK itself waits for a show attempt
  ASSERT_TRUE(ads().iConnected);
  ads().LogEvent("first_online");
  ads().LogEvent("second_online");  // while the check runs: lost, no second check
  EXPECT_EQ(svc->analytics().checksRequested(), 1);
  // The check takes 0.5 s by default, so it has finished by the end of this second.
  run(1);
  EXPECT_TRUE(ads().AnalyticsInitialized);
  ads().LogEvent("after_ready");
  std::vector<std::string> names;
  for (auto& e : svc->analytics().sent()) names.push_back(e.name);
  EXPECT_EQ(names, std::vector<std::string>{"after_ready"});
}

TEST_F(Analytics, UnavailableDependenciesLeaveEventsLostAndTheNextEventChecksAgain) {
  config.analytics.available = false;
  bootReady();
  EXPECT_FALSE(ads().AnalyticsInitialized);
  // Start-up may already have asked for checks, so the later counts are relative to this one.
  const int checks = svc->analytics().checksRequested();
  ads().LogEvent("a");
  ads().LogEvent("b");  // one check at a time
  EXPECT_EQ(svc->analytics().checksRequested(), checks + 1);
  // Lets the failed check finish, so that "c" can start a new one.
  run(1);
  ads().LogEvent("c");
  EXPECT_EQ(svc->analytics().checksRequested(), checks + 2);
  EXPECT_TRUE(svc->analytics().sent().empty());
}

TEST_F(Analytics, ReadyAnalyticsSubscribesMessagingAndHandsTheTokenToAttribution) {
  bootReady();
  ASSERT_TRUE(ads().AnalyticsInitialized);
  // The token takes 1 s by default, well within the 21 s that `bootReady` runs.
  EXPECT_EQ(svc->attribution().uninstallToken(), config.messaging.token);
}

struct PanelEvents : AdsFixture {
  engine::Ref<engine::SceneObject> panel;
  void enterRoom(const std::function<void(engine::SceneObject&)>& build) {
    // The builder runs when the scene loads, so it keeps its own copy of `build`, and `panel` is
    // usable only after that. `boot` registers an empty room 1, so call this after it.
    engine.scenes().registerScene(1, "room", [this, build](engine::Scene& s) {
      auto& p = s.createObject("Panel");
      // Hidden before `build` adds components, so the test's first setActive(true) is a real
      // change.
      p.setActive(false);
      build(p);
      panel = &p;
    });
    engine.scenes().loadScene(1);
    frames(1);
  }
  std::vector<std::string> logged() { return ads().loggedEvents(); }
};

TEST_F(PanelEvents, AppearAndDisappearWithThePanelAndItsScene) {
  bootReady();
  enterRoom([](engine::SceneObject& p) { p.addComponent<game::LogEvent>().EventName = "Garage"; });
  panel->setActive(true);
  panel->setActive(false);
  panel->setActive(true);
  engine.scenes().loadScene(2);  // unloading with the panel up
  frames(1);
  const auto events = logged();
  const std::vector<std::string> expected{"Appear_Garage", "Disappear_Garage", "Appear_Garage", "Disappear_Garage"};
  ASSERT_GE(events.size(), expected.size());
  // Only the last four are compared, as start-up may have logged events before them.
  EXPECT_EQ(std::vector<std::string>(events.end() - 4, events.end()), expected);
  EXPECT_EQ(sent("Appear_Garage"), 2u);
}

TEST_F(PanelEvents, AnEmptyOffEventSendsOnlyTheOnEvent) {
  bootReady();
  enterRoom([](engine::SceneObject& p) { p.addComponent<game::PanelOnOffEvents>().panelOnEvent = "Shop_Open"; });
  // The panel is shown and hidden once each, so a rise of one proves that hiding logged nothing.
  const std::size_t before = logged().size();
  panel->setActive(true);
  panel->setActive(false);
  EXPECT_EQ(logged().size(), before + 1);
  EXPECT_EQ(logged().back(), "Shop_Open");
}

}  // namespace
