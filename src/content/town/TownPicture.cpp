/*
 * Paints the city plan into a 16-bit picture and keeps it in a cache file named after a hash of
 * its inputs. drawTownPicture lays down flat layers from the ground up, each overwriting what lies
 * under it. loadOrDrawTownPicture takes a file when its header matches and enough pixels follow;
 * otherwise it draws the picture and writes the file again. Whatever else the drawing comes to
 * read must also go into townPictureHash, or old files would go on being shown.
 */
#include "content/town/TownPicture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/core/CacheFile.h"
#include "engine/core/Log.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderTexture.h"

namespace content {

using engine::Color;
using engine::Vec2;

namespace {

// Bump when the drawing below changes, so cached pictures are drawn anew.
constexpr std::uint32_t kRecipe = 2;
// Eight characters with no closing zero, so it has to be copied and compared as memory, not as a
// string.
constexpr char kMagic[8] = {'P', 'C', 'T', 'O', 'W', 'N', 'M', 'P'};

const Color kField{0.45f, 0.58f, 0.33f, 1};
const Color kPark{0.30f, 0.52f, 0.27f, 1};
const Color kPlot{0.42f, 0.60f, 0.31f, 1};  // the lawns between the buildings
const Color kStationPlot{0.50f, 0.56f, 0.66f, 1};
const Color kPavement{0.70f, 0.70f, 0.68f, 1};
const Color kRoad{0.20f, 0.21f, 0.23f, 1};
const Color kLot{0.36f, 0.37f, 0.39f, 1};
const Color kFootpath{0.76f, 0.69f, 0.53f, 1};
const Color kDirt{0.52f, 0.42f, 0.30f, 1};
const Color kRunway{0.28f, 0.28f, 0.30f, 1};
const Color kQuay{0.56f, 0.53f, 0.48f, 1};
const Color kPaving{0.75f, 0.71f, 0.63f, 1};  // plazas and the market square
const Color kWater{0.22f, 0.42f, 0.62f, 1};
const Color kTreeTop{0.17f, 0.36f, 0.18f, 1};
constexpr float kRoofShade = 0.78f;  // roofs a little darker than the facades
// A tree 10 m high gets a crown of 3 m radius.
constexpr float kTreeCrownPerHeight = 0.3f;  // crown radius per metre of tree

// Paints on a picture it holds by reference, so the picture must outlive it and have its size and
// pixels set beforehand. fill and stroke clamp their ranges to the picture, which is why put can
// index without a check.
class Canvas {
 public:
  explicit Canvas(TownPicture& p) : p_(p) {}

  // Rounds the edges to whole pixels and leaves out the upper one: 10.4 to 20.6 covers columns 10
  // to 20. Rectangles that share an edge therefore meet without gap or overlap, while one from
  // 10.1 to 10.4 rounds away to nothing.
  void fill(const Rect& r, Color c) {
    const Vec2 a = p_.pixelAt(r.min), b = p_.pixelAt(r.max);
    const int x0 = clampX(std::lround(a.x)), x1 = clampX(std::lround(b.x)), y0 = clampY(std::lround(a.y)),
              y1 = clampY(std::lround(b.y));
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) put(x, y, c);
  }

  // Every pixel within `radius` metres of the segment.
  void stroke(Vec2 from, Vec2 to, float radius, Color c) {
    const Vec2 a = p_.pixelAt(from), b = p_.pixelAt(to);
    const float r = radius * TownPicture::kPixelsPerMetre;
    // The box around the segment, widened by the radius, limits the pixels that need the distance
    // test.
    const int x0 = clampX(std::floor(std::min(a.x, b.x) - r)), x1 = clampX(std::ceil(std::max(a.x, b.x) + r));
    const int y0 = clampY(std::floor(std::min(a.y, b.y) - r)), y1 = clampY(std::ceil(std::max(a.y, b.y) + r));
    const Vec2 ab = b - a;
    // The lower bound avoids a division by zero when both ends coincide. disc relies on this: t is
    // then 0 and the test becomes the plain distance to the centre.
    const float length2 = std::max(glm::dot(ab, ab), 1e-6f);
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        // Distance is measured from the pixel's centre, hence the half.
        const Vec2 q{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
        // Keeping t between 0 and 1 gives the stroke round ends, which close the notch where two
        // pieces of a bending road meet.
        const float t = std::clamp(glm::dot(q - a, ab) / length2, 0.0f, 1.0f);
        const Vec2 d = q - (a + ab * t);
        if (glm::dot(d, d) <= r * r) put(x, y, c);
      }
  }

  void disc(Vec2 centre, float radius, Color c) { stroke(centre, centre, radius, c); }

 private:
  // The upper limit is the width itself and not width - 1, because the loops stop before it.
  int clampX(double v) const { return static_cast<int>(std::clamp(v, 0.0, static_cast<double>(p_.width))); }
  int clampY(double v) const { return static_cast<int>(std::clamp(v, 0.0, static_cast<double>(p_.height))); }
  void put(int x, int y, Color c) {
    p_.rgb565[static_cast<std::size_t>(y) * static_cast<std::size_t>(p_.width) + static_cast<std::size_t>(x)] =
        engine::packRgb565(c);
  }

  TownPicture& p_;
};

Color blockColor(BlockUse use) {
  switch (use) {
    case BlockUse::Park: return kPark;
    case BlockUse::PoliceStation: return kStationPlot;
    case BlockUse::Market: return kPaving;
    case BlockUse::Buildings: break;
  }
  return kPlot;
}

Color surfaceColor(SurfaceKind kind) {
  switch (kind) {
    case SurfaceKind::Footpath: return kFootpath;
    case SurfaceKind::Dirt: return kDirt;
    case SurfaceKind::Runway: return kRunway;
    case SurfaceKind::Quay: return kQuay;
    case SurfaceKind::Plaza: return kPaving;
    case SurfaceKind::Water: return kWater;
    case SurfaceKind::Lot: break;
  }
  return kLot;
}

// Roads are drawn as strokes and junctions as rectangles, both grown by `extra` metres. The loop's
// i + 1 < size() also copes with a road without points, where size() - 1 would wrap round; a road
// with a single point draws nothing.
void strokeRoads(Canvas& canvas, const City& city, float extra, Color c, bool pavementsOnly) {
  for (const Road& road : city.roads) {
    if (pavementsOnly && !road.pavement) continue;
    for (std::size_t i = 0; i + 1 < road.centre.size(); ++i)
      canvas.stroke(flat(road.centre[i]), flat(road.centre[i + 1]), road.halfWidth() + extra, c);
  }
  for (const Junction& j : city.junctions)
    if (!pavementsOnly || j.pavement) canvas.fill(j.area().expanded(extra), c);
}

// FNV-1a over the bytes of plain values.
class Hasher {
 public:
  // Takes the value's raw bytes, so it suits plain numbers and enums. A struct with padding needs
  // an overload of its own, since padding may differ between equal values.
  template <class T>
  void add(const T& v) {
    const auto* b = reinterpret_cast<const unsigned char*>(&v);
    for (std::size_t i = 0; i < sizeof v; ++i) h_ = (h_ ^ b[i]) * 1099511628211ull;
  }
  void add(const Rect& r) { add(r.min.x), add(r.min.y), add(r.max.x), add(r.max.y); }
  void add(const Vec2& v) { add(v.x), add(v.y); }
  void add(const engine::Vec3& v) { add(v.x), add(v.y), add(v.z); }
  std::uint64_t value() const { return h_; }

 private:
  std::uint64_t h_ = 1469598103934665603ull;
};

// Pictures can be made without an engine running; the message is then dropped.
void warn(const std::string& message) {
  if (engine::Engine::exists()) engine::Engine::current().log().warn(message);
}

// Stored in the file just as it lies in memory, 8 + 8 + 4 + 4 = 24 bytes, with the pixels straight
// after it. If the layout changes, kMagic or kRecipe has to change too, so that older files are
// not read with it.
struct Header {
  char magic[8];
  std::uint64_t hash;
  std::int32_t width, height;
};

// Must not be less than kMostPixels in drawTownPicture, or the largest pictures would be refused
// and drawn anew on each load.
constexpr std::int32_t kMostPictureSide = 8192;  // pixels
constexpr std::uintmax_t kMostFileBytes =
    sizeof(Header) + std::uintmax_t{kMostPictureSide} * kMostPictureSide * sizeof(std::uint16_t);

}  // namespace

// Neither rounded nor checked against the picture. With ground.min at (-120, -120), the point (30,
// 0) falls at (150, 120).
Vec2 TownPicture::pixelAt(Vec2 p) const { return (p - ground.min) * kPixelsPerMetre; }

Color TownPicture::colorAt(Vec2 p) const {
  const Vec2 px = pixelAt(p);
  // floor and not a bare cast: a cast would turn -0.5 into 0 and count a point just outside as
  // inside. Points off the picture give a fully transparent colour.
  const int x = static_cast<int>(std::floor(px.x)), y = static_cast<int>(std::floor(px.y));
  if (x < 0 || y < 0 || x >= width || y >= height || rgb565.empty()) return {0, 0, 0, 0};
  return engine::unpackRgb565(rgb565[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)]);
}

TownPicture drawTownPicture(const City& city, float margin) {
  // A GL texture is at most 8192 texels across; a wider town is drawn coarser at its edges.
  constexpr int kMostPixels = 8192;
  TownPicture p;
  p.ground = city.bounds.expanded(std::max(margin, 0.0f));
  const Vec2 size = p.ground.size() * TownPicture::kPixelsPerMetre;
  // Rounded up so that a last partial metre gets its pixel, and at least 1 so that the picture is
  // not empty even for a town without extent.
  p.width = std::clamp(static_cast<int>(std::ceil(size.x)), 1, kMostPixels);
  p.height = std::clamp(static_cast<int>(std::ceil(size.y)), 1, kMostPixels);
  p.rgb565.assign(static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height), 0);
  Canvas canvas(p);
  canvas.fill(p.ground, TownPicture::kGrass);
  canvas.fill(city.field, kField);
  for (const Block& b : city.blocks) canvas.fill(b.plot, blockColor(b.use));
  // Pavements are laid wide and the roadway is painted over them further down, which leaves a rim:
  // half a width of 4 m with a 2 m pavement is stroked at 6 m, then at 4 m.
  strokeRoads(canvas, city, city.config.pavementWidth, kPavement, true);
  // Between pavements and roads, so that a lot covers the pavement it crosses but does not cover
  // the road.
  for (const Surface& s : city.surfaces) canvas.fill(s.area, surfaceColor(s.kind));
  strokeRoads(canvas, city, 0.0f, kRoad, false);
  // Before the buildings, so that a roof hides the part of a crown that reaches over it.
  for (const Tree& t : city.trees) canvas.disc(flat(t.position), t.height * kTreeCrownPerHeight, kTreeTop);
  for (const Building& b : city.buildings)
    canvas.fill(b.footprint, {b.color.r * kRoofShade, b.color.g * kRoofShade, b.color.b * kRoofShade, 1});
  return p;
}

// Covers the values drawTownPicture reads from the city. The colour constants are not among them,
// so a change to one calls for a new kRecipe.
std::uint64_t townPictureHash(const City& city, float margin) {
  Hasher h;
  h.add(kRecipe);
  h.add(TownPicture::kPixelsPerMetre);
  h.add(margin);
  h.add(city.bounds);
  h.add(city.field);
  h.add(city.config.pavementWidth);
  for (const Block& b : city.blocks) h.add(b.plot), h.add(b.use);
  for (const Road& r : city.roads) {
    h.add(r.halfWidth()), h.add(r.pavement);
    for (const engine::Vec3& c : r.centre) h.add(c);
  }
  for (const Junction& j : city.junctions) h.add(j.area()), h.add(j.pavement);
  for (const Surface& s : city.surfaces) h.add(s.area), h.add(s.kind);
  for (const Tree& t : city.trees) h.add(t.position), h.add(t.height);
  for (const Building& b : city.buildings) h.add(b.footprint), h.add(b.color.r), h.add(b.color.g), h.add(b.color.b);
  return h.value();
}

TownPicture loadOrDrawTownPicture(const City& city, float margin, const std::filesystem::path& cacheDirectory) {
  if (cacheDirectory.empty()) return drawTownPicture(city, margin);
  const std::uint64_t hash = townPictureHash(city, margin);
  // The name takes 5 + 16 + 7 = 28 characters and a closing zero, which fits.
  char name[40];
  std::snprintf(name, sizeof name, "town-%016llx.rgb565", static_cast<unsigned long long>(hash));
  const std::filesystem::path file = cacheDirectory / name;
  // The file does not store the ground, so this must stay the same expression as in
  // drawTownPicture, or a loaded picture would lie in the wrong place.
  const Rect ground = city.bounds.expanded(std::max(margin, 0.0f));
  std::vector<std::uint8_t> bytes;
  const engine::CacheRead read = engine::readCacheFile(file, kMostFileBytes, bytes);
  if (read == engine::CacheRead::Ok && bytes.size() >= sizeof(Header)) {
    Header header{};
    std::memcpy(&header, bytes.data(), sizeof header);
    // The sides are known to be positive and within the limit before they are multiplied as
    // unsigned numbers, and the size check above keeps the subtraction from wrapping.
    if (std::memcmp(header.magic, kMagic, 8) == 0 && header.hash == hash && header.width > 0 && header.height > 0 &&
        header.width <= kMostPictureSide && header.height <= kMostPictureSide &&
        bytes.size() - sizeof header >=
            static_cast<std::size_t>(header.width) * static_cast<std::size_t>(header.height) * sizeof(std::uint16_t)) {
      TownPicture p;
      p.ground = ground;
      p.width = header.width;
      p.height = header.height;
      p.rgb565.resize(static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height));
      std::memcpy(p.rgb565.data(), bytes.data() + sizeof header, p.rgb565.size() * sizeof(std::uint16_t));
      return p;
    }
  }
  // A missing file is the normal case on a first run and passes silently; other failures, a
  // mismatched header included, are logged.
  if (read != engine::CacheRead::Missing) warn("drawing the town's picture anew over " + file.string());
  TownPicture p = drawTownPicture(city, margin);
  Header header{};
  std::memcpy(header.magic, kMagic, 8);
  header.hash = hash;
  header.width = p.width;
  header.height = p.height;
  // Reuses the buffer of the failed read; header and pixels together overwrite all of it.
  bytes.resize(sizeof header + p.rgb565.size() * sizeof(std::uint16_t));
  std::memcpy(bytes.data(), &header, sizeof header);
  std::memcpy(bytes.data() + sizeof header, p.rgb565.data(), p.rgb565.size() * sizeof(std::uint16_t));
  // A failed write costs no more than a warning, as the picture is already drawn and is returned
  // either way.
  if (const std::string failed = engine::writeCacheFile(file, bytes); !failed.empty()) warn(failed);
  return p;
}

}  // namespace content
