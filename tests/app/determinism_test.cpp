// The same scenario played twice from a fresh save gives byte-identical state reports, in the
// story, in the arcade and in the open world with its traffic.
#include "ScenarioFixture.h"

namespace {

struct Run {
  const char* name;
  const char* scene;
  const char* script;
};

class Determinism : public ScenarioFixture, public ::testing::WithParamInterface<Run> {
 protected:
  std::vector<std::string> play() {
    std::filesystem::remove_all(dataDir);
    app::Options o;
    o.offline = true;
    o.scene = GetParam().scene;
    ScenarioResult r = run(GetParam().script, o);
    EXPECT_EQ(r.code, 0) << r.errors;
    std::vector<std::string> reports;
    for (const auto& state : r.states) reports.push_back(state.dump());
    return reports;
  }
};

TEST_P(Determinism, TwoRunsReportTheSameStates) {
  const std::vector<std::string> first = play();
  const std::vector<std::string> second = play();
  ASSERT_FALSE(first.empty());
  EXPECT_NE(first.front(), first.back());  // the game moved on between the reports
  ASSERT_EQ(first.size(), second.size());
  for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], second[i]) << "report " << i;
}

// Drives by hand, then lets the autopilot drive: inputs, physics, the mission's scripts, the
// traffic and the ads all take part.
constexpr const char* kDrive =
    "wait 2\nstate\nkey down up\nkey down right\nwait 2\nkey up right\nstate\nkey up up\n"
    "autopilot on\nwait 12\nstate\n";

INSTANTIATE_TEST_SUITE_P(Modes, Determinism,
                         ::testing::Values(Run{"Story", "4", kDrive}, Run{"Arcade", "3", kDrive},
                                           Run{"OpenWorld", "2", kDrive}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
