#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

// Public operations a component exposes by name, taking at most one int, float, bool or
// string argument: the surface that scene controls, animation events and automation call.
class OperationTable {
 public:
  enum class ArgKind { None, Int, Float, Bool, String };

  void add(std::string name, std::function<void()> fn);
  void add(std::string name, std::function<void(int)> fn);
  void add(std::string name, std::function<void(float)> fn);
  void add(std::string name, std::function<void(bool)> fn);
  void add(std::string name, std::function<void(std::string)> fn);

  bool has(std::string_view name) const;
  std::optional<ArgKind> argKind(std::string_view name) const;
  // Parses `arg` for the operation's argument kind and calls it. Returns an error text, or
  // nullopt on success.
  std::optional<std::string> call(std::string_view name, const std::optional<std::string>& arg) const;
  std::vector<std::string> names() const;

 private:
  struct Entry {
    ArgKind kind;
    std::function<void(const std::string&)> invoke;
  };
  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace engine
