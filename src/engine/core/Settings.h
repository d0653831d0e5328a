#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class Log;

// One stored value: a 32-bit int, a 32-bit float or a string.
using SettingValue = std::variant<std::int32_t, float, std::string>;

// Where a settings store keeps its values between runs.
class SettingsBackend {
 public:
  virtual ~SettingsBackend() = default;
  virtual std::map<std::string, SettingValue, std::less<>> loadAll() = 0;
  // Durable before it returns.
  virtual void write(const std::string& key, const SettingValue& value) = 0;
};

// The typed key-value store. Reads come from memory; every write goes through to the
// backend at once. A read with the wrong type returns the default.
class SettingsStore {
 public:
  explicit SettingsStore(std::unique_ptr<SettingsBackend> backend = nullptr);

  static std::unique_ptr<SettingsStore> inMemory();
  // Opens (or creates) the SQLite file. A corrupt or unreadable file is moved aside and a
  // fresh store starts, with one warning in `log`.
  static std::unique_ptr<SettingsStore> openFile(const std::filesystem::path& file, Log& log);

  std::int32_t getInt(std::string_view key, std::int32_t fallback = 0) const;
  float getFloat(std::string_view key, float fallback = 0.0f) const;
  std::string getString(std::string_view key, std::string fallback = {}) const;
  bool hasKey(std::string_view key) const;
  void setInt(std::string_view key, std::int32_t value);
  void setFloat(std::string_view key, float value);
  void setString(std::string_view key, std::string value);

  const std::map<std::string, SettingValue, std::less<>>& all() const { return values_; }

 private:
  void set(std::string_view key, SettingValue value);
  std::unique_ptr<SettingsBackend> backend_;
  std::map<std::string, SettingValue, std::less<>> values_;
};

}  // namespace engine
