/*
 * Reads settings so that defaults survive bad data: the caller fills in a value first, and it is
 * replaced only when the key holds the right kind. All lookups go through find(), whose pointer
 * refers into the document and is valid only as long as that is.
 */
#include "content/city/JsonRead.h"

#include <algorithm>

namespace content::json {

namespace {

const Json* find(const Json& j, const char* key) {
  if (!j.is_object()) return nullptr;
  auto it = j.find(key);
  return it != j.end() ? &*it : nullptr;
}

template <int N, class V>
void readVector(const Json& j, const char* key, V& out) {
  const Json* v = find(j, key);
  if (!v || !v->is_array() || v->size() != N) return;
  // All components are checked before the first is written, so a bad entry can't leave the vector
  // half changed.
  for (const Json& c : *v)
    if (!c.is_number()) return;
  for (int i = 0; i < N; ++i) out[i] = (*v)[i].get<float>();
}

}  // namespace

void read(const Json& j, const char* key, float& out) {
  if (const Json* v = find(j, key); v && v->is_number()) out = v->get<float>();
}
void read(const Json& j, const char* key, int& out) {
  // Clamping comes before the cast, which is undefined for values an int can't hold: 1e12 becomes
  // 1000000000. Fractions are cut off, so 2.9 gives 2.
  if (const Json* v = find(j, key); v && v->is_number()) out = static_cast<int>(std::clamp(v->get<double>(), -1e9, 1e9));
}
void read(const Json& j, const char* key, std::string& out) {
  if (const Json* v = find(j, key); v && v->is_string()) out = v->get<std::string>();
}
void read(const Json& j, const char* key, engine::Vec2& out) { readVector<2>(j, key, out); }
void read(const Json& j, const char* key, engine::Vec3& out) { readVector<3>(j, key, out); }
void read(const Json& j, const char* key, engine::Color& out) {
  if (const Json* v = find(j, key)) readColor(*v, out);
}

void read(const Json& j, const char* key, std::vector<int>& out) {
  if (const Json* v = find(j, key); v && v->is_array()) {
    // A list that is present replaces the default even if nothing in it qualifies: [1, 2.5, "a"]
    // gives just 1, and ["a"] an empty list.
    out.clear();
    for (const Json& e : *v)
      if (e.is_number_integer()) out.push_back(e.get<int>());
  }
}
void read(const Json& j, const char* key, std::vector<float>& out) {
  if (const Json* v = find(j, key); v && v->is_array()) {
    out.clear();
    for (const Json& e : *v)
      if (e.is_number()) out.push_back(e.get<float>());
  }
}

bool readColor(const Json& value, engine::Color& out) {
  if (!value.is_array() || value.size() != 3) return false;
  for (const Json& c : value)
    if (!c.is_number()) return false;
  out = {std::clamp(value[0].get<float>(), 0.0f, 1.0f), std::clamp(value[1].get<float>(), 0.0f, 1.0f),
         std::clamp(value[2].get<float>(), 0.0f, 1.0f)};
  return true;
}

const Json& section(const Json& j, const char* key) {
  // Static, because the caller receives a reference that must outlive this call.
  static const Json empty = Json::object();
  const Json* v = find(j, key);
  return v && v->is_object() ? *v : empty;
}

}  // namespace content::json
