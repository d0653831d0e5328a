#pragma once
#include "engine/core/Component.h"
#include "engine/nav/NavPath.h"

namespace engine {

// Plans a route over the NavModule's mesh from its object's position. It never moves the
// object: drivers steer along the corners themselves.
class NavMeshAgent : public Component {
 public:
  // Plans from the object's world position at once. False, with no path, when the agent is
  // not active and enabled, there is no mesh, or either end is off the mesh. A partial
  // path (goal unreachable) counts as a path.
  bool setDestination(Vec3 destination);
  const NavPath& path() const { return path_; }
  bool hasPath() const { return !path_.empty(); }
  // Drops the path; the agent stays stopped until a destination is set successfully.
  void stop();
  bool isStopped() const { return stopped_; }
  // Along the path from the point of it nearest to the object; 0 without a path.
  float remainingDistance() const;

  void onDisable() override { stop(); }

 private:
  NavPath path_;
  bool stopped_ = false;
};

}  // namespace engine
