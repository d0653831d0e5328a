/*
 * Builds one merged mesh for a list of cranes, container stacks, stalls and bollards. For each
 * fixture, a Frame carries its position and yaw, and the shape functions place coloured boxes
 * through it in local coordinates, all appended to a shared part list that is combined at the end.
 * Bollards skip the Frame, being a single round post. The variant number picks colours and, for
 * containers, the stack's height.
 */
#include <cmath>

#include "content/city/CityMeshes.h"
#include "engine/render/Meshes.h"

namespace content::citymesh {

using engine::Color;
using engine::Vec3;
using engine::meshes::MeshPart;
using engine::meshes::place;

namespace {

constexpr Color kCraneColours[2] = {{0.93f, 0.68f, 0.12f}, {0.82f, 0.24f, 0.16f}};
constexpr Color kSteelGrey{0.3f, 0.31f, 0.33f};
constexpr Color kBollardBlack{0.12f, 0.12f, 0.13f};
constexpr Color kContainerColours[6] = {{0.70f, 0.20f, 0.16f}, {0.16f, 0.38f, 0.62f}, {0.22f, 0.52f, 0.30f},
                                        {0.85f, 0.55f, 0.15f}, {0.55f, 0.57f, 0.60f}, {0.45f, 0.25f, 0.45f}};
constexpr Color kAwningColours[5] = {{0.80f, 0.16f, 0.16f}, {0.15f, 0.45f, 0.75f}, {0.20f, 0.58f, 0.30f},
                                     {0.90f, 0.62f, 0.12f}, {0.55f, 0.25f, 0.55f}};
constexpr Color kCanvasWhite{0.95f, 0.94f, 0.9f};
constexpr Color kTimber{0.52f, 0.38f, 0.24f};
constexpr Color kProduce[3] = {{0.85f, 0.25f, 0.12f}, {0.95f, 0.75f, 0.15f}, {0.35f, 0.65f, 0.22f}};

struct FixtureShapes {
  std::shared_ptr<const engine::Mesh> box = engine::meshes::box();
  std::shared_ptr<const engine::Mesh> post = engine::meshes::cylinder(0.3f, 1.0f, 8);
};

// A box in the fixture's own frame: `at` its centre, `size` along its axes.
struct Frame {
  // Borrowed from fixtures, which must keep both the list and the shapes alive while a Frame is
  // used.
  std::vector<MeshPart>& parts;
  const FixtureShapes& s;
  Vec3 origin;
  float yaw;
  void box(Vec3 at, Vec3 size, Color color, float pitch = 0) const {
    const float r = glm::radians(yaw);
    // Yaw swings the box's centre round the fixture's origin, and place gets the same yaw to turn
    // the box itself. At yaw 90 a local (0, y, 14) lands at (14, y, 0); at 180 it lands at (0, y,
    // -14). Pitch tilts only the box, never its centre.
    const Vec3 world{at.x * std::cos(r) + at.z * std::sin(r), at.y, -at.x * std::sin(r) + at.z * std::cos(r)};
    parts.push_back({s.box, place(origin + world, {pitch, yaw, 0}, size), color});
  }
};

// A gantry on four legs straddling the quay, its boom out over the water along +z.
void crane(const Frame& f, int variant) {
  const Color paint = kCraneColours[variant % 2];
  // The colliders in CityScene.cpp use the same 22 m, as kCraneLegHeight.
  constexpr float kLegHeight = 22.0f;
  for (float x : {-5.0f, 5.0f})
    for (float z : {-4.0f, 4.0f}) f.box({x, kLegHeight * 0.5f, z}, {0.8f, kLegHeight, 0.8f}, paint);
  for (float z : {-4.0f, 4.0f}) f.box({0, kLegHeight, z}, {11.0f, 1.0f, 1.0f}, paint);
  for (float x : {-5.0f, 5.0f}) f.box({x, 6.0f, 0}, {0.5f, 0.5f, 8.0f}, paint);  // braces low down
  f.box({0, kLegHeight + 2.0f, 0}, {6.0f, 3.2f, 9.0f}, paint);                       // the machine house
  // Spans z from -4 to 32, and the back reach spans -14 to -4, so the two meet end to end.
  f.box({0, kLegHeight + 4.2f, 14.0f}, {1.6f, 1.4f, 36.0f}, paint);                 // boom over the water
  f.box({0, kLegHeight + 4.2f, -9.0f}, {1.6f, 1.4f, 10.0f}, paint);                 // back reach
  f.box({0, kLegHeight + 7.5f, -1.0f}, {1.0f, 7.0f, 1.0f}, kSteelGrey);             // A-frame
  // Hangs from y = 25 down to 15, exactly where the spreader's top face lies.
  f.box({0, kLegHeight - 2.0f, 22.0f}, {0.15f, 10.0f, 0.15f}, kSteelGrey);          // hoist cable
  f.box({0, kLegHeight - 7.3f, 22.0f}, {2.6f, 0.6f, 6.0f}, kSteelGrey);             // spreader
}

void containers(const Frame& f, int variant) {
  // Must agree with Fixture::height, which sizes the collider by the same formula.
  const int high = 1 + variant % 3;
  for (int k = 0; k < high; ++k) {
    // Steps of two through six colours keep a stack of three all different. Variant 17 is three
    // high and starts at 5, giving colours 5, 1 and 3.
    const Color c = kContainerColours[(variant / 3 + k * 2) % 6];
    f.box({0, 1.3f + 2.6f * float(k), 0}, {2.44f, 2.55f, 6.06f}, c);
    // Stands 3 cm proud of the container's end at z = 3.03, so the two faces don't coincide.
    f.box({0, 1.3f + 2.6f * float(k), 3.04f}, {2.2f, 2.2f, 0.04f}, {c.r * 0.7f, c.g * 0.7f, c.b * 0.7f, 1});  // doors
  }
}

// A trestle table under a striped awning, its wares on top.
void stall(const Frame& f, int variant) {
  const Color colour = kAwningColours[variant % 5];
  for (float x : {-1.5f, 1.5f})
    for (float z : {-1.2f, 1.2f}) f.box({x, 1.2f, z}, {0.1f, 2.4f, 0.1f}, kTimber);
  f.box({0, 0.85f, 0.4f}, {3.0f, 0.1f, 1.2f}, kTimber);
  f.box({0, 0.42f, 0.4f}, {2.9f, 0.8f, 1.1f}, {0.42f, 0.3f, 0.2f, 1});
  // The variant shifts the order, but each stall shows all three produce colours.
  for (int k = 0; k < 3; ++k) f.box({-1.0f + float(k), 1.05f, 0.4f}, {0.85f, 0.3f, 0.9f}, kProduce[(variant + k) % 3]);
  // Six strips of 0.55 m centred from -1.375 to 1.375 cover 3.3 m, the valance's width.
  for (int k = 0; k < 6; ++k)  // the awning's stripes, sloping down to the front
    f.box({-1.375f + 0.55f * float(k), 2.45f, 0.1f}, {0.55f, 0.06f, 2.9f}, k % 2 ? kCanvasWhite : colour, 12.0f);
  f.box({0, 2.12f, 1.45f}, {3.3f, 0.35f, 0.05f}, colour);  // the valance at the front
}

}  // namespace

std::shared_ptr<const engine::Mesh> fixtures(const std::vector<const Fixture*>& list) {
  // Made on the first call and reused by later ones.
  static const FixtureShapes shapes;
  std::vector<MeshPart> parts;
  for (const Fixture* fx : list) {
    const Frame f{parts, shapes, fx->position, fx->yaw};
    switch (fx->kind) {
      case FixtureKind::Crane: crane(f, fx->variant); break;
      case FixtureKind::Containers: containers(f, fx->variant); break;
      case FixtureKind::Stall: stall(f, fx->variant); break;
      case FixtureKind::Bollard:
        // Scaled to 0.7 and raised by half of that to stand on the ground, as tall as
        // Fixture::height says. Yaw is ignored because the post is round.
        parts.push_back({shapes.post, place(fx->position + Vec3(0, 0.35f, 0), Vec3(0.0f), {1.0f, 0.7f, 1.0f}), kBollardBlack});
        break;
    }
  }
  return engine::meshes::combine(parts, engine::Mesh::CpuCopy::LetGoOnceUploaded);
}

}  // namespace content::citymesh
