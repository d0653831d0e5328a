// The rank badge by the coin balance, and the music threshold that switches the main camera's
// listener, on the real story scene.
#include <gtest/gtest.h>
#include <unistd.h>

#include "../car/CarFixture.h"
#include "app/Session.h"
#include "engine/audio/AudioListener.h"
#include "game/level/GameplaylevelManager.h"
#include "game/missions/checkforranks.h"
#include "game/shell/StoredKeys.h"

namespace {

using RankTest = CarFixture;

// One component lives through the ascending balances, so each call has to hide the badge of the
// band before as well as show its own.
TEST_F(RankTest, BadgeBandsByTheBalance) {
  game::checkforranks* ranks = nullptr;
  // Index i names the same badge here and in `badges`. The order is the order of the bands, with
  // Platinum below Gold.
  const char* names[] = {"Bronze", "Silver", "Platinum", "Gold", "Diamond"};
  engine::SceneObject* badges[5] = {};
  build([&](engine::Scene& s) {
    auto& holder = s.createObject("Rank");
    ranks = &holder.addComponent<game::checkforranks>();
    for (int i = 0; i < 5; ++i) badges[i] = &holder.createChild(names[i]);
    ranks->bronze = *badges[0];
    ranks->silver = *badges[1];
    ranks->platinum = *badges[2];
    ranks->gold = *badges[3];
    ranks->diamond = *badges[4];
    return 0;
  });
  // Both sides of each edge are tried: 2000 is still Bronze and 2001 is Silver. The last band has
  // no upper end, so the largest 32-bit int is still Diamond.
  const struct {
    int coins;
    const char* badge;  // nullptr: none shown
  } cases[] = {{0, nullptr},        {1, "Bronze"},   {2000, "Bronze"}, {2001, "Silver"},   {4000, "Silver"},
               {4001, "Platinum"},  {6000, "Platinum"}, {6001, "Gold"}, {8000, "Gold"},      {8001, "Diamond"},
               {2147483647, "Diamond"}};
  for (const auto& c : cases) {
    game::keys::Coins.set(engine.settings(), c.coins);
    ranks->checkedforranks();
    // All five are checked, so a second badge left on fails too. The null test comes first because
    // a std::string must not be built from nullptr.
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(badges[i]->activeSelf(), c.badge && std::string(c.badge) == names[i]) << c.coins << " " << names[i];
  }
}

class MusicThresholdTest : public ::testing::Test {
 protected:
  std::filesystem::path dataDir = std::filesystem::temp_directory_path() /
                                  ("patrol-threshold-" + std::to_string(::getpid()));
  // The session is a local of the test body, so it is gone before its directory is removed.
  void TearDown() override { std::filesystem::remove_all(dataDir); }

  // The story scene started with the stored music value, run until its manager has started.
  std::unique_ptr<app::Session> story(float music) {
    app::Options o;
    o.headless = true;
    o.offline = true;
    o.dataDir = dataDir;
    auto session = std::make_unique<app::Session>(o);
    // Stored before the start, so the scene comes up with these values. The sound stays at full,
    // leaving the music value as the only one that varies between tests.
    game::keys::MusicValue.set(session->engine().settings(), music);
    game::keys::SoundValue.set(session->engine().settings(), 1.0f);
    EXPECT_FALSE(session->start(std::string("4")));
    for (int i = 0; i < 30; ++i) session->step(1.0 / 60);
    return session;
  }
  // False also when the manager, its camera or the listener is missing, so only a true result
  // shows that the listener exists.
  static bool mainListener() {
    game::GameplaylevelManager* m = game::GameplaylevelManager::instance.get();
    auto* listener = m && m->MainCamera ? m->MainCamera->getComponentInChildren<engine::AudioListener>(true) : nullptr;
    return listener && listener->enabled();
  }
};

// At exactly 0.2 the sound slider tests "below", the music slider and the restore "at or below".
TEST_F(MusicThresholdTest, ExactlyPointTwoIsOffExceptForTheSoundSlider) {
  auto session = story(0.2f);
  game::GameplaylevelManager& m = *game::GameplaylevelManager::instance;
  m.sliderforsoundvalue();
  EXPECT_TRUE(mainListener()) << "sound slider";
  m.sliderforMusicvalue();
  EXPECT_FALSE(mainListener()) << "music slider";
  // Switches the listener on again; otherwise the restore's check would pass on what the music
  // slider left behind.
  m.sliderforsoundvalue();
  m.AudioListenerValue();
  EXPECT_FALSE(mainListener()) << "restore";
}

TEST_F(MusicThresholdTest, JustAbovePointTwoIsOn) {
  auto session = story(0.21f);
  game::GameplaylevelManager& m = *game::GameplaylevelManager::instance;
  m.AudioListenerValue();
  EXPECT_TRUE(mainListener());
  m.sliderforMusicvalue();
  EXPECT_TRUE(mainListener());
}

}  // namespace
