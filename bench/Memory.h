#pragma once
// Peak resident memory of this process, for the benchmarks that report what a scene costs.
#include <malloc.h>

#include <fstream>
#include <string>

namespace bench {

// Hands freed memory back and restarts the peak at what is resident now (Linux), so a
// benchmark's peak is its own rather than an earlier one's.
inline void restartPeakMemory() {
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << "5";
}

// Peak resident set in megabytes since the last restart (0 where /proc is missing).
inline double peakMemoryMB() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmHWM:") {
      double kb = 0;
      status >> kb;
      return kb / 1024.0;
    }
    status.ignore(1 << 12, '\n');
  }
  return 0;
}

}  // namespace bench
