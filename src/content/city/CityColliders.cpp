#include "content/city/CityColliders.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"

namespace content {

void addBoxCollider(engine::SceneObject& object, engine::Vec3 min, engine::Vec3 max) {
  auto& box = object.addComponent<engine::BoxCollider>();
  box.setCenter((min + max) * 0.5f);
  box.setSize(max - min);
}

void addPostCollider(engine::SceneObject& object, engine::Vec3 base, float radius, float height) {
  auto& post = object.addComponent<engine::CapsuleCollider>();
  post.setRadius(radius);
  post.setHeight(height);
  post.setCenter(base + engine::Vec3(0, height * 0.5f, 0));
}

void addMeshCollider(engine::SceneObject& object, std::vector<engine::Vec3> vertices,
                     std::vector<std::uint32_t> indices) {
  object.addComponent<engine::MeshCollider>().setMesh(std::move(vertices), std::move(indices));
}

}  // namespace content
