#pragma once
// Remembers which colliders touch from step to step and turns that into the enter, stay and
// exit callbacks. Internal to engine/physics.
#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Collision.h"

namespace engine {

struct ColliderEntry;

class ContactTracker {
 public:
  // Reads the touching pairs from the manifolds of the step just taken.
  void collect(btDispatcher& dispatcher);
  // Calls the hooks on both sides of every pair that entered, stayed or left. Hooks may
  // deactivate or destroy anything.
  void report();
  // A collider left the world: its pairs end, and say so with the next report.
  void forget(const ColliderEntry& entry);
  // Reports at once the pending exits of a collider that is about to be freed.
  void reportExitsOf(const Collider& collider);

 private:
  enum class Phase { Enter, Stay, Exit };
  using Key = std::pair<std::uint64_t, std::uint64_t>;
  struct Pair {
    Ref<Collider> a, b;  // a has the lower id
    bool trigger = false;
  };
  struct Event {
    Phase phase = Phase::Enter;
    Pair pair;
    std::vector<ContactPoint> contacts;  // normals toward a
    Vec3 velocityA{0.0f}, velocityB{0.0f};
  };

  static void deliver(const Event& event);
  static void deliverTo(const Event& event, const Ref<Collider>& self, const Ref<Collider>& other, float normalSign,
                        Vec3 relativeVelocity);

  std::map<Key, Pair> touching_;
  std::vector<Event> pendingExits_;
  std::vector<Event> events_;
};

}  // namespace engine
