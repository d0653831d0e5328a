// The settings store's file: one SQLite table of typed values, written through at every set.
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <limits>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// These numbers go into the type column and must match the order of the alternatives in
// SettingValue, since write stores value.index(). Reordering either would make existing rows load
// as the wrong type.
enum StoredType { kInt = 0, kFloat = 1, kString = 2 };

// How long a lock held by another program is waited for: at start (before the file is read
// only), and at each write (kept short: the game waits with it).
constexpr int kOpenWaitMs = 2000;
constexpr int kWriteWaitMs = 200;

struct CloseDb {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Db = std::unique_ptr<sqlite3, CloseDb>;

// Why an open failed, as far as what to do next goes.
enum class Fault { None, NotADatabase, Locked, Unwritable };

struct Opened {
  Db db;
  Fault fault = Fault::None;
  std::string why;
};

Fault classify(int code) {
  switch (code & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT: return Fault::NotADatabase;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return Fault::Locked;
    default: return Fault::Unwritable;  // read-only, cannot open, no permission, full disk, I/O error
  }
}

Opened failed(Db db, int code, std::string why) {
  if (db) why += std::string(": ") + sqlite3_errmsg(db.get());
  return {nullptr, classify(code), std::move(why)};
}

// "ok" from the integrity check, or the fault it shows.
Opened checked(Db db) {
  sqlite3_stmt* st = nullptr;
  int rc = sqlite3_prepare_v2(db.get(), "PRAGMA quick_check", -1, &st, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_step(st);
  const unsigned char* result = rc == SQLITE_ROW ? sqlite3_column_text(st, 0) : nullptr;
  const bool ok = result && std::string_view(reinterpret_cast<const char*>(result)) == "ok";
  sqlite3_finalize(st);
  if (ok) return {std::move(db), Fault::None, {}};
  if (rc == SQLITE_ROW) return {nullptr, Fault::NotADatabase, "integrity check failed"};
  return failed(std::move(db), rc, "cannot check it");
}

// A read-only open of a WAL file leaves its companions (-wal, -shm) made with the file's
// read-only permissions. Once the file itself may be written again they would still refuse
// every write: they are given the file's permissions, as SQLite gives new ones.
void matchCompanionPermissions(const fs::path& file) {
  struct stat main {};
  if (::stat(file.c_str(), &main) != 0 || ::access(file.c_str(), W_OK) != 0) return;
  for (const char* suffix : {"-wal", "-shm"}) {
    const std::string companion = file.string() + suffix;
    if (::access(companion.c_str(), F_OK) == 0 && ::access(companion.c_str(), W_OK) != 0)
      ::chmod(companion.c_str(), main.st_mode & 0666);
  }
}

// How many pages the WAL may hold before it is copied into the file and started again from
// its beginning: a few hundred kilobytes, kept between runs so that a write overwrites space
// the file already has instead of growing it (growing costs a metadata write at every sync).
constexpr int kWalCheckpointPages = 100;

Opened openWritable(const fs::path& file, int waitMs) {
  matchCompanionPermissions(file);
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  Db db(raw);
  if (rc != SQLITE_OK) return failed(std::move(db), rc, "cannot open it");
  sqlite3_busy_timeout(db.get(), waitMs);
  int persistWal = 1;
  sqlite3_file_control(db.get(), "main", SQLITE_FCNTL_PERSIST_WAL, &persistWal);
  sqlite3_wal_autocheckpoint(db.get(), kWalCheckpointPages);
  const char* setup =
      "PRAGMA journal_mode=WAL;"
      "PRAGMA synchronous=FULL;"
      "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);";
  if (const int code = sqlite3_exec(db.get(), setup, nullptr, nullptr, nullptr); code != SQLITE_OK)
    return failed(std::move(db), code, "cannot prepare it");
  // SQLite opens a file it may not write read-only without saying so.
  if (sqlite3_db_readonly(db.get(), "main") == 1) return {nullptr, Fault::Unwritable, "the file is read-only"};
  Opened out = checked(std::move(db));
  if (out.db) sqlite3_busy_timeout(out.db.get(), kWriteWaitMs);
  return out;
}

Opened openWith(const std::string& name, int flags) {
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
  Db db(raw);
  if (rc != SQLITE_OK) return failed(std::move(db), rc, "cannot open it");
  sqlite3_busy_timeout(db.get(), kOpenWaitMs);
  return checked(std::move(db));
}

// Reading a file that cannot be written. A WAL file in a folder that cannot be written
// cannot get its shared-memory file either; then it is read as an unchanging file.
Opened openReadOnly(const fs::path& file) {
  Opened out = openWith(file.string(), SQLITE_OPEN_READONLY);
  if (out.db || out.fault != Fault::Unwritable) return out;
  std::string uri = "file:";
  for (char c : fs::absolute(file).string()) {
    if (c == '%' || c == '?' || c == '#') {
      static const char hex[] = "0123456789ABCDEF";
      uri += '%';
      uri += hex[(c >> 4) & 15];
      uri += hex[c & 15];
    } else {
      uri += c;
    }
  }
  Opened immutable = openWith(uri + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
  return immutable.db ? std::move(immutable) : std::move(out);
}

std::int32_t saturated(sqlite3_int64 v) {
  return static_cast<std::int32_t>(std::clamp<sqlite3_int64>(v, std::numeric_limits<std::int32_t>::min(),
                                                             std::numeric_limits<std::int32_t>::max()));
}

class SqliteBackend final : public SettingsBackend {
 public:
  // `db` is null (nothing read yet) or read-only until the first write that can reopen it.
  SqliteBackend(fs::path file, Db db, bool writable)
      : file_(std::move(file)), db_(std::move(db)), writable_(writable) {}

  SettingValues loadAll() override {
    SettingValues out;
    sqlite3_stmt* st = nullptr;
    if (!db_ || sqlite3_prepare_v2(db_.get(), "SELECT key, type, value FROM settings", -1, &st, nullptr) != SQLITE_OK)
      return out;
    while (sqlite3_step(st) == SQLITE_ROW) {
      const char* key = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
      if (!key) continue;
      switch (sqlite3_column_int(st, 1)) {
        // Values written by something else are brought into the game's types, never wrapped.
        case kInt: out[key] = saturated(sqlite3_column_int64(st, 2)); break;
        case kFloat: {
          const double v = sqlite3_column_double(st, 2);
          if (std::isfinite(v))
            out[key] = static_cast<float>(std::clamp<double>(v, std::numeric_limits<float>::lowest(),
                                                             std::numeric_limits<float>::max()));
          break;  // a value that is not a number reads as absent
        }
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

  bool write(const SettingValues& batch, std::string& why) override {
    if (!writable_) {
      // The read-only connection has done its work (the values are loaded); while it lives,
      // this process keeps the log's shared memory mapped read-only for any new connection.
      db_.reset();
      Opened reopened = openWritable(file_, kWriteWaitMs);
      if (!reopened.db) {
        why = reopened.why;
        return false;
      }
      db_ = std::move(reopened.db);
      writable_ = true;
    }
    if (!run("BEGIN IMMEDIATE", why)) return false;
    sqlite3_stmt* upsert = nullptr;
    int rc = sqlite3_prepare_v2(db_.get(),
                                "INSERT INTO settings(key, type, value) VALUES(?1, ?2, ?3) "
                                "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                                -1, &upsert, nullptr);
    for (auto it = batch.begin(); rc == SQLITE_OK && it != batch.end(); ++it) {
      const auto& [key, value] = *it;
      sqlite3_reset(upsert);
      sqlite3_bind_text(upsert, 1, key.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_int(upsert, 2, static_cast<int>(value.index()));
      if (auto* i = std::get_if<std::int32_t>(&value)) sqlite3_bind_int(upsert, 3, *i);
      if (auto* f = std::get_if<float>(&value)) sqlite3_bind_double(upsert, 3, *f);
      if (auto* s = std::get_if<std::string>(&value)) sqlite3_bind_text(upsert, 3, s->c_str(), -1, SQLITE_TRANSIENT);
      rc = sqlite3_step(upsert) == SQLITE_DONE ? SQLITE_OK : sqlite3_errcode(db_.get());
    }
    if (rc != SQLITE_OK) why = sqlite3_errmsg(db_.get());
    sqlite3_finalize(upsert);
    if (rc == SQLITE_OK && run("COMMIT", why)) return true;
    sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
  }

 private:
  bool run(const char* sql, std::string& why) {
    if (sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    why = sqlite3_errmsg(db_.get());
    return false;
  }

  fs::path file_;
  Db db_;
  bool writable_;
};

// Renames the file and its WAL companions to <name>.corrupt-<time>. Returns the new name of
// the file, or an error text in `why`.
std::optional<fs::path> moveAside(const fs::path& file, std::string& why) {
  const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
  const std::string aside = file.string() + ".corrupt-" + std::to_string(stamp);
  std::error_code ec;
  fs::rename(file, aside, ec);
  if (ec) {
    why = ec.message();
    return std::nullopt;
  }
  for (const char* suffix : {"-wal", "-shm"}) {
    const fs::path from = file.string() + suffix;
    if (fs::exists(from, ec)) fs::rename(from, aside + suffix, ec);
    // A companion left behind would be read with the fresh file: remove it rather.
    if (ec) fs::remove(from, ec);
  }
  return fs::path(aside);
}

}  // namespace

std::unique_ptr<SettingsStore> SettingsStore::openFile(const std::filesystem::path& file, Log& log) {
  std::error_code ec;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
  const std::string name = file.string();
  const auto fileStore = [&](Db db, bool writable) {
    return std::make_unique<SettingsStore>(std::make_unique<SqliteBackend>(file, std::move(db), writable),
                                           !writable);
  };

  Opened opened = openWritable(file, kOpenWaitMs);
  if (opened.db) return fileStore(std::move(opened.db), true);

  if (opened.fault == Fault::NotADatabase) {
    std::string why;
    if (auto aside = moveAside(file, why)) {
      log.warn("settings file " + name + " is damaged (" + opened.why + "); kept aside as " + aside->string() +
               " and starting a fresh one");
      Opened fresh = openWritable(file, kOpenWaitMs);
      if (fresh.db) return fileStore(std::move(fresh.db), true);
      log.warn("settings cannot be stored at " + name + " (" + fresh.why + "); progress of this run will not be kept");
      return inMemory();
    }
    log.warn("settings file " + name + " is damaged (" + opened.why + ") and cannot be moved aside (" + why +
             "); it is left as it is and progress of this run will not be kept");
    return inMemory();
  }

  // Locked, read-only or on a full disk: what is there is read, never replaced.
  const bool locked = opened.fault == Fault::Locked;
  if (!fs::exists(file, ec)) {
    log.warn("settings cannot be stored at " + name + " (" + opened.why +
             "); changes are kept and saved as soon as it can be written");
    return fileStore(nullptr, false);
  }
  Opened readOnly = openReadOnly(file);
  if (!readOnly.db) {
    log.warn("settings file " + name + " cannot be read (" + readOnly.why +
             "); it is left as it is and progress of this run will not be kept");
    return inMemory();
  }
  log.warn(locked ? "settings file " + name +
                        " is locked by another program; its values are read and changes are saved once it is free"
                  : "settings file " + name + " cannot be written (" + opened.why +
                        "); its values are read and changes are saved as soon as it can be written");
  return fileStore(std::move(readOnly.db), false);
}

}  // namespace engine
