/*
 * Stores each object's pose relative to its parent and derives the world pose on demand. A setter
 * ends in touch(), which takes a new stamp and drops the cached world poses of the transform and
 * everything below it. The next read goes through world(), which rebuilds the pose after asking
 * the parent for its own. World-space setters first convert their target into the parent's space,
 * then store it through the local setters.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cassert>

#include "engine/core/SceneObject.h"

namespace engine {

void Transform::setLocalPosition(Vec3 p) {
  localPosition_ = p;
  touch();
}
void Transform::setLocalRotation(Quat r) {
  localRotation_ = glm::normalize(r);
  touch();
}
void Transform::setLocalScale(Vec3 s) {
  localScale_ = s;
  touch();
}

// Asking the parent through world() makes its pose valid first, which keeps the rule that a valid
// pose has only valid parents above it.
const Transform::World& Transform::computeWorld() const {
  World& w = world_;
  // Translation * rotation * scale, written out: the rotation's columns scaled, the position last.
  Mat4 local = glm::mat4_cast(localRotation_);
  local[0] *= localScale_.x;
  local[1] *= localScale_.y;
  local[2] *= localScale_.z;
  local[3] = Vec4(localPosition_, 1.0f);
  if (parent_) {
    const World& up = parent_->transform().world();
    w.matrix = up.matrix * local;
    w.rotation = up.rotation * localRotation_;
    w.scale = up.scale * localScale_;
    // The newest stamp on the chain wins: with 5 here and 9 on the parent, the version is 9.
    w.version = std::max(version_, up.version);
  } else {
    w.matrix = local;
    w.rotation = localRotation_;
    w.scale = localScale_;
    w.version = version_;
  }
  w.hasInverse = false;
  w.valid = true;
  return w;
}

Mat4 Transform::worldToLocal() const {
  // Called for its effect: a stale pose is rebuilt, which also clears hasInverse.
  world();
  World& w = world_;
  if (!w.hasInverse) {
    w.inverse = glm::inverse(w.matrix);
    w.hasInverse = true;
  }
  return w.inverse;
}

// Under an unrotated parent at x = 10 with scale 2, world x = 14 is stored as local x = 2.
void Transform::setPosition(Vec3 p) {
  setLocalPosition(parent_ ? parent_->transform().inverseTransformPoint(p) : p);
}

void Transform::setRotation(Quat r) {
  setLocalRotation(parent_ ? glm::inverse(parent_->transform().rotation()) * r : r);
}

void Transform::setPositionAndRotation(Vec3 p, Quat r) {
  setPosition(p);
  setRotation(r);
}

Vec3 Transform::transformPoint(Vec3 p) const { return Vec3(world().matrix * Vec4(p, 1.0f)); }

Vec3 Transform::inverseTransformPoint(Vec3 p) const {
  return Vec3(worldToLocal() * Vec4(p, 1.0f));
}

void Transform::translate(Vec3 delta, Space space) {
  setPosition(position() + (space == Space::Self ? rotation() * delta : delta));
}

void Transform::rotate(Vec3 eulerDegrees, Space space) {
  const Quat q = quatFromEuler(eulerDegrees);
  if (space == Space::Self)
    setLocalRotation(localRotation_ * q);
  else
    setRotation(q * rotation());
}

void Transform::rotateAround(Vec3 point, Vec3 axis, float degrees) {
  // An axis this short has no usable direction, and normalizing zero would give NaN.
  if (glm::length(axis) < 1e-6f) return;
  const Quat q = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
  setPosition(point + q * (position() - point));
  setRotation(q * rotation());
}

void Transform::lookAt(Vec3 target, Vec3 up) { setRotation(lookRotation(target - position(), up)); }

void Transform::setParent(SceneObject* parent, bool keepWorldPose) {
  if (parent == parent_) return;
  // A parent inside our own subtree would make a cycle.
  if (parent && (parent == &owner_ || parent->transform().isChildOf(owner_))) return;
  assert(!parent || &parent->scene() == &owner_.scene());
  // Read before parent_ changes, since all four values depend on the old parent.
  const Vec3 worldPos = position();
  const Quat worldRot = rotation();
  const Vec3 worldScale = lossyScale();
  const bool wasActive = owner_.activeInHierarchy();
  if (parent_) std::erase(parent_->transform().children_, &owner_);
  parent_ = parent;
  if (parent_) parent_->transform().children_.push_back(&owner_);
  if (keepWorldPose) {
    setPosition(worldPos);
    setRotation(worldRot);
    const Vec3 parentScale = parent_ ? parent_->transform().lossyScale() : Vec3(1.0f);
    // A world scale of 3 under a parent scale of 2 becomes 1.5; the lower bound avoids dividing by
    // zero. This writes the field directly, so the touch() below is needed.
    localScale_ = worldScale / glm::max(parentScale, Vec3(1e-6f));
  }
  touch();
  if (wasActive != owner_.activeInHierarchy()) owner_.syncSubtree();
}

SceneObject* Transform::root() const {
  SceneObject* o = &owner_;
  while (o->transform().parent_) o = o->transform().parent_;
  return o;
}

bool Transform::isChildOf(const SceneObject& ancestor) const {
  for (SceneObject* p = parent_; p; p = p->transform().parent_)
    if (p == &ancestor) return true;
  return false;
}

namespace {
// One clock for every transform, so a stamp is never handed out twice.
std::uint64_t gChangeClock = 0;
}  // namespace

void Transform::touch() {
  version_ = ++gChangeClock;
  forgetWorld();
}

void Transform::forgetWorld() {
  // A transform without a valid pose has none valid below it: nothing further to drop.
  if (!world_.valid) return;
  // Cleared before the watchers hear, so one that reads the pose in its callback gets a rebuilt
  // one.
  world_.valid = false;
  tellWatchers();
  for (SceneObject* child : children_) child->transform().forgetWorld();
}

void Transform::tellWatchers() const {
  for (TransformWatcher* w : watchers_) w->transformChanged();
}

}  // namespace engine
