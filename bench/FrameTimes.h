#pragma once
// Frame-time spread for the frame benchmarks: a steady frame matters as much as a quick one.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

namespace bench {

class FrameTimes {
 public:
  template <class Frame>
  void time(Frame&& frame) {
    const auto start = std::chrono::steady_clock::now();
    frame();
    seconds_.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }

  // p50, p95 and p99 in milliseconds as counters of `state`.
  void report(benchmark::State& state) {
    if (seconds_.empty()) return;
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
  std::vector<double> seconds_;
};

}  // namespace bench
