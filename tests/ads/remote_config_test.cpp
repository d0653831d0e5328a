/*
 * Follows remote settings from the server to the code that uses them. The key ad_time of service A
 * goes into allConfigData, and a play scene copies it into its timer's maxTime when it starts;
 * Speed of service B goes into carPower. Server values are set before boot because the fetch
 * belongs to the start-up.
 */
#include "AdsFixture.h"

#include "game/ads/GamePlayAdManager.h"
#include "game/analytics/ApplyRemoteConfigSettings.h"
#include "game/analytics/RemoteConfigScript.h"

namespace {

struct RemoteConfig : AdsFixture {
  game::GamePlayAdManager* timer = nullptr;
  void enterPlay(int index) {
    engine.scenes().registerScene(index, "play", [this](engine::Scene& s) {
      timer = &s.createObject("GamePlayAdManager").addComponent<game::GamePlayAdManager>();
    });
    engine.scenes().loadScene(index);
    // The scene's builder fills in timer, so it may be read only after these frames, and it then
    // points into the newest play scene.
    frames(2);
  }
  int adTime() { return ads().remoteConfigScript->allConfigData.ad_time; }
};

TEST_F(RemoteConfig, TheServersIntervalReachesThePlaySceneStartedAfterTheFetch) {
  config.remoteA.values = {{"ad_time", 60}};
  boot(true);
  enterPlay(3);  // before analytics is up: the scene value
  EXPECT_FLOAT_EQ(timer->maxTime, 45);
  run(21);
  EXPECT_EQ(adTime(), 60);
  EXPECT_FLOAT_EQ(timer->maxTime, 45);  // a running scene keeps what it read
  enterPlay(4);
  EXPECT_FLOAT_EQ(timer->maxTime, 60);
}

TEST_F(RemoteConfig, AServerWithoutTheKeyGivesTheRegisteredDefault) {
  // The fetch succeeds here but brings no ad_time, unlike the failed fetch in the next case.
  config.remoteA.values = nlohmann::json::object();
  bootReady();
  EXPECT_EQ(adTime(), 45);
}

TEST_F(RemoteConfig, AFailedFetchKeepsTheSceneValue) {
  config.remoteA.values = {{"ad_time", 60}};
  config.remoteA.fetchSucceeds = false;
  bootReady();
  EXPECT_EQ(adTime(), 45);
}

TEST_F(RemoteConfig, APushedUpdateChangesNothingUntilTheNextStart) {
  bootReady();
  // The push comes after the start-up values were applied, so ad_time stays 45 and not 90.
  svc->remoteConfig().pushServerValue("ad_time", 90);
  run(2);
  EXPECT_EQ(adTime(), 45);
}

TEST(RemoteIntervals, UnusableServerValuesReadAsTheDefault) {
  // The 5 shows that a positive interval can be refused too, not just zero and negatives.
  for (const auto& value : {nlohmann::json(0), nlohmann::json(-3), nlohmann::json(5)}) {
    AdsWorld f;
    f.config.remoteA.values = {{"ad_time", value}};
    f.bootReady();
    EXPECT_EQ(f.ads().remoteConfigScript->allConfigData.ad_time, 45) << value;
  }
}

TEST_F(RemoteConfig, ServiceBGivesSpeedAndASecondClientStepsAside) {
  config.remoteB.values = {{"Speed", 120.5}};
  bootReady();
  auto* first = game::ApplyRemoteConfigSettings::Instance.get();
  ASSERT_NE(first, nullptr);
  EXPECT_FLOAT_EQ(first->carPower, 120.5f);
  engine::Ref<engine::SceneObject> second;
  engine.scenes().registerScene(2, "later", [&second](engine::Scene& s) {
    auto& o = s.createObject("RemoteSettings");
    o.addComponent<game::ApplyRemoteConfigSettings>();
    second = &o;
  });
  engine.scenes().loadScene(2);
  frames(2);
  // The Ref turns false once its object is destroyed: the later client goes, and Instance stays
  // with the first.
  EXPECT_FALSE(second);
  EXPECT_EQ(game::ApplyRemoteConfigSettings::Instance.get(), first);
}

}  // namespace
