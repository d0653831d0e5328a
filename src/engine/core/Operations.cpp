/*
 * Stores callables under a name and runs them from text arguments. Each add overload wraps its
 * typed function in one that takes a string, and records the kind of argument expected. call looks
 * up the name, checks the argument against that kind and then invokes the wrapper, so wrappers can
 * rely on text that parses. Mistakes by the caller come back as error text.
 */
#include "engine/core/Operations.h"

#include <charconv>
#include <cmath>

namespace engine {

namespace {

std::optional<int> parseInt(const std::string& s) {
  int v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The whole string must be a number: "12" passes, while "12x", an empty string and a value too
  // large for int are rejected.
  if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
  return v;
}

std::optional<float> parseFloat(const std::string& s) {
  try {
    std::size_t used = 0;
    const float v = std::stof(s, &used);
    // stof accepts "inf" and "nan" and stops quietly at trailing text, so both are checked here;
    // it throws when there is no number or it is out of range.
    if (used != s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
  } catch (...) {
    return std::nullopt;
  }
}

std::optional<bool> parseBool(const std::string& s) {
  if (s == "true" || s == "1") return true;
  if (s == "false" || s == "0") return false;
  return std::nullopt;
}

}  // namespace

void OperationTable::add(std::string name, std::function<void()> fn) {
  // Assigning through the map replaces an earlier operation of the same name, even one with
  // another argument kind.
  entries_[std::move(name)] = {ArgKind::None, [fn](const std::string&) { fn(); }};
}
void OperationTable::add(std::string name, std::function<void(int)> fn) {
  // Dereferencing without a check relies on call having parsed the same text first.
  entries_[std::move(name)] = {ArgKind::Int, [fn](const std::string& a) { fn(*parseInt(a)); }};
}
void OperationTable::add(std::string name, std::function<void(float)> fn) {
  entries_[std::move(name)] = {ArgKind::Float, [fn](const std::string& a) { fn(*parseFloat(a)); }};
}
void OperationTable::add(std::string name, std::function<void(bool)> fn) {
  entries_[std::move(name)] = {ArgKind::Bool, [fn](const std::string& a) { fn(*parseBool(a)); }};
}
void OperationTable::add(std::string name, std::function<void(std::string)> fn) {
  entries_[std::move(name)] = {ArgKind::String, [fn](const std::string& a) { fn(a); }};
}

bool OperationTable::has(std::string_view name) const { return entries_.find(name) != entries_.end(); }

std::optional<OperationTable::ArgKind> OperationTable::argKind(std::string_view name) const {
  auto it = entries_.find(name);
  if (it == entries_.end()) return std::nullopt;
  return it->second.kind;
}

std::optional<std::string> OperationTable::call(std::string_view name,
                                                const std::optional<std::string>& arg) const {
  auto it = entries_.find(name);
  if (it == entries_.end()) return "no operation named " + std::string(name);
  const Entry& e = it->second;
  if (e.kind == ArgKind::None) {
    // An empty string still counts as an argument here; pass nullopt to call an operation that
    // takes none.
    if (arg) return std::string(name) + " takes no argument";
    e.invoke({});
    return std::nullopt;
  }
  if (!arg) return std::string(name) + " needs an argument";
  const bool ok = (e.kind == ArgKind::Int && parseInt(*arg)) ||
                  (e.kind == ArgKind::Float && parseFloat(*arg)) ||
                  (e.kind == ArgKind::Bool && parseBool(*arg)) || e.kind == ArgKind::String;
  if (!ok) return "bad argument '" + *arg + "' for " + std::string(name);
  e.invoke(*arg);
  return std::nullopt;
}

std::vector<std::string> OperationTable::names() const {
  std::vector<std::string> out;
  // The map is ordered, so names come out sorted, not in the order they were added.
  for (auto& [k, v] : entries_) out.push_back(k);
  return out;
}

}  // namespace engine
