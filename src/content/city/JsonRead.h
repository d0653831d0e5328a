#pragma once
// Reading optional values out of data files: a key that is missing or of the wrong kind
// leaves the value as it was.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace content::json {

using Json = nlohmann::json;

void read(const Json& j, const char* key, float& out);
void read(const Json& j, const char* key, int& out);
void read(const Json& j, const char* key, std::string& out);
void read(const Json& j, const char* key, engine::Vec2& out);
void read(const Json& j, const char* key, engine::Vec3& out);
// Colours are [r, g, b] in 0..1.
void read(const Json& j, const char* key, engine::Color& out);
// Lists keep only their entries of the right kind.
void read(const Json& j, const char* key, std::vector<int>& out);
void read(const Json& j, const char* key, std::vector<float>& out);
bool readColor(const Json& value, engine::Color& out);
// The object under `key`, or an empty one.
const Json& section(const Json& j, const char* key);

}  // namespace content::json
