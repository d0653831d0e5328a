#include "content/car/CarMeshes.h"

#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Meshes.h"

namespace content {

using engine::Color;
using engine::Vec3;
using engine::meshes::box;
using engine::meshes::cylinder;
using engine::meshes::MeshPart;
using engine::meshes::place;

namespace {

constexpr float kClearance = 0.22f;  // underside of the body above the ground
constexpr float kBeltLine = 0.95f;   // top of the lower body
constexpr float kRoof = 1.45f;
const Color kGlass{0.08f, 0.1f, 0.14f, 1};
const Color kLens{0.35f, 0.35f, 0.38f, 1};

// A box part spanning [z0, z1] along the car and [y0, y1] in height, `width` across.
MeshPart slab(float width, float y0, float y1, float z0, float z1, Color color, float x = 0) {
  return {box(), place({x, (y0 + y1) / 2, (z0 + z1) / 2}, Vec3(0.0f), {width, y1 - y0, z1 - z0}), color};
}

}  // namespace

std::shared_ptr<const engine::Mesh> carBodyMesh(const CarLook& look, float wheelRadius) {
  const float halfL = look.length / 2;
  const float front = look.wheelBase / 2, back = -look.wheelBase / 2;
  const float arch = wheelRadius + 0.08f;
  const float archTop = 2 * wheelRadius + 0.06f;
  const float inner = look.track - 0.32f;  // between the tyres
  const float w = look.width;
  std::vector<MeshPart> parts = {
      // Lower body between and beyond the wheel arches.
      slab(w, kClearance, kBeltLine, -halfL, back - arch, look.body),
      slab(w, kClearance, kBeltLine, back + arch, front - arch, look.body),
      slab(w, kClearance, kBeltLine, front + arch, halfL, look.body),
      // Over the arches: the part between the tyres and the wing above them.
      slab(inner, kClearance, kBeltLine, back - arch, back + arch, look.body),
      slab(inner, kClearance, kBeltLine, front - arch, front + arch, look.body),
      slab(w, archTop, kBeltLine, back - arch, back + arch, look.body),
      slab(w, archTop, kBeltLine, front - arch, front + arch, look.body),
      // Black bonnet and boot lid.
      slab(w - 0.04f, kBeltLine, kBeltLine + 0.03f, 0.95f, halfL - 0.02f, look.trim),
      slab(w - 0.04f, kBeltLine, kBeltLine + 0.03f, -halfL + 0.02f, -1.15f, look.trim),
      // Bumpers.
      slab(w + 0.04f, 0.28f, 0.5f, halfL - 0.05f, halfL + 0.12f, look.trim),
      slab(w + 0.04f, 0.28f, 0.5f, -halfL - 0.12f, -halfL + 0.05f, look.trim),
      // Livery band on both sides, broken where the wheel arches are.
      slab(w + 0.02f, 0.55f, 0.68f, -halfL + 0.1f, back - arch, look.stripe),
      slab(w + 0.02f, 0.55f, 0.68f, back + arch, front - arch, look.stripe),
      slab(w + 0.02f, 0.55f, 0.68f, front + arch, halfL - 0.1f, look.stripe),
      // Glasshouse and roof.
      slab(w - 0.14f, kBeltLine, kRoof - 0.06f, -1.1f, 0.9f, kGlass),
      slab(w - 0.2f, kRoof - 0.06f, kRoof, -1.0f, 0.8f, look.body),
      // Lamp housings: head lamps at the front corners, tail lamps at the back.
      slab(0.42f, 0.7f, 0.84f, halfL - 0.01f, halfL + 0.01f, kLens, -(w / 2 - 0.3f)),
      slab(0.42f, 0.7f, 0.84f, halfL - 0.01f, halfL + 0.01f, kLens, w / 2 - 0.3f),
      slab(0.4f, 0.7f, 0.86f, -halfL - 0.01f, -halfL + 0.01f, kLens, -(w / 2 - 0.3f)),
      slab(0.4f, 0.7f, 0.86f, -halfL - 0.01f, -halfL + 0.01f, kLens, w / 2 - 0.3f),
  };
  return engine::meshes::combine(parts);
}

std::shared_ptr<const engine::Mesh> carWheelMesh(float radius) {
  const Vec3 axisX{0, 0, 90};  // cylinders stand along y; wheels turn about x
  return engine::meshes::combine({
      {cylinder(radius, 0.24f, 28), place(Vec3(0.0f), axisX), Color{0.07f, 0.07f, 0.07f, 1}},
      {cylinder(radius * 0.62f, 0.25f, 20), place(Vec3(0.0f), axisX), Color{0.7f, 0.72f, 0.75f, 1}},
      {box(), place(Vec3(0.0f), Vec3(0.0f), {0.255f, radius * 1.15f, 0.07f}), Color{0.25f, 0.25f, 0.28f, 1}},
  });
}

std::shared_ptr<const engine::Mesh> steeringWheelMesh() {
  return engine::meshes::combine({
      {cylinder(0.19f, 0.03f, 20), place(Vec3(0.0f), {90, 0, 0}), Color{0.1f, 0.1f, 0.1f, 1}},
      {box(), place(Vec3(0.0f), Vec3(0.0f), {0.34f, 0.05f, 0.04f}), Color{0.2f, 0.2f, 0.2f, 1}},
  });
}

engine::MeshRenderer& drawCarPart(engine::SceneObject& o, std::shared_ptr<const engine::Mesh> mesh) {
  auto& r = o.addComponent<engine::MeshRenderer>();
  r.mesh = std::move(mesh);
  r.material = std::make_shared<engine::Material>();
  return r;
}

}  // namespace content
