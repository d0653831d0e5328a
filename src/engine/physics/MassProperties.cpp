/*
 * Treats a body as parts of equal density, so each part's share of the mass follows its volume.
 * The centroid is found first and then passed in as the centre about which the inertia is summed.
 */
#include "engine/physics/MassProperties.h"

#include <algorithm>

#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsEntries.h"

namespace engine {

namespace {

float totalVolume(const std::vector<ColliderEntry*>& parts) {
  float v = 0.0f;
  for (const ColliderEntry* p : parts) v += p->shape->volume;
  return v;
}

}  // namespace

Vec3 volumeCentroid(const std::vector<ColliderEntry*>& parts) {
  const float volume = totalVolume(parts);
  if (volume <= 0.0f) return Vec3(0.0f);
  Vec3 sum(0.0f);
  for (const ColliderEntry* p : parts) sum += toVec(p->local.getOrigin()) * p->shape->volume;
  return sum / volume;
}

btVector3 diagonalInertia(const std::vector<ColliderEntry*>& parts, Vec3 centre, float mass) {
  const float volume = totalVolume(parts);
  // A solid cube of side 1 has inertia mass / 6 about each axis.
  if (volume <= 0.0f) return btVector3(1, 1, 1) * (mass / 6.0f);
  glm::mat3 tensor(0.0f);
  for (const ColliderEntry* p : parts) {
    // With mass 8 and volumes 1 and 3, the parts weigh 2 and 6.
    const float m = mass * p->shape->volume / volume;
    btVector3 principal;
    p->shape->shape->calculateLocalInertia(m, principal);
    glm::mat3 own(0.0f);
    for (int i = 0; i < 3; ++i) own[i][i] = principal[i];
    const glm::mat3 r = toMat(p->local.getBasis());
    // Turns the part's principal moments from its own axes to the body's.
    tensor += r * own * glm::transpose(r);
    // Parallel axes: the part's centre lies off the body's centre.
    const Vec3 d = toVec(p->local.getOrigin()) - centre;
    tensor += m * (glm::dot(d, d) * glm::mat3(1.0f) - glm::outerProduct(d, d));
  }
  // Keeps the moments above zero, because Bullet reads a zero inertia as an axis that cannot turn.
  const float floor = 1e-6f * std::max(mass, 1e-3f);
  return {std::max(tensor[0][0], floor), std::max(tensor[1][1], floor), std::max(tensor[2][2], floor)};
}

}  // namespace engine
