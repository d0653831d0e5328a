// The settings store's file: one SQLite table of typed values, written through at every set.
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"

namespace engine {

namespace {

// These numbers go into the type column and must match the order of the alternatives in
// SettingValue, since write stores value.index(). Reordering either would make existing rows load
// as the wrong type.
enum StoredType { kInt = 0, kFloat = 1, kString = 2 };

// Owns the connection it is given and keeps one prepared upsert for its whole life; writing a
// known key replaces its row's value and type.
class SqliteBackend final : public SettingsBackend {
 public:
  SqliteBackend(sqlite3* db, Log& log) : db_(db), log_(log) {
    sqlite3_prepare_v2(db_,
                       "INSERT INTO settings(key, type, value) VALUES(?1, ?2, ?3) "
                       "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                       -1, &upsert_, nullptr);
  }
  ~SqliteBackend() override {
    // Finalized first, because sqlite3_close refuses to close a connection that still has prepared
    // statements.
    sqlite3_finalize(upsert_);
    sqlite3_close(db_);
  }

  std::map<std::string, SettingValue, std::less<>> loadAll() override {
    std::map<std::string, SettingValue, std::less<>> out;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, type, value FROM settings", -1, &st, nullptr) != SQLITE_OK)
      return out;
    while (sqlite3_step(st) == SQLITE_ROW) {
      const char* key = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
      if (!key) continue;
      switch (sqlite3_column_int(st, 1)) {
        case kInt: out[key] = static_cast<std::int32_t>(sqlite3_column_int(st, 2)); break;
        // SQLite stores reals as doubles. A finite float fits a double exactly, so 0.1f comes back
        // as the same float.
        case kFloat: out[key] = static_cast<float>(sqlite3_column_double(st, 2)); break;
        case kString: {
          const char* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
          out[key] = std::string(text ? text : "");
          break;
        }
        default: break;  // a row of an unknown type is ignored, not trusted
      }
    }
    sqlite3_finalize(st);
    return out;
  }

  void write(const std::string& key, const SettingValue& value) override {
    // The previous step left the statement finished, and SQLite rejects new bindings until it is
    // reset.
    sqlite3_reset(upsert_);
    sqlite3_bind_text(upsert_, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(upsert_, 2, static_cast<int>(value.index()));
    if (auto* i = std::get_if<std::int32_t>(&value)) sqlite3_bind_int(upsert_, 3, *i);
    if (auto* f = std::get_if<float>(&value)) sqlite3_bind_double(upsert_, 3, *f);
    if (auto* s = std::get_if<std::string>(&value)) sqlite3_bind_text(upsert_, 3, s->c_str(), -1, SQLITE_TRANSIENT);
    // A failed save is only logged; the value in the store's memory stays for this run.
    if (sqlite3_step(upsert_) != SQLITE_DONE)
      log_.warn("settings: could not save '" + key + "': " + sqlite3_errmsg(db_));
  }

 private:
  sqlite3* db_;
  Log& log_;
  sqlite3_stmt* upsert_ = nullptr;
};

// Opens the file and checks it is a sound settings database. Returns null on any fault.
sqlite3* openChecked(const std::filesystem::path& file, std::string& why) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    // SQLite usually hands back a connection even when opening fails, so the message is read
    // before the handle is closed.
    why = db ? sqlite3_errmsg(db) : "cannot open";
    sqlite3_close(db);
    return nullptr;
  }
  sqlite3_busy_timeout(db, 2000);
  const char* setup =
      "PRAGMA journal_mode=WAL;"
      "PRAGMA synchronous=FULL;"
      "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);";
  char* err = nullptr;
  if (sqlite3_exec(db, setup, nullptr, nullptr, &err) != SQLITE_OK) {
    why = err ? err : "setup failed";
    sqlite3_free(err);
    sqlite3_close(db);
    return nullptr;
  }
  sqlite3_stmt* st = nullptr;
  // A sound database answers quick_check with the single row "ok"; otherwise the rows describe the
  // problems.
  bool ok = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW &&
            std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) == "ok";
  sqlite3_finalize(st);
  if (!ok) {
    why = "integrity check failed";
    sqlite3_close(db);
    return nullptr;
  }
  return db;
}

void moveAside(const std::filesystem::path& file) {
  const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
  std::error_code ec;
  // The -wal and -shm files belong to the database and move with it, so the fresh file is not
  // paired with an old log. With stamp 50, "s.db-wal" becomes "s.db.corrupt-50-wal", the name
  // SQLite expects beside "s.db.corrupt-50".
  for (const char* suffix : {"", "-wal", "-shm"}) {
    std::filesystem::path from = file.string() + suffix;
    if (std::filesystem::exists(from, ec))
      std::filesystem::rename(from, file.string() + ".corrupt-" + std::to_string(stamp) + suffix, ec);
  }
}

}  // namespace

// Tries twice: a file that fails the check is renamed, and the second attempt normally creates an
// empty one. If that fails as well, the caller still gets a working store, held in memory, so the
// result is never null.
std::unique_ptr<SettingsStore> SettingsStore::openFile(const std::filesystem::path& file, Log& log) {
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  std::string why;
  sqlite3* db = openChecked(file, why);
  if (!db) {
    moveAside(file);
    log.warn("settings file " + file.string() + " is unreadable (" + why +
             "); kept aside as .corrupt and starting a fresh one");
    db = openChecked(file, why);
  }
  if (!db) {
    log.warn("settings cannot be stored at " + file.string() + " (" + why + "); progress will not be kept");
    return inMemory();
  }
  return std::make_unique<SettingsStore>(std::make_unique<SqliteBackend>(db, log));
}

}  // namespace engine
