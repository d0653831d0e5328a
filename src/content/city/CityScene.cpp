/*
 * Turns a finished City into scene objects, all children of one root. The builder's constructor
 * creates the root with its CityMap and TownLighting, then build runs one step per kind of thing.
 * A step asks citymesh for the geometry, hangs it on a child with a ground tag, and adds static
 * colliders worked out from the town's plain data or from the pavement geometry. When no pictures
 * are seen the meshes are left out, but tags and colliders are still made, so driving doesn't
 * depend on drawing. Lamps, trees, fixtures and glows are grouped by map square, and buildings by
 * block.
 */
#include "content/city/CityScene.h"

#include <cmath>
#include <map>
#include <string>

#include "content/city/CityColliders.h"
#include "content/city/CityMap.h"
#include "content/city/CityMeshes.h"
#include "content/city/GlowMeshes.h"
#include "content/city/TownLighting.h"
#include "content/city/Landscape.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderModule.h"

namespace content {

using engine::SceneObject;
using engine::Vec3;

namespace {

constexpr float kPropChunk = 200.0f;  // props are merged per square of this size
constexpr float kGroundDepth = 1.0f;
// Height of the boxes round the harbour basin, in metres above the ground plane.
constexpr float kSeawallHeight = 1.2f;
// Equals kLegHeight in FixtureMeshes.cpp; change both together, or the solid legs will no longer
// match the drawn ones.
constexpr float kCraneLegHeight = 22.0f;

class CityBuilder {
 public:
  CityBuilder(engine::Scene& scene, const City& city)
      : city_(city),
        root_(scene.createObject("City")),
        material_(std::make_shared<engine::Material>()),
        drawn_(engine::picturesAreSeen(scene.engine())) {
    // CityMap gets its own copy, because the builder only borrows the caller's City while the
    // component stays on the root after the builder is gone.
    root_.addComponent<CityMap>().city = std::make_shared<const City>(city);
    // Kept so that glows can share this component's glow material; it has to be set before build
    // runs.
    lighting_ = &root_.addComponent<TownLighting>();
  }

  SceneObject& build() {
    ground();
    streets();
    for (auto [kind, name, tag] : {std::tuple{SurfaceKind::Lot, "ParkingLots", "street"},
                                   std::tuple{SurfaceKind::Footpath, "Footpaths", "street"},
                                   std::tuple{SurfaceKind::Dirt, "Dirt", "dirt"},
                                   std::tuple{SurfaceKind::Runway, "Runway", "street"},
                                   std::tuple{SurfaceKind::Quay, "Quays", "street"},
                                   std::tuple{SurfaceKind::Plaza, "MarketSquare", "street"},
                                   std::tuple{SurfaceKind::Water, "Harbour", "water"}})
      patches(kind, name, tag);
    blocks();
    props();
    fixtures();
    glows();
    return root_;
  }

 private:
  // Every object made here shares the one material_. The mesh may be null when the town isn't
  // drawn; the renderer is added all the same.
  SceneObject& child(std::string name, std::string tag, std::shared_ptr<const engine::Mesh> mesh) {
    SceneObject& o = root_.createChild(std::move(name));
    o.setTag(std::move(tag));
    auto& renderer = o.addComponent<engine::MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.material = material_;
    return o;
  }

  // What lights up after dark, one mesh per square like the props (a few draws for the whole
  // view), in TownLighting's glow.
  void glows() {
    if (!drawn_) return;
    struct Chunk {
      std::vector<const Lamp*> lamps;
      std::vector<const Building*> buildings;
      std::vector<const Fixture*> fixtures;
    };
    // The chunks hold pointers into city_'s vectors, so those vectors must not change while the
    // chunks are in use.
    std::map<std::pair<int, int>, Chunk> chunks;
    for (const Lamp& l : city_.lamps) chunks[chunkOf(l.position)].lamps.push_back(&l);
    for (const Building& b : city_.buildings) chunks[chunkOf(lift(b.footprint.centre()))].buildings.push_back(&b);
    for (const Fixture& f : city_.fixtures) chunks[chunkOf(f.position)].fixtures.push_back(&f);
    for (const auto& [at, chunk] : chunks) {
      auto mesh = citymesh::nightGlow(city_, chunk.lamps, chunk.buildings, chunk.fixtures);
      // A square with nothing that glows gets no object.
      if (mesh->empty()) continue;
      auto& r = root_.createChild("Glow_" + std::to_string(at.first) + "_" + std::to_string(at.second))
                    .addComponent<engine::MeshRenderer>();
      r.mesh = std::move(mesh);
      r.material = lighting_->glow;
    }
  }

  void ground() {
    // The collider is a slab from 1 m below ground up to y = 0, so its top face is the ground
    // plane.
    SceneObject& o = child("Ground", "grass", picture([&] { return citymesh::ground(city_).mesh(); }));
    const Rect area = city_.groundArea();
    addBoxCollider(o, lift(area.min, -kGroundDepth), lift(area.max, 0.0f));
  }

  void streets() {
    // The road collider comes from the driveable surface, not the drawn mesh, so it is the same
    // with or without pictures.
    const TriangleSoup driveable = city_.driveableSurface();
    addMeshCollider(child("Roads", "street", picture([&] { return citymesh::roads(city_).mesh(); })), driveable.vertices,
                    driveable.indices);
    // Built even when nothing is drawn, since the collider uses this same geometry.
    const GeometryBuffer pavements = citymesh::pavements(city_);
    addMeshCollider(child("Pavements", "street", picture([&] { return pavements.mesh(); })), pavements.positions(),
                    pavements.indices());
  }

  void patches(SurfaceKind kind, const char* name, const char* tag) {
    const GeometryBuffer g = citymesh::surfaces(city_, kind);
    // A town without this kind of surface gets neither an object nor colliders for it. The
    // geometry is therefore made first, drawn or not.
    if (g.empty()) return;
    SceneObject& o = child(name, tag, picture([&] { return g.mesh(); }));
    if (kind == SurfaceKind::Water) {
      // Nobody drives on the water: the walls round the basin hold cars on the quay.
      for (const Rect& wall : city_.seawalls) addBoxCollider(o, lift(wall.min, 0.0f), lift(wall.max, kSeawallHeight));
      return;
    }
    // Each patch is a box from the ground up to its own surface height.
    for (const Surface& s : city_.surfaces)
      if (s.kind == kind) addBoxCollider(o, lift(s.area.min, 0.0f), lift(s.area.max, s.height()));
  }

  // Cranes, containers, stalls and bollards merged per square like the lamps; a crane is
  // solid only in its legs, so cars pass between them.
  void fixtures() {
    std::map<std::pair<int, int>, std::vector<const Fixture*>> chunks;
    for (const Fixture& f : city_.fixtures) chunks[chunkOf(f.position)].push_back(&f);
    for (const auto& [at, list] : chunks) {
      // Structured bindings can't be captured by name before C++20, hence the init-captures by
      // reference here and in blocks and props. They are fine to borrow because picture calls the
      // lambda at once.
      SceneObject& o = child("Fixtures_" + std::to_string(at.first) + "_" + std::to_string(at.second), "Untagged",
                             picture([&squareFixtures = list] { return citymesh::fixtures(squareFixtures); }));
      for (const Fixture* f : list) {
        // Colliders are axis-aligned, so yaw is rounded to a quarter turn and x and z swap for
        // sideways ones. Yaw 90 gives 135 > 90, turned; yaw 180 gives 225 mod 180 = 45, not
        // turned; yaw 270 gives 135 again.
        const bool turned = std::fmod(std::abs(f->yaw) + 45.0f, 180.0f) > 90.0f;
        Vec3 half = Vec3(f->footprint().x, 0.0f, f->footprint().y) * 0.5f;
        if (turned) std::swap(half.x, half.z);
        if (f->kind != FixtureKind::Crane) {
          addBoxCollider(o, f->position - half, f->position + Vec3(half.x, f->height(), half.z));
          continue;
        }
        for (float sx : {-1.0f, 1.0f})
          for (float sz : {-1.0f, 1.0f}) {
            // Each leg is 0.8 m square and set in by half of that, so its outer faces lie on the
            // footprint's edge. With an 11 by 9 footprint, half is (5.5, 4.5) and the legs centre
            // on ±5.1 and ±4.1.
            const Vec3 leg = f->position + Vec3(sx * (half.x - 0.4f), 0.0f, sz * (half.z - 0.4f));
            addBoxCollider(o, leg - Vec3(0.4f, 0.0f, 0.4f), leg + Vec3(0.4f, kCraneLegHeight, 0.4f));
          }
      }
    }
  }

  // floor, not a plain cast, keeps squares equal in size across the origin: x = -10 falls in
  // square -1, whereas truncation would put it in square 0 together with x = 10.
  static std::pair<int, int> chunkOf(Vec3 p) {
    return {static_cast<int>(std::floor(p.x / kPropChunk)), static_cast<int>(std::floor(p.z / kPropChunk))};
  }

  // One object per block (and one for the airfield): a merged mesh and a box per building,
  // on the wall layer.
  void blocks() {
    // A negative block number marks the airfield's buildings. The ordered map also makes the
    // objects in the same order on each run.
    std::map<int, std::vector<const Building*>> groups;
    for (const Building& b : city_.buildings) groups[b.block].push_back(&b);
    for (const auto& [block, group] : groups) {
      SceneObject& o = child(block < 0 ? "Airfield" : "Block_" + std::to_string(block), "Untagged",
                             picture([this, &buildings = group] { return citymesh::buildings(city_, buildings); }));
      o.setLayer(kCityWallLayer);
      for (const Building* b : group) addBoxCollider(o, lift(b->footprint.min, 0.0f), lift(b->footprint.max, b->height));
    }
  }

  void props() {
    struct Chunk {
      std::vector<const Lamp*> lamps;
      std::vector<const Tree*> trees;
    };
    std::map<std::pair<int, int>, Chunk> chunks;
    for (const Lamp& l : city_.lamps) chunks[chunkOf(l.position)].lamps.push_back(&l);
    for (const Tree& t : city_.trees) chunks[chunkOf(t.position)].trees.push_back(&t);
    for (const auto& [at, chunk] : chunks) {
      SceneObject& o = child("Props_" + std::to_string(at.first) + "_" + std::to_string(at.second), "Untagged",
                             picture([&square = chunk] { return citymesh::props(square.lamps, square.trees); }));
      // Round posts and trunks: a car that catches one glances off instead of hanging on a corner.
      for (const Lamp* l : chunk.lamps) addLampPostCollider(o, l->position);
      for (const Tree* t : chunk.trees) addTreeTrunkCollider(o, t->position, t->height);
    }
  }

  // The mesh `make` makes, for a town that is drawn; headless nobody sees one, so its objects
  // and colliders are made without meshes.
  template <class Make>
  std::shared_ptr<const engine::Mesh> picture(Make&& make) const {
    return drawn_ ? std::shared_ptr<const engine::Mesh>(make()) : nullptr;
  }

  const City& city_;
  // Owned by the scene, so the reference build returns outlives the builder.
  SceneObject& root_;
  std::shared_ptr<engine::Material> material_;
  const bool drawn_;
  TownLighting* lighting_ = nullptr;
};

}  // namespace

SceneObject& buildCity(engine::Scene& scene, const City& city) {
  // The builder is a temporary that ends with this statement; what it made stays in the scene. The
  // landscape is then laid round the city's bounds, from the same seed as the town.
  SceneObject& root = CityBuilder(scene, city).build();
  buildLandscape(scene, {city.bounds, false, city.config.seed});
  return root;
}

}  // namespace content
