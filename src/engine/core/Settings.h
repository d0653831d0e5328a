#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

// One stored value: a 32-bit int, a 32-bit float or a string.
using SettingValue = std::variant<std::int32_t, float, std::string>;
using SettingValues = std::map<std::string, SettingValue, std::less<>>;

// Where a settings store keeps its values between runs.
class SettingsBackend {
 public:
  virtual ~SettingsBackend() = default;
  virtual SettingValues loadAll() = 0;
  // Stores the whole batch or none of it; durable before it returns true. On false, `why`
  // tells the player what stands in the way (a read-only file, a full disk, a lock).
  virtual bool write(const SettingValues& batch, std::string& why) = 0;
};

// The typed key-value store. Reads come from memory; every write goes through to the
// backend at once, and the writes made while a Batch is open go through together when it
// closes. A write the backend cannot take is kept and tried again (see retryUnsaved), so a
// full disk or a lock held by another program loses nothing that the game goes on to save.
// A read with the wrong type returns the default.
class SettingsStore {
 public:
  // Seconds on a clock that only runs forwards; the retries are timed on it.
  using Clock = std::function<double()>;

  // One result that changes several keys (a completed level's progress and coins, a
  // purchase): every write made while it is open is committed in one transaction when the
  // outermost open batch closes, so a kill at any moment leaves all of them on disk or none.
  // Reads see each write at once, as outside a batch.
  class Batch {
   public:
    explicit Batch(SettingsStore& store) : store_(store) { ++store_.openBatches_; }
    ~Batch() { store_.closeBatch(); }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    SettingsStore& store_;
  };
  [[nodiscard]] Batch batch() { return Batch(*this); }

  // `unsaved`: the backend already refused to take writes when it was opened (a read-only
  // file); writes then wait for a retry instead of being tried one by one.
  explicit SettingsStore(std::unique_ptr<SettingsBackend> backend = nullptr, bool startUnsaved = false);
  ~SettingsStore();

  static std::unique_ptr<SettingsStore> inMemory();
  // Opens (or creates) the SQLite file; open-time problems are reported to `log` during the
  // call only. Only a file SQLite reports as not a database, or whose integrity check fails,
  // is moved aside for a fresh one. A file that is locked (after a wait), read-only, in a
  // read-only folder or on a full disk is read as it is and written once it can be.
  static std::unique_ptr<SettingsStore> openFile(const std::filesystem::path& file, Log& log);

  // Where later warnings go. The owner of the store (the engine) owns the log too, so it
  // outlives the store; until this is called they go to standard error.
  void reportTo(Log& log) { log_ = &log; }
  // The clock the retries are timed on (the engine gives its own); until this is called it is
  // the system's steady clock. A retry already due on the old clock is due at once on the new.
  void useClock(Clock clock) {
    clock_ = std::move(clock);
    nextRetry_ = 0;
  }

  std::int32_t getInt(std::string_view key, std::int32_t fallback = 0) const;
  float getFloat(std::string_view key, float fallback = 0.0f) const;
  std::string getString(std::string_view key, std::string fallback = {}) const;
  bool hasKey(std::string_view key) const;
  void setInt(std::string_view key, std::int32_t value);
  void setFloat(std::string_view key, float value);
  void setString(std::string_view key, std::string value);

  const SettingValues& all() const { return values_; }

  // Writes that the backend has not taken yet.
  bool hasUnsavedChanges() const { return !unsaved_.empty(); }
  // Tries the unsaved writes again if the last try was long enough ago (the engine calls
  // this every frame). True when nothing is left unsaved.
  bool retryUnsaved();
  // Tries them now. True when nothing is left unsaved. While a batch is open nothing is
  // written (it would tear the batch) and this is false.
  bool saveNow();

  static constexpr double kRetryIntervalSeconds = 1.0;

 private:
  void set(std::string_view key, SettingValue value);
  void closeBatch();
  void warn(std::string_view line);

  std::unique_ptr<SettingsBackend> backend_;
  SettingValues values_;
  SettingValues unsaved_;
  bool failing_ = false;  // the last write was refused; one warning was given
  int openBatches_ = 0;
  Clock clock_;
  double nextRetry_ = 0;  // seconds on clock_
  Log stderrLog_;
  Log* log_ = &stderrLog_;
};

}  // namespace engine
