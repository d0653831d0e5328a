#include "content/city/GlowMeshes.h"

#include <cmath>
#include <map>
#include <mutex>
#include <numbers>
#include <tuple>

#include "content/city/BuildingWindows.h"

namespace content::citymesh {

using engine::Color;
using engine::Vec3;
using engine::Vertex;

namespace {

constexpr float kPoolRadius = 7.5f;       // m, a street lamp's pool of light
constexpr float kPoolBrightness = 0.32f;  // at its middle, of the lamp's glass
constexpr int kPoolSides = 12;
constexpr float kPoolLift = 0.04f;       // above the pavement's top
constexpr float kLitWindowShare = 0.55f;  // of the windows, lit at night
constexpr float kWindowLift = 0.02f;      // out in front of the window pane
constexpr float kStallPoolRadius = 4.0f;
constexpr float kStallPoolBrightness = 0.45f;
constexpr float kBeamLength = 16.0f;      // m ahead of the bumper
constexpr float kBeamLift = 0.12f;        // above the car's ground

// The glows' colours at full strength: sodium street lamps and lanterns, warm rooms behind the
// windows, white headlamps.
constexpr Color kLampTint{1.0f, 0.74f, 0.42f};
constexpr Color kWindowTint{0.95f, 0.78f, 0.48f};
constexpr Color kHeadlampTint{0.95f, 0.93f, 0.85f};

class Soup {
 public:
  Color tint = kLampTint;  // of what is added next

  std::uint32_t vertex(Vec3 p, Vec3 n, float brightness) {
    vertices_.push_back({p, n, {tint.r * brightness, tint.g * brightness, tint.b * brightness, 1.0f}});
    return static_cast<std::uint32_t>(vertices_.size() - 1);
  }
  // A triangle facing `n` whichever order its corners come in.
  void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, Vec3 n) {
    const Vec3 pa = vertices_[a].position, pb = vertices_[b].position, pc = vertices_[c].position;
    if (glm::dot(glm::cross(pb - pa, pc - pa), n) < 0) std::swap(b, c);
    indices_.insert(indices_.end(), {a, b, c});
  }
  void quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d, Vec3 n) {
    triangle(a, b, c, n);
    triangle(a, c, d, n);
  }
  // A flat panel across `along` and up, facing `n`, all of one brightness.
  void panel(Vec3 centre, Vec3 along, Vec3 up, Vec3 n, float brightness) {
    quad(vertex(centre - along - up, n, brightness), vertex(centre + along - up, n, brightness),
         vertex(centre + along + up, n, brightness), vertex(centre - along + up, n, brightness), n);
  }
  // A box's faces but its bottom's; the glass of a lamp seen from the street.
  void box(Vec3 centre, Vec3 half, float yaw, float brightness) {
    const float c = std::cos(yaw), s = std::sin(yaw);
    const Vec3 x{c, 0, -s}, z{s, 0, c}, y{0, 1, 0};
    const Vec3 hx = x * half.x, hy = y * half.y, hz = z * half.z;
    panel(centre + hz, hx, hy, z, brightness);
    panel(centre - hz, hx, hy, -z, brightness);
    panel(centre + hx, hz, hy, x, brightness);
    panel(centre - hx, hz, hy, -x, brightness);
    panel(centre - hy, hx, hz, -y, brightness);
  }
  // A disc facing up, bright in the middle and fading to nothing at its rim.
  void pool(Vec3 centre, float radius, float brightness) {
    const Vec3 up{0, 1, 0};
    const std::uint32_t middle = vertex(centre, up, brightness);
    std::uint32_t inner[kPoolSides], outer[kPoolSides];
    for (int i = 0; i < kPoolSides; ++i) {
      const float a = 2.0f * std::numbers::pi_v<float> * float(i) / kPoolSides;
      const Vec3 d{std::cos(a), 0, std::sin(a)};
      inner[i] = vertex(centre + d * (radius * 0.45f), up, brightness * 0.6f);
      outer[i] = vertex(centre + d * radius, up, 0.0f);
    }
    for (int i = 0; i < kPoolSides; ++i) {
      const int k = (i + 1) % kPoolSides;
      triangle(middle, inner[i], inner[k], up);
      quad(inner[i], outer[i], outer[k], inner[k], up);
    }
  }
  // Hands its vertices over: the soup is done with once it is a mesh.
  std::shared_ptr<const engine::Mesh> mesh(engine::Mesh::CpuCopy cpuCopy) {
    return std::make_shared<engine::Mesh>(std::move(vertices_), std::move(indices_), cpuCopy);
  }

  std::vector<Vertex> vertices_;
  std::vector<std::uint32_t> indices_;
};

// The same for the same numbers: whether a window is lit.
float hashed(Vec3 p) {
  const float h = std::sin(p.x * 12.9898f + p.y * 78.233f + p.z * 37.719f) * 43758.5453f;
  return h - std::floor(h);
}

void addLamps(Soup& soup, const std::vector<const Lamp*>& lamps, float kerbHeight) {
  soup.tint = kLampTint;
  for (const Lamp* lamp : lamps) {
    const Vec3 head = lamp->position + Vec3(0, Lamp::kHeight - 0.18f, 0) + lamp->facing * 1.55f;
    const float yaw = std::atan2(lamp->facing.x, lamp->facing.z);
    soup.box(head, {0.17f, 0.085f, 0.31f}, yaw, 1.0f);
    soup.pool({head.x, kerbHeight + kPoolLift, head.z}, kPoolRadius, kPoolBrightness);
  }
}

void addLanterns(Soup& soup, const std::vector<const Fixture*>& list) {
  soup.tint = kLampTint;
  for (const Fixture* f : list) {
    if (f->kind != FixtureKind::Stall) continue;
    // In the stall's own frame: +z its front, the valance 1.45 m out at 2.1 m up.
    const float r = glm::radians(f->yaw);
    auto at = [&](float x, float y, float z) {
      return f->position + Vec3(x * std::cos(r) + z * std::sin(r), y, -x * std::sin(r) + z * std::cos(r));
    };
    for (float x : {-1.1f, 0.0f, 1.1f}) soup.box(at(x, 1.9f, 1.42f), {0.09f, 0.09f, 0.09f}, r, 1.0f);
    soup.pool(at(0.0f, kRoadHeight + kPoolLift, 1.2f), kStallPoolRadius, kStallPoolBrightness);
  }
}

void addWindows(Soup& soup, const City& city, const std::vector<const Building*>& group) {
  soup.tint = kWindowTint;
  for (const Building* b : group)
    forEachWindow(*b, city.config.floorHeight, [&](const WindowPane& w) {
      const float pick = hashed(w.centre);
      if (pick > kLitWindowShare) return;
      // Some rooms warmer, some dimmer.
      const float brightness = 0.55f + 0.45f * (pick / kLitWindowShare);
      soup.panel(w.centre + w.normal * kWindowLift, w.along * (w.width * 0.5f), Vec3(0, w.height * 0.5f, 0), w.normal,
                 brightness);
    });
}

}  // namespace

std::shared_ptr<const engine::Mesh> nightGlow(const City& city, const std::vector<const Lamp*>& lamps,
                                              const std::vector<const Building*>& buildings,
                                              const std::vector<const Fixture*>& fixtures) {
  Soup soup;
  addLamps(soup, lamps, city.config.kerbHeight);
  addWindows(soup, city, buildings);
  addLanterns(soup, fixtures);
  // One town square's, drawn by one renderer.
  return soup.mesh(engine::Mesh::CpuCopy::LetGoOnceUploaded);
}

std::shared_ptr<const engine::Mesh> headlamps(float frontZ, float lampX, float lampY) {
  static std::mutex guard;
  static std::map<std::tuple<float, float, float>, std::shared_ptr<const engine::Mesh>> made;
  const std::lock_guard lock(guard);
  auto& mesh = made[{frontZ, lampX, lampY}];
  if (mesh) return mesh;

  Soup soup;
  soup.tint = kHeadlampTint;
  const Vec3 forward{0, 0, 1}, up{0, 1, 0};
  for (float x : lampX > 0 ? std::vector<float>{-lampX, lampX} : std::vector<float>{0.0f})
    soup.panel({x, lampY, frontZ + 0.03f}, {0.2f, 0, 0}, {0, 0.07f, 0}, forward, 1.0f);
  // Rows across the beam, from the bumper out; each row fades to its sides.
  const float rows[][2] = {{0.3f, 0.65f}, {3.0f, 0.55f}, {8.0f, 0.3f}, {kBeamLength, 0.0f}};
  const float across[] = {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f}, sideFade[] = {0.0f, 0.75f, 1.0f, 0.75f, 0.0f};
  std::uint32_t last[5] = {};
  for (int r = 0; r < 4; ++r) {
    const float d = rows[r][0], half = std::max(lampX, 0.5f) + 0.4f + d * 0.22f;
    std::uint32_t row[5];
    for (int k = 0; k < 5; ++k) row[k] = soup.vertex({across[k] * half, kBeamLift, frontZ + d}, up, rows[r][1] * sideFade[k]);
    if (r > 0)
      for (int k = 0; k < 4; ++k) soup.quad(last[k], last[k + 1], row[k + 1], row[k], up);
    std::copy(std::begin(row), std::end(row), std::begin(last));
  }
  // Shared by every car with these lamps, whichever renderer draws it.
  mesh = soup.mesh(engine::Mesh::CpuCopy::Kept);
  return mesh;
}

}  // namespace content::citymesh
