/*
 * Reports how much memory the machine has and hands https addresses to the desktop's browser.
 * openUrl checks the address, records it, and starts a helper process only when launching is
 * switched on.
 */
#include "engine/core/Device.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <thread>

extern char** environ;

namespace engine {

int Device::systemMemoryMB() const {
  if (memoryOverride_) return *memoryOverride_;
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGE_SIZE);
  // sysconf returns -1 on failure; callers then see 0 MB.
  if (pages <= 0 || pageSize <= 0) return 0;
  // Multiplies in 64 bits before dividing: 2097152 pages of 4096 bytes give 8192 MB.
  return static_cast<int>((static_cast<long long>(pages) * pageSize) / (1024 * 1024));
}

bool isSafeHttpsUrl(std::string_view url) {
  constexpr std::string_view scheme = "https://";
  if (url.size() <= scheme.size() || url.substr(0, scheme.size()) != scheme) return false;
  for (unsigned char ch : url)
    if (ch <= 0x20 || ch == 0x7f) return false;
  return std::isalnum(static_cast<unsigned char>(url[scheme.size()])) != 0;
}

bool Device::openUrl(std::string_view url) {
  if (!isSafeHttpsUrl(url)) return false;
  openedUrls_.emplace_back(url);
  if (!launchUrls_) return true;
  // The address is one argument of xdg-open; no shell ever sees it.
  std::string arg(url);
  char program[] = "xdg-open";
  char* argv[] = {program, arg.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, program, nullptr, nullptr, argv, environ) != 0) return false;
  // Reap the helper without holding up the frame.
  std::thread([pid] {
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
  return true;
}

}  // namespace engine
