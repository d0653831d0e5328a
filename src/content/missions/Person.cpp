/*
 * Builds human figures out of simple shapes, dressed by a PersonLook. buildPerson picks a body
 * layout by pose, both layouts finish by calling head() at their own neck point, and the parts are
 * merged into a single mesh on one new object. Limbs are therefore not separate objects and can't
 * be moved on their own afterwards.
 */
#include "content/missions/Person.h"

#include <vector>

#include "content/car/CarMeshes.h"
#include "content/missions/MeshParts.h"

namespace content {

using engine::Color;
using engine::Vec3;
using engine::meshes::MeshPart;
using parts::ball;
using parts::block;
using parts::rod;

namespace {

const Color kRed{0.85f, 0.08f, 0.08f, 1};
const Color kGold{0.95f, 0.78f, 0.2f, 1};
const Color kVisor{0.05f, 0.06f, 0.1f, 1};

// Head, neck and headwear with the top of the neck at `neck`.
void head(std::vector<MeshPart>& p, const PersonLook& look, Vec3 neck) {
  // Ends 0.04 above `neck`, while the head ball starts at 0.025 (0.14 - 0.115), so the two overlap
  // and leave no gap.
  p.push_back(rod(neck - Vec3(0, 0.06f, 0), neck + Vec3(0, 0.04f, 0), 0.055f, look.skin));
  const Vec3 c = neck + Vec3(0, 0.14f, 0);
  p.push_back(ball(c, 0.115f, look.skin));
  // The face: eyes, brows and mouth on the front of the head.
  const Color eye{0.08f, 0.07f, 0.07f, 1}, lips{0.6f, 0.32f, 0.3f, 1};
  for (float x : {-0.04f, 0.04f}) {
    // The eye's centre is about 0.109 from c, just inside the 0.115 head, so only the front of the
    // ball shows.
    p.push_back(ball(c + Vec3(x, 0.015f, 0.1f), 0.016f, eye));
    p.push_back(block(c + Vec3(x - 0.025f, 0.045f, 0.098f), c + Vec3(x + 0.025f, 0.055f, 0.108f), parts::shade(eye, 2)));
  }
  p.push_back(block(c + Vec3(-0.03f, -0.05f, 0.1f), c + Vec3(0.03f, -0.04f, 0.11f), lips));
  // Hair belongs to the bare head alone. There is no default, so a new Headwear value draws
  // nothing until it gets a case.
  switch (look.headwear) {
    case Headwear::None:
      // Shifted up and back: it rises past the crown (0.142 against 0.115) but reaches only z =
      // 0.092 in front, leaving the face clear.
      p.push_back(ball(c + Vec3(0, 0.03f, -0.02f), 0.112f, {0.2f, 0.13f, 0.08f, 1}));  // hair
      break;
    case Headwear::PoliceCap:
      p.push_back(rod(c + Vec3(0, 0.06f, 0), c + Vec3(0, 0.15f, 0), 0.13f, look.headwearColor, 16));
      p.push_back(block(c + Vec3(-0.09f, 0.05f, 0.08f), c + Vec3(0.09f, 0.07f, 0.2f), {0.05f, 0.05f, 0.05f, 1}));
      // Straddles the cap's 0.13 radius so that the emblem stands out from its front.
      p.push_back(block(c + Vec3(-0.03f, 0.09f, 0.125f), c + Vec3(0.03f, 0.13f, 0.135f), kGold));
      break;
    case Headwear::Helmet:
      // Encloses the whole head, face included; the visor reaches z = 0.155 to show through the
      // 0.15 shell.
      p.push_back(ball(c + Vec3(0, 0.02f, 0), 0.15f, look.headwearColor));
      p.push_back(block(c + Vec3(-0.1f, -0.04f, 0.1f), c + Vec3(0.1f, 0.05f, 0.155f), kVisor));
      break;
    case Headwear::MedicCap:
      p.push_back(rod(c + Vec3(0, 0.05f, 0), c + Vec3(0, 0.12f, 0), 0.12f, look.headwearColor, 16));
      break;
  }
}

// Feet rest on y = 0 with the toes toward +z. The head's centre comes to 1.69, which puts the bare
// crown at about 1.8.
std::vector<MeshPart> standing(const PersonLook& look) {
  std::vector<MeshPart> p;
  for (float x : {-0.1f, 0.1f}) {
    p.push_back(block({x - 0.075f, 0.0f, -0.06f}, {x + 0.075f, 0.08f, 0.16f}, look.shoes));
    p.push_back(block({x - 0.07f, 0.08f, -0.07f}, {x + 0.07f, 0.92f, 0.07f}, look.trousers));
  }
  // Overlaps the trouser tops (0.88 to 0.92) and ends exactly where the shirt begins.
  p.push_back(block({-0.19f, 0.88f, -0.11f}, {0.19f, 1.0f, 0.11f}, parts::shade(look.trousers, 0.8f)));  // belt
  p.push_back(block({-0.2f, 1.0f, -0.12f}, {0.2f, 1.5f, 0.12f}, look.shirt));
  for (float x : {-0.26f, 0.26f}) {
    // Scaling x by 1.05 keeps its sign, so both arms lean slightly outward: 0.26 becomes 0.273 at
    // the hand.
    p.push_back(rod({x, 1.46f, 0}, {x * 1.05f, 1.06f, 0.02f}, 0.055f, look.shirt));
    p.push_back(ball({x * 1.05f, 1.0f, 0.03f}, 0.055f, look.skin));
  }
  // Centred just in front of the shirt's face at z = 0.12, so the shirt doesn't cover it.
  if (look.chestCross) parts::cross(p, {0, 1.33f, 0.125f}, engine::kForward, 0.16f, kRed);
  if (look.badge) p.push_back(block({0.08f, 1.34f, 0.12f}, {0.14f, 1.41f, 0.13f}, kGold));
  head(p, look, {0, 1.55f, 0});
  return p;
}

// Reads neither chestCross nor badge, and the hands are always gloved, so those parts of a look
// show only when standing.
std::vector<MeshPart> riding(const PersonLook& look) {
  std::vector<MeshPart> p;
  // Seat at the origin, bars ahead at (±0.3, 0.35, 0.55), pegs below at (±0.2, -0.35, 0.1).
  for (float x : {-0.13f, 0.13f}) {
    // Thigh and shin share the knee point, and the factors 1.3 and 1.45 spread the legs: 0.13 at
    // the hip, 0.169 at the knee, about 0.19 at the foot.
    p.push_back(rod({x, 0.05f, -0.1f}, {x * 1.3f, 0.2f, 0.32f}, 0.075f, look.trousers));        // thigh
    p.push_back(rod({x * 1.3f, 0.2f, 0.32f}, {x * 1.45f, -0.32f, 0.12f}, 0.065f, look.trousers));  // shin
    p.push_back(block({x * 1.45f - 0.06f, -0.4f, 0.06f}, {x * 1.45f + 0.06f, -0.3f, 0.26f}, look.shoes));
  }
  // Leaning forward over the tank.
  const Vec3 hip{0, 0.1f, -0.12f}, shoulders{0, 0.62f, 0.1f};
  // The shoulders are 0.52 above the hip and 0.22 ahead of it, a forward lean of about 23 degrees.
  p.push_back(rod(hip, shoulders, 0.19f, look.shirt, 12));
  for (float x : {-0.22f, 0.22f}) {
    p.push_back(rod(shoulders + Vec3(x, 0, 0), {x * 1.35f, 0.37f, 0.5f}, 0.05f, look.shirt));
    p.push_back(ball({x * 1.35f, 0.36f, 0.53f}, 0.055f, {0.1f, 0.1f, 0.1f, 1}));  // gloves
  }
  // Moved up and forward to follow the lean, though the head itself stays upright.
  head(p, look, shoulders + Vec3(0, 0.08f, 0.06f));
  return p;
}

}  // namespace

// Fields left out keep PersonLook's defaults, here skin and shoes. Designated initialisers must
// follow the struct's declaration order.
PersonLook policemanLook() {
  return {.shirt = {0.12f, 0.2f, 0.42f, 1},
          .trousers = {0.07f, 0.09f, 0.18f, 1},
          .headwear = Headwear::PoliceCap,
          .headwearColor = {0.08f, 0.12f, 0.28f, 1},
          .badge = true};
}

PersonLook medicLook() {
  return {.shirt = {0.2f, 0.62f, 0.35f, 1},
          .trousers = {0.16f, 0.5f, 0.3f, 1},
          .shoes = {0.9f, 0.9f, 0.9f, 1},
          .headwear = Headwear::MedicCap,
          .headwearColor = {0.95f, 0.95f, 0.95f, 1},
          .chestCross = true};
}

// Black leathers and a red helmet.
PersonLook riderLook() {
  return {.shirt = {0.1f, 0.1f, 0.1f, 1}, .trousers = {0.18f, 0.2f, 0.3f, 1}, .headwear = Headwear::Helmet,
          .headwearColor = {0.75f, 0.1f, 0.1f, 1}};
}

// Any pose but Riding gets the standing body. Each call builds its own mesh, even for the same
// look.
engine::SceneObject& buildPerson(engine::Scene& scene, engine::SceneObject* parent, const char* name,
                                 const PersonLook& look, Pose pose) {
  auto& figure = scene.createObject(name, parent);
  drawCarPart(figure, engine::meshes::combine(pose == Pose::Riding ? riding(look) : standing(look)));
  return figure;
}

}  // namespace content
