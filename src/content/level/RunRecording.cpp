#include "content/level/RunRecording.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "content/city/DataFiles.h"
#include "content/town/DataDirectory.h"
#include "engine/core/Fnv1a.h"
#include "game/replay/ReplayRecorder.h"

namespace content {

namespace {

std::optional<std::string> fileText(const char* name) {
  std::ifstream in(dataFile(name), std::ios::binary);
  if (!in) return std::nullopt;
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return std::nullopt;
  return text;
}

std::uint64_t hashText(std::uint64_t h, const std::string& text) {
  const std::uint64_t size = text.size();
  h = engine::fnv1a::append(h, &size, sizeof size);
  return engine::fnv1a::append(h, text.data(), text.size());
}

// The level's own entry, written out the one way nlohmann writes a value (keys in order), so
// a change elsewhere in the file, or in its spacing, leaves it alone.
std::optional<std::string> levelEntry(game::ModeId mode, int level) {
  const auto text = fileText("levels.json");
  if (!text) return std::nullopt;
  const nlohmann::json book = nlohmann::json::parse(*text, nullptr, false);
  const char* list = mode == game::ModeId::StoryMode ? "story" : mode == game::ModeId::ArcadeMode ? "arcade" : "openWorld";
  if (!book.is_object() || !book.contains(list) || !book[list].is_array()) return std::nullopt;
  const nlohmann::json& levels = book[list];
  if (mode == game::ModeId::OpenWorld) return levels.dump();
  if (level < 0 || level >= static_cast<int>(levels.size())) return std::nullopt;
  return levels[static_cast<std::size_t>(level)].dump();
}

}  // namespace

std::uint64_t runFingerprint(game::ModeId mode, int level, int car) {
  const auto entry = levelEntry(mode, level);
  const auto cars = fileText("cars.json");
  const auto town = fileText("city.json");
  if (!entry || !cars || !town) return 0;
  std::uint64_t h = engine::fnv1a::kOffsetBasis;
  const std::int32_t facts[] = {static_cast<std::int32_t>(mode), level, car};
  h = engine::fnv1a::append(h, facts, sizeof facts);
  h = hashText(hashText(hashText(h, *entry), *cars), *town);
  return h == 0 ? 1 : h;
}

void addRunRecorder(engine::Scene& scene) {
  auto& recorder = scene.createObject("ReplayRecorder").addComponent<game::ReplayRecorder>();
  // A scene built without a data folder (a test's fixture) keeps no runs.
  if (!dataDirectory().empty()) recorder.folder = dataDirectory() / "replays";
  recorder.fingerprint = runFingerprint;
}

}  // namespace content
