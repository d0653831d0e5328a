// The mix a player hears: a level start and a drive with the siren on stay below the limiter.
// Set PATROL_MIX_WAV_DIR to keep the renders as WAV files for listening and for sox.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>

#include "../audio/RecordingSink.h"
#include "../audio/WavFile.h"
#include "PlayFixture.h"
#include "content/city/DataFiles.h"
#include "content/town/DataDirectory.h"
#include "engine/input/Input.h"
#include "game/car/PoliceLights.h"
#include "game/shell/ModeId.h"
#include "game/shell/StoredKeys.h"

namespace {

struct Start {
  const char* name;
  const char* sceneName;  // a fixture scene, or empty for a scene of the build list
  int sceneIndex;
  double seconds;
  bool throttle;
  bool siren;  // switched on at the start (else as the scene starts it)
};
void PrintTo(const Start& s, std::ostream* os) { *os << s.name; }

struct SoundMix : PlayFixture, ::testing::WithParamInterface<Start> {
  std::filesystem::path dataDir = std::filesystem::temp_directory_path() /
                                  ("patrol-sound-mix-" + std::to_string(::getpid()));
  std::vector<float> samples;

  void SetUp() override {
    PlayFixture::SetUp();
    content::setDataDirectory(dataDir);
    content::registerScenes(engine);
    audio.setSink(std::make_unique<RecordingSink>(samples));
    // Full volumes, as the first start stores them.
    game::keys::MusicValue.set(engine.settings(), 1.0f);
    game::keys::SoundValue.set(engine.settings(), 1.0f);
  }
  void TearDown() override {
    audio.setSink(nullptr);
    content::setDataDirectory({});
    std::filesystem::remove_all(dataDir);
  }
  void keep(const char* name) {
    const char* dir = std::getenv("PATROL_MIX_WAV_DIR");
    if (!dir) return;
    writeWav(engine::AudioClip(name, 2, samples, audio.outputRate()), std::filesystem::path(dir) / (std::string(name) + ".wav"));
  }
};

TEST_P(SoundMix, PeaksStayBelowFullScale) {
  const Start s = GetParam();
  const int scene = *s.sceneName ? *engine.scenes().indexOf(s.sceneName) : s.sceneIndex;
  engine.scenes().loadScene(scene);
  step(3);  // the scene's manager puts its car on the road
  if (s.siren) {
    engine::SceneObject* car = engine.scenes().findWithTag("Player");
    ASSERT_NE(car, nullptr);
    car->getComponent<game::PoliceLights>()->activeLight = true;
  }
  input.setKey(engine::Key::Up, s.throttle);
  seconds(s.seconds);
  input.setKey(engine::Key::Up, false);
  keep(s.name);
  ASSERT_GT(samples.size(), std::size_t(2 * audio.outputRate() * (s.seconds - 0.5)));
  // Peaks of 10 ms windows: below full scale always, and with headroom most of the time (the
  // master limiter catches a moment now and then, it does not hold the mix down).
  const std::size_t window = 2 * std::size_t(audio.outputRate()) / 100;
  float peak = 0;
  int windows = 0, limited = 0;
  for (std::size_t from = 0; from + window <= samples.size(); from += window) {
    float p = 0;
    for (std::size_t i = from; i < from + window; ++i) p = std::max(p, std::abs(samples[i]));
    peak = std::max(peak, p);
    ++windows;
    limited += p > 0.85f;
  }
  EXPECT_LT(peak, 0.85f) << "the mix reaches the master limiter";
  EXPECT_LT(limited, windows / 20) << limited << " of " << windows << " windows at the limiter";
  EXPECT_GT(peak, 0.05f) << "the mix should not be silent";
}

INSTANTIATE_TEST_SUITE_P(Scenes, SoundMix,
                         ::testing::Values(Start{"OpenWorldStart", "", game::scenes::kOpenWorld, 4, false, false},
                                           Start{"SirenOnDriveInTown", "", game::scenes::kOpenWorld, 10, true, true},
                                           Start{"SirenOnDriveOnTheTrack", "track", 0, 10, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
