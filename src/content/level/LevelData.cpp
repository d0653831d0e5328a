/*
 * Turns the level file's JSON into a LevelBook, refusing it at the first entry that breaks a rule.
 * loadLevels hands a check to the JSON loader; the check runs Reader over the three modes, and
 * Reader works downwards from mode to level to mission, vehicle and point. Places are resolved to
 * town positions on the way, and goals are tested for a route from the level's spawn. Faults
 * travel as LevelDataError up to the check, which turns them into the message it returns. Within a
 * level, the kind and the spawn have to be read before the mission, which relies on both.
 */
#include "content/level/LevelData.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include <nlohmann/json.hpp>

#include "content/city/JsonRead.h"
#include "content/city/Polyline.h"

#include "game/level/storymodelevels.h"
#include "game/shell/StoredKeys.h"

namespace content {

namespace {

using Json = nlohmann::json;

// A checkpoint must lie on the road; a finish may be a little off it (a yard, a lot).
constexpr float kCheckpointOffRoad = 12.0f;
constexpr float kFinishOffRoad = 30.0f;
constexpr const char* kCrashPlace = "crash_field";
// A start facing a given way takes the nearest lane within this angle of it, this near.
constexpr float kHeadingSlackDegrees = 45.0f;
constexpr float kHeadedStartReach = 15.0f;

// Picks the nearest lane among those that run roughly the wanted way; the angle only filters and
// does not rank. A lane 10 m away and 40 degrees off therefore beats one 12 m away that runs
// exactly right. Yaw 0 points along +Z and 90 along +X. The result is empty when no lane passes.
std::optional<LevelDefinition::LanePose> laneRunning(const RoadGraph& town, engine::Vec3 near, float yawDegrees) {
  const engine::Vec3 wanted{std::sin(glm::radians(yawDegrees)), 0.0f, std::cos(glm::radians(yawDegrees))};
  std::optional<LevelDefinition::LanePose> best;
  // Starting at the reach lets one comparison serve both as the distance limit and as the search
  // for the nearest.
  float bestDistance = kHeadedStartReach;
  for (const Lane& lane : town.lanes()) {
    const polyline::Projection p = polyline::project(lane.points, near);
    const engine::Vec3 heading = polyline::directionAt(lane.points, p.along);
    // The dot product of two unit directions is the cosine of the angle between them: 30 degrees
    // off gives 0.87 and passes the limit of about 0.71, 60 degrees off gives 0.5 and is skipped.
    if (p.distance > bestDistance || glm::dot(heading, wanted) < std::cos(glm::radians(kHeadingSlackDegrees))) continue;
    bestDistance = p.distance;
    best = LevelDefinition::LanePose{p.point, heading};
  }
  return best;
}

// Reads and validates in one pass. The `where` string grows with the depth, as in
// "story[3].intro.keys[1].eye", so a message points at the exact entry. It holds only a reference
// to the town, which must outlive it.
class Reader {
 public:
  explicit Reader(const RoadGraph& town) : town_(town) {}

  // Since this never returns, callers go straight on after a failed test: they dereference a
  // looked-up place or index an array without an else branch.
  [[noreturn]] void fail(const std::string& where, const std::string& why) const {
    throw LevelDataError(where + ": " + why);
  }

  // The reference points into `j`, so it is good only as long as that JSON value lives.
  const Json& need(const Json& j, const char* key, const std::string& where) const {
    if (!j.is_object() || !j.contains(key)) fail(where, std::string("missing \"") + key + "\"");
    return j.at(key);
  }

  std::string text(const Json& j, const char* key, const std::string& where) const {
    const Json& v = need(j, key, where);
    if (!v.is_string()) fail(where + "." + key, "not a text");
    return v.get<std::string>();
  }

  float number(const Json& j, const char* key, const std::string& where) const {
    const Json& v = need(j, key, where);
    if (!v.is_number()) fail(where + "." + key, "not a number");
    const double d = v.get<double>();
    // Tested as a double, before narrowing to float, and phrased as "not inside" so that a NaN is
    // refused too.
    if (!(d > -1e5 && d < 1e5)) fail(where + "." + key, "out of range");
    return static_cast<float>(d);
  }

  // Resolves a named place plus an optional offset. Reading "place" first also proves that `j` is
  // an object.
  LevelPoint point(const Json& j, const std::string& where) const {
    LevelPoint p;
    p.place = text(j, "place", where);
    const Place* place = town_.place(p.place);
    if (!place) fail(where, "unknown place \"" + p.place + "\"");
    if (j.contains("offset")) {
      const Json& o = j.at("offset");
      // The size is tested before the elements are indexed, since reading past the end of a const
      // JSON array is undefined.
      if (!o.is_array() || o.size() != 3 || !o[0].is_number() || !o[1].is_number() || !o[2].is_number())
        fail(where + ".offset", "not three numbers");
      for (int k = 0; k < 3; ++k) {
        const double d = o[k].get<double>();
        if (!(d > -500 && d < 500)) fail(where + ".offset", "more than 500 m from its place");
        p.offset[k] = static_cast<float>(d);
      }
    }
    // The offset is added along the world's axes; the place's yaw does not turn it.
    p.position = place->position + p.offset;
    p.yaw = place->yaw;
    return p;
  }

  // A time of day the game does not know is no reason to refuse the level: it is played by day.
  static TimeOfDay timeOfDay(const Json& j, const std::string& where) {
    if (!j.contains("timeOfDay")) return TimeOfDay::Day;
    const Json& v = j.at("timeOfDay");
    // The type is tested first because get<std::string>() on another type throws a JSON exception,
    // not the LevelDataError that loadLevels catches. A number thus ends in the warning below,
    // like an unknown word.
    if (const auto named = v.is_string() ? timeOfDayNamed(v.get<std::string>()) : std::nullopt) return *named;
    json::dataWarning("levels.json: " + where + ".timeOfDay: " + v.dump() + " is not day, dusk or night; played by day");
    return TimeOfDay::Day;
  }

  // Two separate tests: the goal must be near enough to some lane, and the road graph must have a
  // route to it. A goal beside a road can still fail the second.
  void reachable(const LevelPoint& from, const LevelPoint& to, float offRoad, const std::string& where) const {
    const auto lane = town_.nearestLane(to.position);
    if (!lane || lane->distance > offRoad) fail(where, "\"" + to.place + "\" is too far from any road");
    if (town_.route(from.position, to.position).empty()) fail(where, "cannot be reached from the spawn");
  }

  // A missing key gives an empty list, not a fault; mission() decides which kinds may go without.
  // Each point is tested from `from`, the spawn, and not from the point before it.
  std::vector<LevelPoint> points(const Json& j, const char* key, const std::string& where, const LevelPoint& from,
                                 float offRoad) const {
    std::vector<LevelPoint> out;
    if (!j.contains(key)) return out;
    const Json& list = j.at(key);
    if (!list.is_array()) fail(where + "." + key, "not a list");
    for (std::size_t i = 0; i < list.size(); ++i) {
      const std::string at = where + "." + key + "[" + std::to_string(i) + "]";
      out.push_back(point(list[i], at));
      reachable(from, out.back(), offRoad, at);
    }
    return out;
  }

  // `escort` chooses which kinds are allowed: "bike" passes as a suspect but fails as the escorted
  // car, and "mayorscar" the other way round.
  LevelVehicle vehicle(const Json& j, const std::string& where, const LevelPoint& spawn, bool escort) const {
    LevelVehicle v;
    v.kind = text(j, "vehicle", where);
    const bool suspect = v.kind == "robberscar" || v.kind == "bike" || v.kind == "robbersvan" ||
                         v.kind == "terroristvan" || v.kind == "policecar";
    if (escort ? v.kind != "mayorscar" : !suspect) fail(where + ".vehicle", "unknown vehicle \"" + v.kind + "\"");
    v.start = point(need(j, "start", where), where + ".start");
    reachable(spawn, v.start, kCheckpointOffRoad, where + ".start");
    v.speed = number(j, "speed", where);
    if (v.speed < 10 || v.speed > 90) fail(where + ".speed", "a vehicle drives at 10 to 90");
    return v;
  }

  // An optional single point of the level.
  bool optionalPoint(const Json& j, const char* key, const std::string& where, const LevelPoint& spawn,
                     float offRoad, LevelPoint& out) const {
    // Without the key, `out` keeps its default and the caller's has-flag becomes false.
    if (!j.contains(key)) return false;
    out = point(j.at(key), where + "." + key);
    reachable(spawn, out, offRoad, where + "." + key);
    return true;
  }

  // Reads what the level's kind calls for and refuses what does not belong to it. `l.kind` and
  // `l.spawn` must be set already: the first chooses the branches, the second is where every route
  // test starts.
  void mission(const Json& j, const std::string& where, bool story, LevelDefinition& l) const {
    const std::string& k = l.kind;
    l.checkpoints = points(j, "checkpoints", where, l.spawn, kCheckpointOffRoad);
    l.hasFinish = optionalPoint(j, "finish", where, l.spawn, kFinishOffRoad, l.finish);
    l.hasStartTrigger = optionalPoint(j, "startTrigger", where, l.spawn, kCheckpointOffRoad, l.startTrigger);
    l.hasScan = optionalPoint(j, "scan", where, l.spawn, kCheckpointOffRoad, l.scan);
    const bool run = k == kCheckpointRun || k == kCrashSite;
    if (k == kCrashSite) {
      // The site lies out in the field, off the roads: the way ends there in the level's last
      // checkpoint (arcade) or its completion volume (story).
      LevelPoint site = point(Json{{"place", kCrashPlace}}, where + ".site");
      // The site is added before the checks below, so it counts in them: a crash level outside the
      // story may list no checkpoints of its own, and a story one has the finish it needs. It
      // skips reachable(), which would hold it to a distance from the road.
      if (story) {
        if (l.hasFinish) fail(where + ".finish", "a crash site level ends at the site");
        l.hasFinish = true;
        l.finish = site;
      } else {
        l.checkpoints.push_back(site);
      }
    }
    // A story run may have no checkpoints, because it ends at its finish, which is demanded
    // further down.
    if (run && !story && l.checkpoints.empty()) fail(where + ".checkpoints", "needs at least one checkpoint: the last one ends the run");
    if (!run && !l.checkpoints.empty()) fail(where + ".checkpoints", "only checkpoint runs and crash sites have checkpoints");
    if (l.hasScan && !run) fail(where + ".scan", "a scan sweeps over checkpoints");

    if (k == kChase || k == kTwoVehicleChase) {
      const Json& list = need(j, "suspects", where);
      // The count is exact, so code that handles a chase after this can rely on its first suspect
      // being there.
      const std::size_t wanted = k == kChase ? 1 : 2;
      if (!list.is_array() || list.size() != wanted)
        fail(where + ".suspects", "a " + k + " has " + std::to_string(wanted) + " vehicle(s) to arrest");
      for (std::size_t i = 0; i < list.size(); ++i)
        l.suspects.push_back(vehicle(list[i], where + ".suspects[" + std::to_string(i) + "]", l.spawn, false));
      l.healthSpeed = number(j, "healthSpeed", where);
      if (l.healthSpeed < 0.05f || l.healthSpeed > 1) fail(where + ".healthSpeed", "a meter drains at 0.05 to 1 a second");
    } else if (k == kEscort) {
      l.hasEscort = true;
      l.escorted = vehicle(need(j, "escorted", where), where + ".escorted", l.spawn, true);
      l.route = points(j, "route", where, l.spawn, kCheckpointOffRoad);
      if (l.route.empty()) fail(where + ".route", "an escort needs a destination");
    } else if (k == kParking) {
      l.hasBay = true;
      l.bay = point(need(j, "bay", where), where + ".bay");
      reachable(l.spawn, l.bay, kFinishOffRoad, where + ".bay");
    } else if (!run) {
      // The run kinds have nothing more to read and pass by; any kind not named above ends here.
      // One that also lists checkpoints or a scan is refused earlier, with that message instead.
      fail(where + ".kind", "unknown mission kind \"" + k + "\"");
    }
    if (l.hasStartTrigger && k != kChase && k != kTwoVehicleChase && k != kEscort)
      fail(where + ".startTrigger", "a start trigger brings on the mission's vehicles");

    // How a story level ends: its completion volume, the station's bay after a chase, the
    // volume at an escort's destination, or the bay itself.
    const bool needsFinish = story && (run || k == kChase || k == kTwoVehicleChase);
    // The two tests make a finish present exactly when it is needed: a story chase without one is
    // refused, and so is an arcade checkpoint run or a story escort that has one.
    if (needsFinish && !l.hasFinish) fail(where, "missing \"finish\"");
    if (!needsFinish && l.hasFinish) fail(where + ".finish", "this level ends otherwise");
  }

  // Builds one level, field by field, and throws at the first fault, so a level that is returned
  // has passed every check. Text fields need only be strings; an empty title is accepted.
  LevelDefinition level(const Json& j, const std::string& where, bool story) const {
    if (!j.is_object()) fail(where, "not an object");
    LevelDefinition l;
    l.title = text(j, "title", where);
    l.kind = text(j, "kind", where);
    l.task = text(j, "task", where);
    l.instruction = text(j, "instruction", where);
    l.spawn = point(need(j, "spawn", where), where + ".spawn");
    // The point read above has shown that "spawn" exists and is an object. A heading that no
    // nearby lane matches is a fault; it does not fall back to the nearest lane.
    if (const Json& spawn = j.at("spawn"); spawn.contains("heading")) {
      const float yaw = number(spawn, "heading", where + ".spawn");
      l.spawnOnLane = laneRunning(town_, l.spawn.position, yaw);
      if (!l.spawnOnLane) fail(where + ".spawn.heading", "no lane near the start runs that way");
    }
    mission(j, where, story, l);

    l.time = timeOfDay(j, where);

    const Json& intro = need(j, "intro", where);
    const std::string introAt = where + ".intro";
    l.introSeconds = number(intro, "seconds", introAt);
    if (l.introSeconds < kMinIntroSeconds || l.introSeconds > kMaxIntroSeconds)
      fail(introAt + ".seconds", "an intro lasts 8 to 30 seconds");
    if (j.contains("briefing")) {
      const Json& b = j.at("briefing");
      if (!b.is_boolean()) fail(where + ".briefing", "not true or false");
      l.briefing = b.get<bool>();
    }
    if (l.briefing && !story) fail(where + ".briefing", "only story levels open with the briefing at the station");
    if (j.contains("news")) {
      const Json& news = j.at("news");
      if (!l.briefing) fail(where + ".news", "only a level with a briefing has news");
      if (!news.is_array() || news.empty()) fail(where + ".news", "needs the anchor's lines");
      for (const Json& line : news) {
        if (!line.is_string() || line.get<std::string>().empty()) fail(where + ".news", "a line is not a text");
        l.news.push_back(line.get<std::string>());
      }
    }
    // Comes after the briefing flag is read, as it adds to the general limits: the briefing takes
    // its share of the intro first, and the flyover's minimum has to fit into what is left.
    if (l.briefing && l.introSeconds < game::storymodelevels::kBriefingSeconds + kMinFlyoverSeconds)
      fail(introAt + ".seconds", "a briefing's intro lasts the briefing and a flyover of at least 8 seconds");
    const Json& keys = need(intro, "keys", introAt);
    if (!keys.is_array() || keys.size() < 2) fail(introAt + ".keys", "needs at least two camera keys");
    for (std::size_t i = 0; i < keys.size(); ++i) {
      const std::string at = introAt + ".keys[" + std::to_string(i) + "]";
      CameraKey key;
      key.time = number(keys[i], "time", at);
      if (key.time < 0 || key.time > l.introSeconds) fail(at + ".time", "outside the intro");
      // Times must strictly increase, so no two keys share a moment: 0, 4, 9 passes in a 10-second
      // intro, while 0, 4, 4 fails at the third key. The first need not be 0, nor the last the
      // intro's end.
      if (!l.introKeys.empty() && key.time <= l.introKeys.back().time) fail(at + ".time", "keys must run forward");
      key.eye = point(need(keys[i], "eye", at), at + ".eye");
      key.look = point(need(keys[i], "look", at), at + ".look");
      l.introKeys.push_back(std::move(key));
    }
    if (intro.contains("actors")) {
      const Json& actors = intro.at("actors");
      if (!actors.is_array()) fail(introAt + ".actors", "not a list");
      for (std::size_t i = 0; i < actors.size(); ++i) {
        const std::string at = introAt + ".actors[" + std::to_string(i) + "]";
        // Braces evaluate from left to right, so a fault in the kind is reported before one in the
        // place.
        LevelActor actor{text(actors[i], "kind", at), point(need(actors[i], "at", at), at + ".at")};
        static const char* const kinds[] = {"cones", "barrier", "patrolcar", "roadblock", "parkedcars", "baycones"};
        if (std::find(std::begin(kinds), std::end(kinds), actor.kind) == std::end(kinds))
          fail(at + ".kind", "unknown actor \"" + actor.kind + "\"");
        l.actors.push_back(std::move(actor));
      }
    }
    const Json& end = need(j, "end", where);
    l.endRig = text(end, "rig", where + ".end");
    if (l.endRig != "orbit" && l.endRig != "crane" && l.endRig != "sweep")
      fail(where + ".end.rig", "unknown end rig \"" + l.endRig + "\"");
    const Json& stars = need(j, "stars", where);
    l.stars = {number(stars, "three", where + ".stars"), number(stars, "two", where + ".stars")};
    // The times are upper limits, so the better rating has the smaller one. Equal times, such as
    // 60 and 60, are refused, but the two-star time may equal the countdown.
    if (!(l.stars.three > 0 && l.stars.three < l.stars.two && l.stars.two <= game::kCountdownSeconds))
      fail(where + ".stars", "three stars under two, both within the countdown");
    return l;
  }

  enum class Mode { Story, Arcade, OpenWorld };

  // The vehicle a level is bound to chase, or an empty string where the level is free. Indices
  // count from 0: the story's first level must chase the bike, and arcade index 3 gives
  // "robbersvan", while arcade index 0 and those from 6 up are free.
  static std::string chasedAt(Mode mode, int index) {
    if (mode == Mode::Story) return index == 0 ? "bike" : "";
    static const char* const arcade[] = {"robberscar", "bike", "robbersvan", "terroristvan", "policecar"};
    return mode == Mode::Arcade && index >= 1 && index <= 5 ? arcade[index - 1] : "";
  }

  // Reads one mode's list, which must have exactly `count` entries, then applies the rules that
  // depend on a level's position or mode and that level() cannot know.
  std::vector<LevelDefinition> mode(const Json& root, const char* name, std::size_t count, Mode mode) const {
    const Json& list = need(root, name, "top level");
    if (!list.is_array()) fail(name, "not a list");
    if (list.size() != count)
      fail(name, "has " + std::to_string(list.size()) + " levels, the game has " + std::to_string(count));
    std::vector<LevelDefinition> out;
    for (std::size_t i = 0; i < list.size(); ++i) {
      const std::string where = std::string(name) + "[" + std::to_string(i) + "]";
      out.push_back(level(list[i], where, mode == Mode::Story));
      // The levels whose fleeing vehicle the level's set-up switches on must chase that one.
      const std::string wanted = chasedAt(mode, static_cast<int>(i));
      // The kind is tested before front(): only a chase is sure to have a suspect, and front() on
      // an empty vector is undefined.
      if (!wanted.empty() && (out.back().kind != kChase || out.back().suspects.front().kind != wanted))
        fail(where, "must be a chase of the " + wanted);
      if (mode == Mode::Arcade && out.back().kind == kTwoVehicleChase)
        fail(where + ".kind", "two-vehicle chases are the story's and the open world's");
    }
    return out;
  }

 private:
  const RoadGraph& town_;
};

}  // namespace

// The check does double duty: it tells the loader whether a file can be played, with an empty
// string for yes, and fills `book` as it goes. The levels returned are thus those of the root that
// passed.
std::optional<LevelBook> loadLevels(const std::filesystem::path& file, const RoadGraph& town) {
  LevelBook book;
  const Reader reader(town);
  auto check = [&](const Json& root) -> std::string {
    try {
      using Mode = Reader::Mode;
      // The book is assigned only after all three modes have been read, so a fault in the last one
      // leaves no half-filled book. The modes are read in the order written, which decides the
      // fault that is reported first.
      book = {reader.mode(root, "story", game::kStoryLevelCount, Mode::Story),
              reader.mode(root, "arcade", game::kArcadeLevelCount, Mode::Arcade),
              reader.mode(root, "openWorld", game::kOpenWorldTaskCount, Mode::OpenWorld)};
      return {};
    } catch (const LevelDataError& e) {
      return e.what();
    }
  };
  if (!json::loadDataObject(file, "levels.json", check, "no levels")) return std::nullopt;
  return book;
}

}  // namespace content
