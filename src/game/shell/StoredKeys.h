#pragma once
// Everything the game remembers between launches, in one place: each key's name and type.
// Reading a key through the wrong type is not expressible.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Settings.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Key.h"
#include "game/shell/ModeId.h"

namespace game {

// An int key reads within its range: a stored value outside it (an older build, another tool,
// a damaged file) reads as the nearest end and is left on disk as it is.
struct IntKey {
  std::string_view name;
  std::int32_t lo = std::numeric_limits<std::int32_t>::min();
  std::int32_t hi = std::numeric_limits<std::int32_t>::max();
  std::int32_t get(const engine::SettingsStore& s, std::int32_t fallback = 0) const {
    return std::clamp(s.getInt(name, fallback), lo, hi);
  }
  void set(engine::SettingsStore& s, std::int32_t v) const { s.setInt(name, v); }
  bool has(const engine::SettingsStore& s) const { return s.hasKey(name); }
};

struct FloatKey {
  std::string_view name;
  float get(const engine::SettingsStore& s, float fallback = 0.0f) const { return s.getFloat(name, fallback); }
  void set(engine::SettingsStore& s, float v) const { s.setFloat(name, v); }
  bool has(const engine::SettingsStore& s) const { return s.hasKey(name); }
};

struct StringKey {
  std::string_view name;
  std::string get(const engine::SettingsStore& s) const { return s.getString(name); }
  void set(engine::SettingsStore& s, std::string v) const { s.setString(name, std::move(v)); }
  bool has(const engine::SettingsStore& s) const { return s.hasKey(name); }
};

// Level counts of the two numbered modes.
inline constexpr int kArcadeLevelCount = 10;
inline constexpr int kStoryLevelCount = 20;
inline constexpr int kOpenWorldTaskCount = 9;  // task 0 once, then 1..8 in a cycle
// The countdown every level and open-world task runs against.
inline constexpr float kCountdownSeconds = 300.0f;

// A level's (or open-world task's) result worth keeping: the seconds from the countdown's start
// to the goal and the stars that earned (1 to kMostStars).
struct LevelRecord {
  float seconds = 0;
  int stars = 0;
  bool operator==(const LevelRecord&) const = default;
};
inline constexpr int kMostStars = 3;

// A player option with a range: a stored value outside it reads as the nearest end, and a
// missing or unreadable (not a number) one as `fallback`; writes are held to the range too.
struct BoundedFloatKey {
  std::string_view name;
  float lo, hi, fallback;
  float held(float v) const { return v != v ? fallback : std::clamp(v, lo, hi); }
  float get(const engine::SettingsStore& s) const { return held(s.getFloat(name, fallback)); }
  void set(engine::SettingsStore& s, float v) const { s.setFloat(name, held(v)); }
};

// One of `count` choices numbered from 0. Anything else stored (out of range, not a whole
// number) reads as `fallback`, and so does a missing key; writes outside the choices store it.
struct ChoiceKey {
  std::string_view name;
  std::int32_t count, fallback;
  std::int32_t held(std::int32_t v) const { return v >= 0 && v < count ? v : fallback; }
  std::int32_t get(const engine::SettingsStore& s) const { return held(s.getInt(name, fallback)); }
  void set(engine::SettingsStore& s, std::int32_t v) const { s.setInt(name, held(v)); }
};

inline constexpr int kWindowSizeCount = 3;    // 1280 x 720, 1600 x 900, 1920 x 1080
inline constexpr int kQualityLevelCount = 3;  // low, medium, high

// What one action is bound to: two keys and one gamepad input, any of them possibly none.
struct ControlBinding {
  std::optional<engine::Key> key, altKey;
  std::optional<engine::PadInput> pad;
  bool operator==(const ControlBinding&) const = default;
};

// A binding, stored as three words: the key names and the pad input's name ("up w
// right_trigger"), "-" for none. A missing key reads as `fallback`, and so does each word that is
// missing or names nothing known.
struct BindingKey {
  std::string_view name;
  ControlBinding get(const engine::SettingsStore& s, const ControlBinding& fallback) const;
  void set(engine::SettingsStore& s, const ControlBinding& binding) const;
};

namespace keys {
inline constexpr IntKey StatsSet{"StatsSet"};            // presence: first-run values written
inline constexpr IntKey Coins{"Coins", 0};               // the coin balance, never below 0
inline constexpr FloatKey SoundValue{"SoundValue"};      // effects volume slider, 1 = full
inline constexpr FloatKey MusicValue{"MusicValue"};      // music volume slider; <= 0.2 is off
inline constexpr IntKey SelectedCar{"SelectedCar"};      // car last shown in the garage
inline constexpr IntKey ArcadeModeLevels{"ArcadeModeLevels", 0, kArcadeLevelCount};  // highest unlocked arcade level
inline constexpr IntKey StoryModeLevels{"StoryModeLevels", 0, kStoryLevelCount};     // highest unlocked story level
inline constexpr IntKey Level{"Level"};                  // level the next story/arcade scene plays
inline constexpr IntKey LevelOpenWorld{"LevelOpenWorld", 0, kOpenWorldTaskCount - 1};  // next open-world task
inline constexpr IntKey Firsttime{"Firsttime"};          // 1: open-world training pop-up shown
inline constexpr StringKey inlevel{"inlevel"};           // "True" while an open-world task runs
inline constexpr IntKey ControlSide{"ControlSide"};      // 0 left-hand controls, else right-hand
inline constexpr IntKey PrivacyPolicy{"PrivacyPolicy"};  // presence: privacy notice shown once
inline constexpr IntKey BackToMain{"BackToMain"};        // 1: menu opens on its main panel
inline constexpr IntKey BackToGarage{"BackToGarage"};    // 1: a reward car has been claimed
inline constexpr IntKey objectiveAD{"objectiveAD"};      // 1: mission loads show an interstitial
inline constexpr BoundedFloatKey CameraDistance{"CameraDistance", 3.5f, 9.0f, 5.0f};  // chase view, metres behind
inline constexpr BoundedFloatKey CameraFieldOfView{"CameraFieldOfView", 50.0f, 80.0f, 60.0f};  // chase view, degrees at rest
// Display
inline constexpr ChoiceKey Fullscreen{"Fullscreen", 2, 0};                     // 1: the game fills the screen
inline constexpr ChoiceKey WindowSize{"WindowSize", kWindowSizeCount, 0};      // the window's size, when not full screen
inline constexpr ChoiceKey VSync{"VSync", 2, 1};                               // 1: frames wait for the screen's refresh
inline constexpr ChoiceKey GraphicsQuality{"GraphicsQuality", kQualityLevelCount, 2};  // 0 low, 1 medium, 2 high
// Play
inline constexpr ChoiceKey Ghost{"Ghost", 2, 1};  // 1: the best run's ghost drives beside the car
// Controls
inline constexpr BindingKey BindAccelerate{"BindAccelerate"};
inline constexpr BindingKey BindBrake{"BindBrake"};
inline constexpr BindingKey BindSteerLeft{"BindSteerLeft"};
inline constexpr BindingKey BindSteerRight{"BindSteerRight"};
inline constexpr BindingKey BindHandBrake{"BindHandBrake"};
inline constexpr BindingKey BindBoost{"BindBoost"};
inline constexpr BindingKey BindShiftUp{"BindShiftUp"};
inline constexpr BindingKey BindShiftDown{"BindShiftDown"};
inline constexpr BindingKey BindSiren{"BindSiren"};
inline constexpr BindingKey BindCamera{"BindCamera"};
inline constexpr BindingKey BindResetCar{"BindResetCar"};
inline constexpr BindingKey BindPause{"BindPause"};

// "VehicleStatus" + car index: 1 means owned.
inline constexpr std::string_view kVehicleStatusPrefix = "VehicleStatus";
std::string vehicleStatusName(int carIndex);
struct VehicleStatus {
  static bool owned(const engine::SettingsStore& s, int carIndex);
  static void setOwned(engine::SettingsStore& s, int carIndex);
};

// "BestTime" and "Stars", each followed by the mode ("Story", "Arcade", "OpenWorld") and the
// zero-based level (task) index: the fastest completion in seconds (float) and the most stars
// earned (int).
inline constexpr std::string_view kBestTimePrefix = "BestTime";
inline constexpr std::string_view kStarsPrefix = "Stars";
std::string bestTimeName(ModeId mode, int index);
std::string starsName(ModeId mode, int index);
struct LevelRecords {
  // The kept record; none while either half is missing or is nothing a run can give (a time
  // that is not a number, not above 0 or longer than the countdown; stars outside 1..3), so a
  // damaged pair is replaced whole by the next completion.
  static std::optional<LevelRecord> best(const engine::SettingsStore& s, ModeId mode, int index);
  // Keeps the faster time and the more stars of the kept record and `run`, as one write.
  // True when `run` is a new best time (the first completion is one).
  static bool keep(engine::SettingsStore& s, ModeId mode, int index, LevelRecord run);
};
}  // namespace keys

// Read-add-write of the balance, held between 0 and the largest int.
void addCoins(engine::SettingsStore& s, std::int32_t delta);

// A level of a numbered mode was completed or skipped: "Level" moves on and progress only rises.
void recordLevelPassed(engine::SettingsStore& s, const IntKey& progressKey, int levelCount, int levelIndex);

// The task that follows task `task` in the open world's cycle.
int nextOpenWorldTask(int task);

// Only the exact text "True" means an open-world task is under way.
bool openWorldTaskUnderWay(const engine::SettingsStore& s);

}  // namespace game
