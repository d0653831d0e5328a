#pragma once
// Reading data files: the file itself (a missing, unreadable or broken one falls back to the
// shipped copy), and optional values out of it. A key that is missing leaves the value as it
// was; a key whose value cannot be used (wrong kind, not a finite number, wrong length) also
// leaves it, and the read returns false so the loader can say which field it refused.
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace content::json {

using Json = nlohmann::json;

// The JSON object in `path`, or nullopt with the reason in `why` (missing, a folder, not
// readable, too large, not JSON, not an object). Never throws.
std::optional<Json> readObjectFile(const std::filesystem::path& path, std::string& why);
// Why a loader cannot use a data object that reads as JSON (empty: it can).
using ContentCheck = std::function<std::string(const Json&)>;
// The data file at `path`; when it cannot be used (or `check` refuses it), the shipped
// `shippedName` (data/<name>), with a warning naming the file and why. Nullopt when neither
// can be used; the warning then says the loader goes on with `lastResort`.
std::optional<Json> loadDataObject(const std::filesystem::path& path, std::string_view shippedName,
                                   const ContentCheck& check = {},
                                   std::string_view lastResort = "the built-in values");
// A warning about a data file, through the running engine's log.
void dataWarning(const std::string& line);

bool read(const Json& j, const char* key, float& out);
bool read(const Json& j, const char* key, int& out);
bool read(const Json& j, const char* key, std::string& out);
bool read(const Json& j, const char* key, engine::Vec2& out);
bool read(const Json& j, const char* key, engine::Vec3& out);
// Colours are [r, g, b] in 0..1.
bool read(const Json& j, const char* key, engine::Color& out);
// Lists keep only their entries of the right kind.
bool read(const Json& j, const char* key, std::vector<int>& out);
bool read(const Json& j, const char* key, std::vector<float>& out);
bool readColor(const Json& value, engine::Color& out);
// The object under `key`, or an empty one.
const Json& section(const Json& j, const char* key);

}  // namespace content::json
