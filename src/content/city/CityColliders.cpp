/*
 * Places the town's static shapes by turning corners or foot points into the centres and sizes
 * that the engine's colliders take. Lamp posts and tree trunks both go through addPostCollider, so
 * a post's proportions are set in one place.
 */
#include "content/city/CityColliders.h"

#include "content/city/City.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"

namespace content {

void addBoxCollider(engine::SceneObject& object, engine::Vec3 min, engine::Vec3 max) {
  auto& box = object.addComponent<engine::BoxCollider>();
  // Corners (0, 0, 0) and (4, 10, 6) give centre (2, 5, 3) and size (4, 10, 6); `min` must not
  // exceed `max` on an axis, or that size turns negative.
  box.setCenter((min + max) * 0.5f);
  box.setSize(max - min);
}

void addPostCollider(engine::SceneObject& object, engine::Vec3 base, float radius, float height) {
  auto& post = object.addComponent<engine::CapsuleCollider>();
  post.setRadius(radius);
  post.setHeight(height);
  // The capsule is placed by its middle: a 6 m lamp post is centred 3 m above `base`.
  post.setCenter(base + engine::Vec3(0, height * 0.5f, 0));
}

namespace {

constexpr float kLampPostRadius = 0.15f;  // m
constexpr float kTrunkRadius = 0.25f;
constexpr float kTrunkShare = 0.5f;  // of the tree's height: the crown above is leaves

}  // namespace

void addLampPostCollider(engine::SceneObject& object, engine::Vec3 base) {
  addPostCollider(object, base, kLampPostRadius, Lamp::kHeight);
}

void addTreeTrunkCollider(engine::SceneObject& object, engine::Vec3 base, float treeHeight) {
  addPostCollider(object, base, kTrunkRadius, treeHeight * kTrunkShare);
}

void addMeshCollider(engine::SceneObject& object, std::vector<engine::Vec3> vertices,
                     std::vector<std::uint32_t> indices) {
  object.addComponent<engine::MeshCollider>().setMesh(std::move(vertices), std::move(indices));
}

}  // namespace content
