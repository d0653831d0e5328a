/*
 * Builds the parts that turn the common police car into one of several kinds of body, and fits the
 * roof light bar to it. addBodyKit takes the measures from bodyProportions, lets the function for
 * that body append coloured parts to one list, and combines the list into a single mesh on a new
 * child of the model. The light bar is only moved and scaled, so it has to be in the model
 * beforehand. Coordinates are in the car's frame: x across, y up and +z toward the nose.
 */
#include "content/catalogue/BodyKit.h"

#include <vector>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"

namespace content {

using engine::Color;
using engine::Vec3;
using engine::meshes::box;
using engine::meshes::MeshPart;
using engine::meshes::place;

namespace {

// Heights of the common body (content/car/CarMeshes.cpp): the top of the lower body, the roof,
// and where its glasshouse starts at the back.
constexpr float kBeltLine = 0.95f;
constexpr float kRoof = 1.45f;
constexpr float kGlassBack = -1.1f;
// Both the van's high roof and its light bar are placed from this value, so the bar follows when
// the roof is raised.
constexpr float kVanRoof = 2.2f;
const Color kGlass{0.08f, 0.1f, 0.14f, 1};
const Color kMetal{0.55f, 0.57f, 0.6f, 1};

struct Paint {
  Color body, stripe, trim;
};

// A box from `lo` to `hi` (car frame).
MeshPart slab(Vec3 lo, Vec3 hi, Color color) {
  // A unit box is scaled to hi - lo and moved to the midpoint, so each component of `lo` has to be
  // the smaller one. From y 0.25 to 0.9 this gives a height of 0.65 centred at 0.575.
  return {box(), place((lo + hi) * 0.5f, Vec3(0.0f), hi - lo), color};
}

// A push bar across the front bumper, as patrol cars carry for nudging.
void pushBar(std::vector<MeshPart>& parts, const CarLook& look, Color color) {
  // Measured from half the length so that the bar follows the nose: a 4.8 m body puts it at z =
  // 2.6.
  const float z = look.length / 2 + 0.2f;
  for (float x : {-0.35f, 0.35f}) parts.push_back(slab({x - 0.05f, 0.25f, z - 0.05f}, {x + 0.05f, 0.9f, z + 0.05f}, color));
  // The crossbar is 0.01 shallower than the uprights at front and back, so their faces never share
  // a plane.
  parts.push_back(slab({-0.5f, 0.62f, z - 0.04f}, {0.5f, 0.7f, z + 0.04f}, color));
}

void hatchback(std::vector<MeshPart>& parts, const CarLook& look, const Paint& paint) {
  const float tail = -look.length / 2 + 0.12f;
  parts.push_back(slab({-look.width / 2 + 0.08f, kBeltLine, tail}, {look.width / 2 - 0.08f, kRoof - 0.12f, kGlassBack}, kGlass));
  // The panel rests on the glass's top at 1.33 and runs on to z = -0.9, 0.2 past kGlassBack, so
  // that it overlaps the common glasshouse instead of ending at the same line.
  parts.push_back(slab({-look.width / 2 + 0.12f, kRoof - 0.12f, tail + 0.05f}, {look.width / 2 - 0.12f, kRoof - 0.04f, -0.9f}, paint.body));
}

void suv(std::vector<MeshPart>& parts, const CarLook& look, const Paint& paint) {
  const float tail = -look.length / 2 + 0.1f, w = look.width / 2;
  parts.push_back(slab({-w + 0.07f, kBeltLine, tail}, {w - 0.07f, kRoof - 0.06f, kGlassBack}, kGlass));
  parts.push_back(slab({-w + 0.1f, kRoof - 0.06f, tail}, {w - 0.1f, kRoof, -0.9f}, paint.body));
  // The rails stand on kRoof, the top of the panel above. They reach z = 0.6 while the panel ends
  // at -0.9, so further forward they rest on the common body's roof.
  for (float x : {-w + 0.15f, w - 0.15f}) parts.push_back(slab({x - 0.03f, kRoof, tail + 0.2f}, {x + 0.03f, kRoof + 0.06f, 0.6f}, kMetal));
  // Spare wheel on the tailgate.
  parts.push_back({engine::meshes::cylinder(0.34f, 0.22f, 24), place({0, 0.8f, -look.length / 2 - 0.1f}, {90, 0, 0}), paint.trim});
  pushBar(parts, look, paint.trim);
}

void muscle(std::vector<MeshPart>& parts, const CarLook& look, const Paint& paint) {
  const float nose = look.length / 2, tail = -look.length / 2;
  parts.push_back(slab({-0.32f, kBeltLine, 1.3f}, {0.32f, kBeltLine + 0.14f, 2.0f}, paint.trim));
  // Twin stripes over bonnet, roof and boot.
  for (float x : {-0.2f, 0.2f}) {
    // Each stripe needs three slabs because the surfaces lie at two heights, near kBeltLine and at
    // kRoof. Nose and tail ends stop 0.02 short of the car's length.
    parts.push_back(slab({x - 0.09f, kBeltLine + 0.03f, 0.95f}, {x + 0.09f, kBeltLine + 0.04f, nose - 0.02f}, paint.stripe));
    parts.push_back(slab({x - 0.09f, kRoof, -1.0f}, {x + 0.09f, kRoof + 0.01f, 0.8f}, paint.stripe));
    parts.push_back(slab({x - 0.09f, kBeltLine + 0.03f, tail + 0.02f}, {x + 0.09f, kBeltLine + 0.04f, -1.15f}, paint.stripe));
  }
  // The lip starts at the same height as the boot stripes but is 0.09 tall against their 0.01, so
  // it hides their last 0.18 m.
  parts.push_back(slab({-look.width / 2 + 0.05f, kBeltLine + 0.03f, tail + 0.02f}, {look.width / 2 - 0.05f, kBeltLine + 0.12f, tail + 0.2f}, paint.trim));
  pushBar(parts, look, paint.trim);
}

void interceptor(std::vector<MeshPart>& parts, const CarLook& look, const Paint& paint) {
  const float w = look.width / 2, tail = -look.length / 2;
  // The struts end at 1.22, exactly where the blade on the next line begins; change both heights
  // together.
  for (float x : {-0.55f, 0.55f}) parts.push_back(slab({x - 0.04f, kBeltLine, tail + 0.25f}, {x + 0.04f, 1.22f, tail + 0.4f}, paint.trim));
  parts.push_back(slab({-w + 0.05f, 1.22f, tail + 0.12f}, {w - 0.05f, 1.27f, tail + 0.5f}, paint.trim));
  // Front splitter and side skirts in the livery colour.
  parts.push_back(slab({-w, 0.2f, look.length / 2 + 0.05f}, {w, 0.25f, look.length / 2 + 0.22f}, paint.stripe));
  // Here x is a skirt's left edge, not its middle, hence the uneven offsets. With w = 0.96 the
  // skirts span -0.98 to -0.92 and 0.92 to 0.98, both 0.02 outside the body. Lengthways they stop
  // 0.45 short of each axle to leave room for the wheels.
  for (float x : {-w - 0.02f, w - 0.04f}) parts.push_back(slab({x, 0.2f, -look.wheelBase / 2 + 0.45f}, {x + 0.06f, 0.32f, look.wheelBase / 2 - 0.45f}, paint.stripe));
}

void van(std::vector<MeshPart>& parts, const CarLook& look, const Paint& paint) {
  const float w = look.width / 2, tail = -look.length / 2 + 0.05f;
  // Panelled cargo walls behind the cab, and the high roof over cab and cargo.
  parts.push_back(slab({-w + 0.02f, kBeltLine, tail}, {w - 0.02f, kRoof, kGlassBack + 0.02f}, paint.body));
  parts.push_back(slab({-w + 0.02f, kRoof, tail}, {w - 0.02f, kVanRoof, 0.85f}, paint.body));
  // At the full half width the band stands 0.02 outside the walls on both sides; flush with them
  // it would share their plane and flicker.
  parts.push_back(slab({-w, 1.6f, tail + 0.1f}, {w, 1.78f, 0.75f}, paint.stripe));
  parts.push_back(slab({-0.01f, kBeltLine, tail - 0.01f}, {0.01f, kVanRoof - 0.1f, tail}, paint.trim));  // rear door seam
  pushBar(parts, look, paint.trim);
}

// The light bar's place on the roof and its shape: a flatter, wider bar, two raised pods, or
// a compact high beacon.
void fitLightBar(engine::SceneObject& model, CarBody body, LightBarStyle style) {
  engine::SceneObject* bar = model.findChild("LightBar");
  if (!bar) return;
  Vec3 at = bar->transform().localPosition();
  // The bar's usual place would be inside the van's high roof, so it gets its own; other bodies
  // keep the position found in the model.
  if (body == CarBody::Van) at = {0, kVanRoof + 0.03f, 0.45f};
  Vec3 scale{1.0f};
  switch (style) {
    case LightBarStyle::Slim: scale = {1.15f, 0.6f, 0.75f}; break;
    // The taller styles are also lifted, on the van from 2.23 to 2.27 here and to 2.29 for the
    // beacon. On other bodies the lift adds to the bar's current height, so fit a model only once.
    case LightBarStyle::Pods: scale = {0.85f, 1.5f, 1.1f}; at.y += 0.04f; break;
    case LightBarStyle::Beacon: scale = {0.55f, 1.8f, 1.2f}; at.y += 0.06f; break;
    case LightBarStyle::Classic: break;
  }
  bar->transform().setLocalPosition(at);
  bar->transform().setLocalScale(scale);
}

}  // namespace

CarLook bodyProportions(CarBody body) {
  CarLook look;
  auto set = [&look](float length, float width, float wheelBase, float track) {
    look.length = length;
    look.width = width;
    look.wheelBase = wheelBase;
    look.track = track;
  };
  switch (body) {
    case CarBody::Hatchback: set(4.0f, 1.78f, 2.5f, 1.52f); break;
    case CarBody::Suv: set(4.8f, 1.95f, 2.85f, 1.66f); break;
    case CarBody::Muscle: set(4.9f, 1.9f, 2.9f, 1.6f); break;
    case CarBody::SportsInterceptor: set(4.5f, 1.92f, 2.65f, 1.64f); break;
    case CarBody::Van: set(5.2f, 2.0f, 3.2f, 1.7f); break;
    // The sedan keeps CarLook's own default measures.
    case CarBody::Sedan: break;
  }
  return look;
}

void addBodyKit(engine::SceneObject& model, const CatalogueCar& car) {
  // catalogueLook reads the same measures, which keeps the parts in line with the body they are
  // attached to.
  const CarLook look = bodyProportions(car.look.body);
  const Paint paint{car.look.bodyColor, car.look.stripeColor, car.look.cabinColor};
  std::vector<MeshPart> parts;
  switch (car.look.body) {
    case CarBody::Sedan: pushBar(parts, look, paint.trim); break;
    case CarBody::Hatchback: hatchback(parts, look, paint); break;
    case CarBody::Suv: suv(parts, look, paint); break;
    case CarBody::Muscle: muscle(parts, look, paint); break;
    case CarBody::SportsInterceptor: interceptor(parts, look, paint); break;
    case CarBody::Van: van(parts, look, paint); break;
  }
  auto& kit = model.createChild("BodyKit");
  auto& renderer = kit.addComponent<engine::MeshRenderer>();
  // Colours travel with the parts, so one mesh with one default material is enough for the whole
  // kit.
  renderer.mesh = engine::meshes::combine(parts);
  renderer.material = std::make_shared<engine::Material>();
  fitLightBar(model, car.look.body, car.look.lightBar);
}

}  // namespace content
