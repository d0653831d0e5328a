/*
 * Casts a ray through Bullet's broadphase and tests each object whose bounds it crosses, with an
 * exact slab test for boxes and Bullet's own test for other shapes. castRay starts the walk,
 * ShapeTests::process filters objects and splits compounds into parts, and castShape picks the
 * test. Hits go to the caller's callback, whose m_closestHitFraction is the shared limit that lets
 * later, farther hits be skipped.
 */
#include "engine/physics/RayCast.h"

#include <LinearMath/btAabbUtil2.h>

namespace engine {

namespace {

// A slab test in the box's frame. A ray that starts inside the box does not hit it.
bool rayBox(const btBoxShape& box, const btTransform& pose, const btVector3& from, const btVector3& to,
            btScalar& fraction, btVector3& normal) {
  // Moving both ends into the box's frame keeps fractions along the ray unchanged. With half
  // extents of 1 at the origin, a ray from y = 5 to y = -5 enters at y = 1, giving fraction 0.4
  // and the normal (0, 1, 0) after the flip.
  const btTransform toLocal = pose.inverse();
  const btVector3 half = box.getHalfExtentsWithMargin();
  // btRayAabb reads this as the far limit before writing the entry point to it, so it must be set
  // first.
  fraction = 1;
  btVector3 local;
  // A start inside the box crosses no face on the way in, which leaves the normal zero; that is
  // how the case is recognised.
  if (!btRayAabb(toLocal(from), toLocal(to), -half, half, fraction, local) || local.fuzzyZero()) return false;
  normal = pose.getBasis() * -local;  // Bullet's slab test names the face by the inward normal
  return true;
}

// Hands on the hits on one part of a compound, naming the part the way Bullet does.
struct PartResult final : btCollisionWorld::RayResultCallback {
  btCollisionWorld::RayResultCallback& whole;
  int part;

  PartResult(btCollisionWorld::RayResultCallback& w, int p) : whole(w), part(p) {
    // The limit is copied in here and again after each hit, because Bullet reads it from this
    // wrapper and not from the callback behind it.
    m_closestHitFraction = whole.m_closestHitFraction;
    m_flags = whole.m_flags;
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    // This lives on the stack, so the receiving callback may use the pointer only during the call.
    btCollisionWorld::LocalShapeInfo info{-1, part};
    if (!r.m_localShapeInfo) r.m_localShapeInfo = &info;
    const btScalar fraction = whole.addSingleResult(r, normalInWorldSpace);
    m_closestHitFraction = whole.m_closestHitFraction;
    return fraction;
  }
};

void castShape(const btCollisionObject* object, const btCollisionShape* shape, const btTransform& pose, int part,
               const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& result) {
  if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
    btScalar fraction;
    btVector3 normal;
    if (!rayBox(*static_cast<const btBoxShape*>(shape), pose, from, to, fraction, normal)) return;
    // The box path has to apply the limit itself, as nearest-only collectors overwrite their hit
    // without comparing. Equal fractions keep the earlier hit, and with the limit at 1 a box
    // touched just at the ray's end is not reported.
    if (fraction >= result.m_closestHitFraction) return;
    btCollisionWorld::LocalShapeInfo info{-1, part};
    btCollisionWorld::LocalRayResult hit(object, part >= 0 ? &info : nullptr, normal, fraction);
    // The normal was already turned into world space by rayBox.
    result.addSingleResult(hit, true);
    return;
  }
  const btTransform start(btQuaternion::getIdentity(), from);
  const btTransform end(btQuaternion::getIdentity(), to);
  auto* target = const_cast<btCollisionObject*>(object);  // Bullet's signature; it only reads
  if (part < 0) {
    btCollisionWorld::rayTestSingle(start, end, target, shape, pose, result);
  } else {
    PartResult wrapped(result, part);
    btCollisionWorld::rayTestSingle(start, end, target, shape, pose, wrapped);
  }
}

// The broadphase's leaves along the ray, each tested against its shape as it is found.
struct ShapeTests final : btBroadphaseRayCallback {
  const btVector3 from, to;
  btCollisionWorld::RayResultCallback& result;

  ShapeTests(const btVector3& f, const btVector3& t, btCollisionWorld::RayResultCallback& r) : from(f), to(t), result(r) {
    const btVector3 along = to - from;
    const btVector3 dir = along.normalized();
    for (int i = 0; i < 3; ++i) {
      // A ray parallel to an axis gets a huge inverse in place of a division by zero. The signs
      // tell the bounds test which side of each slab is met first.
      m_rayDirectionInverse[i] = dir[i] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / dir[i];
      m_signs[i] = m_rayDirectionInverse[i] < 0;
    }
    // This is the ray's length: from the origin to (3, 0, 4) the direction is (0.6, 0, 0.8) and
    // the result 5.
    m_lambda_max = dir.dot(along);
  }
  bool process(const btBroadphaseProxy* proxy) override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (!result.needsCollision(const_cast<btBroadphaseProxy*>(object->getBroadphaseHandle()))) return true;
    const btCollisionShape* shape = object->getCollisionShape();
    if (shape->isCompound()) {
      const auto* compound = static_cast<const btCompoundShape*>(shape);
      // Each part is cast on its own, so boxes inside a compound get the exact test too, and its
      // index tells the callback which collider was hit.
      for (int i = 0; i < compound->getNumChildShapes(); ++i)
        castShape(object, compound->getChildShape(i), object->getWorldTransform() * compound->getChildTransform(i), i,
                  from, to, result);
    } else {
      castShape(object, shape, object->getWorldTransform(), -1, from, to, result);
    }
    return true;
  }
};

}  // namespace

void castRay(btCollisionWorld& world, const btVector3& from, const btVector3& to,
             btCollisionWorld::RayResultCallback& result) {
  ShapeTests tests(from, to, result);
  world.getBroadphase()->rayTest(from, to, tests);
}

}  // namespace engine
