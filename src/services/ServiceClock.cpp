/*
 * Holds posted and delayed work in separate queues and runs both inside pump, on the thread that
 * calls it. The mutex guards only the posted queue, so after() belongs on the pumping thread.
 */
#include "services/ServiceClock.h"

#include <algorithm>

namespace services {

void ServiceClock::after(double seconds, std::function<void()> fn) {
  delayed_.push_back({now_ + std::max(0.0, seconds), nextSeq_++, std::move(fn)});
}

void ServiceClock::post(std::function<void()> fn) {
  std::lock_guard lock(postedMutex_);
  posted_.push_back(std::move(fn));
}

void ServiceClock::pump(double now) {
  now_ = now;
  std::vector<std::function<void()>> posted;
  {
    std::lock_guard lock(postedMutex_);
    // Swapped out under the lock but run after its release, so a callback can itself call post
    // without deadlocking.
    posted.swap(posted_);
  }
  for (auto& fn : posted) fn();
  // Delays added while running wait for a later pump, even when already due.
  std::vector<Delayed> due;
  for (auto it = delayed_.begin(); it != delayed_.end();) {
    // The tolerance absorbs rounding: a delay due at 0.1 + 0.2 still runs at 0.3.
    if (it->due <= now_ + 1e-9) {
      due.push_back(std::move(*it));
      it = delayed_.erase(it);
    } else {
      ++it;
    }
  }
  std::sort(due.begin(), due.end(), [](auto& a, auto& b) { return a.due != b.due ? a.due < b.due : a.seq < b.seq; });
  for (auto& d : due) d.fn();
}

bool ServiceClock::idle() const {
  std::lock_guard lock(postedMutex_);
  return posted_.empty() && delayed_.empty();
}

}  // namespace services
