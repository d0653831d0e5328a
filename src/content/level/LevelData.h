#pragma once
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/city/RoadGraph.h"
#include "content/city/TimeOfDay.h"
#include "game/level/StarTimes.h"

namespace content {

// A point of the town given by a named place and an offset from it in metres (east, up,
// north), so levels keep their meaning when the town's layout changes.
struct LevelPoint {
  std::string place;
  engine::Vec3 offset{0.0f};
  engine::Vec3 position{0.0f};  // resolved on the town
  float yaw = 0;                 // the place's heading, degrees
};

struct CameraKey {
  float time = 0;
  LevelPoint eye;
  LevelPoint look;
};

// Props of a level: "cones", "barrier", "patrolcar" stand in its intro cutscene; "roadblock"
// (police cars and barriers across the road), "parkedcars" (the lot round the level's bay
// full, the bay itself free) and "baycones" (cones at the bay's mouth) stand all level long.
struct LevelActor {
  std::string kind;
  LevelPoint at;
};

// A mission vehicle: "robberscar", "bike", "robbersvan", "terroristvan", "policecar" (to
// arrest) or "mayorscar" (to escort), where it stands and how fast it drives (speed units).
struct LevelVehicle {
  std::string kind;
  LevelPoint start;
  float speed = 40;
};

// The mission kinds.
inline constexpr const char* kCheckpointRun = "checkpoints";  // through the chain in order
inline constexpr const char* kChase = "chase";                // arrest one fleeing vehicle
inline constexpr const char* kTwoVehicleChase = "twochase";   // arrest two, one after the other (story, open world)
inline constexpr const char* kEscort = "escort";              // keep close to a car to its destination
inline constexpr const char* kParking = "parking";            // drive into a marked bay
inline constexpr const char* kCrashSite = "crash";            // reach the aeroplane crash site

struct LevelDefinition {
  std::string title;
  std::string kind;  // one of the mission kinds above
  std::string task;
  std::string instruction;
  LevelPoint spawn;
  // A start that says which way the car faces ("heading", degrees, 0 facing +Z) stands on the
  // nearest lane running that way; without one the car takes the nearest lane whichever way.
  struct LanePose {
    engine::Vec3 position{0.0f};
    engine::Vec3 heading{0.0f, 0.0f, 1.0f};
  };
  std::optional<LanePose> spawnOnLane;
  std::vector<LevelPoint> checkpoints;  // checkpoint runs and the way to a crash site
  bool hasFinish = false;  // the completion volume (story), or the station's bay after a story chase
  LevelPoint finish;
  std::vector<LevelVehicle> suspects;  // chases: one, or two for a two-vehicle chase
  float healthSpeed = 0.25f;           // busted meter drained per second of contact
  bool hasEscort = false;
  LevelVehicle escorted;               // escorts: the car, its way and its destination (the last point)
  std::vector<LevelPoint> route;
  bool hasBay = false;  // parking: the bay to drive into
  LevelPoint bay;
  // A volume on the way that starts the mission's action with a 9-second scene (the
  // vehicles appear there); the car is put back where it entered.
  bool hasStartTrigger = false;
  LevelPoint startTrigger;
  // A volume on the way whose scanning scene sweeps over the checkpoints that follow.
  bool hasScan = false;
  LevelPoint scan;
  // Story levels that open with the briefing at the station: the news room fills the first
  // part of the intro, the flyover the rest.
  bool briefing = false;
  // What the briefing TV's news anchor says, line by line (its subtitles); without it the news
  // reads the level's task and instruction.
  std::vector<std::string> news;
  // When it is played ("timeOfDay": "day", "dusk" or "night"; by day when the file says nothing, or
  // names a time the game does not know, with a warning).
  TimeOfDay time = TimeOfDay::Day;
  float introSeconds = 10;
  std::vector<CameraKey> introKeys;
  std::vector<LevelActor> actors;
  std::string endRig = "orbit";  // "orbit", "crane" or "sweep"
  game::StarTimes stars;         // within the countdown, three under two
};

struct LevelBook {
  std::vector<LevelDefinition> story;      // 20
  std::vector<LevelDefinition> arcade;     // 10
  std::vector<LevelDefinition> openWorld;  // the open world's chain of tasks
};

// A level entry the game cannot play; the message names the entry and the fault.
class LevelDataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr float kMinIntroSeconds = 8.0f;
inline constexpr float kMaxIntroSeconds = 30.0f;
// A briefing's intro keeps at least this much of its length for the flyover.
inline constexpr float kMinFlyoverSeconds = 8.0f;

// Reads and checks the level file against the town: the counts of the three modes, known mission
// kinds and end rigs, what each kind needs (story levels end in a completion volume or a bay),
// known places, intro lengths and keys, and that every goal can be driven to from the spawn. A
// file that cannot be read or played falls back to the shipped one, with a warning naming the
// file, the entry and the fault; nullopt when neither can be played.
std::optional<LevelBook> loadLevels(const std::filesystem::path& file, const RoadGraph& town);

}  // namespace content
