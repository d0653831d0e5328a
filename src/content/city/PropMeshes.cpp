/*
 * Merges lamps and trees into one mesh. props goes through both lists, and addLamp and addTree
 * append parts to a shared vector, each a stock shape with its own transform and colour, which
 * combine then joins. Lamps give three parts and trees two, the counts the reserve relies on.
 */
#include "content/city/CityMeshes.h"
#include "content/city/Polyline.h"
#include "engine/render/Meshes.h"

namespace content::citymesh {

using engine::Color;
using engine::Vec3;
using engine::meshes::MeshPart;
using engine::meshes::place;

namespace {

constexpr Color kLampGrey{0.26f, 0.27f, 0.29f};
constexpr Color kLampGlass{0.95f, 0.92f, 0.75f};
constexpr Color kBark{0.36f, 0.25f, 0.16f};
constexpr Color kLeaves[3] = {{0.2f, 0.42f, 0.17f}, {0.26f, 0.48f, 0.2f}, {0.16f, 0.35f, 0.18f}};
constexpr float kLampHeight = Lamp::kHeight;

// Low-poly shapes: there are thousands of props.
struct PropShapes {
  std::shared_ptr<const engine::Mesh> pole = engine::meshes::cylinder(0.09f, kLampHeight, 6);
  std::shared_ptr<const engine::Mesh> box = engine::meshes::box();
  std::shared_ptr<const engine::Mesh> trunk = engine::meshes::cylinder(0.18f, 1.0f, 6);
  std::shared_ptr<const engine::Mesh> crown = engine::meshes::sphere(0.5f, 8, 5);
  std::shared_ptr<const engine::Mesh> fir = engine::meshes::cone(0.5f, 1.0f, 7);
};

void addLamp(std::vector<MeshPart>& parts, const PropShapes& s, const Lamp& lamp) {
  const Vec3 base = lamp.position;
  const float yaw = polyline::yawOf(lamp.facing);
  parts.push_back({s.pole, place(base + Vec3(0, kLampHeight * 0.5f, 0)), kLampGrey});
  // The yaw turns the box's long Z side along `facing`. Centred 0.8 m out and 1.6 m long, the arm
  // starts at the pole's axis; the glass below it covers 1.25 to 1.85 m.
  parts.push_back({s.box, place(base + Vec3(0, kLampHeight - 0.1f, 0) + lamp.facing * 0.8f, {0, yaw, 0}, {0.1f, 0.1f, 1.6f}),
                   kLampGrey});
  parts.push_back({s.box, place(base + Vec3(0, kLampHeight - 0.18f, 0) + lamp.facing * 1.55f, {0, yaw, 0}, {0.32f, 0.16f, 0.6f}),
                   kLampGlass});
}

void addTree(std::vector<MeshPart>& parts, const PropShapes& s, const Tree& tree) {
  const float h = tree.height;
  const Vec3 p = tree.position;
  const Color leaves = kLeaves[tree.green % 3];
  if (tree.fir) {
    parts.push_back({s.trunk, place(p + Vec3(0, h * 0.1f, 0), Vec3(0.0f), {1.0f, h * 0.2f, 1.0f}), kBark});
    parts.push_back({s.fir, place(p + Vec3(0, h * 0.6f, 0), Vec3(0.0f), {h * 0.38f, h * 0.8f, h * 0.38f}), leaves});
    return;
  }
  // Trunk and crown overlap so no gap shows: at h = 8 the trunk ends at 4 m and the crown starts
  // near 3 m.
  parts.push_back({s.trunk, place(p + Vec3(0, h * 0.25f, 0), Vec3(0.0f), {1.0f, h * 0.5f, 1.0f}), kBark});
  parts.push_back({s.crown, place(p + Vec3(0, h * 0.68f, 0), Vec3(0.0f), {h * 0.6f, h * 0.62f, h * 0.6f}), leaves});
}

}  // namespace

std::shared_ptr<const engine::Mesh> props(const std::vector<const Lamp*>& lamps, const std::vector<const Tree*>& trees) {
  // Built on the first call and reused by later ones. The pointers in both lists must not be null.
  static const PropShapes shapes;
  std::vector<MeshPart> parts;
  parts.reserve(lamps.size() * 3 + trees.size() * 2);
  for (const Lamp* lamp : lamps) addLamp(parts, shapes, *lamp);
  for (const Tree* tree : trees) addTree(parts, shapes, *tree);
  return engine::meshes::combine(parts, engine::Mesh::CpuCopy::LetGoOnceUploaded);
}

}  // namespace content::citymesh
