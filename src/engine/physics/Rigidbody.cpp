/*
 * Connects the component's settings to its Bullet body, reached through the BodyEntry it holds
 * while enabled. Settings that shape the body are stored and reported through changed(), which
 * marks the entry for a rebuild. Velocities and forces go through simulated(), which runs pending
 * builds first, and then straight to the Bullet body. Requested moves wait in the entry for the
 * next step. Without a body, getters fall back on stored values or the transform, and forces do
 * nothing.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

// Catches infinities as well as NaN.
float finiteOr(float value, float fallback) { return std::isfinite(value) ? value : fallback; }

// Impulse and velocity change act at once; force and acceleration over the coming step.
bool isInstant(ForceMode mode) { return mode == ForceMode::Impulse || mode == ForceMode::VelocityChange; }

// The offset runs from the centre of mass to the point, in world axes, as Bullet expects for its
// force arms.
btVector3 toCentre(const btRigidBody& b, Vec3 worldPoint) { return toBt(worldPoint) - b.getCenterOfMassPosition(); }

// The body's inertia tensor in world space.
glm::mat3 worldInertia(const btRigidBody& b) {
  const btVector3 inv = b.getInvInertiaDiagLocal();
  glm::mat3 local(0.0f);
  // Bullet stores the inverse, with 0 for an axis that cannot be turned; such an axis gets 0 here
  // as well, not infinity.
  for (int i = 0; i < 3; ++i) local[i][i] = inv[i] > 0 ? 1.0f / inv[i] : 0.0f;
  const glm::mat3 r = toMat(b.getWorldTransform().getBasis());
  return r * local * glm::transpose(r);
}

}  // namespace

// Searches the object itself and then its parents, so the nearest active body wins. A disabled one
// is passed over and the search goes on upwards.
Rigidbody* attachedRigidbody(const SceneObject& object) {
  for (const SceneObject* o = &object; o; o = o->transform().parent())
    for (const auto& c : o->components())
      if (auto* rb = dynamic_cast<Rigidbody*>(c.get()); rb && rb->isActiveAndEnabled()) return rb;
  return nullptr;
}

// An entry is still held here if onDisable has not run; world_ must then still be alive.
Rigidbody::~Rigidbody() {
  if (entry_) world_->removeBody(*entry_);
}

// Without a physics module entry_ stays null, and the other methods work from stored values.
void Rigidbody::onEnable() {
  if (auto* physics = engine().module<PhysicsModule>()) {
    world_ = &physics->world();
    entry_ = &world_->addBody(*this);
  }
}

void Rigidbody::onDisable() {
  if (!entry_) return;
  world_->removeBody(*entry_);
  entry_ = nullptr;
  world_ = nullptr;
}

// Gives the entry only if a Bullet body exists. Even a getter can therefore trigger the pending
// builds, so that a body added or changed a moment ago answers with its new state.
BodyEntry* Rigidbody::simulated() const {
  if (!entry_) return nullptr;
  world_->syncStructure();
  return entry_->body ? entry_ : nullptr;
}

void Rigidbody::changed() {
  if (entry_) world_->markDirty(*entry_);
}

void Rigidbody::setMass(float kilograms) {
  // The lower bound matters because Bullet takes zero mass as immovable. A value that is not
  // finite keeps the old mass.
  mass_ = std::clamp(finiteOr(kilograms, mass_), 1e-4f, 1e9f);
  changed();
}

// No rebuild is needed, since applyDrag reads the value at each step.
void Rigidbody::setDrag(float drag) { drag_ = std::max(0.0f, finiteOr(drag, 0.0f)); }
void Rigidbody::setAngularDrag(float drag) { angularDrag_ = std::max(0.0f, finiteOr(drag, 0.0f)); }

Vec3 Rigidbody::velocity() const {
  if (BodyEntry* e = simulated()) return toVec(e->body->getLinearVelocity());
  return velocity_;
}

void Rigidbody::setVelocity(Vec3 velocity) {
  // Stored before simulated() is called, because a first build takes its starting velocity from
  // here.
  velocity_ = velocity;
  if (BodyEntry* e = simulated(); e && e->dynamic()) {
    e->body->setLinearVelocity(toBt(velocity));
    // Setting zero does not wake a sleeping body.
    if (velocity != Vec3(0.0f)) e->body->activate();
  }
}

Vec3 Rigidbody::angularVelocity() const {
  if (BodyEntry* e = simulated()) return toVec(e->body->getAngularVelocity());
  return angularVelocity_;
}

void Rigidbody::setAngularVelocity(Vec3 radiansPerSecond) {
  angularVelocity_ = radiansPerSecond;
  if (BodyEntry* e = simulated(); e && e->dynamic()) {
    e->body->setAngularVelocity(toBt(radiansPerSecond));
    if (radiansPerSecond != Vec3(0.0f)) e->body->activate();
  }
}

void Rigidbody::setKinematic(bool kinematic) {
  // Setting the same value again costs no rebuild.
  if (kinematic_ == kinematic) return;
  kinematic_ = kinematic;
  changed();
}

void Rigidbody::setUseGravity(bool use) {
  if (useGravity_ == use) return;
  useGravity_ = use;
  changed();
}

// A centre set by hand wins over the one computed from the parts; with neither, the object's
// origin is used.
Vec3 Rigidbody::centerOfMass() const {
  if (centerOfMass_) return *centerOfMass_;
  if (BodyEntry* e = simulated()) return e->centerOfMass;
  return Vec3(0.0f);
}

void Rigidbody::setCenterOfMass(Vec3 local) {
  if (centerOfMass_ && *centerOfMass_ == local) return;
  centerOfMass_ = local;
  changed();
}

void Rigidbody::resetCenterOfMass() {
  if (!centerOfMass_) return;
  centerOfMass_.reset();
  changed();
}

Vec3 Rigidbody::worldCenterOfMass() const {
  if (BodyEntry* e = simulated()) return toVec(e->body->getCenterOfMassPosition());
  return transform().transformPoint(centerOfMass());
}

void Rigidbody::setConstraints(RigidbodyConstraints constraints) {
  if (constraints_ == constraints) return;
  constraints_ = constraints;
  changed();
}

void Rigidbody::setFreezeRotation(bool freeze) {
  RigidbodyConstraints c = constraints_;
  c.freezeRotation = glm::bvec3(freeze);
  setConstraints(c);
}

void Rigidbody::addForce(Vec3 force, ForceMode mode) { push(force, nullptr, mode); }

void Rigidbody::addRelativeForce(Vec3 localForce, ForceMode mode) { addForce(rotation() * localForce, mode); }

void Rigidbody::addForceAtPosition(Vec3 force, Vec3 worldPosition, ForceMode mode) {
  push(force, &worldPosition, mode);
}

// Bullet takes torques, so the two modes that ignore mass are multiplied by the inertia first.
// With an inertia of 2 about y, an acceleration of 3 becomes a torque of 6. Kinematic bodies are
// left alone.
void Rigidbody::addTorque(Vec3 torque, ForceMode mode) {
  BodyEntry* e = simulated();
  if (!e || !e->dynamic()) return;
  btRigidBody& b = *e->body;
  b.activate();
  const bool perMass = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
  const btVector3 t = toBt(perMass ? worldInertia(b) * torque : torque);
  if (isInstant(mode)) b.applyTorqueImpulse(t);
  else b.applyTorque(t);
}

// Shared by the force methods. With no point given the arm is zero and the push causes no spin. In
// the modes that ignore mass, an acceleration of 2 on a 4 kg body becomes a force of 8.
void Rigidbody::push(Vec3 force, const Vec3* at, ForceMode mode) {
  BodyEntry* e = simulated();
  if (!e || !e->dynamic()) return;
  btRigidBody& b = *e->body;
  b.activate();
  const bool perMass = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
  const btVector3 f = toBt(perMass ? force * mass_ : force);
  const btVector3 arm = at ? toCentre(b, *at) : btVector3(0, 0, 0);
  if (isInstant(mode)) b.applyImpulse(f, arm);
  else b.applyForce(f, arm);
}

// With an entry, the move is carried out by syncBody in the next step, and a second call before
// then replaces the first. Without one the transform changes at once.
void Rigidbody::movePosition(Vec3 position) {
  if (entry_) entry_->movePosition = position;
  else transform().setPosition(position);
}

void Rigidbody::moveRotation(Quat rotation) {
  // Normalised because the value goes into a Bullet transform, which needs a unit rotation.
  if (entry_) entry_->moveRotation = glm::normalize(rotation);
  else transform().setRotation(rotation);
}

// Takes the rotated centre of mass off the body's origin: a centre of (0, 1, 0) on an unrotated
// body at (0, 6, 0) gives (0, 5, 0). A waiting movePosition does not show here yet.
Vec3 Rigidbody::position() const {
  if (BodyEntry* e = simulated())
    return toVec(e->body->getCenterOfMassPosition()) - toQuat(e->body->getOrientation()) * e->centerOfMass;
  return transform().position();
}

Quat Rigidbody::rotation() const {
  if (BodyEntry* e = simulated()) return toQuat(e->body->getOrientation());
  return transform().rotation();
}

// The velocity of the centre plus the part that the spin adds at this point.
Vec3 Rigidbody::getPointVelocity(Vec3 worldPoint) const {
  if (BodyEntry* e = simulated()) return toVec(e->body->getVelocityInLocalPoint(toCentre(*e->body, worldPoint)));
  return velocity_ + glm::cross(angularVelocity_, worldPoint - worldCenterOfMass());
}

// A kinematic body, or one without a Bullet body, counts as not sleeping.
bool Rigidbody::isSleeping() const {
  BodyEntry* e = simulated();
  return e && e->dynamic() && !e->body->isActive();
}

void Rigidbody::wakeUp() {
  if (BodyEntry* e = simulated(); e && e->dynamic()) e->body->activate();
}

}  // namespace engine
