/*
 * Loads JSON objects from disk and copies optional fields into variables that already hold their
 * defaults. loadDataObject tries the given path through readObjectFile and the caller's check,
 * then the shipped copy, and warns when the first choice fails. The read overloads then look up
 * one key each, and section steps into a nested object so that its fields can be read the same
 * way.
 */
#include "content/city/JsonRead.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <system_error>

#include "content/city/DataFiles.h"
#include "engine/core/Engine.h"

namespace content::json {

namespace {

// Far beyond any data file the game ships; a larger one is not one of ours.
constexpr std::uintmax_t kMaxFileBytes = 16u << 20;

// Gives null both for a missing key and for a parent that is not an object, so the readers treat
// the two alike. A key holding JSON null is found, and is then refused as the wrong kind.
const Json* find(const Json& j, const char* key) {
  if (!j.is_object()) return nullptr;
  auto it = j.find(key);
  return it != j.end() ? &*it : nullptr;
}

// A number that fits a float; JSON may spell ones that do not.
std::optional<float> finiteFloat(const Json& v) {
  if (!v.is_number()) return std::nullopt;
  const double d = v.get<double>();
  // The range is tested on the double, since casting one beyond float's range is undefined: 1e39
  // is a good double but is refused here.
  if (!std::isfinite(d) || std::abs(d) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(d);
}

template <int N, class V>
bool readVector(const Json& j, const char* key, V& out) {
  const Json* v = find(j, key);
  if (!v) return true;
  if (!v->is_array() || v->size() != N) return false;
  // Filled aside and copied only when complete, so a bad last component cannot leave `out` half
  // changed.
  V read{};
  for (int i = 0; i < N; ++i) {
    auto f = finiteFloat((*v)[i]);
    if (!f) return false;
    read[i] = *f;
  }
  out = read;
  return true;
}

}  // namespace

// Each step reports through an error code or a return value. The size is checked before any memory
// is set aside for the text, and the first failure decides `why`.
std::optional<Json> readObjectFile(const std::filesystem::path& path, std::string& why) {
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (!std::filesystem::exists(status)) {
    why = "no such file";
    return std::nullopt;
  }
  if (!std::filesystem::is_regular_file(status)) {
    why = "not a file";
    return std::nullopt;
  }
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  // The error is tested first for the message too: on failure the size is only a marker value, not
  // a length.
  if (ec || size > kMaxFileBytes) {
    why = ec ? ec.message() : "too large";
    return std::nullopt;
  }
  // C streams: a read error is a return value here, not an exception.
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) {
    why = std::error_code(errno, std::generic_category()).message();
    return std::nullopt;
  }
  std::string text(static_cast<std::size_t>(size), '\0');
  const std::size_t got = std::fread(text.data(), 1, text.size(), file.get());
  if (std::ferror(file.get())) {
    why = "cannot be read";
    return std::nullopt;
  }
  // The file may have shrunk since its size was taken; the unread tail of zero bytes must not
  // reach the parser.
  text.resize(got);
  // With exceptions turned off, broken text comes back as a discarded value, which is tested next.
  Json root = Json::parse(text, nullptr, false);
  if (root.is_discarded()) {
    why = "not valid JSON";
    return std::nullopt;
  }
  if (!root.is_object()) {
    why = "not a JSON object";
    return std::nullopt;
  }
  return root;
}

std::optional<Json> loadDataObject(const std::filesystem::path& path, std::string_view shippedName,
                                   const ContentCheck& check, std::string_view lastResort) {
  // The file read and, when there is a check, passed by it.
  auto usable = [&](const std::filesystem::path& file, std::string& why) -> std::optional<Json> {
    auto root = readObjectFile(file, why);
    if (root && check) why = check(*root);
    // An empty `why` is what marks success, so each call must be given a string that starts empty;
    // that is why the shipped file gets its own.
    if (!why.empty()) return std::nullopt;
    return root;
  };
  std::string why;
  if (auto root = usable(path, why)) return root;
  const std::filesystem::path shipped = shippedDataFile(shippedName);
  std::error_code ec;
  // Avoids trying one file twice under two spellings. If the files cannot be compared, as when one
  // is missing, this is false and the plain path comparison after it still catches identical
  // names.
  const bool sameFile = std::filesystem::equivalent(path, shipped, ec);
  if (sameFile || path == shipped) {
    dataWarning(path.string() + ": " + why + "; using " + std::string(lastResort));
    return std::nullopt;
  }
  std::string shippedWhy;
  if (auto root = usable(shipped, shippedWhy)) {
    dataWarning(path.string() + ": " + why + "; using the shipped " + shipped.string());
    return root;
  }
  dataWarning(path.string() + ": " + why + ", and the shipped " + shipped.string() + ": " + shippedWhy +
              "; using " + std::string(lastResort));
  return std::nullopt;
}

// Without a running engine there is no log to write to, and the line is dropped.
void dataWarning(const std::string& line) {
  if (engine::Engine::exists()) engine::Engine::current().log().warn("data: " + line);
}

bool read(const Json& j, const char* key, float& out) {
  const Json* v = find(j, key);
  if (!v) return true;
  auto f = finiteFloat(*v);
  if (f) out = *f;
  return f.has_value();
}
bool read(const Json& j, const char* key, int& out) {
  const Json* v = find(j, key);
  if (!v) return true;
  if (!v->is_number() || !std::isfinite(v->get<double>())) return false;
  // Clamped before the cast, as an int cannot hold every double. Fractions are cut towards zero:
  // 2.9 gives 2, and 5e12 gives 1000000000.
  out = static_cast<int>(std::clamp(v->get<double>(), -1e9, 1e9));
  return true;
}
bool read(const Json& j, const char* key, std::string& out) {
  const Json* v = find(j, key);
  if (!v) return true;
  if (v->is_string()) out = v->get<std::string>();
  return v->is_string();
}
bool read(const Json& j, const char* key, engine::Vec2& out) { return readVector<2>(j, key, out); }
bool read(const Json& j, const char* key, engine::Vec3& out) { return readVector<3>(j, key, out); }
bool read(const Json& j, const char* key, engine::Color& out) {
  const Json* v = find(j, key);
  return !v || readColor(*v, out);
}

bool read(const Json& j, const char* key, std::vector<int>& out) {
  const Json* v = find(j, key);
  if (!v) return true;
  if (!v->is_array()) return false;
  // The list replaces the defaults rather than adding to them. [1, 2.5, "x", 3] gives 1 and 3, and
  // a list with no usable entry leaves `out` empty yet still returns true.
  out.clear();
  for (const Json& e : *v)
    if (e.is_number_integer() && std::abs(e.get<double>()) <= 1e9) out.push_back(static_cast<int>(e.get<double>()));
  return true;
}
bool read(const Json& j, const char* key, std::vector<float>& out) {
  const Json* v = find(j, key);
  if (!v) return true;
  if (!v->is_array()) return false;
  out.clear();
  for (const Json& e : *v)
    if (auto f = finiteFloat(e)) out.push_back(*f);
  return true;
}

bool readColor(const Json& value, engine::Color& out) {
  if (!value.is_array() || value.size() != 3) return false;
  float c[3];
  for (int i = 0; i < 3; ++i) {
    auto f = finiteFloat(value[i]);
    if (!f) return false;
    // Out-of-range parts are pulled in rather than refused: [1.2, 0.5, -0.1] reads as 1, 0.5, 0.
    c[i] = std::clamp(*f, 0.0f, 1.0f);
  }
  out = {c[0], c[1], c[2]};
  return true;
}

const Json& section(const Json& j, const char* key) {
  // Static, so the returned reference outlives the call. Otherwise the reference points into `j`
  // and lasts only as long as that does.
  static const Json empty = Json::object();
  const Json* v = find(j, key);
  return v && v->is_object() ? *v : empty;
}

}  // namespace content::json
