#include "content/level/LevelData.h"

#include <nlohmann/json.hpp>

#include "content/city/JsonRead.h"

#include "game/shell/StoredKeys.h"

namespace content {

namespace {

using Json = nlohmann::json;

// A checkpoint must lie on the road; a finish may be a little off it (a yard, a lot).
constexpr float kCheckpointOffRoad = 12.0f;
constexpr float kFinishOffRoad = 30.0f;

class Reader {
 public:
  explicit Reader(const RoadGraph& town) : town_(town) {}

  [[noreturn]] void fail(const std::string& where, const std::string& why) const {
    throw LevelDataError(where + ": " + why);
  }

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
    if (!(d > -1e5 && d < 1e5)) fail(where + "." + key, "out of range");
    return static_cast<float>(d);
  }

  LevelPoint point(const Json& j, const std::string& where) const {
    LevelPoint p;
    p.place = text(j, "place", where);
    const Place* place = town_.place(p.place);
    if (!place) fail(where, "unknown place \"" + p.place + "\"");
    if (j.contains("offset")) {
      const Json& o = j.at("offset");
      if (!o.is_array() || o.size() != 3 || !o[0].is_number() || !o[1].is_number() || !o[2].is_number())
        fail(where + ".offset", "not three numbers");
      for (int k = 0; k < 3; ++k) {
        const double d = o[k].get<double>();
        if (!(d > -500 && d < 500)) fail(where + ".offset", "more than 500 m from its place");
        p.offset[k] = static_cast<float>(d);
      }
    }
    p.position = place->position + p.offset;
    return p;
  }

  void reachable(const LevelPoint& from, const LevelPoint& to, float offRoad, const std::string& where) const {
    const auto lane = town_.nearestLane(to.position);
    if (!lane || lane->distance > offRoad) fail(where, "\"" + to.place + "\" is too far from any road");
    if (town_.route(from.position, to.position).empty()) fail(where, "cannot be reached from the spawn");
  }

  LevelSpec level(const Json& j, const std::string& where, bool story) const {
    if (!j.is_object()) fail(where, "not an object");
    LevelSpec l;
    l.title = text(j, "title", where);
    l.kind = text(j, "kind", where);
    if (l.kind != "checkpoints") fail(where + ".kind", "unknown mission kind \"" + l.kind + "\"");
    l.task = text(j, "task", where);
    l.instruction = text(j, "instruction", where);
    l.spawn = point(need(j, "spawn", where), where + ".spawn");

    const Json& cps = need(j, "checkpoints", where);
    if (!cps.is_array()) fail(where + ".checkpoints", "not a list");
    for (std::size_t i = 0; i < cps.size(); ++i) {
      const std::string at = where + ".checkpoints[" + std::to_string(i) + "]";
      l.checkpoints.push_back(point(cps[i], at));
      reachable(l.spawn, l.checkpoints.back(), kCheckpointOffRoad, at);
    }
    if (story) {
      l.hasFinish = true;
      l.finish = point(need(j, "finish", where), where + ".finish");
      reachable(l.spawn, l.finish, kFinishOffRoad, where + ".finish");
    } else if (l.checkpoints.empty()) {
      fail(where + ".checkpoints", "an arcade run needs at least one checkpoint");
    }

    const Json& intro = need(j, "intro", where);
    const std::string introAt = where + ".intro";
    l.introSeconds = number(intro, "seconds", introAt);
    if (l.introSeconds < kMinIntroSeconds || l.introSeconds > kMaxIntroSeconds)
      fail(introAt + ".seconds", "an intro lasts 8 to 30 seconds");
    const Json& keys = need(intro, "keys", introAt);
    if (!keys.is_array() || keys.size() < 2) fail(introAt + ".keys", "needs at least two camera keys");
    for (std::size_t i = 0; i < keys.size(); ++i) {
      const std::string at = introAt + ".keys[" + std::to_string(i) + "]";
      CameraKey key;
      key.time = number(keys[i], "time", at);
      if (key.time < 0 || key.time > l.introSeconds) fail(at + ".time", "outside the intro");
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
        LevelActor actor{text(actors[i], "kind", at), point(need(actors[i], "at", at), at + ".at")};
        if (actor.kind != "cones" && actor.kind != "barrier" && actor.kind != "patrolcar")
          fail(at + ".kind", "unknown actor \"" + actor.kind + "\"");
        l.actors.push_back(std::move(actor));
      }
    }
    const Json& end = need(j, "end", where);
    l.endRig = text(end, "rig", where + ".end");
    if (l.endRig != "orbit" && l.endRig != "crane" && l.endRig != "sweep")
      fail(where + ".end.rig", "unknown end rig \"" + l.endRig + "\"");
    return l;
  }

  std::vector<LevelSpec> mode(const Json& root, const char* name, std::size_t count, bool story) const {
    const Json& list = need(root, name, "top level");
    if (!list.is_array()) fail(name, "not a list");
    if (list.size() != count)
      fail(name, "has " + std::to_string(list.size()) + " levels, the game has " + std::to_string(count));
    std::vector<LevelSpec> out;
    for (std::size_t i = 0; i < list.size(); ++i)
      out.push_back(level(list[i], std::string(name) + "[" + std::to_string(i) + "]", story));
    return out;
  }

 private:
  const RoadGraph& town_;
};

}  // namespace

std::optional<LevelBook> loadLevels(const std::filesystem::path& file, const RoadGraph& town) {
  LevelBook book;
  const Reader reader(town);
  auto check = [&](const Json& root) -> std::string {
    try {
      book = {reader.mode(root, "story", game::kStoryLevelCount, true),
              reader.mode(root, "arcade", game::kArcadeLevelCount, false)};
      return {};
    } catch (const LevelDataError& e) {
      return e.what();
    }
  };
  if (!json::loadDataObject(file, "levels.json", check, "no levels")) return std::nullopt;
  return book;
}

}  // namespace content
