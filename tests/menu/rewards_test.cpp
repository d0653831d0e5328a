#include "MenuFixture.h"
#include "engine/audio/AudioSource.h"
#include "game/shell/StoredKeys.h"
#include "services/Services.h"

namespace keys = game::keys;

namespace {

const std::string kGift = "MenuCanvas/RewardsPanel/GiftCard/";

struct GiftBox : MenuFixture {
  void SetUp() override {
    MenuFixture::SetUp();
    keys::PrivacyPolicy.set(store(), 1);
    startMenu();
  }
  int coins() { return keys::Coins.get(store()); }
  // The notice at `path` is up now and goes 0.7 seconds later.
  void expectShownForAMoment(const std::string& path) {
    // The looks at 0.6 and 0.75 seconds fall on either side of the end, so this must be called
    // just as the notice appears.
    EXPECT_TRUE(shown(path));
    seconds(0.6);
    EXPECT_TRUE(shown(path));
    seconds(0.15);
    EXPECT_FALSE(shown(path));
  }
};

TEST_F(GiftBox, OpensOncePerVisit) {
  tap(kGift + "GiftBox");
  EXPECT_EQ(coins(), 2000);
  EXPECT_EQ(game::MainManager::remainingGifts, 0);
  EXPECT_EQ(label(kGift + "GiftsLeft/Count"), "0");
  EXPECT_TRUE(shown(kGift + "OpenBox"));
  EXPECT_FALSE(shown(kGift + "GiftBox"));
  EXPECT_FALSE(shown(kGift + "HintGift"));
  EXPECT_TRUE(shown(kGift + "HintMoreGifts"));
  EXPECT_TRUE(at("MenuSounds/GiftOpen").getComponent<engine::AudioSource>()->isPlaying());
  EXPECT_TRUE(at("MenuSounds/Applause").getComponent<engine::AudioSource>()->isPlaying());

  // Stops just past the five-second close. The notice then ends near 5.7, between the helper's
  // looks at about 5.65 and 5.8.
  seconds(5.05);  // the box closes and the coins notice shows
  EXPECT_FALSE(shown(kGift + "OpenBox"));
  EXPECT_TRUE(shown(kGift + "GiftBox"));
  expectShownForAMoment(kGift + "CoinsAdded");

  tap(kGift + "GiftBox");
  EXPECT_EQ(coins(), 2000);
  expectShownForAMoment(kGift + "NotReady");
}

TEST_F(GiftBox, AWatchedMoreGiftsVideoReadiesOneMore) {
  tap(kGift + "GiftBox");
  tap(kGift + "MoreGifts");
  EXPECT_EQ(ads().Option, 3);
  EXPECT_EQ(adCalls("ShowRewardedVideoAd"), 1u);
  EXPECT_TRUE(logged("Ad_On_MoreGiftBtn"));
  EXPECT_EQ(game::MainManager::remainingGifts, 0);  // nothing until the video has paid

  manager().MoreGiftsval();
  EXPECT_TRUE(logged("User_clicked_RewardBtn_On_GiftPanel"));
  EXPECT_EQ(label(kGift + "GiftsLeft/Count"), "1");
  EXPECT_TRUE(shown(kGift + "HintGift"));
  EXPECT_FALSE(shown(kGift + "HintMoreGifts"));
  // Online, the request waits behind the loading overlay until the video has loaded and
  // plays it; closed before its end, it pays nothing more.
  frames(25 * 60);  // the overlay holds the game's clock: counted in frames
  EXPECT_EQ(adCalls("ShowRewardedVideoAd"), 1u);
  auto& network = services::Services::of(engine).ads();
  if (network.presentation()) network.close();
  frames(2);
  tap(kGift + "GiftBox");
  EXPECT_EQ(coins(), 3000);
}

TEST_F(GiftBox, TwoOpeningsWithinFiveSecondsCloseTwice) {
  tap(kGift + "GiftBox");
  manager().MoreGiftsval();
  manager().GetDailyReward();  // the box is down, but a paid gift opens at once
  EXPECT_EQ(coins(), 3000);
  seconds(5.05);
  expectShownForAMoment(kGift + "CoinsAdded");
}

TEST_F(GiftBox, TheCountStartsAgainAtTheNextVisit) {
  tap(kGift + "GiftBox");
  // With no gift waiting, this call must leave the count at 0 and not take it below.
  manager().GetDailyReward();
  ASSERT_EQ(game::MainManager::remainingGifts, 0);
  keys::BackToMain.set(store(), 1);  // as a level's home button leaves it
  startMenu();
  EXPECT_EQ(game::MainManager::remainingGifts, 1);
  EXPECT_EQ(label(kGift + "GiftsLeft/Count"), "1");
}

TEST_F(GiftBox, LeavingTheMenuDropsPendingCallsAndLaterRewardsFindNoManager) {
  tap(kGift + "GiftBox");
  // This reference doesn't keep the manager alive: it tests false once the scene change has
  // destroyed it.
  engine::Ref<game::MainManager> visit = game::MainManager::instance;
  engine.scenes().loadScene(game::scenes::kStory);
  frames(2);
  EXPECT_FALSE(visit);
  EXPECT_FALSE(game::MainManager::instance);
  seconds(6);  // the old HeadClose never runs
}

}  // namespace
