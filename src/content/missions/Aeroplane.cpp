/*
 * Builds the airliner as one root object with physics and three looks below it: intact, wrecked
 * and exploding. The root has the kinematic body and the solid hull box, and a separate child
 * holds a larger trigger. The wreck and the blast are made up front and hidden, so a crash only
 * has to switch objects on and off.
 */
#include "content/missions/Aeroplane.h"

#include <vector>

#include "content/car/CarMeshes.h"
#include "content/missions/AeroplaneShape.h"
#include "content/missions/Effects.h"
#include "content/missions/MeshParts.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

namespace content {

using engine::Vec3;
using namespace aeroplane;
using parts::rod;
using parts::slab;

namespace {

constexpr float kMass = 24000;

// Gathers coloured parts and merges them into a single mesh, with the origin on the ground and the
// nose toward +z.
std::shared_ptr<const engine::Mesh> aeroplaneMesh() {
  const float y = kFuselageY, half = kLength / 2;
  std::vector<engine::meshes::MeshPart> p;
  // Fuselage with a rounded nose and a tapering tail cone.
  p.push_back(rod({0, y, -half + 3}, {0, y, half - 2}, kRadius, kWhite, 24));
  p.push_back(parts::ball({0, y - 0.1f, half - 2}, kRadius, kWhite));
  // Tipped by -80 degrees rather than -90, so the tail's point rises a little toward the back.
  p.push_back({engine::meshes::cone(kRadius, 3.5f, 24), engine::meshes::place({0, y + 0.3f, -half + 1.28f}, {-80, 0, 0}),
               kWhite});
  // Livery band and the cabin windows along each side.
  for (float side : {-1.0f, 1.0f}) {
    // The outer face reaches 1.61, just beyond the fuselage radius of 1.6; sunk any deeper, the
    // band would vanish into the hull.
    p.push_back(slab({side * (kRadius - 0.05f), y - 0.35f, 0}, {0.12f, 0.35f, kLength - 6}, kBlue));
    // Runs from -8 to below 8 in steps of 1.1, which gives 15 windows a side.
    for (float z = -half + 4; z < half - 4; z += 1.1f)
      p.push_back(slab({side * (kRadius - 0.02f), y + 0.45f, z}, {0.1f, 0.35f, 0.45f}, kWindow));
  }
  p.push_back(slab({0, y + 0.55f, half - 1.1f}, {1.8f, 0.45f, 0.9f}, kWindow, {-25, 0, 0}));  // cockpit
  // Wings, swept a little, engines under them, tailplane and fin.
  for (float side : {-1.0f, 1.0f}) {
    // Each wing is half the span wide and centred a quarter span out, so it reaches from the
    // plane's axis to 13. The side factor in the angles mirrors the sweep.
    p.push_back(slab({side * kWingSpan / 4, y - 0.7f, kWingZ - 0.8f}, {kWingSpan / 2, 0.3f, kWingChord}, kGrey,
                     {0, side * 12, side * -4}));
    p.push_back(rod({side * 5.0f, y - 1.5f, kWingZ + 1.8f}, {side * 5.0f, y - 1.5f, kWingZ - 1.6f}, 0.75f, kWhite, 16));
    p.push_back(slab({side * 2.6f, y + 0.3f, -half + 1.3f}, {4.6f, 0.2f, 1.8f}, kGrey, {0, side * 15, 0}));
  }
  p.push_back(slab({0, y + 2.3f, -half + 1.6f}, {0.25f, 3.4f, 2.6f}, kBlue, {-20, 0, 0}));
  // Landing gear, folded down.
  for (const Vec3 at : {Vec3(0, 0, half - 3.5f), Vec3(-2.2f, 0, kWingZ - 1.0f), Vec3(2.2f, 0, kWingZ - 1.0f)}) {
    // The wheel's centre is one radius (0.45) up, so it touches the ground. The strut ends at 1.1,
    // slightly inside the belly, whose underside is at 1.0.
    p.push_back(rod(at + Vec3(0, 0.45f, 0), {at.x, y - kRadius + 0.1f, at.z}, 0.12f, kGrey));
    p.push_back({engine::meshes::cylinder(0.45f, 0.35f, 16), engine::meshes::place(at + Vec3(0, 0.45f, 0), {0, 0, 90}),
                 engine::Color{0.07f, 0.07f, 0.07f, 1}});
  }
  return engine::meshes::combine(p);
}

}  // namespace

Aeroplane buildAeroplane(engine::Scene& scene, const std::string& tag) {
  Aeroplane plane;
  auto& root = scene.createObject("Aeroplane");
  root.setTag(tag);
  plane.root = &root;
  auto& body = root.addComponent<engine::Rigidbody>();
  body.setMass(kMass);
  // While kinematic, the body is not moved by gravity or collisions.
  body.setKinematic(true);
  const Vec3 hull{kRadius * 2, kRadius * 2, kLength - 2};
  auto& box = root.addComponent<engine::BoxCollider>();
  box.setSize(hull);
  box.setCenter({0, kFuselageY, 0});
  auto& sensor = scene.createObject("CrashSensor", &root);
  sensor.transform().setLocalPosition({0, kFuselageY, 0});
  auto& trigger = sensor.addComponent<engine::BoxCollider>();
  // Adds half a unit on each side, so something approaching enters the trigger before it hits the
  // hull. Its underside is at 0.5, clear of the ground the plane stands on.
  trigger.setSize(hull + Vec3(1.0f));
  trigger.setTrigger(true);

  plane.intact = &scene.createObject("newaeroplane", &root);
  drawCarPart(*plane.intact, aeroplaneMesh());
  plane.wreck = &scene.createObject("Destroyedaeroplane", &root);
  drawCarPart(*plane.wreck, aeroplaneWreckMesh());
  plane.wreck->setActive(false);
  plane.blast = &buildBlast(scene, &root);
  plane.blast->setName("blast");
  plane.blast->transform().setLocalPosition({0, kFuselageY, 0});
  plane.blast->setActive(false);
  return plane;
}

}  // namespace content
