#pragma once
// An engine with the physics module and an empty scene, stepped one physics step at a time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

struct PhysicsFixture : ::testing::Test {
  engine::Engine engine;
  engine::PhysicsModule& physics = engine.addModule<engine::PhysicsModule>();
  engine::Scene* scene = nullptr;

  PhysicsFixture() {
    engine.scenes().loadScene(engine.scenes().registerFixture("physics", [](engine::Scene&) {}));
    engine.frame(0.0);
    scene = engine.scenes().activeScene();
  }

  // Frames of one physics step each.
  void steps(int n) {
    for (int i = 0; i < n; ++i) engine.frame(engine::Time::kFixedDeltaTime);
  }
  void seconds(float s) { steps(static_cast<int>(s / engine::Time::kFixedDeltaTime + 0.5f)); }

  engine::SceneObject& object(std::string name, engine::Vec3 position = engine::Vec3(0.0f),
                              engine::SceneObject* parent = nullptr) {
    engine::SceneObject& o = scene->createObject(std::move(name), parent);
    o.transform().setPosition(position);
    return o;
  }
  engine::BoxCollider& box(std::string name, engine::Vec3 position, engine::Vec3 size,
                           engine::SceneObject* parent = nullptr) {
    auto& b = object(std::move(name), position, parent).addComponent<engine::BoxCollider>();
    b.setSize(size);
    return b;
  }
  // A square slab (200 m unless asked) whose top is at y = 0, turned by `tiltDegrees` about x.
  engine::BoxCollider& ground(float tiltDegrees = 0.0f, float size = 200.0f) {
    auto& g = box("ground", engine::Vec3(0.0f), engine::Vec3(size, 1.0f, size));
    g.setCenter(engine::Vec3(0.0f, -0.5f, 0.0f));
    g.transform().setRotation(engine::quatFromEuler(engine::Vec3(tiltDegrees, 0.0f, 0.0f)));
    return g;
  }
  engine::Rigidbody& body(std::string name, engine::Vec3 position, engine::Vec3 size, float mass = 1.0f) {
    auto& b = box(std::move(name), position, size);
    auto& rb = b.object().addComponent<engine::Rigidbody>();
    rb.setMass(mass);
    return rb;
  }
};

// Counts the contact hooks its object hears and keeps the last collision.
class ContactProbe : public engine::Component {
 public:
  int triggerEnters = 0, triggerStays = 0, triggerExits = 0;
  int collisionEnters = 0, collisionStays = 0;
  std::vector<std::string> seen;  // names of the other objects, in order
  engine::Collision lastCollision;

  void onTriggerEnter(engine::Collider& other) override { ++triggerEnters; seen.push_back(other.object().name()); }
  void onTriggerStay(engine::Collider&) override { ++triggerStays; }
  void onTriggerExit(engine::Collider& other) override { ++triggerExits; seen.push_back("-" + other.object().name()); }
  void onCollisionEnter(const engine::Collision& c) override { ++collisionEnters; lastCollision = c; }
  void onCollisionStay(const engine::Collision& c) override { ++collisionStays; lastCollision = c; }
};
