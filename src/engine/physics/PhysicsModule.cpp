/*
 * Ties the physics world to the engine's fixed step, giving it the module's layer matrix to read.
 */
#include "engine/physics/PhysicsModule.h"

#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

PhysicsModule::PhysicsModule() : world_(std::make_unique<PhysicsWorld>(layers_)) {}

// Defined here because the unique_ptr needs the complete PhysicsWorld type to delete it.
PhysicsModule::~PhysicsModule() = default;

void PhysicsModule::fixedStep(Engine&) { world_->step(Time::kFixedDeltaTime); }

}  // namespace engine
