// One physics step with cars on a ground plane, against Bullet's own raycast vehicle with the
// same mass and wheels on the same ground: gentle circles well inside the tyres' grip, and
// hard ones (about 1 g of grip, full lock, full torque) with every tyre past it.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

namespace {

constexpr float kMass = 1500.0f;
constexpr float kRadius = 0.35f;
constexpr float kTravel = 0.2f;
constexpr float kSpring = 35000.0f;
constexpr float kDamper = 4500.0f;
constexpr float kTorque = 300.0f;  // N·m on each rear wheel
constexpr float kSteer = 10.0f;    // degrees: the cars drive in circles and stay on the ground
// Past the grip: a police car's tyres (about 1 g), its full lock and a full-throttle launch.
constexpr float kHardSteer = 35.0f;
constexpr float kHardTorque = 2500.0f;
constexpr float kGravity = 9.81f;
constexpr float kSpacing = 40.0f;
constexpr float kHalfTrack = 0.8f, kHalfBase = 1.4f;
// Chassis box 1.8 x 0.5 x 4.2 centred 0.6 above the car's origin; wheels mounted 0.35 above it.
const btVector3 kHalfChassis(0.9f, 0.25f, 2.1f);
constexpr float kChassisHeight = 0.6f, kMountHeight = 0.35f;

// Six cars to a row, so car 7 stands at (40, 0.1, 40). Both worlds use these spots, which keeps
// their layouts the same.
engine::Vec3 carSpot(int i) { return {kSpacing * (i % 6), 0.1f, kSpacing * (i / 6)}; }

enum class Drive { WithinGrip, PastGrip };

// About 1 g: the peak is a wheel's share of the car's weight.
engine::WheelFrictionCurve oneG() {
  engine::WheelFrictionCurve c;
  c.extremumSlip = 0.2f;
  c.extremumValue = kMass * kGravity / 4.0f;
  c.asymptoteSlip = 1.0f;
  c.asymptoteValue = 0.75f * c.extremumValue;
  return c;
}

// Our cars: Rigidbody and four WheelColliders on child objects.
struct OurWorld {
  engine::Engine engine;
  // Declared after engine because members are initialised in order and this one calls into it.
  engine::PhysicsModule& physics = engine.addModule<engine::PhysicsModule>();

  // `blocks` static 1 m boxes stand in rows away from the cars.
  explicit OurWorld(int cars, int blocks = 0, Drive drive = Drive::WithinGrip) {
    const bool hard = drive == Drive::PastGrip;
    engine.scenes().loadScene(engine.scenes().registerFixture("bench", [](engine::Scene&) {}));
    engine.frame(0.0);
    engine::Scene& scene = *engine.scenes().activeScene();
    auto& ground = scene.createObject("ground").addComponent<engine::BoxCollider>();
    ground.setSize(engine::Vec3(4000.0f, 1.0f, 4000.0f));
    ground.setCenter(engine::Vec3(0.0f, -0.5f, 0.0f));
    for (int i = 0; i < blocks; ++i) {
      auto& b = scene.createObject("block").addComponent<engine::BoxCollider>();
      b.transform().setPosition(engine::Vec3(-500.0f + 10.0f * (i % 100), 5.0f, -800.0f - 10.0f * (i / 100)));
    }
    for (int i = 0; i < cars; ++i) {
      auto& car = scene.createObject("car");
      car.transform().setPosition(carSpot(i));
      auto& chassis = car.addComponent<engine::BoxCollider>();
      chassis.setSize(engine::Vec3(2.0f * kHalfChassis.x(), 2.0f * kHalfChassis.y(), 2.0f * kHalfChassis.z()));
      chassis.setCenter(engine::Vec3(0.0f, kChassisHeight, 0.0f));
      car.addComponent<engine::Rigidbody>().setMass(kMass);
      for (int w = 0; w < 4; ++w) {
        auto& o = scene.createObject("wheel", &car);
        o.transform().setLocalPosition({w % 2 ? kHalfTrack : -kHalfTrack, kMountHeight, w < 2 ? kHalfBase : -kHalfBase});
        auto& wheel = o.addComponent<engine::WheelCollider>();
        wheel.setRadius(kRadius);
        wheel.setSuspensionDistance(kTravel);
        wheel.setSuspensionSpring({kSpring, kDamper, 0.5f});
        if (hard) {
          wheel.setForwardFriction(oneG());
          wheel.setSidewaysFriction(oneG());
        }
        if (w < 2) wheel.setSteerAngle(hard ? kHardSteer : kSteer);
        else wheel.setMotorTorque(hard ? kHardTorque : kTorque);
      }
    }
  }
  void step() { physics.fixedStep(engine); }
};

// The reference: btRaycastVehicle cars in a bare Bullet world.
struct ReferenceWorld {
  // Member order matters here: the world keeps pointers to the dispatcher, broadphase, solver and
  // configuration, so they are declared first and destroyed after it.
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  btBoxShape groundShape{btVector3(2000.0f, 0.5f, 2000.0f)};
  btBoxShape chassisShape{kHalfChassis};
  btRigidBody ground{0.0f, nullptr, &groundShape};
  btDefaultVehicleRaycaster raycaster{&world};
  btRaycastVehicle::btVehicleTuning tuning;
  std::vector<std::unique_ptr<btRigidBody>> bodies;
  std::vector<std::unique_ptr<btRaycastVehicle>> vehicles;

  explicit ReferenceWorld(int cars, Drive drive = Drive::WithinGrip) {
    const bool hard = drive == Drive::PastGrip;
    world.setGravity(btVector3(0.0f, -9.81f, 0.0f));
    ground.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0.0f, -0.5f, 0.0f)));
    world.addRigidBody(&ground);
    // Bullet's spring and damper are per kilogram of the chassis.
    tuning.m_suspensionStiffness = kSpring / kMass;
    tuning.m_suspensionDamping = kDamper / kMass;
    tuning.m_suspensionCompression = kDamper / kMass;
    tuning.m_maxSuspensionTravelCm = kTravel * 100.0f;
    if (hard) tuning.m_frictionSlip = 1.0f;  // Bullet's friction coefficient: 1 g
    btVector3 inertia;
    chassisShape.calculateLocalInertia(kMass, inertia);
    for (int i = 0; i < cars; ++i) {
      const engine::Vec3 at = carSpot(i);
      auto body = std::make_unique<btRigidBody>(kMass, nullptr, &chassisShape, inertia);
      body->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(at.x, at.y + kChassisHeight, at.z)));
      body->setActivationState(DISABLE_DEACTIVATION);
      world.addRigidBody(body.get());
      auto vehicle = std::make_unique<btRaycastVehicle>(tuning, body.get(), &raycaster);
      vehicle->setCoordinateSystem(0, 1, 2);
      for (int w = 0; w < 4; ++w) {
        const btVector3 mount(w % 2 ? kHalfTrack : -kHalfTrack, kMountHeight - kChassisHeight, w < 2 ? kHalfBase : -kHalfBase);
        vehicle->addWheel(mount, btVector3(0, -1, 0), btVector3(-1, 0, 0), kTravel, kRadius, tuning, w < 2);
      }
      for (int w = 0; w < 2; ++w) vehicle->setSteeringValue(btRadians(hard ? kHardSteer : kSteer), w);
      for (int w = 2; w < 4; ++w) vehicle->applyEngineForce((hard ? kHardTorque : kTorque) / kRadius, w);
      world.addVehicle(vehicle.get());
      bodies.push_back(std::move(body));
      vehicles.push_back(std::move(vehicle));
    }
  }
  ~ReferenceWorld() {
    for (auto& v : vehicles) world.removeVehicle(v.get());
    for (auto& b : bodies) world.removeRigidBody(b.get());
    world.removeRigidBody(&ground);
  }
  void step() { world.stepSimulation(engine::Time::kFixedDeltaTime, 0); }
};

double secondsOf(auto&& fn) {
  const auto start = std::chrono::steady_clock::now();
  fn();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The benchmark's time is our step; the counters give both in microseconds and their ratio.
// Second argument: 0 within the tyres' grip, 1 past it.
void BM_PhysicsStepAgainstRaycastVehicle(benchmark::State& state) {
  const int cars = static_cast<int>(state.range(0));
  const Drive drive = state.range(1) ? Drive::PastGrip : Drive::WithinGrip;
  OurWorld ours(cars, 0, drive);
  ReferenceWorld reference(cars, drive);
  for (int i = 0; i < 50; ++i) {  // settle onto the suspension first
    ours.step();
    reference.step();
  }
  double oursTotal = 0.0, referenceTotal = 0.0;
  for (auto _ : state) {
    const double t = secondsOf([&] { ours.step(); });
    referenceTotal += secondsOf([&] { reference.step(); });
    oursTotal += t;
    state.SetIterationTime(t);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["ours_us"] = oursTotal / n * 1e6;
  state.counters["bullet_us"] = referenceTotal / n * 1e6;
  state.counters["ratio"] = referenceTotal > 0.0 ? oursTotal / referenceTotal : 0.0;
  state.SetLabel(drive == Drive::PastGrip ? "past grip" : "within grip");
}
// What a town's worth of static colliders adds to the step of 31 cars.
void BM_PhysicsStepCarsAmongStaticBlocks(benchmark::State& state) {
  OurWorld ours(31, static_cast<int>(state.range(0)));
  for (int i = 0; i < 50; ++i) ours.step();
  for (auto _ : state) ours.step();
}
BENCHMARK(BM_PhysicsStepCarsAmongStaticBlocks)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsStepAgainstRaycastVehicle)
    ->ArgsProduct({{1, 31}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
