/*
 * Holds timed calls in one list and runs those that have come due. add appends, cancel and
 * cancelAll merely flag entries, and runDue takes a sorted snapshot, runs it, then erases flagged
 * entries and those whose owner is gone. Because cancelling does not remove anything, a call may
 * cancel others while the list is being worked through.
 */
#include "engine/core/TimerQueue.h"

#include <algorithm>

namespace engine {

namespace {
// Frame times are sums of 1/60 steps; tolerate rounding so a 3 s delay fires at the 180th frame.
constexpr double kDueEpsilon = 1e-7;
}

void TimerQueue::add(Component& owner, OperationKey key, std::function<void()> fn, double due,
                     float rate) {
  calls_.push_back({Ref<Component>(owner), &owner, std::move(key), std::move(fn), due, rate,
                    nextSeq_++});
}

void TimerQueue::cancel(const Component& owner, const OperationKey& key) {
  for (auto& c : calls_)
    if (c.ownerRaw == &owner && c.key == key) c.cancelled = true;
}

void TimerQueue::cancelAll(const Component& owner) {
  for (auto& c : calls_)
    if (c.ownerRaw == &owner) c.cancelled = true;
}

bool TimerQueue::has(const Component& owner, const OperationKey* key) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
    return !c.cancelled && c.ownerRaw == &owner && c.owner && (!key || c.key == *key);
  });
}

void TimerQueue::runDue(double now) {
  std::vector<std::pair<double, std::uint64_t>> due;
  for (auto& c : calls_)
    if (!c.cancelled && c.due <= now + kDueEpsilon) due.emplace_back(c.due, c.seq);
  std::sort(due.begin(), due.end());
  for (auto& [when, seq] : due) {
    auto it = std::find_if(calls_.begin(), calls_.end(), [s = seq](const Call& c) { return c.seq == s; });
    if (it == calls_.end() || it->cancelled) continue;
    if (!it->owner) {
      it->cancelled = true;
      continue;
    }
    auto fn = it->fn;  // the call may add calls (and reallocate) or cancel itself
    // A single call is flagged before it runs, so has no longer reports it from inside fn. A
    // repeating one builds on its old due time, not on now: due 1.0 with rate 0.5, run at 1.2, is
    // next due at 1.5.
    if (it->rate < 0)
      it->cancelled = true;
    else
      it->due += std::max(it->rate, 1e-6f);
    fn();
  }
  std::erase_if(calls_, [](const Call& c) { return c.cancelled || !c.owner; });
}

}  // namespace engine
