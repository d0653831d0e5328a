#pragma once
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/city/RoadGraph.h"

namespace content {

// A point of the town given by a named place and an offset from it in metres (east, up,
// north), so levels keep their meaning when the town's layout changes.
struct LevelPoint {
  std::string place;
  engine::Vec3 offset{0.0f};
  engine::Vec3 position{0.0f};  // resolved on the town
};

struct CameraKey {
  float time = 0;
  LevelPoint eye;
  LevelPoint look;
};

// Props that stand in an intro cutscene: "cones", "barrier", "patrolcar".
struct LevelActor {
  std::string kind;
  LevelPoint at;
};

struct LevelSpec {
  std::string title;
  std::string kind;  // the mission: "checkpoints"
  std::string task;
  std::string instruction;
  LevelPoint spawn;
  std::vector<LevelPoint> checkpoints;
  bool hasFinish = false;  // story levels end in a completion volume
  LevelPoint finish;
  float introSeconds = 10;
  std::vector<CameraKey> introKeys;
  std::vector<LevelActor> actors;
  std::string endRig = "orbit";  // "orbit", "crane" or "sweep"
};

struct LevelBook {
  std::vector<LevelSpec> story;   // 20
  std::vector<LevelSpec> arcade;  // 10
};

// A level entry the game cannot play; the message names the entry and the fault.
class LevelDataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr float kMinIntroSeconds = 8.0f;
inline constexpr float kMaxIntroSeconds = 30.0f;

// Reads and checks the level file against the town: the counts of both modes, known mission
// kinds and end rigs, known places, intro lengths and keys, and that every checkpoint and
// finish can be driven to from the level's spawn. A file that cannot be read or played falls
// back to the shipped one, with a warning naming the file, the entry and the fault; nullopt
// when neither can be played.
std::optional<LevelBook> loadLevels(const std::filesystem::path& file, const RoadGraph& town);

}  // namespace content
