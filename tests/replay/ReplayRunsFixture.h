#pragma once
// Runs recorded in the real game (headless, from a scenario) and played again with `patrol
// --replay`, for the replay tests.
#include <filesystem>
#include <sstream>

#include "../app/ScenarioFixture.h"
#include "app/ReplayPlayer.h"
#include "app/StateReport.h"
#include "game/replay/ReplayShelf.h"
#include "game/shell/StoredKeys.h"

using json = nlohmann::json;

struct Recorded {
  json state;  // as the outcome's frame ended
  std::filesystem::path file;
};

struct Replayed {
  int code = 0;
  json state;
  std::string errors;
};

class ReplayRuns : public ScenarioFixture {
 protected:
  app::Options options() const {
    app::Options o;
    o.headless = true;
    o.offline = true;
    o.dataDir = dataDir;
    return o;
  }

  // Plays `script` from the start of `scene` at `level`, then runs frame by frame until the
  // run's outcome has been kept; then `then`, in the same session (on the result panel).
  Recorded record(int scene, int level, const std::string& script, game::KeptRun which = game::KeptRun::Last,
                  bool online = false, const std::string& then = {}) {
    app::Options o = options();
    o.offline = !online;
    app::Session session(o);
    auto& store = session.engine().settings();
    (scene == game::scenes::kOpenWorld ? game::keys::LevelOpenWorld : game::keys::Level).set(store, level);
    EXPECT_FALSE(session.start(std::to_string(scene)).has_value());
    std::istringstream in(script);
    std::ostringstream out, err;
    EXPECT_EQ(app::ScenarioRunner(session, out, err).run(in), 0) << err.str();
    const game::ModeId mode = scene == game::scenes::kStory ? game::ModeId::StoryMode
                              : scene == game::scenes::kArcade ? game::ModeId::ArcadeMode : game::ModeId::OpenWorld;
    Recorded r;
    r.file = dataDir / "replays" / game::keptRunName(mode, level, which);
    std::filesystem::remove(r.file);
    constexpr int kFramesAtMost = 320 * 60;
    for (int i = 0; i < kFramesAtMost && !std::filesystem::exists(r.file); ++i) session.step(app::Session::kHeadlessFrame);
    EXPECT_TRUE(std::filesystem::exists(r.file)) << "the run came to no outcome";
    r.state = json::parse(app::stateReport(session.engine()));
    if (!then.empty()) {
      std::istringstream more(then);
      EXPECT_EQ(app::ScenarioRunner(session, out, err).run(more), 0) << err.str();
    }
    return r;
  }

  Replayed replay(const std::filesystem::path& file) {
    app::Options o = options();
    o.offline = false;  // a replay goes offline by itself
    o.replay = file;
    std::ostringstream out, err;
    Replayed r;
    r.code = app::playReplay(o, out, err);
    r.errors = err.str();
    if (!out.str().empty()) r.state = json::parse(out.str());
    return r;
  }
};
