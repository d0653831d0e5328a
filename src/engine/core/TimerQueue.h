#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

// Pending timed calls of every component, on scaled time. A call whose component has died is
// dropped when it comes due.
class TimerQueue {
 public:
  void add(Component& owner, OperationKey key, std::function<void()> fn, double due, float rate);
  void cancel(const Component& owner, const OperationKey& key);
  void cancelAll(const Component& owner);
  bool has(const Component& owner, const OperationKey* key) const;
  // Runs every call due at `now` (earliest first); calls added meanwhile wait for a later frame.
  void runDue(double now);
  std::size_t size() const { return calls_.size(); }

 private:
  struct Call {
    Ref<Component> owner;
    const Component* ownerRaw;
    OperationKey key;
    std::function<void()> fn;
    double due;
    float rate;  // < 0: once
    std::uint64_t seq;
    bool cancelled = false;
  };
  std::vector<Call> calls_;
  std::uint64_t nextSeq_ = 0;
};

}  // namespace engine
