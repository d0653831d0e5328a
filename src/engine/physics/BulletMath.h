#pragma once
// Conversions between engine math and Bullet's. Internal to engine/physics.
#include <btBulletDynamicsCommon.h>

#include "engine/core/Math.h"

namespace engine {

inline btVector3 toBt(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion toBt(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform toBt(Vec3 position, const Quat& rotation) { return btTransform(toBt(rotation), toBt(position)); }
inline Vec3 toVec(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat toQuat(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

inline glm::mat3 toMat(const btMatrix3x3& m) {
  // glm is column-major: column j holds Bullet's column j.
  glm::mat3 out;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) out[c][r] = m[r][c];
  return out;
}

}  // namespace engine
