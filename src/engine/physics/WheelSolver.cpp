#include "engine/physics/WheelSolver.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "engine/core/SceneObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/FrictionEllipse.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SprungMass.h"
#include "engine/physics/WheelCollider.h"

namespace engine {

namespace {

constexpr int kIterations = 10;
// A pass that moves no impulse by more than this share of the largest grip has converged.
constexpr float kSettled = 1e-6f;
// Curve values are forces at the load of the wheel's share of the weight under this gravity.
constexpr float kReferenceGravity = 9.81f;
constexpr float kSlipReferenceSpeed = 1.0f;  // m/s

}  // namespace

// The body's velocities as the coming step will leave them, corrected as the tyres push.
struct PredictedMotion {
  Vec3 v, w, centre, linearFactor, angularFactor;
  glm::mat3 invInertia;
  float invMass;

  PredictedMotion(const btRigidBody& b, float dt)
      : centre(toVec(b.getCenterOfMassPosition())),
        linearFactor(toVec(b.getLinearFactor())),
        angularFactor(toVec(b.getAngularFactor())),
        invInertia(toMat(b.getInvInertiaTensorWorld())),
        invMass(b.getInvMass()) {
    // Bullet adds gravity and the accumulated forces in its step; so does this prediction.
    v = toVec(b.getLinearVelocity()) + (toVec(b.getGravity()) * linearFactor + toVec(b.getTotalForce()) * invMass) * dt;
    w = toVec(b.getAngularVelocity()) + invInertia * toVec(b.getTotalTorque()) * dt;
  }
  Vec3 velocityAt(Vec3 p) const { return v + glm::cross(w, p - centre); }
  // The same arithmetic as Bullet's applyForce followed by its integration.
  void push(Vec3 impulse, Vec3 at) {
    const Vec3 j = impulse * linearFactor;
    v += j * invMass;
    w += invInertia * (angularFactor * glm::cross(at - centre, j));
  }
  // Change of the velocity along d at p for a unit impulse along d there.
  float response(Vec3 at, Vec3 d) const {
    const Vec3 r = at - centre;
    const Vec3 j = d * linearFactor;
    const Vec3 dw = invInertia * (angularFactor * glm::cross(r, j));
    return glm::dot(d, j * invMass + glm::cross(dw, r));
  }
};

// A grounded wheel taking part in the solve.
struct WheelContact {
  WheelCollider* wheel = nullptr;
  Vec3 at{0.0f};  // where the forces act
  Vec3 forward{0.0f}, side{0.0f};
  Vec3 suspension{0.0f};  // impulse of the spring and damper
  Vec3 groundVelocity{0.0f};
  btRigidBody* ground = nullptr;
  float limitForward = 0.0f, limitSide = 0.0f;  // the tyre's grip as impulses
  float spin = 0.0f;   // rad/s before the brake
  float brake = 0.0f;  // rad/s the brake can take off the spin this step
  float inertia = 1.0f, radius = 1.0f;
  float impulseForward = 0.0f, impulseSide = 0.0f;
  float responseForward = 0.0f, responseSide = 0.0f;  // of the body, for a unit impulse here
};

namespace {

float towardZero(float x, float step) { return x > step ? x - step : x < -step ? x + step : 0.0f; }

struct RowSolution {
  float impulse;   // to add
  float response;  // slip change per unit of impulse there
};

// The extra forward impulse after which the tread no longer slips on the ground: the body
// speeds up by `response` per unit, the wheel spins back, and the brake holds the wheel as far
// as it can. Slip after the impulse rises piecewise linearly with it; this finds its zero.
RowSolution forwardImpulse(float groundSpeed, float response, const WheelContact& c) {
  const float r = c.radius;
  const float both = response + r * r / c.inertia;
  const float wheelSpinsForward = (c.spin - c.brake) * c.inertia / r;  // brake gives way above
  const float wheelSpinsBack = (c.spin + c.brake) * c.inertia / r;     // and below this
  if (groundSpeed + response * wheelSpinsForward >= 0.0f) return {-(groundSpeed - r * c.spin + r * c.brake) / both, both};
  if (groundSpeed + response * wheelSpinsBack <= 0.0f) return {-(groundSpeed - r * c.spin - r * c.brake) / both, both};
  return {-groundSpeed / response, response};  // the brake holds the wheel still
}

float wheelInertia(const WheelCollider& w) { return 0.5f * w.mass() * w.radius() * w.radius(); }

void turn(float& angle, float angularVelocity, float dt) {
  angle = std::fmod(angle + angularVelocity * dt, 2.0f * std::numbers::pi_v<float>);
}

}  // namespace

WheelSolver::WheelSolver() = default;
WheelSolver::~WheelSolver() = default;

void WheelSolver::step(PhysicsWorld& world, const std::vector<Ref<WheelCollider>>& wheels, float dt) {
  // Wheels grouped by body without searching: each body's entry remembers its group this step.
  ++pass_;
  groups_.clear();
  order_.clear();
  for (const Ref<WheelCollider>& ref : wheels) {
    WheelCollider* w = ref.get();
    if (!w) continue;
    const Rigidbody* rb = attachedRigidbody(w->object());
    BodyEntry* body = rb ? rb->entry_ : nullptr;
    if (!body || !body->body) {
      w->sprungMass_ = 0.0f;
      leaveGround(*w, dt);
      continue;
    }
    if (body->wheelPass != pass_) {
      body->wheelPass = pass_;
      body->wheelGroup = groups_.size();
      groups_.push_back({body, 0, 0});
    }
    ++groups_[body->wheelGroup].count;
    order_.push_back({w, body->wheelGroup});
  }
  std::size_t first = 0;
  for (Group& g : groups_) {
    g.first = first;
    first += g.count;
    g.count = 0;
  }
  grouped_.resize(order_.size());
  for (const Found& f : order_) {
    Group& g = groups_[f.group];
    grouped_[g.first + g.count++] = f.wheel;
  }
  for (const Group& g : groups_)
    solveBody(world, *g.body, std::span<WheelCollider* const>(grouped_.data() + g.first, g.count), dt);
}

float WheelSolver::freeSpin(const WheelCollider& w, float dt) {
  const float inertia = wheelInertia(w);
  return (w.angularVelocity_ + w.motorTorque_ * dt / inertia) * std::max(0.0f, 1.0f - w.dampingRate_ * dt / inertia);
}

void WheelSolver::leaveGround(WheelCollider& w, float dt) {
  w.angularVelocity_ = towardZero(freeSpin(w, dt), w.brakeTorque_ * dt / wheelInertia(w));
  w.grounded_ = false;
  w.compression_ = 0.0f;
  w.hit_ = {};
  turn(w.spinAngle_, w.angularVelocity_, dt);
}

void WheelSolver::solveBody(PhysicsWorld& world, BodyEntry& entry, std::span<WheelCollider* const> wheels, float dt) {
  btRigidBody& body = *entry.body;
  shareWeight(entry, wheels);
  findContacts(world, entry, wheels, dt);
  if (contacts_.empty()) return;
  if (!body.isActive()) {
    // Asleep: nothing moves, the brake and damping still slow the wheels.
    for (WheelContact& c : contacts_) {
      c.wheel->angularVelocity_ = towardZero(c.spin, c.brake);
      turn(c.wheel->spinAngle_, c.wheel->angularVelocity_, dt);
    }
    return;
  }
  PredictedMotion motion(body, dt);
  solveFriction(motion);
  applyImpulses(entry, dt);
}

void WheelSolver::shareWeight(BodyEntry& entry, std::span<WheelCollider* const> wheels) {
  btRigidBody& body = *entry.body;
  const Rigidbody& rb = *entry.rigidbody;
  const Quat toBody = glm::inverse(toQuat(body.getWorldTransform().getRotation()));
  const Vec3 centre = toVec(body.getCenterOfMassPosition());
  const bool dynamic = entry.dynamic();
  spots_.clear();
  mounts_.clear();
  for (const WheelCollider* w : wheels) {
    const Vec3 mount = w->transform().position();
    const Vec3 local = toBody * (mount - centre);
    spots_.emplace_back(local.x, local.z);
    mounts_.push_back(mount);
  }
  sprung_.resize(wheels.size());
  distributeMass(spots_, dynamic ? rb.mass() : 0.0f, sprung_);
  for (std::size_t i = 0; i < wheels.size(); ++i) wheels[i]->sprungMass_ = sprung_[i];
  if (dynamic && std::any_of(wheels.begin(), wheels.end(), [](auto* w) { return w->motorTorque_ != 0.0f; }))
    body.activate();
}

void WheelSolver::findContacts(PhysicsWorld& world, BodyEntry& entry, std::span<WheelCollider* const> wheels,
                               float dt) {
  const btRigidBody& body = *entry.body;
  const Rigidbody& rb = *entry.rigidbody;
  const Quat rotation = toQuat(body.getWorldTransform().getRotation());
  const Vec3 up = rotation * kUp;
  const Vec3 centre = toVec(body.getCenterOfMassPosition());
  const bool dynamic = entry.dynamic();
  const float gravity = dynamic && rb.useGravity() ? glm::length(PhysicsModule::kGravity) : 0.0f;

  QueryFilter filter;
  filter.mask = world.layers().collisionMask(rb.object().layer());
  filter.triggers = false;
  filter.ignoredBody = &entry;

  contacts_.clear();
  for (std::size_t i = 0; i < wheels.size(); ++i) {
    WheelCollider* w = wheels[i];
    const float r = w->radius_;
    const float travel = w->suspensionDistance_;
    const Vec3 mount = mounts_[i];
    const std::optional<RayResult> nearest = world.castRayNearest(mount, mount - up * (travel + r), filter);
    const RayResult* hit = nearest ? &*nearest : nullptr;
    if (!hit) {
      leaveGround(*w, dt);
      continue;
    }
    WheelContact c;
    c.wheel = w;
    c.radius = r;
    c.inertia = wheelInertia(*w);
    c.spin = freeSpin(*w, dt);
    c.brake = w->brakeTorque_ * dt / c.inertia;
    const float compression = (travel + r) * (1.0f - hit->fraction);  // past the travel when the mount is low
    w->compression_ = std::clamp(compression, 0.0f, travel);
    c.at = mount - up * (travel - w->compression_ + r - w->forceAppPointDistance_);
    const Vec3 n = hit->normal;
    if (BodyEntry* groundEntry = hit->collider->body; groundEntry && groundEntry->body) {
      c.ground = groundEntry->body.get();
      c.groundVelocity = toVec(c.ground->getVelocityInLocalPoint(toBt(hit->point) - c.ground->getCenterOfMassPosition()));
    }
    const Vec3 relative = toVec(body.getVelocityInLocalPoint(toBt(c.at - centre))) - c.groundVelocity;

    const JointSpring& s = w->spring_;
    const float mass = w->sprungMass_;
    // Along the suspension: hit normals from Bullet's ray test wobble by a few milliradians,
    // which at speed would read as the road pumping the damper.
    const float closing = -glm::dot(relative, up);
    // A damper stiffer than the step allows would throw the body back; it stops it at most.
    const float dampLimit = mass * std::abs(closing) / dt;
    const float damping = std::clamp(s.damper * closing, -dampLimit, dampLimit);
    const float restCompression = (1.0f - s.targetPosition) * travel;
    const float load = std::max(0.0f, mass * gravity + s.spring * (compression - restCompression) + damping);

    const Vec3 heading = rotation * (glm::angleAxis(glm::radians(w->steerAngle_), kUp) * kForward);
    Vec3 forward = heading - n * glm::dot(n, heading);
    forward = glm::dot(forward, forward) > 1e-8f ? glm::normalize(forward) : glm::normalize(glm::cross(rotation * kRight, n));
    c.forward = forward;
    c.side = glm::cross(n, forward);
    const float rolling = glm::dot(relative, c.forward);
    const float forwardSlip = rolling - w->angularVelocity_ * r;
    // Sideways slip is the tangent of the slip angle, so that a fast car corners on the
    // same grip as a slow one; below walking pace it is the lateral speed itself.
    const float sideSlip = glm::dot(relative, c.side) / std::max(std::abs(rolling), kSlipReferenceSpeed);
    const float loadScale = mass > 0.0f ? load / (mass * kReferenceGravity) : 0.0f;
    c.limitForward = w->forwardFriction_.grip(forwardSlip) * loadScale * dt;
    c.limitSide = w->sidewaysFriction_.grip(sideSlip) * loadScale * dt;
    c.suspension = up * (load * dt);

    w->grounded_ = true;
    w->hit_ = {hit->point, n, c.forward, c.side, load, forwardSlip, sideSlip, hit->collider->collider};
    if (!dynamic) {
      // Carried by a kinematic body: the wheel just rolls along.
      w->angularVelocity_ = glm::dot(relative, c.forward) / r;
      turn(w->spinAngle_, w->angularVelocity_, dt);
      continue;
    }
    contacts_.push_back(c);
  }
}

void WheelSolver::solveFriction(PredictedMotion& motion) {
  float grip = 0.0f;
  for (WheelContact& c : contacts_) {
    motion.push(c.suspension, c.at);
    c.responseForward = motion.response(c.at, c.forward);
    c.responseSide = motion.response(c.at, c.side);
    grip = std::max({grip, c.limitForward, c.limitSide});
  }
  const float settled = kSettled * grip;
  for (int iteration = 0; iteration < kIterations; ++iteration) {
    float largestChange = 0.0f;
    for (WheelContact& c : contacts_) {
      const Vec3 velocity = motion.velocityAt(c.at) - c.groundVelocity;
      const RowSolution fwd = forwardImpulse(glm::dot(velocity, c.forward), c.responseForward, c);
      float f = c.impulseForward + fwd.impulse;
      float s = c.impulseSide - (c.responseSide > 1e-9f ? glm::dot(velocity, c.side) / c.responseSide : 0.0f);
      projectToEllipse(f, s, c.limitForward, c.limitSide, fwd.response, c.responseSide);
      const float df = f - c.impulseForward, ds = s - c.impulseSide;
      motion.push(c.forward * df + c.side * ds, c.at);
      c.spin -= df * c.radius / c.inertia;
      c.impulseForward = f;
      c.impulseSide = s;
      largestChange = std::max({largestChange, std::abs(df), std::abs(ds)});
    }
    if (largestChange <= settled) break;
  }
}

void WheelSolver::applyImpulses(BodyEntry& entry, float dt) {
  btRigidBody& body = *entry.body;
  const Vec3 centre = toVec(body.getCenterOfMassPosition());
  for (WheelContact& c : contacts_) {
    const Vec3 impulse = c.suspension + c.forward * c.impulseForward + c.side * c.impulseSide;
    body.applyForce(toBt(impulse / dt), toBt(c.at - centre));
    if (c.ground && !c.ground->isStaticOrKinematicObject()) {
      c.ground->applyForce(toBt(-impulse / dt), toBt(c.at) - c.ground->getCenterOfMassPosition());
      c.ground->activate();
    }
    c.wheel->angularVelocity_ = towardZero(c.spin, c.brake);
    turn(c.wheel->spinAngle_, c.wheel->angularVelocity_, dt);
  }
}

}  // namespace engine
