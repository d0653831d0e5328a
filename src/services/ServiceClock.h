#pragma once
#include <functional>
#include <mutex>
#include <vector>

namespace services {

// The services' view of time and of the main thread. Delays run on the engine's real-time
// clock (they pass while the game is paused); posted work runs on the main thread at the next
// pump. `post` may be called from any thread.
class ServiceClock {
 public:
  double now() const { return now_; }
  // Runs `fn` on the main thread once `seconds` of real time have passed.
  void after(double seconds, std::function<void()> fn);
  // Runs `fn` on the main thread during the next pump.
  void post(std::function<void()> fn);

  // Main thread, once a frame: advances to `now`, runs what was posted before this pump, then
  // every delay that has come due (earliest first). Work they post waits for the next pump.
  void pump(double now);
  bool idle() const;

 private:
  struct Delayed {
    double due;
    unsigned long long seq;
    std::function<void()> fn;
  };
  double now_ = 0;
  unsigned long long nextSeq_ = 0;
  std::vector<Delayed> delayed_;
  mutable std::mutex postedMutex_;
  std::vector<std::function<void()>> posted_;
};

}  // namespace services
