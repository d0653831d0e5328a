/*
 * Plans once per setDestination call and keeps that path until the next call or stop(), so a goal
 * that moves needs a new call.
 */
#include "engine/nav/NavMeshAgent.h"

#include "engine/core/Engine.h"
#include "engine/nav/NavModule.h"

namespace engine {

bool NavMeshAgent::setDestination(Vec3 destination) {
  // Cleared first so that no early return leaves the old route in place; stopped_ changes only on
  // success.
  path_ = {};
  if (!isActiveAndEnabled()) return false;
  const NavModule* nav = engine().module<NavModule>();
  if (!nav || !nav->navMesh()) return false;
  path_ = nav->navMesh()->findPath(transform().position(), destination);
  if (path_.empty()) return false;
  stopped_ = false;
  return true;
}

void NavMeshAgent::stop() {
  path_ = {};
  stopped_ = true;
}

float NavMeshAgent::remainingDistance() const { return path_.remainingFrom(transform().position()); }

}  // namespace engine
