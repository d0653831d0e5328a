/*
 * Serves typed settings from memory and pushes changes to an optional backend. A set updates the
 * readable values first, then queues the change in the unsaved map, which empties only when the
 * backend accepts it whole. After a refusal, sets and closing batches just queue, and retryUnsaved
 * or a direct saveNow makes the next attempt.
 */
#include "engine/core/Settings.h"

#include <chrono>

namespace engine {

namespace {

double steadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

SettingsStore::SettingsStore(std::unique_ptr<SettingsBackend> backend, bool startUnsaved)
    : backend_(std::move(backend)), failing_(startUnsaved && backend_), clock_(steadySeconds) {
  if (backend_) values_ = backend_->loadAll();
}

SettingsStore::~SettingsStore() {
  // A last attempt that ignores the retry interval; the warning appears only if it fails.
  if (unsaved_.empty() || saveNow()) return;
  warn(std::to_string(unsaved_.size()) + " changed setting" + (unsaved_.size() == 1 ? " was" : "s were") +
       " not saved");
}

std::unique_ptr<SettingsStore> SettingsStore::inMemory() { return std::make_unique<SettingsStore>(); }

std::int32_t SettingsStore::getInt(std::string_view key, std::int32_t fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  // Types are not converted: a key stored with setFloat reads as the fallback here, even if it
  // holds 3.0.
  const auto* v = std::get_if<std::int32_t>(&it->second);
  return v ? *v : fallback;
}

float SettingsStore::getFloat(std::string_view key, float fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const auto* v = std::get_if<float>(&it->second);
  return v ? *v : fallback;
}

std::string SettingsStore::getString(std::string_view key, std::string fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const auto* v = std::get_if<std::string>(&it->second);
  return v ? *v : fallback;
}

bool SettingsStore::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void SettingsStore::setInt(std::string_view key, std::int32_t value) { set(key, value); }
void SettingsStore::setFloat(std::string_view key, float value) { set(key, value); }
void SettingsStore::setString(std::string_view key, std::string value) { set(key, std::move(value)); }

void SettingsStore::set(std::string_view key, SettingValue value) {
  auto it = values_.find(key);
  if (it == values_.end())
    it = values_.emplace(std::string(key), std::move(value)).first;
  else
    it->second = std::move(value);
  if (!backend_) return;
  // Keyed by name, so a key set twice before a save is written once, with its latest value.
  unsaved_.insert_or_assign(it->first, it->second);
  // While the backend refuses writes, each one would only wait and fail again: they are
  // kept for the next retry instead.
  if (!failing_ && openBatches_ == 0) saveNow();
}

void SettingsStore::closeBatch() {
  // With nested batches the count goes 2 to 1 without a write; only the step to 0 saves.
  if (--openBatches_ == 0 && !failing_) saveNow();
}

bool SettingsStore::retryUnsaved() {
  if (unsaved_.empty()) return true;
  if (clock_() < nextRetry_) return false;
  return saveNow();
}

bool SettingsStore::saveNow() {
  if (unsaved_.empty() || !backend_) return true;
  if (openBatches_ > 0) return false;
  std::string why;
  if (backend_->write(unsaved_, why)) {
    unsaved_.clear();
    if (failing_) log_->debug("settings: the kept changes are saved");
    failing_ = false;
    return true;
  }
  // Warns on the first refusal of a streak, not on every retry.
  if (!failing_)
    warn("settings: cannot save (" + why + "); changes are kept and saved as soon as the file can be written");
  failing_ = true;
  // The clock is read after the write, so time spent waiting in the backend does not shorten the
  // pause: a refusal ending at 10.0 allows a retry from 11.0.
  nextRetry_ = clock_() + kRetryIntervalSeconds;
  return false;
}

void SettingsStore::warn(std::string_view line) { log_->warn(line); }

}  // namespace engine
