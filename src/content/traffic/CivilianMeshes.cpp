/*
 * Builds the body of each civilian car as a single mesh. The hatchback, pickup and van start from
 * the list of boxes chassis returns, add their own to it and combine the lot, while the sedan and
 * taxi go through saloon to the shape carBodyMesh makes. Widths and lengths follow the
 * CivilianBuild, but belt lines and bumper heights are fixed metres, so a build with other
 * proportions has to suit them.
 */
#include "content/traffic/CivilianMeshes.h"

#include <vector>

#include "content/car/CarMeshes.h"
#include "engine/render/Meshes.h"

namespace content {

using engine::Color;
using engine::Vec3;
using engine::meshes::MeshPart;

namespace {

constexpr float kClearance = 0.3f;  // underside of the body above the ground
const Color kGlass{0.1f, 0.12f, 0.16f, 1};
const Color kBumper{0.12f, 0.12f, 0.13f, 1};
const Color kTaxiChecks{0.08f, 0.08f, 0.08f, 1};

Color shade(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// A box between two corners.
MeshPart block(Vec3 min, Vec3 max, Color color) {
  // The box is centred between the corners and scaled by their difference, so each coordinate of
  // min has to be below that of max.
  return {engine::meshes::box(), engine::meshes::place((min + max) * 0.5f, Vec3(0.0f), max - min), color};
}

// Lower body with bumpers, the parts every box-shaped model has.
std::vector<MeshPart> chassis(const CivilianBuild& b, float beltLine, Color paint) {
  // The bumpers reach 0.1 m past each end and 0.02 m past each side, so a 4.5 m build comes out
  // 4.7 m long.
  const float x = b.width / 2, z = b.length / 2;
  return {
      block({-x, kClearance, -z}, {x, beltLine, z}, paint),
      block({-x - 0.02f, 0.3f, z - 0.05f}, {x + 0.02f, 0.5f, z + 0.1f}, kBumper),
      block({-x - 0.02f, 0.3f, -z - 0.1f}, {x + 0.02f, 0.5f, -z + 0.05f}, kBumper),
  };
}

// A glasshouse from `back` to `front` along the car, topped by a painted roof.
void cabin(std::vector<MeshPart>& parts, const CivilianBuild& b, float beltLine, float back, float front, Color paint) {
  const float x = b.width / 2 - 0.08f;
  // The glass stops where the 0.06 m roof starts, so beltLine has to stay below bodyHeight - 0.06:
  // a height of 1.45 and a belt of 0.9 give glass from 0.9 to 1.39.
  parts.push_back(block({-x, beltLine, back}, {x, b.bodyHeight - 0.06f, front}, kGlass));
  parts.push_back(block({-x - 0.02f, b.bodyHeight - 0.06f, back + 0.05f}, {x + 0.02f, b.bodyHeight, front - 0.05f}, paint));
}

std::shared_ptr<const engine::Mesh> saloon(const CivilianCarLook& look, const CivilianBuild& b) {
  // Only the stripe depends on the model here. A taxi's yellow has to be in look.paint already.
  const Color stripe = look.model == CivilianModel::Taxi ? kTaxiChecks : shade(look.paint, 0.9f);
  auto body = saloonBodyMesh({look.paint, shade(look.paint, 0.8f), stripe}, b);
  if (look.model != CivilianModel::Taxi) return body;
  // The roof sign.
  return engine::meshes::combine({{body, engine::Mat4(1.0f), std::nullopt},
                                  block({-0.3f, 1.45f, -0.35f}, {0.3f, 1.65f, -0.1f}, {1.0f, 0.95f, 0.75f, 1})});
}

}  // namespace

std::shared_ptr<const engine::Mesh> saloonBodyMesh(const SaloonPaint& paint, const CivilianBuild& build) {
  // bodyHeight is not passed on, so changing it in the build leaves a saloon's body as it was.
  CarLook shape;
  shape.length = build.length;
  shape.width = build.width;
  shape.wheelBase = build.wheelBase;
  shape.track = build.track;
  shape.body = paint.body;
  shape.trim = paint.trim;
  shape.stripe = paint.stripe;
  return carBodyMesh(shape, build.wheelRadius);
}

std::shared_ptr<const engine::Mesh> civilianBodyMesh(const CivilianCarLook& look, const CivilianBuild& b) {
  const float z = b.length / 2;
  switch (look.model) {
    case CivilianModel::Sedan:
    case CivilianModel::Taxi:
      return saloon(look, b);
    case CivilianModel::Hatchback: {
      auto parts = chassis(b, 0.9f, look.paint);
      cabin(parts, b, 0.9f, -z + 0.1f, 0.55f, look.paint);
      return engine::meshes::combine(parts);
    }
    case CivilianModel::Pickup: {
      const float x = b.width / 2;
      auto parts = chassis(b, 0.95f, look.paint);
      cabin(parts, b, 0.95f, -0.6f, 0.75f, look.paint);
      // Walls of the open load bed behind the cab.
      const Color wall = shade(look.paint, 0.85f);
      // The bed's floor is the top of the chassis box at 0.95, and the walls rise 0.25 m above it.
      // They end 0.05 m short of the cab's glass at -0.6.
      parts.push_back(block({-x, 0.95f, -z}, {-x + 0.08f, 1.2f, -0.65f}, wall));
      parts.push_back(block({x - 0.08f, 0.95f, -z}, {x, 1.2f, -0.65f}, wall));
      parts.push_back(block({-x, 0.95f, -z}, {x, 1.2f, -z + 0.08f}, wall));
      return engine::meshes::combine(parts);
    }
    case CivilianModel::Van: {
      auto parts = chassis(b, 1.0f, look.paint);
      // A tall load box behind a short bonnet, the windscreen at its front.
      parts.push_back(block({-b.width / 2, 1.0f, -z}, {b.width / 2, b.bodyHeight, z - 1.1f}, look.paint));
      // The pane starts 0.02 m inside the load box and stands 0.05 m proud of it, so its face does
      // not coincide with the painted front.
      parts.push_back(block({-b.width / 2 + 0.06f, 1.0f, z - 1.12f}, {b.width / 2 - 0.06f, b.bodyHeight - 0.25f, z - 1.05f}, kGlass));
      return engine::meshes::combine(parts);
    }
  }
  // Each case returns, so only a value outside the enumerators gets here, and it is drawn as a
  // saloon.
  return saloon(look, b);
}

}  // namespace content
