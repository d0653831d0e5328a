// The station's briefing at the start of a story level, played in the real story scene: the news
// room through the first part of the intro, the flyover over the level's props, then the drive;
// the skip and the speed-up as the player uses them.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "LevelSessionFixture.h"
#include "engine/ui/Text.h"
#include "game/level/NewsBroadcast.h"
#include "game/shell/StoredKeys.h"

using nlohmann::json;

namespace {

constexpr int kBriefingLevel = 0;  // the story's first level opens with the briefing
constexpr int kPlainLevel = 1;     // and the second does not
constexpr const char* kBriefingPanel = "wait 3\n";
constexpr const char* kStart = "tap LevelPanels/Briefing/Card/Start\n";

class StoryBriefingTest : public LevelSessionFixture {
 protected:
  void startLevel(int level) { startScene("4", level); }
  // Runs `script`; the last state it printed, if any.
  json run(const std::string& script) { return play(script); }

  bool shown(const char* path) {
    engine::SceneObject* o = session->engine().scenes().findByPath(path);
    EXPECT_NE(o, nullptr) << path;
    return o && o->activeInHierarchy();
  }
  bool newsRoomShown() {
    const bool tv = shown("BriefingRoom/NewsTV");
    EXPECT_EQ(shown("BriefingRoom/Policeman"), tv);
    EXPECT_EQ(shown("BriefingRoom/TvScreenCamera"), tv);
    return tv;
  }
};

double distance(const json& a, const json& b) {
  const json &p = a["car"]["position"], &q = b["car"]["position"];
  return std::hypot(p[0].get<double>() - q[0].get<double>(), p[2].get<double>() - q[2].get<double>());
}

TEST_F(StoryBriefingTest, TheNewsRoomOpensTheIntroThenTheFlyoverShowsTheLevelThenTheCarDrives) {
  startLevel(kBriefingLevel);
  run(kBriefingPanel);
  EXPECT_FALSE(newsRoomShown()) << "hidden until the intro begins";
  json state = run(std::string(kStart) + "wait 1\nstate\n");
  EXPECT_EQ(state["level"]["phase"], "intro");
  EXPECT_TRUE(newsRoomShown());
  EXPECT_FALSE(shown("Intro1/LevelStart")) << "the level's props wait for the news to end";
  EXPECT_EQ(state["car"]["drag"], 20) << "held at its spawn while the intro runs";
  const json atSpawn = state;

  state = run("wait 9\nstate\n");  // 10 s in
  EXPECT_EQ(state["level"]["phase"], "intro");
  EXPECT_TRUE(newsRoomShown());

  state = run("wait 9\nstate\n");  // 19 s in: the flyover
  EXPECT_EQ(state["level"]["phase"], "intro");
  EXPECT_FALSE(newsRoomShown());
  EXPECT_TRUE(shown("Intro1/LevelStart"));

  state = run("wait 10\nstate\n");  // 29 s in: the 28-second intro is over
  EXPECT_EQ(state["level"]["phase"], "driving");
  EXPECT_FALSE(newsRoomShown());
  EXPECT_LT(distance(state, atSpawn), 1.0) << "the car waited at its spawn through the intro";
  EXPECT_EQ(state["car"]["drag"], 0) << "free to drive";
  state = run("key down up\nwait 3\nkey up up\nstate\n");
  EXPECT_GT(state["car"]["speed"].get<double>(), 15);
}

// What the TV shows at a moment of the news: the anchor's pose, the ticker's letters on the
// band and the subtitle.
struct NewsFrame {
  engine::Vec3 head, leftArm, rightArm;
  std::vector<float> ticker;
  std::string subtitle;
};

TEST_F(StoryBriefingTest, TheNewsMovesAndItsWordsShowAsSubtitlesOverTheBriefing) {
  startLevel(kBriefingLevel);
  auto frame = [&] {
    NewsFrame f;
    f.head = session->engine().scenes().findByPath("BriefingRoom/NewsTV/Screen/AnchorHead")->transform().localEulerAngles();
    f.leftArm = session->engine().scenes().findByPath("BriefingRoom/NewsTV/Screen/LeftForearm")->transform().localEulerAngles();
    f.rightArm = session->engine().scenes().findByPath("BriefingRoom/NewsTV/Screen/RightForearm")->transform().localEulerAngles();
    for (engine::SceneObject* screen = session->engine().scenes().findByPath("BriefingRoom/NewsTV/Screen");
         engine::SceneObject* part : screen->transform().children())
      if (part->name() == "Ticker" && part->activeSelf())
        for (engine::SceneObject* letter : part->transform().children())
          if (letter->activeSelf()) f.ticker.push_back(letter->transform().localPosition().x);
    if (shown("NewsSubtitles/Subtitle"))
      f.subtitle = session->engine().scenes().findByPath("NewsSubtitles/Subtitle/Words")->getComponent<engine::Text>()->text;
    return f;
  };
  run(std::string(kBriefingPanel) + kStart + "wait 1\n");
  EXPECT_TRUE(frame().subtitle.empty()) << "the room settles before the anchor speaks";
  run("wait 3\n");
  const NewsFrame early = frame();
  run("wait 8\n");
  const NewsFrame late = frame();
  EXPECT_NE(early.head, late.head);
  EXPECT_TRUE(early.leftArm != late.leftArm || early.rightArm != late.rightArm) << "the anchor gestures";
  ASSERT_FALSE(early.ticker.empty());
  ASSERT_FALSE(late.ticker.empty());
  EXPECT_NE(early.ticker, late.ticker) << "the headline scrolls";
  EXPECT_EQ(early.subtitle, "Good evening. A biker has snatched a bag from a shopper at the market.");
  EXPECT_FALSE(late.subtitle.empty());
  EXPECT_NE(early.subtitle, late.subtitle) << "the next line is read";
  // A skip puts the news away with its subtitles.
  run("tap CutsceneFrame/IntroControls/SkipIntro\nwait 1\ncall AdsManager AdsManager Reward\nwait 1\n");
  EXPECT_FALSE(shown("NewsSubtitles/Subtitle"));
}

// The subtitles' timing and the ticker's wrap, by hand.
TEST(NewsBroadcast, EachLineHoldsItsShareOfTheNewsAndTheTickerComesRound) {
  const std::vector<std::string> lines{"one", "two words", "three more words"};  // 3 + 9 + 16 letters
  const struct {
    float seconds;
    int line;
  } times[] = {{0, -1}, {1.99f, -1}, {2, 0}, {2 + 2.9f, 0}, {2 + 3.1f, 1}, {2 + 12.1f, 2}, {2 + 27.9f, 2}, {30, -1}, {99, -1}};
  for (const auto& t : times) EXPECT_EQ(game::NewsBroadcast::lineAt(lines, t.seconds, 2, 28), t.line) << t.seconds;
  EXPECT_EQ(game::NewsBroadcast::lineAt({}, 5, 2, 28), -1);
  EXPECT_EQ(game::NewsBroadcast::lineAt(lines, 5, 2, 0), -1);
  const struct {
    float home, travel, x;
  } moves[] = {{0, 0.5f, 0.5f}, {0, 1.5f, -2.5f}, {-2, 1, -1}, {0, 4.5f, 0.5f}, {0, -0.5f, -0.5f}, {0, -1.5f, 2.5f}};
  // A band from -1 to 1 and a 2-metre headline: a letter leaving the band waits the headline's
  // length outside it, coming round every 4 metres.
  for (const auto& m : moves)
    EXPECT_NEAR(game::NewsBroadcast::tickerX(m.home, m.travel, 2, -1, 1), m.x, 1e-4f) << m.home << " " << m.travel;
}

TEST_F(StoryBriefingTest, SkippingInTheMiddleOfTheNewsLeavesTheTvHiddenAndTheCarDrivable) {
  startLevel(kBriefingLevel);
  json state = run(std::string(kBriefingPanel) + kStart +
                   "wait 8\ntap CutsceneFrame/IntroControls/SkipIntro\nwait 1\ncall AdsManager AdsManager Reward\n"
                   "wait 1\nstate\n");
  EXPECT_EQ(state["level"]["phase"], "driving");
  EXPECT_FALSE(newsRoomShown());
  EXPECT_TRUE(shown("MainCamera"));
  EXPECT_EQ(state["car"]["drag"], 0);
  // Past the briefing's own end: the stopped briefing does not come back.
  state = run("key down up\nwait 12\nkey up up\nstate\n");
  EXPECT_FALSE(newsRoomShown());
  EXPECT_EQ(state["level"]["phase"], "driving");
  EXPECT_GT(state["car"]["speed"].get<double>(), 15);
}

TEST_F(StoryBriefingTest, TheSpeedUpShortensTheBriefing) {
  const struct {
    const char* name;
    const char* before;
    bool newsOver;
  } cases[] = {{"normal speed", "", false}, {"sped up", "tap CutsceneFrame/IntroControls/SpeedUp\n", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    startLevel(kBriefingLevel);
    // 7 s of the player's time: three times as much of the briefing's when sped up.
    run(std::string(kBriefingPanel) + kStart + "wait 0.5\n" + c.before + "wait 6.5\n");
    EXPECT_EQ(newsRoomShown(), !c.newsOver);
    EXPECT_EQ(shown("Intro1/LevelStart"), c.newsOver);
    session.reset();
    std::filesystem::remove_all(dataDir);
  }
}

TEST_F(StoryBriefingTest, AStoryLevelWithoutTheBriefingFliesOverItsPropsAtOnce) {
  startLevel(kPlainLevel);
  run(std::string(kBriefingPanel) + kStart + "wait 1\n");
  EXPECT_FALSE(newsRoomShown());
  EXPECT_TRUE(shown("Intro2/LevelStart"));
}

}  // namespace
