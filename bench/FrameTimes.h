#pragma once
// Frame-time spread for the frame benchmarks: a steady frame matters as much as a quick one.
// Beside the wall-clock spread, the CPU time the whole process spent a frame (every thread:
// the software renderer's raster threads are ours too), which a busy machine disturbs less.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

namespace bench {

class FrameTimes {
 public:
  template <class Frame>
  void time(Frame&& frame) {
    const double cpuStart = processCpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    frame();
    seconds_.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    cpuSeconds_ += processCpuSeconds() - cpuStart;
  }

  // p50, p95 and p99 in milliseconds, and `cpu_ms`, the process's CPU time a frame, as
  // counters of `state`.
  void report(benchmark::State& state) {
    if (seconds_.empty()) return;
    state.counters["cpu_ms"] = cpuSeconds_ / static_cast<double>(seconds_.size()) * 1e3;
    std::sort(seconds_.begin(), seconds_.end());
    const auto at = [&](double share) {
      const auto i = static_cast<std::size_t>(share * static_cast<double>(seconds_.size() - 1) + 0.5);
      return seconds_[std::min(i, seconds_.size() - 1)] * 1e3;
    };
    state.counters["p50_ms"] = at(0.50);
    state.counters["p95_ms"] = at(0.95);
    state.counters["p99_ms"] = at(0.99);
  }

 private:
  static double processCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
  }

  std::vector<double> seconds_;
  double cpuSeconds_ = 0;
};

}  // namespace bench
