// The mix as a player hears it, scene by scene and at each volume setting, rendered offline
// from real headless runs: the menu, the station's news briefing, an intro flyover, a story
// drive and the open world sit close together in loudness, none reaches the master limiter,
// and the volume sliders at zero (or the music at the mute mark) leave nothing to hear.
// Set PATROL_MIX_WAV_DIR to keep each render as a WAV file for listening and for sox.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <sstream>

#include "../audio/RecordingSink.h"
#include "../audio/WavFile.h"
#include "app/ScenarioRunner.h"
#include "app/Session.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Engine.h"
#include "game/shell/StoredKeys.h"

namespace {

// Every audible scene's RMS lies in this band, so any two are within 6 dB of each other.
constexpr double kLoudestRmsDb = -15.0;
constexpr double kQuietestRmsDb = -21.0;
// The master limiter's threshold sits at -1 dBFS; a mix that reaches it is being squashed.
constexpr float kBelowTheLimiter = 0.85f;

struct Scene {
  const char* name;
  const char* scene;  // as --scene takes it
  int level;          // the story's "Level"
  const char* lead;   // the script that brings the scene to the part measured
  double seconds;     // then measured for this long
};
void PrintTo(const Scene& s, std::ostream* os) { *os << s.name; }

const Scene kScenes[] = {
    {"Menu", "1", 0, "wait 2\n", 6},
    {"StationNews", "4", 0, "wait 2\ntap LevelPanels/Briefing/Card/Start\nwait 2\n", 6},
    {"IntroFlyover", "4", 1, "wait 2\ntap LevelPanels/Briefing/Card/Start\nwait 2\n", 6},
    {"StoryDrive", "4", 1,
     "wait 2\ntap LevelPanels/Briefing/Card/Start\nwait 1\ncall GameplaylevelManager GameplaylevelManager cutsceneoff\n"
     "wait 1\nautopilot on\nwait 3\n",
     6},
    {"OpenWorldDrive", "2", 0, "wait 1.5\n", 4},
};

struct Volume {
  const char* name;
  float value;  // both sliders
};
void PrintTo(const Volume& v, std::ostream* os) { *os << v.name; }

// (At the mute mark itself, 0.2, the play scenes' operations differ on purpose: some count it
// as muted and some do not.)
const Volume kVolumes[] = {{"Full", 1.0f}, {"Half", 0.5f}, {"AboveTheMuteMark", 0.25f}, {"BelowTheMuteMark", 0.15f}, {"Zero", 0.0f}};

double decibels(double level) { return 20.0 * std::log10(std::max(level, 1e-9)); }

class SceneMix : public ::testing::TestWithParam<std::tuple<Scene, Volume>> {
 protected:
  std::filesystem::path dataDir;
  std::unique_ptr<app::Session> session;
  std::vector<float> samples;

  void SetUp() override {
    dataDir = std::filesystem::temp_directory_path() /
              ("patrol-scene-mix-" + std::to_string(::getpid()) + "-" + std::get<0>(GetParam()).name);
    std::filesystem::remove_all(dataDir);
  }
  void TearDown() override {
    session.reset();
    std::filesystem::remove_all(dataDir);
  }

  // Plays the scene at the volume and returns what was heard while it was measured.
  std::vector<float> render(const Scene& s, float volume) {
    app::Options options;
    options.headless = true;
    options.offline = true;
    options.dataDir = dataDir;
    session = std::make_unique<app::Session>(options);
    engine::SettingsStore& store = session->engine().settings();
    game::keys::StatsSet.set(store, 1);  // past the first run, whose seeding sets full volumes
    game::keys::Level.set(store, s.level);
    game::keys::MusicValue.set(store, volume);
    game::keys::SoundValue.set(store, volume);
    session->engine().module<engine::AudioModule>()->setSink(std::make_unique<RecordingSink>(samples));
    EXPECT_FALSE(session->start(s.scene).has_value());
    run(s.lead);
    const std::size_t from = samples.size();
    run("wait " + std::to_string(s.seconds) + "\n");
    return {samples.begin() + std::ptrdiff_t(from), samples.end()};
  }

  void run(const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out, err;
    EXPECT_EQ(app::ScenarioRunner(*session, out, err).run(in), 0) << err.str();
  }

  void keep(const std::string& name, const std::vector<float>& heard) {
    if (const char* dir = std::getenv("PATROL_MIX_WAV_DIR"))
      writeWav(engine::AudioClip(name, 2, heard), std::filesystem::path(dir) / (name + ".wav"));
  }
};

double rms(const std::vector<float>& x) {
  double sum = 0;
  for (float s : x) sum += double(s) * s;
  return x.empty() ? 0.0 : std::sqrt(sum / double(x.size()));
}

float peak(const std::vector<float>& x) {
  float p = 0;
  for (float s : x) p = std::max(p, std::abs(s));
  return p;
}

TEST_P(SceneMix, SitsWithTheOtherScenesBelowTheLimiterAndMutesWhenTurnedDown) {
  const auto& [scene, volume] = GetParam();
  const std::vector<float> heard = render(scene, volume.value);
  keep(std::string(scene.name) + "-" + volume.name, heard);
  ASSERT_GT(heard.size(), std::size_t(2 * 48000 * (scene.seconds - 0.1)));
  const double level = decibels(rms(heard));
  const float loudest = peak(heard);
  std::cout << scene.name << " at " << volume.value << ": RMS " << level << " dB, peak " << decibels(loudest)
            << " dB\n";

  EXPECT_LT(loudest, kBelowTheLimiter) << "the mix reaches the master limiter";
  const bool playScene = std::string(scene.scene) != "1";
  if (volume.value == 0.0f || (playScene && volume.value < 0.2f)) {
    EXPECT_EQ(loudest, 0.0f) << "turned down to nothing, yet heard";
  } else if (volume.value == 1.0f) {
    EXPECT_GE(level, kQuietestRmsDb);
    EXPECT_LE(level, kLoudestRmsDb);
  } else {
    EXPECT_GT(loudest, 0.0f) << "turned down, not off";
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, SceneMix, ::testing::Combine(::testing::ValuesIn(kScenes), ::testing::ValuesIn(kVolumes)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
                         });

}  // namespace
