// Preloaded into the game for the kill -9 trial (LD_PRELOAD): counts the writes and syncs the
// game makes to its save file (settings.db and its log) and kills the process with SIGKILL just
// before the one numbered PATROL_KILL_AT, so a trial can stop a result at each of its commit
// points in turn. PATROL_WRITE_COUNT_FILE, when set, holds the count so far (a test reads it
// between the lines of its scenario to learn where a result's writes begin and end).
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

std::atomic<long> gCount{0};

long killAt() {
  static const long at = [] {
    const char* v = std::getenv("PATROL_KILL_AT");
    return v ? std::atol(v) : 0L;
  }();
  return at;
}

bool isSaveFile(int fd) {
  char link[64], path[4096];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  const ssize_t n = ::readlink(link, path, sizeof path - 1);
  if (n <= 0) return false;
  path[n] = '\0';
  return std::strstr(path, "settings.db") != nullptr;
}

void record(long count) {
  static const int file = [] {
    const char* name = std::getenv("PATROL_WRITE_COUNT_FILE");
    return name ? static_cast<int>(::syscall(SYS_openat, AT_FDCWD, name, O_WRONLY | O_CREAT | O_TRUNC, 0644)) : -1;
  }();
  if (file < 0) return;
  char text[32];
  const int n = std::snprintf(text, sizeof text, "%20ld\n", count);
  ::syscall(SYS_pwrite64, file, text, n, 0L);
}

// One write or sync of the save is about to happen.
void before(int fd) {
  if (!isSaveFile(fd)) return;
  const long count = ++gCount;
  if (count == killAt()) ::syscall(SYS_kill, ::getpid(), SIGKILL);
  record(count);
}

template <class F>
F next(const char* name) {
  return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

ssize_t write(int fd, const void* buf, size_t n) {
  static auto real = next<ssize_t (*)(int, const void*, size_t)>("write");
  before(fd);
  return real(fd, buf, n);
}

ssize_t pwrite(int fd, const void* buf, size_t n, off_t offset) {
  static auto real = next<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
  before(fd);
  return real(fd, buf, n, offset);
}

ssize_t pwrite64(int fd, const void* buf, size_t n, off64_t offset) {
  static auto real = next<ssize_t (*)(int, const void*, size_t, off64_t)>("pwrite64");
  before(fd);
  return real(fd, buf, n, offset);
}

int fsync(int fd) {
  static auto real = next<int (*)(int)>("fsync");
  before(fd);
  return real(fd);
}

int fdatasync(int fd) {
  static auto real = next<int (*)(int)>("fdatasync");
  before(fd);
  return real(fd);
}

}  // extern "C"
