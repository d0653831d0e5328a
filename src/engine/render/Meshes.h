#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Mesh.h"

// Procedural meshes: everything the game shows is made from these. All are centred on the
// origin, white, with outward normals.
namespace engine::meshes {

// An axis-aligned box of the given full size.
std::shared_ptr<const Mesh> box(Vec3 size = Vec3(1.0f));
// A flat quad in the XZ plane facing +Y.
std::shared_ptr<const Mesh> plane(Vec2 size = Vec2(10.0f));
// Upright along Y, with caps. `segments` is at least 3.
std::shared_ptr<const Mesh> cylinder(float radius = 0.5f, float height = 2.0f, int segments = 24);
std::shared_ptr<const Mesh> sphere(float radius = 0.5f, int segments = 24, int rings = 12);
// Base ring at -height/2, apex at +height/2.
std::shared_ptr<const Mesh> cone(float radius = 0.5f, float height = 1.0f, int segments = 24);

// One piece of a composition: a mesh placed by `transform`, optionally recoloured.
struct MeshPart {
  std::shared_ptr<const Mesh> mesh;
  Mat4 transform{1.0f};
  std::optional<Color> color;
};
// Merges the parts into one mesh (one draw instead of many), keeping outward winding even
// under mirroring transforms. Parts without a mesh are skipped.
std::shared_ptr<const Mesh> combine(const std::vector<MeshPart>& parts, Mesh::CpuCopy cpuCopy = Mesh::CpuCopy::Kept);

// Translation * rotation (Euler degrees, engine order) * scale, for placing parts.
Mat4 place(Vec3 position, Vec3 eulerDegrees = Vec3(0.0f), Vec3 scale = Vec3(1.0f));

}  // namespace engine::meshes
