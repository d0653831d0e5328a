#pragma once
// A headless engine with every module the car uses, an empty fixture scene, the ads manager,
// and builders for the pieces of a car scene. One physics step per step().
#include <gtest/gtest.h>

#include <functional>

#include "content/Scenes.h"
#include "content/car/PoliceCar.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/UiModule.h"
#include "game/ads/AdsManager.h"
#include "game/car/VehicleControl.h"
#include "game/menu/MainManager.h"
#include "game/shell/SpeedUnits.h"

struct CarFixture : ::testing::Test {
  static constexpr double kStep = 0.02;  // one frame, one physics step

  engine::Engine engine;
  engine::Input& input = engine.addModule<engine::Input>();
  engine::PhysicsModule& physics = engine.addModule<engine::PhysicsModule>();
  engine::AudioModule& audio = engine.addModule<engine::AudioModule>();
  engine::RenderModule& render = engine.addModule<engine::RenderModule>();
  engine::UiModule& ui = engine.addModule<engine::UiModule>(false);
  engine::Scene* scene = nullptr;

  void SetUp() override {
    game::MainManager::ModeSelected = game::ModeId::StoryMode;
    {
      engine::Engine::BuildBatch batch(engine);
      content::createAdsManager(engine.scenes().persistentScene());
    }
    engine.scenes().loadScene(engine.scenes().registerFixture("car", [](engine::Scene&) {}));
    engine.frame(kStep);
    scene = engine.scenes().activeScene();
    ASSERT_NE(scene, nullptr);
  }

  // Objects made inside `fn` get their creation hooks once it returns, after their fields are set.
  template <class Fn>
  decltype(auto) build(Fn fn) {
    engine::Engine::BuildBatch batch(engine);
    return fn(*scene);
  }

  void step(int n = 1) {
    for (int i = 0; i < n; ++i) engine.frame(kStep);
  }
  void seconds(double s) { step(static_cast<int>(s / kStep + 0.5)); }
  double now() { return engine.time().timeSinceSceneLoad(); }

  // Flat static ground whose top is at y = 0.
  engine::SceneObject& ground(const char* tag = "street", engine::Vec3 size = {200, 1, 400}) {
    return build([&](engine::Scene& s) -> engine::SceneObject& {
      auto& g = s.createObject("Ground");
      g.setTag(tag);
      g.transform().setPosition({0, -0.5f, 0});
      g.addComponent<engine::BoxCollider>().setSize(size);
      return g;
    });
  }

  // The patrol car at `at`, after `tune` has had its say on the setting and the chassis.
  game::VehicleControl& policeCar(engine::Vec3 at = {0, 0.05f, 0},
                                  std::function<void(game::CarSetting&, content::CarChassis&)> tune = {}) {
    return build([&](engine::Scene& s) -> game::VehicleControl& {
      game::CarSetting setting = content::patrolCarSetting(engine);
      content::CarChassis chassis = content::patrolCarChassis();
      if (tune) tune(setting, chassis);
      auto& car = content::buildPoliceCar(s, content::CarLook{}, setting, chassis);
      car.setTag("Player");
      car.transform().setPosition(at);
      auto& control = *car.getComponent<game::VehicleControl>();
      control.activeControl = true;
      return control;
    });
  }

  // A controller on a floating body without wheels or gravity: its speed is whatever velocity
  // the test gives the body, so the drive model's bookkeeping can be read step by step.
  game::VehicleControl& floatingCar(std::function<void(game::VehicleControl&)> wire = {}) {
    return build([&](engine::Scene& s) -> game::VehicleControl& {
      auto& car = s.createObject("FloatingCar");
      car.setTag("Player");
      car.transform().setPosition({0, 20, 0});
      auto& body = car.addComponent<engine::Rigidbody>();
      body.setMass(1500);
      body.setUseGravity(false);
      car.addComponent<engine::BoxCollider>().setSize({1.8f, 1, 4.5f});
      auto& control = car.addComponent<game::VehicleControl>();
      control.activeControl = true;
      if (wire) wire(control);
      return control;
    });
  }

  // Four bare wheel models (call from floatingCar's wiring, before the controller is created).
  static void wheelModels(game::VehicleControl& car) {
    game::ConnectWheel& w = car.carWheels.wheels;
    const float x = 0.8f, y = 0.4f, z = 1.35f;
    auto model = [&](const char* name, engine::Vec3 at) {
      auto& o = car.object().createChild(name);
      o.transform().setLocalPosition(at);
      return engine::Ref<engine::SceneObject>(o);
    };
    w.frontRight = model("WheelFR", {x, y, z});
    w.frontLeft = model("WheelFL", {-x, y, z});
    w.backRight = model("WheelBR", {x, y, -z});
    w.backLeft = model("WheelBL", {-x, y, -z});
  }

  // Full throttle up to `speed`, then the back pedal pressed for one step.
  void brakeFrom(game::VehicleControl& car, float speed) {
    car.accelFwd = 1;
    while (car.speed < speed) step();
    car.accelFwd = 0;
    car.accelBack = -1;
    step();
  }

  static engine::Rigidbody& body(game::VehicleControl& car) { return *car.myRigidbody; }
  static engine::WheelCollider& wheel(game::VehicleControl& car, int i) { return *car.wheels[i].collider; }
  // Speed in speed units along the car's forward.
  static void setSpeed(game::VehicleControl& car, float speedUnits) {
    car.myRigidbody->setVelocity(car.transform().forward() * (speedUnits / game::kSpeedUnitsPerMetrePerSecond));
  }

  const std::vector<std::string>& loggedEvents() { return game::AdsManager::GetInstance()->loggedEvents(); }
};
