// Turning colliders and bodies into Bullet objects.
#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MassProperties.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Poses.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

constexpr float kSleepLinear = 0.05f;   // m/s
constexpr float kSleepAngular = 0.05f;  // rad/s

// Bullet scales motion per axis by this factor: freezing only y gives (1, 0, 1).
btVector3 freeAxes(glm::bvec3 frozen) { return {frozen.x ? 0.0f : 1.0f, frozen.y ? 0.0f : 1.0f, frozen.z ? 0.0f : 1.0f}; }

}  // namespace

// Builds the shape afresh, then either leaves it for rebuildBody to collect or wraps it in a
// collision object of its own. Without a shape the entry stays in the list but takes no part in
// collisions.
void PhysicsWorld::rebuildCollider(ColliderEntry& entry) {
  entry.dirty = false;
  Collider* c = entry.collider.get();
  if (!c) return;
  // The compound and the own object still point at the old shape, so both must let go before the
  // new one replaces it.
  detachFromBody(entry);
  removeObject(entry);
  const Transform& t = c->transform();
  entry.builtScale = t.lossyScale();
  entry.seenVersion = t.version();
  entry.layer = c->layer();
  entry.trigger = c->isTrigger();
  entry.shape = c->makeShape(entry.builtScale);
  if (!entry.shape) return;
  entry.shape->shape->setUserPointer(&entry);
  if (entry.body && !entry.trigger) {
    // A part: the body's rebuild puts it in the compound.
    const Rigidbody* rb = entry.body->rigidbody.get();
    if (entry.shape->concave && rb && !rb->isKinematic())
      c->engine().log().warn("MeshCollider '" + c->object().name() + "' on a dynamic body is left out");
    return;
  }
  auto object = std::make_unique<btCollisionObject>();
  object->setCollisionShape(entry.shape->shape.get());
  // ownerOf casts the void pointer back to CollisionOwner, so it must be stored as exactly that
  // type; ColliderEntry has two bases, whose addresses differ.
  object->setUserPointer(static_cast<CollisionOwner*>(&entry));
  // The material flag is what makes Bullet call mixMaterials for this object's contacts.
  int flags = btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  if (entry.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  object->setCollisionFlags(flags);
  object->setWorldTransform(colliderPose(*c));
  dynamics_->addCollisionObject(object.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
  // A static collider sleeps (no per-step bounds update); a trigger riding on a body stays
  // awake so that it meets sleeping static colliders too.
  if (!entry.body) dynamics_->sleepStatic(*object);
  entry.object = std::move(object);
}

void PhysicsWorld::rebuildBody(BodyEntry& entry) {
  entry.dirty = false;
  Rigidbody* rb = entry.rigidbody.get();
  if (!rb) return;
  const Transform& t = rb->transform();

  // Motion carries across the rebuild, moved to the new centre of mass.
  Vec3 velocity = rb->velocity_;
  Vec3 spin = rb->angularVelocity_;
  std::optional<Vec3> oldCentre;
  if (entry.body) {
    velocity = toVec(entry.body->getLinearVelocity());
    spin = toVec(entry.body->getAngularVelocity());
    oldCentre = toVec(entry.body->getCenterOfMassPosition());
    // The body leaves the world while its shape, mass and layers change. Adding it again below
    // makes the broadphase filter its pairs anew, with the new layers.
    dynamics_->removeRigidBody(entry.body.get());
  }

  const bool kinematic = rb->kinematic_;
  entry.parts.clear();
  for (auto& c : colliders_) {
    // Triggers keep their own objects, and a collider that is still dirty has no current shape to
    // offer.
    if (c->body != &entry || c->trigger || !c->shape || c->dirty) continue;
    if (c->shape->concave && !kinematic) continue;
    entry.parts.push_back(c.get());
  }
  // The world's list is reordered by removals; sorting by id makes the child order depend only on
  // the order of enabling.
  std::sort(entry.parts.begin(), entry.parts.end(), [](auto* a, auto* b) { return a->id < b->id; });
  const btTransform toObject = objectPose(t).inverse();
  for (ColliderEntry* part : entry.parts) {
    part->local = toObject * colliderPose(*part->collider);
    part->seenVersion = part->collider->transform().version();
  }

  entry.centerOfMass = rb->centerOfMass_ ? *rb->centerOfMass_ : volumeCentroid(entry.parts);
  // Bullet puts a body's origin at its centre of mass, so children are shifted back by it: a part
  // at x = 2 with the centre at 0.5 sits at 1.5.
  const btTransform shift(btQuaternion::getIdentity(), toBt(entry.centerOfMass));
  auto compound = std::make_unique<btCompoundShape>();
  entry.layers = 0;
  for (ColliderEntry* part : entry.parts) {
    compound->addChildShape(shift.inverse() * part->local, part->shape->shape.get());
    // Parts on layers 0 and 3 give 1 | 8 = 9.
    entry.layers |= 1u << (part->layer & 31);
  }

  const float mass = kinematic ? 0.0f : rb->mass_;
  const btVector3 inertia = kinematic ? btVector3(0, 0, 0) : diagonalInertia(entry.parts, entry.centerOfMass, mass);
  if (!entry.body) {
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, compound.get(), inertia);
    info.m_linearSleepingThreshold = kSleepLinear;
    info.m_angularSleepingThreshold = kSleepAngular;
    entry.body = std::make_unique<btRigidBody>(info);
    entry.body->setUserPointer(static_cast<CollisionOwner*>(&entry));
  } else {
    // The body must take the new compound before the assignment below frees the old one.
    entry.body->setCollisionShape(compound.get());
    entry.body->setMassProps(mass, inertia);
  }
  entry.compound = std::move(compound);
  btRigidBody& body = *entry.body;

  // Bullet marks a body of zero mass as static, so both flags are cleared and only the kinematic
  // one is put back.
  int flags = body.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  flags |= btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  if (kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  body.setCollisionFlags(flags);
  // Forcing is needed because the plain setter does not leave DISABLE_DEACTIVATION, which would
  // keep a body that was kinematic awake for good.
  body.forceActivationState(kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
  body.setDeactivationTime(0);
  // Drag is ours (the per-step rule), not Bullet's damping.
  body.setDamping(0, 0);
  body.setLinearFactor(freeAxes(rb->constraints_.freezePosition));
  body.setAngularFactor(freeAxes(rb->constraints_.freezeRotation));
  body.setCenterOfMassTransform(objectPose(t) * shift);
  // The velocity belongs to the centre of mass, so a moved centre gains spin × offset: a spin of
  // (0, 0, 2) and an offset of (1, 0, 0) add (0, 2, 0).
  if (oldCentre) velocity += glm::cross(spin, toVec(body.getCenterOfMassPosition()) - *oldCentre);
  body.setLinearVelocity(kinematic ? btVector3(0, 0, 0) : toBt(velocity));
  body.setAngularVelocity(kinematic ? btVector3(0, 0, 0) : toBt(spin));
  // Set before the body is added, since adding it applies the world's gravity unless this flag is
  // present. The flag does not clear gravity given earlier, hence the explicit zero after adding.
  body.setFlags(rb->useGravity_ ? body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY : body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  dynamics_->addRigidBody(&body, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
  if (!rb->useGravity_) body.setGravity(btVector3(0, 0, 0));
  entry.writtenVersion = t.version();
}

}  // namespace engine
