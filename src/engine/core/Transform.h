#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class SceneObject;

enum class Space { Self, World };

// Hears that a watched transform's world pose may have changed, or its object's layer has.
class TransformWatcher {
 public:
  virtual void transformChanged() = 0;

 protected:
  ~TransformWatcher() = default;
};

// Position, rotation and scale of a scene object relative to its parent. World values are
// derived from the parents, so a moved parent carries its children; each transform keeps its
// world pose until it or a parent moves.
class Transform {
 public:
  explicit Transform(SceneObject& owner) : owner_(owner) {}

  SceneObject& object() const { return owner_; }

  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  Vec3 localScale() const { return localScale_; }
  void setLocalPosition(Vec3 p);
  void setLocalRotation(Quat r);
  void setLocalScale(Vec3 s);
  Vec3 localEulerAngles() const { return eulerFromQuat(localRotation_); }
  void setLocalEulerAngles(Vec3 degrees) { setLocalRotation(quatFromEuler(degrees)); }

  Vec3 position() const { return Vec3(world().matrix[3]); }
  Quat rotation() const { return world().rotation; }
  void setPosition(Vec3 p);
  void setRotation(Quat r);
  void setPositionAndRotation(Vec3 p, Quat r);
  Vec3 eulerAngles() const { return eulerFromQuat(rotation()); }
  void setEulerAngles(Vec3 degrees) { setRotation(quatFromEuler(degrees)); }
  // Scale of the whole chain (no shear), used by renderers and colliders.
  Vec3 lossyScale() const { return world().scale; }

  Vec3 forward() const { return rotation() * kForward; }
  Vec3 right() const { return rotation() * kRight; }
  Vec3 up() const { return rotation() * kUp; }

  Mat4 localToWorld() const { return world().matrix; }
  Mat4 worldToLocal() const;
  Vec3 transformPoint(Vec3 p) const;
  Vec3 inverseTransformPoint(Vec3 p) const;
  Vec3 transformDirection(Vec3 d) const { return rotation() * d; }
  Vec3 inverseTransformDirection(Vec3 d) const { return glm::inverse(rotation()) * d; }

  void translate(Vec3 delta, Space space = Space::Self);
  void rotate(Vec3 eulerDegrees, Space space = Space::Self);
  void rotateAround(Vec3 point, Vec3 axis, float degrees);
  void lookAt(Vec3 target, Vec3 up = kUp);

  SceneObject* parent() const { return parent_; }
  // Keeps the world pose by default; a parent in another scene is not allowed.
  void setParent(SceneObject* parent, bool keepWorldPose = true);
  const std::vector<SceneObject*>& children() const { return children_; }
  SceneObject* root() const;
  bool isChildOf(const SceneObject& ancestor) const;

  // Changes whenever this transform or one of its parents changes, and never returns to an
  // earlier value (for caches such as physics bodies that must notice a teleport).
  std::uint64_t version() const { return world().version; }

  // A watcher is told when the world pose, as last read, may have changed: once told, it hears
  // nothing more until the pose has been read again (so reading it is how a watcher says it has
  // caught up). Whoever adds a watcher removes it before either goes.
  void addWatcher(TransformWatcher& watcher) { watchers_.push_back(&watcher); }
  void removeWatcher(TransformWatcher& watcher) { std::erase(watchers_, &watcher); }

 private:
  friend class SceneObject;
  friend class Scene;
  friend class Engine;

  // The world pose as the parents leave it, made when first asked for after a move.
  struct World {
    Mat4 matrix{1.0f};
    Mat4 inverse{1.0f};  // valid with hasInverse
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1.0f};
    std::uint64_t version = 0;
    bool valid = false;  // when set, every parent's is valid too
    bool hasInverse = false;
  };
  const World& world() const { return world_.valid ? world_ : computeWorld(); }
  const World& computeWorld() const;
  void touch();
  // Drops the cached world poses of this transform and everything below it.
  void forgetWorld();
  void tellWatchers() const;

  SceneObject& owner_;
  SceneObject* parent_ = nullptr;
  std::vector<SceneObject*> children_;
  std::vector<TransformWatcher*> watchers_;
  Vec3 localPosition_{0.0f};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1.0f};
  std::uint64_t version_ = 0;
  mutable World world_;
};

}  // namespace engine
