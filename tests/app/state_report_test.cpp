// What the state report tells of a play scene: the car driven, the mission's meters and
// actors, the cameras and the audio listeners.
#include "ScenarioFixture.h"

#include <algorithm>
#include <cmath>

namespace {

using nlohmann::json;

struct StateReportTest : ScenarioFixture {
  // Runs scene 4 offline for two seconds and returns its last state. The checks here are EXPECT
  // because ASSERT cannot be used in a function that returns a value; a run without states yields
  // a null json instead of reading past an empty list.
  json firstStoryLevel() {
    app::Options o;
    o.offline = true;
    o.scene = "4";
    ScenarioResult r = run("wait 2\nstate\n", o);
    EXPECT_EQ(r.code, 0) << r.errors;
    return r.states.empty() ? json() : r.states.back();
  }
};

TEST_F(StateReportTest, TheCarDrivenIsNamedWithItsGarageIndexAndRotation) {
  const json car = firstStoryLevel()["car"];
  EXPECT_EQ(car["index"], 0);
  EXPECT_EQ(car["name"], "Patrol Sedan");
  ASSERT_EQ(car["rotation"].size(), 3u);
  // Parked at the level's spawn: upright, heading where the spawn points.
  auto tilt = [](double degrees) { return std::min(std::fmod(degrees + 360.0, 360.0), 360.0 - std::fmod(degrees + 360.0, 360.0)); };
  // An angle just below a full turn counts as a small tilt: 359.8 gives min(359.8, 0.2) = 0.2, and
  // -0.3 gives min(359.7, 0.3) = 0.3. A plain comparison would fail the first of these on a car
  // standing upright.
  EXPECT_LT(tilt(car["rotation"][0].get<double>()), 0.5);
  EXPECT_LT(tilt(car["rotation"][2].get<double>()), 0.5);
  // The heading is reported within one turn, 0 included and 360 not.
  EXPECT_GE(car["rotation"][1].get<double>(), 0.0);
  EXPECT_LT(car["rotation"][1].get<double>(), 360.0);
}

TEST_F(StateReportTest, TheFirstChaseShowsItsFullGreenBustedMeterAndItsSuspect) {
  const json state = firstStoryLevel();
  const json meters = state["level"]["meters"];
  ASSERT_EQ(meters.size(), 1u);
  EXPECT_EQ(meters[0]["kind"], "busted");
  EXPECT_EQ(meters[0]["owner"], "Motorbike");
  EXPECT_EQ(meters[0]["fill"], 1.0);
  // Red, green, blue and alpha from 0 to 1, so this is opaque green.
  EXPECT_EQ(meters[0]["colour"], json::array({0.0, 1.0, 0.0, 1.0}));
  const json& actors = state["actors"];
  // The suspect is found by its role, since its place in the list is not part of what is promised.
  const auto suspect = std::find_if(actors.begin(), actors.end(), [](const json& a) { return a["role"] == "vehicle"; });
  ASSERT_NE(suspect, actors.end());
  EXPECT_EQ((*suspect)["name"], "Motorbike");
  EXPECT_EQ((*suspect)["active"], true);
  EXPECT_EQ((*suspect)["position"].size(), 3u);
  // The other levels' missions stand hidden in the scene and are not reported.
  for (const json& a : actors) EXPECT_NE(a["name"], "Aeroplane");
  EXPECT_TRUE(std::any_of(actors.begin(), actors.end(), [](const json& a) { return a["role"] == "pooled"; }));
}

TEST_F(StateReportTest, TheCamerasReportTheirFarClipAndTheListenersOnAreListed) {
  const json state = firstStoryLevel();
  const json& cameras = state["cameras"];
  EXPECT_EQ(cameras["main"]["active"], true);
  EXPECT_GT(cameras["main"]["far"].get<double>(), 0.0);
  // The cutscene camera is switched off yet still reported with its far clip, so being listed does
  // not mean being active.
  EXPECT_EQ(cameras["cutscene"]["active"], false);
  EXPECT_GT(cameras["cutscene"]["far"].get<double>(), 0.0);
  EXPECT_TRUE(state["listeners"].is_array());
}

TEST_F(StateReportTest, OutsideAPlaySceneTheMissionPartsAreEmpty) {
  app::Options o;
  o.offline = true;
  ScenarioResult r = run("wait 1\nstate\n", o);
  ASSERT_EQ(r.code, 0) << r.errors;
  const json& state = r.states.back();
  // The absent parts differ in form: cameras and level are null, while actors is an empty array
  // that can still be looped over.
  EXPECT_EQ(state["cameras"], nullptr);
  EXPECT_EQ(state["actors"], json::array());
  EXPECT_EQ(state["level"], nullptr);
}

}  // namespace
