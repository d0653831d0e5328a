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
  // Appends `event` to the next report, into a slot (and its contact list) kept from before.
  void queue(Phase phase, const Pair& pair, const Event* touch);
  // The touching pair under `key` in `now_`, made from a node kept from an earlier step.
  Event& touchOf(const Key& key, bool& added);

  std::map<Key, Pair> touching_;
  std::vector<Event> pendingExits_;
  // The next report's events, the first eventCount_ of the slots; the report delivers from
  // delivering_, so that what the hooks do cannot move the list under it.
  std::vector<Event> events_;
  std::size_t eventCount_ = 0;
  std::vector<Event> delivering_;
  bool reporting_ = false;
  // This step's touching pairs, and the map nodes that served earlier steps (a steady step
  // allocates nothing).
  std::map<Key, Event> now_;
  std::vector<std::map<Key, Event>::node_type> spareTouches_;
  std::vector<std::map<Key, Pair>::node_type> sparePairs_;
};

}  // namespace engine
