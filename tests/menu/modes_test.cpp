/*
 * Drives the main menu by tapping buttons by path, then checks which panel shows, which events and
 * ad calls were recorded, what was stored and which scene loads. Modes stores two keys and starts
 * the menu in its SetUp(), while Volumes leaves the start to each test, because stored volumes
 * must be in place before startMenu(). MainManager::ModeSelected is static and is shared by the
 * tests, so a test that needs a certain mode sets it or taps its way to it. Scene changes and
 * delayed events need frames() or seconds() before they can be checked.
 */
#include "MenuFixture.h"
#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Animation.h"
#include "game/shell/StoredKeys.h"

namespace keys = game::keys;
using game::MainManager;
using game::ModeId;

namespace {

// The base SetUp() runs first, then the keys are written, and the menu starts last so that it
// finds them.
struct Modes : MenuFixture {
  void SetUp() override {
    MenuFixture::SetUp();
    keys::PrivacyPolicy.set(store(), 1);
    keys::BackToMain.set(store(), 1);
    startMenu();
  }
};

// One row of the table: the number handed to eventformodesselection(), the mode that must be
// selected afterwards, and the event it must log.
struct ModeCase {
  int argument;
  ModeId mode;
  const char* event;  // null: none
};

TEST_F(Modes, ModeButtonsMapTheirNumberToAMode) {
  // For 3 and -1 the expected mode is the one the loop sets before each call, and no event may be
  // logged.
  const ModeCase cases[] = {
      {0, ModeId::ArcadeMode, "arcade_mode_clk"},
      {1, ModeId::OpenWorld, "openworld_mode_clk"},
      {2, ModeId::StoryMode, "story_mode_clk"},
      {3, ModeId::StoryMode, nullptr},
      {-1, ModeId::StoryMode, nullptr},
  };
  for (const ModeCase& c : cases) {
    // Put back before each row so that no row inherits the last result. Without it the row for 2
    // would start from OpenWorld.
    MainManager::ModeSelected = ModeId::StoryMode;
    // The log keeps growing through the loop, so each row compares its size with the size just
    // before the call.
    const std::size_t before = ads().loggedEvents().size();
    manager().eventformodesselection(c.argument);
    EXPECT_EQ(MainManager::ModeSelected, c.mode) << c.argument;
    if (c.event) {
      // This has to stop the test, since otherwise back() could read an event from an earlier row.
      ASSERT_EQ(ads().loggedEvents().size(), before + 1) << c.argument;
      EXPECT_EQ(ads().loggedEvents().back(), c.event);
    } else {
      EXPECT_EQ(ads().loggedEvents().size(), before) << c.argument;
    }
  }
}

TEST_F(Modes, GaragePlayLeadsToTheModesAndAnnouncesThemLater) {
  tap("MenuCanvas/MainPanel/Buttons/Play");
  tap("MenuCanvas/GaragePanel/Play");
  EXPECT_TRUE(shown("MenuCanvas/ModePanel"));
  EXPECT_TRUE(logged("police_car_selected"));
  EXPECT_EQ(adCalls("ShowInterstitialAd"), 1u);
  // The event is absent after 1.4 seconds and present after 1.6, which puts its delay between the
  // two.
  seconds(1.4);
  EXPECT_FALSE(logged("mode_selection_screen_appear"));
  seconds(0.2);
  EXPECT_TRUE(logged("mode_selection_screen_appear"));
  tap("MenuCanvas/ModePanel/Back");
  EXPECT_TRUE(logged("mode_selection_back_clk"));
  EXPECT_TRUE(shown("MenuCanvas/GaragePanel"));
}

TEST_F(Modes, ArcadeCardOpensTheArcadeLevels) {
  // Opening the panel directly skips the walk through the garage, along with its ad call and
  // events.
  at("MenuCanvas/ModePanel").setActive(true);
  tap("MenuCanvas/ModePanel/Arcade");
  EXPECT_EQ(MainManager::ModeSelected, ModeId::ArcadeMode);
  EXPECT_TRUE(shown("MenuCanvas/ArcadeLevels"));
  EXPECT_FALSE(shown("MenuCanvas/ModePanel"));
}

TEST_F(Modes, StoryLevelButtonWritesTheLevelAndLoadsTheStoryScene) {
  // SetUp() has already started the menu without this key, so the menu is started again after the
  // write.
  keys::StoryModeLevels.set(store(), 6);
  startMenu();
  at("MenuCanvas/ModePanel").setActive(true);
  tap("MenuCanvas/ModePanel/Story");
  tap("MenuCanvas/StoryLevels/Grid/Level5");  // zero-based 4
  EXPECT_EQ(keys::Level.get(store()), 4);
  EXPECT_TRUE(logged("Story_mode_strt_lvl_4"));
  // Story and arcade events end in the same level index, so the prefix alone tells them apart.
  EXPECT_FALSE(logged("arcade_mode_strt_lvl_4"));
  EXPECT_TRUE(shown("MenuCanvas/LoadingScreen"));
  EXPECT_TRUE(at("MenuCanvas/LoadingScreen/Spinner").getComponent<engine::Animation>()->isPlaying("chase"));
  EXPECT_EQ(adCalls("ShowInterstitialAd"), 1u);
  EXPECT_EQ(adCalls("ShowRectBannerAd"), 1u);
  // The loading screen and its spinner are checked before these frames, because the menu gives way
  // to the story scene during them.
  frames(10);
  EXPECT_EQ(activeScene(), game::scenes::kStory);
}

TEST_F(Modes, ArcadeLoadLevelSendsBothArcadeEventsWithTheZeroBasedIndex) {
  MainManager::ModeSelected = ModeId::ArcadeMode;
  manager().LoadLevel(0);
  const auto& events = ads().loggedEvents();
  // Guards the size() - 2 below: the size is unsigned, so with a single event it would wrap round
  // to a huge index.
  ASSERT_GE(events.size(), 2u);
  EXPECT_EQ(events[events.size() - 2], "arcade_mode_clk");
  EXPECT_EQ(events.back(), "arcade_mode_strt_lvl_0");
  // The fallback of -1 tells a stored level 0 from a key that was never written.
  EXPECT_EQ(keys::Level.get(store(), -1), 0);
  frames(10);
  EXPECT_EQ(activeScene(), game::scenes::kArcade);
}

TEST_F(Modes, OpenWorldCardLoadsTheOpenWorldWithoutALevel) {
  at("MenuCanvas/ModePanel").setActive(true);
  tap("MenuCanvas/ModePanel/OpenWorld");
  EXPECT_EQ(MainManager::ModeSelected, ModeId::OpenWorld);
  EXPECT_TRUE(logged("openworld_mode_clk"));
  EXPECT_FALSE(keys::Level.has(store()));
  // Zero holds because the panel was opened directly. Coming through the garage's Play button
  // would already have counted one.
  EXPECT_EQ(adCalls("ShowInterstitialAd"), 0u);
  EXPECT_TRUE(shown("MenuCanvas/LoadingScreen"));
  frames(10);
  EXPECT_EQ(activeScene(), game::scenes::kOpenWorld);
}

TEST_F(Modes, LinksOpenTheirAddressesAndSettingsAndExitAskForAds) {
  tap("MenuCanvas/MainPanel/Buttons/RateUs");
  tap("MenuCanvas/MainPanel/Buttons/MoreGames");
  tap("MenuCanvas/MainPanel/Buttons/PrivacyPolicy");
  // The whole list is compared, so the three taps must open exactly these addresses in this order.
  EXPECT_EQ(engine.device().openedUrls(),
            (std::vector<std::string>{"https://store.test/game", "https://store.test/maker", "https://patrol.test/privacy"}));
  EXPECT_TRUE(logged("home_rate_us_clk"));
  EXPECT_TRUE(logged("home_more_clk"));

  tap("MenuCanvas/MainPanel/Buttons/Settings");
  EXPECT_TRUE(shown("MenuCanvas/SettingsPanel"));
  EXPECT_TRUE(logged("home_setting_clk"));
  EXPECT_EQ(adCalls("ShowRectBannerAd"), 1u);
  tap("MenuCanvas/SettingsPanel/Card/Done");
  EXPECT_FALSE(shown("MenuCanvas/SettingsPanel"));
  EXPECT_EQ(adCalls("HideRectBannerAd"), 1u);

  tap("MenuCanvas/MainPanel/Exit");
  EXPECT_TRUE(shown("MenuCanvas/ExitPanel"));
  // The count runs from the start of the test, so 2 covers the earlier taps as well as this one.
  EXPECT_EQ(adCalls("ShowInterstitialAd"), 2u);
  tap("MenuCanvas/ExitPanel/Card/No");
  EXPECT_FALSE(shown("MenuCanvas/ExitPanel"));
  EXPECT_FALSE(engine.device().quitRequested());
  // No has closed the panel, so it is opened again before Yes can be tapped.
  tap("MenuCanvas/MainPanel/Exit");
  tap("MenuCanvas/ExitPanel/Card/Yes");
  EXPECT_TRUE(engine.device().quitRequested());
}

TEST_F(Modes, EveryButtonClicks) {
  auto* click = at("MenuSounds/Click").getComponent<engine::AudioSource>();
  // Silenced first, so that a playing click afterwards must come from the tap.
  click->stop();
  tap("MenuCanvas/MainPanel/Buttons/RateUs");
  EXPECT_TRUE(click->isPlaying());
}

// --- the volume sliders ---

struct Volumes : MenuFixture {
  engine::Slider& slider(const char* name) {
    return *at(std::string("MenuCanvas/SettingsPanel/Card/") + name).getComponent<engine::Slider>();
  }
  float mixer(const char* parameter) {
    // 999 is far from any level expected here, so a parameter that can't be read won't pass for a
    // real one.
    float db = 999;
    EXPECT_TRUE(audio.mixer().getFloat(parameter, db));
    return db;
  }
};

TEST_F(Volumes, WithNothingStoredBothAreFull) {
  startMenu();
  EXPECT_EQ(slider("MusicSlider").value(), 1.0f);
  EXPECT_EQ(slider("EffectsSlider").value(), 1.0f);
  EXPECT_EQ(mixer("MusicVolume"), 0.0f);
  EXPECT_EQ(mixer("VfxVolume"), 0.0f);
  EXPECT_EQ(audio.listenerVolume(), 1.0f);
}

TEST_F(Volumes, StoredMusicSetsTheMixerAndTheListener) {
  keys::StatsSet.set(store(), 1);
  keys::MusicValue.set(store(), 0.5f);
  keys::SoundValue.set(store(), 0.1f);
  startMenu();
  // The mixer takes decibels, log10(value) * 20: 0.5 gives about -6.02 and 0.1 gives -20. The
  // listener takes the plain 0.5.
  EXPECT_FLOAT_EQ(mixer("MusicVolume"), std::log10(0.5f) * 20);
  EXPECT_FLOAT_EQ(mixer("VfxVolume"), -20);
  EXPECT_FLOAT_EQ(audio.listenerVolume(), 0.5f);
}

TEST_F(Volumes, MovesAreStoredWhenTheMenuIsLeft) {
  startMenu();
  slider("EffectsSlider").setValue(0.25f);
  slider("MusicSlider").setValue(0.0001f);
  EXPECT_FLOAT_EQ(mixer("VfxVolume"), std::log10(0.25f) * 20);
  EXPECT_FLOAT_EQ(mixer("MusicVolume"), -80);
  EXPECT_FLOAT_EQ(audio.listenerVolume(), 1.0f);  // follows the music slider only at start
  // Moving a slider changes the mixer at once, but the stored value stays as it was until the menu
  // scene is left.
  EXPECT_EQ(keys::SoundValue.get(store()), 1.0f);
  engine.scenes().loadScene(game::scenes::kStory);
  frames(2);
  EXPECT_FLOAT_EQ(keys::SoundValue.get(store()), 0.25f);
  EXPECT_FLOAT_EQ(keys::MusicValue.get(store()), 0.0001f);
}

TEST_F(Volumes, SlidersStopShortOfZero) {
  startMenu();
  // log10(0) has no finite value, so the slider must keep a small minimum. The -80 dB matches
  // 0.0001, as log10(0.0001) is -4.
  slider("MusicSlider").setValue(0);
  EXPECT_GT(slider("MusicSlider").value(), 0.0f);
  EXPECT_FLOAT_EQ(mixer("MusicVolume"), -80);
}

}  // namespace
