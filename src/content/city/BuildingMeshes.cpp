/*
 * Turns a group of buildings into one mesh. Solid pieces such as walls, roof slabs and trim are
 * collected as scaled boxes in a parts list, while windows, doors and gabled roofs are written as
 * coloured quads into a shared panel buffer. The building's style picks which helpers run, and the
 * wall-based ones start from the same description of a wall, so a detail is placed by its offset
 * across, up and out from that wall. The panel buffer joins the parts list after the last
 * building, and then everything is combined.
 */
#include <algorithm>
#include <cmath>

#include "content/city/BuildingWindows.h"
#include "content/city/CityMeshes.h"
#include "engine/render/Meshes.h"

namespace content::citymesh {

using engine::Color;
using engine::Vec2;
using engine::Vec3;
using engine::meshes::MeshPart;
using engine::meshes::place;

namespace {

constexpr Color kStationBlue{0.1f, 0.22f, 0.58f};
constexpr Color kTrimWhite{0.92f, 0.92f, 0.9f};
constexpr Color kGlass{0.15f, 0.22f, 0.3f};
constexpr Color kRoofLightRed{0.85f, 0.1f, 0.1f};
constexpr Color kHangarDoor{0.32f, 0.34f, 0.37f};
constexpr float kWindowInset = 0.03f;  // windows stand this far out of the wall
constexpr Color kRoofTiles{0.55f, 0.22f, 0.16f};
constexpr Color kRoofSlate{0.3f, 0.32f, 0.36f};
constexpr Color kLoadingDoor{0.36f, 0.38f, 0.40f};
constexpr float kRoofOverhang = 0.4f;

// Scales red, green and blue and keeps alpha. Nothing is clamped, so a factor above 1 could push a
// channel past full brightness.
Color shade(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// One wall of a building seen from outside: its middle at ground level, its outward
// normal, the horizontal direction along it and its width.
struct Face {
  Vec3 base;
  Vec3 normal;
  Vec3 along;
  float width;
};

// The wall lies half the footprint away from its centre along the normal, and its width is the
// footprint's other dimension. For a footprint 20 m in x and 12 m in y, the east wall stands 10 m
// from the centre and is 12 m wide.
Face faceOf(const Building& b, Side side) {
  const Vec2 c = b.footprint.centre(), half = b.footprint.size() * 0.5f;
  const Vec3 n = sideDirection(side);
  const bool eastWest = side == kEast || side == kWest;
  return {lift(c) + n * (eastWest ? half.x : half.y), n, {n.z, 0.0f, -n.x}, (eastWest ? half.y : half.x) * 2.0f};
}

// A flat rectangle on a face: `u` across from the face's middle, `y` its bottom.
void facePanel(GeometryBuffer& g, const Face& f, float u, float y, float w, float h, Color color) {
  // The small step out of the wall keeps the panel from lying in the same plane as the wall's box,
  // where the two would flicker.
  const Vec3 c = f.base + f.along * u + f.normal * kWindowInset;
  const Vec3 a = f.along * (w * 0.5f);
  g.quad(c - a + Vec3(0, y, 0), c + a + Vec3(0, y, 0), c + a + Vec3(0, y + h, 0), c - a + Vec3(0, y + h, 0), f.normal,
         color);
}

// The panes are given on the wall's own surface, so the step outward is added here; anything else
// that draws them needs an offset of its own.
void addWindows(GeometryBuffer& g, const Building& b, float floorHeight, Color glass) {
  forEachWindow(b, floorHeight, [&](const WindowPane& w) {
    const Vec3 c = w.centre + w.normal * kWindowInset, a = w.along * (w.width * 0.5f), h{0, w.height * 0.5f, 0};
    g.quad(c - a - h, c + a - h, c + a + h, c - a + h, w.normal, glass);
  });
}

}  // namespace

// Calls back once for each pane, wall by wall and floor by floor, and stores nothing itself. The
// floor height must be above zero because it is a divisor.
void forEachWindow(const Building& b, float floorHeight, const std::function<void(const WindowPane&)>& fn) {
  const bool windowed = b.style == BuildingStyle::Plain || b.style == BuildingStyle::House ||
                        b.style == BuildingStyle::OldHouse || b.style == BuildingStyle::PoliceStation;
  if (!windowed) return;
  // Building heights are whole floors plus 0.8 m, so that extra comes off before dividing: with 3
  // m floors, 12.8 m gives 4 floors. Any remaining part of a floor is dropped, so a height of 11 m
  // gives 3.
  const int floors = static_cast<int>((b.height - 0.8f) / floorHeight);
  for (int s = 0; s < 4; ++s) {
    const Side side = static_cast<Side>(s);
    // The back wall is found by adding two to the front, which relies on opposite sides being two
    // apart in the numbering of Side.
    if (side == (b.front + 2) % 4) continue;
    const Face f = faceOf(b, side);
    // A 12 m wall gives 10.5 / 3.2, cut down to 3 columns; the pitch is then 4 m and the windows
    // are centred at -4, 0 and 4. A wall narrower than 4.7 m gets no windows, and skipping it also
    // avoids dividing by zero below.
    const int columns = static_cast<int>((f.width - 1.5f) / 3.2f);
    if (columns < 1) continue;
    const float pitch = f.width / columns;
    for (int k = 0; k < floors; ++k) {
      // Houses are excluded, so their street front has ordinary windows on the ground floor too.
      const bool shopFront = k == 0 && side == b.front && b.style != BuildingStyle::House;
      if (shopFront && b.style == BuildingStyle::PoliceStation) continue;  // the entrance is there
      for (int col = 0; col < columns; ++col) {
        const float u = -f.width * 0.5f + pitch * (col + 0.5f);
        const float w = shopFront ? pitch * 0.8f : std::min(1.6f, pitch * 0.55f);
        // Shop windows run from 0.4 m to 2.7 m above the ground; ordinary ones start 0.9 m above
        // their own floor.
        const float h = shopFront ? 2.3f : 1.6f, y = shopFront ? 0.4f : k * floorHeight + 0.9f;
        fn({f.base + f.along * u + Vec3(0, y + h * 0.5f, 0), f.normal, f.along, w, h});
      }
    }
  }
}

namespace {

// A gabled roof on top of the walls, its ridge along the footprint's longer side; `pitch` is
// the ridge's height over half the span.
void addGableRoof(GeometryBuffer& g, const Building& b, float pitch, Color tiles, Color gable) {
  // The roof starts from the enlarged footprint, so the eaves and both gable ends stand out past
  // the walls.
  const Rect r = b.footprint.expanded(kRoofOverhang);
  const bool alongX = r.size().x >= r.size().y;
  // The span is the shorter side: a roof 10 by 8 m with a pitch of 0.7 rises 0.7 * 8 * 0.5 = 2.8
  // m.
  const float y = b.height, rise = pitch * (alongX ? r.size().y : r.size().x) * 0.5f;
  const Vec2 c = r.centre();
  if (alongX) {
    const Vec3 w0{r.min.x, y, r.min.y}, e0{r.max.x, y, r.min.y}, w1{r.min.x, y, r.max.y}, e1{r.max.x, y, r.max.y};
    const Vec3 rw{r.min.x, y + rise, c.y}, re{r.max.x, y + rise, c.y};
    // The slope climbs by the pitch for each metre toward the ridge, so its normal leans outward
    // by that same amount for one unit up.
    g.quad(w0, e0, re, rw, glm::normalize(Vec3(0, 1, -pitch)), tiles);
    g.quad(e1, w1, rw, re, glm::normalize(Vec3(0, 1, pitch)), tiles);
    // A gable is a triangle, made as a quad with the ridge point given twice.
    g.quad(w1, w0, rw, rw, {-1, 0, 0}, gable);
    g.quad(e0, e1, re, re, {1, 0, 0}, gable);
  } else {
    const Vec3 s0{r.min.x, y, r.min.y}, n0{r.min.x, y, r.max.y}, s1{r.max.x, y, r.min.y}, n1{r.max.x, y, r.max.y};
    const Vec3 rs{c.x, y + rise, r.min.y}, rn{c.x, y + rise, r.max.y};
    g.quad(n0, s0, rs, rn, glm::normalize(Vec3(-pitch, 1, 0)), tiles);
    g.quad(s1, n1, rn, rs, glm::normalize(Vec3(pitch, 1, 0)), tiles);
    g.quad(s0, s1, rs, rs, {0, 0, -1}, gable);
    g.quad(n1, n0, rn, rn, {0, 0, 1}, gable);
  }
}

// The box mesh is made on the first call and shared by later ones; each part differs only in its
// placement, size and colour.
void addBox(std::vector<MeshPart>& parts, Vec3 centre, Vec3 size, Color color) {
  static const auto unit = engine::meshes::box();
  parts.push_back({unit, place(centre, Vec3(0.0f), size), color});
}

// The station's dress: a blue band under the roof, an entrance canopy with a sign, a glass
// door and a light bar on the roof.
void dressStation(std::vector<MeshPart>& parts, GeometryBuffer& g, const Building& b) {
  const Vec2 size = b.footprint.size();
  const Vec3 centre = lift(b.footprint.centre());
  // The band stands 0.1 m out from each wall, further than the window panels do.
  addBox(parts, centre + Vec3(0, b.height - 1.4f, 0), {size.x + 0.2f, 1.0f, size.y + 0.2f}, kStationBlue);
  const Face f = faceOf(b, b.front);
  const Vec3 canopy = f.base + f.normal * 1.5f + Vec3(0, 3.6f, 0);
  // Combining the wall's directions turns the box to face the street, and the absolute value is
  // needed because either direction may point along a negative axis. With the centre 1.5 m out and
  // a depth of 3 m, the canopy's inner edge meets the wall.
  addBox(parts, canopy, glm::abs(f.along * 8.0f + f.normal * 3.0f) + Vec3(0, 0.3f, 0), kTrimWhite);
  addBox(parts, f.base + f.normal * 0.12f + Vec3(0, 5.0f, 0), glm::abs(f.along * 7.0f + f.normal * 0.25f) + Vec3(0, 1.2f, 0),
         kStationBlue);
  facePanel(g, f, 0.0f, 0.0f, 3.2f, 2.7f, kGlass);
  const Vec3 roof = centre + Vec3(0, b.height + 0.25f, 0) + f.normal * (size.y * 0.25f);
  addBox(parts, roof - f.along * 0.8f, glm::abs(f.along * 1.4f) + Vec3(0.4f, 0.5f, 0.4f), kRoofLightRed);
  addBox(parts, roof + f.along * 0.8f, glm::abs(f.along * 1.4f) + Vec3(0.4f, 0.5f, 0.4f), kStationBlue);
}

// The glass storey fills the 3 m above the walls and overhangs them by 1 m; the white slab rests
// on it, from 3.0 to 3.4 m, and reaches 0.4 m further out.
void dressTower(std::vector<MeshPart>& parts, const Building& b) {
  const Vec2 size = b.footprint.size();
  const Vec3 top = lift(b.footprint.centre(), b.height);
  addBox(parts, top + Vec3(0, 1.5f, 0), {size.x + 2.0f, 3.0f, size.y + 2.0f}, kGlass);
  addBox(parts, top + Vec3(0, 3.2f, 0), {size.x + 2.8f, 0.4f, size.y + 2.8f}, kTrimWhite);
}

}  // namespace

// The pointers are followed without a check, so the group must not contain null. They are not kept
// after the call.
std::shared_ptr<const engine::Mesh> buildings(const City& city, const std::vector<const Building*>& group) {
  std::vector<MeshPart> parts;
  GeometryBuffer panels;
  for (const Building* b : group) {
    const Vec2 size = b->footprint.size();
    const Vec3 centre = lift(b->footprint.centre());
    addBox(parts, centre + Vec3(0, b->height * 0.5f, 0), {size.x, b->height, size.y}, b->color);
    const bool pitched = b->style == BuildingStyle::House || b->style == BuildingStyle::OldHouse;
    // The thin dark slab sits on top of the wall box, 0.3 m in from each edge.
    if (!pitched)
      addBox(parts, centre + Vec3(0, b->height + 0.03f, 0), {size.x - 0.6f, 0.06f, size.y - 0.6f}, shade(b->color, 0.55f));
    switch (b->style) {
      case BuildingStyle::House:
        addWindows(panels, *b, city.config.floorHeight, city.config.windowColor);
        addGableRoof(panels, *b, 0.7f, kRoofSlate, b->color);
        break;
      case BuildingStyle::OldHouse:
        addWindows(panels, *b, city.config.floorHeight, city.config.windowColor);
        addGableRoof(panels, *b, 0.85f, kRoofTiles, b->color);
        break;
      case BuildingStyle::Warehouse: {
        const Face f = faceOf(*b, b->front);
        // The offsets are fractions of the front's width: on a 20 m front the doors are centred 5
        // m either side of the middle.
        for (float u : {-0.25f, 0.25f}) facePanel(panels, f, u * f.width, 0.0f, 5.0f, 5.5f, kLoadingDoor);
        addGableRoof(panels, *b, 0.18f, shade(b->color, 0.8f), b->color);
        break;
      }
      case BuildingStyle::Plain: addWindows(panels, *b, city.config.floorHeight, city.config.windowColor); break;
      case BuildingStyle::PoliceStation:
        addWindows(panels, *b, city.config.floorHeight, kGlass);
        dressStation(parts, panels, *b);
        break;
      case BuildingStyle::Hangar: {
        const Face f = faceOf(*b, b->front);
        facePanel(panels, f, 0.0f, 0.0f, f.width * 0.7f, b->height * 0.75f, kHangarDoor);
        break;
      }
      case BuildingStyle::Tower: dressTower(parts, *b); break;
    }
  }
  // This has to wait until the loop has filled the buffer. The quads already carry world positions
  // and their own colours, hence the identity transform and no colour.
  parts.push_back({panels.mesh(), engine::Mat4(1.0f), std::nullopt});
  return engine::meshes::combine(parts, engine::Mesh::CpuCopy::LetGoOnceUploaded);
}

}  // namespace content::citymesh
