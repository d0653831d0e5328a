/*
 * Builds what surrounds the playable rectangle: optional grass, a wooden fence, an invisible
 * barrier and distant hills, all children of one root object. Fence, barrier and hills walk the
 * rectangle's sides in the same order and work out directions from it. The visible parts are
 * merged into one mesh each, while colliders are added separately as boxes.
 */
#include "content/city/Landscape.h"

#include <cmath>
#include <vector>

#include "content/city/City.h"
#include "content/city/CityColliders.h"
#include "content/city/CityRandom.h"
#include "content/city/GeometryBuffer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"

namespace content {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr Color kGrass{0.33f, 0.5f, 0.23f};
constexpr Color kFenceWood{0.55f, 0.42f, 0.3f};
constexpr Color kHillGreens[] = {{0.3f, 0.47f, 0.22f}, {0.36f, 0.52f, 0.26f}, {0.27f, 0.42f, 0.2f}};
constexpr float kPostSpacing = 4.0f;
constexpr float kFenceHeight = 1.4f;
// Barrier boxes are tiled: contacts against one very long box lose precision far from its centre.
constexpr float kBarrierTile = 100.0f;
constexpr float kBarrierThickness = 1.0f;
constexpr float kHillsFrom = 90.0f, kHillsTo = 520.0f;

// The material is left at its defaults; colours are given with the geometry instead.
engine::SceneObject& drawn(engine::SceneObject& parent, const char* name, std::shared_ptr<const engine::Mesh> mesh) {
  engine::SceneObject& o = parent.createChild(name);
  auto& r = o.addComponent<engine::MeshRenderer>();
  r.mesh = std::move(mesh);
  r.material = std::make_shared<engine::Material>();
  return o;
}

// The four sides of a rectangle as (from, to) corner pairs, counter-clockwise seen from above.
std::vector<std::pair<Vec2, Vec2>> sides(const Rect& r) {
  // Barrier and hills take outward as (along.y, -along.x), which holds only for this order: the
  // first side runs along +x, so its outward is (0, -1), away from the rectangle. Reversed, both
  // would land inside.
  return {{r.min, {r.max.x, r.min.y}}, {{r.max.x, r.min.y}, r.max}, {r.max, {r.min.x, r.max.y}}, {{r.min.x, r.max.y}, r.min}};
}

void fence(engine::SceneObject& root, const Rect& edge) {
  std::vector<engine::meshes::MeshPart> parts;
  const auto post = engine::meshes::box({0.18f, kFenceHeight, 0.18f});
  for (const auto& [a, b] : sides(edge)) {
    const float length = glm::length(b - a);
    // Needs a rectangle with some extent both ways, as a side of no length has no direction.
    const Vec2 along = (b - a) / length;
    // The rails' long axis is z, so yaw is measured from +z: a side along +x gives 90 degrees.
    const float yaw = glm::degrees(std::atan2(along.x, along.y));
    // Stops short of the far corner, whose post is the next side's first. A 10 m side gets posts
    // at 0, 4 and 8 m.
    for (float s = 0; s < length; s += kPostSpacing)
      parts.push_back({post, engine::meshes::place(lift(a + along * s, kFenceHeight / 2)), kFenceWood});
    const Vec2 mid = (a + b) * 0.5f;
    for (float y : {0.55f, 1.15f})
      parts.push_back({engine::meshes::box({0.08f, 0.14f, length}), engine::meshes::place(lift(mid, y), {0, yaw, 0}),
                       kFenceWood});
  }
  drawn(root, "Fence", engine::meshes::combine(parts, engine::Mesh::CpuCopy::LetGoOnceUploaded));
}

// Solid, invisible and taller than any car's jump off a kerb: nothing gets past the fence.
void barrier(engine::SceneObject& root, const Rect& edge) {
  engine::SceneObject& o = root.createChild("Barrier");
  o.setLayer(kCityWallLayer);
  const float h = Landscape::kBarrierHeight, t = kBarrierThickness;
  for (const auto& [a, b] : sides(edge)) {
    const float length = glm::length(b - a);
    const Vec2 along = (b - a) / length;
    const Vec2 out{along.y, -along.x};  // counter-clockwise sides: outward is to the right
    for (float s = 0; s < length; s += kBarrierTile) {
      const Vec2 p0 = a + along * s;
      // The last tile is cut to the side's end: 250 m gives tiles of 100, 100 and 50. The
      // thickness goes outward, so the inner face stands on the edge itself.
      const Vec2 p1 = a + along * std::min(length, s + kBarrierTile) + out * t;
      // Two of the sides run towards lower coordinates, so the corners are sorted into a true
      // minimum and maximum.
      addBoxCollider(o, Vec3(std::min(p0.x, p1.x), -1.0f, std::min(p0.y, p1.y)),
                     Vec3(std::max(p0.x, p1.x), h, std::max(p0.y, p1.y)));
    }
  }
}

void hills(engine::SceneObject& root, const Rect& edge, std::uint32_t seed) {
  // All draws come from one seeded sequence, so adding or removing one changes the hills after it.
  CityRandom random(seed);
  std::vector<engine::meshes::MeshPart> parts;
  const auto dome = engine::meshes::sphere(1.0f, 18, 8);
  for (const auto& [a, b] : sides(edge.expanded(kHillsFrom))) {
    const float length = glm::length(b - a);
    const Vec2 along = (b - a) / length;
    const Vec2 out{along.y, -along.x};
    // Starts before the side and ends past it, so the corners are covered too.
    for (float s = -kHillsFrom; s < length + kHillsFrom;) {
      const float radius = random.range(60.0f, 140.0f);
      const float height = random.range(18.0f, 55.0f);
      // Larger hills are pushed further back: a radius of 140 puts the centre at least 84 m beyond
      // the starting line, itself 90 m from the edge.
      const float depth = random.range(radius * 0.6f, kHillsTo - kHillsFrom);
      const Vec2 at = a + along * s + out * depth;
      parts.push_back({dome, engine::meshes::place(lift(at, 0.0f), {0, random.range(0, 180), 0},
                                                   {radius, height, radius * random.range(0.6f, 1.0f)}),
                       kHillGreens[random.below(3)]});
      // The step is at least 42 m, which keeps neighbours close and the loop finite.
      s += radius * random.range(0.7f, 1.2f);
    }
  }
  drawn(root, "Hills", engine::meshes::combine(parts, engine::Mesh::CpuCopy::LetGoOnceUploaded));
}

// Grass from the area's edge outwards, as four strips round it, on a solid slab.
void grass(engine::SceneObject& root, const Rect& edge) {
  const Rect outer = edge.expanded(Landscape::kGrassReach);
  // Two strips span the full outer width and the other two fit between them, so none overlap and
  // the playable area stays open.
  const Rect strips[] = {{outer.min, {outer.max.x, edge.min.y}},
                         {{outer.min.x, edge.max.y}, outer.max},
                         {{outer.min.x, edge.min.y}, {edge.min.x, edge.max.y}},
                         {{edge.max.x, edge.min.y}, {outer.max.x, edge.max.y}}};
  GeometryBuffer g;
  for (const Rect& r : strips) g.flatRect(r.min, r.max, 0.0f, kGrass);
  engine::SceneObject& o = drawn(root, "Grass", g.mesh());
  o.setTag("grass");
  // The slabs' tops lie at y = 0, level with the drawn grass.
  for (const Rect& r : strips) addBoxCollider(o, lift(r.min, -1.0f), lift(r.max, 0.0f));
}

}  // namespace

// Only the grass is optional, and the seed affects nothing but the hills.
engine::SceneObject& buildLandscape(engine::Scene& scene, const Landscape& landscape) {
  engine::SceneObject& root = scene.createObject("Landscape");
  if (landscape.grass) grass(root, landscape.playable);
  fence(root, landscape.playable);
  barrier(root, landscape.playable);
  hills(root, landscape.playable, landscape.seed);
  return root;
}

}  // namespace content
