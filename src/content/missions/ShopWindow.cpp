/*
 * Assembles a shop front out of one static mesh and three separate objects: the glass, the shards
 * and a trigger volume. They are separate because the window's component on the trigger has to
 * refer to the glass and the shards individually. Glass, shards and trigger are all placed from
 * the same pane constants as the frame, so they stay lined up with the opening.
 */
#include "content/missions/ShopWindow.h"

#include <string_view>
#include <vector>

#include "content/car/CarMeshes.h"
#include "content/missions/Effects.h"
#include "content/missions/MeshParts.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/missions/breakthewindow.h"

namespace content {

using engine::Color;
using engine::Vec3;
using parts::block;

namespace {

// The pane is 2.4 m high with its middle at 1.7 m. The frame, glass, shards and trigger all derive
// from these values, so change the opening here.
constexpr float kPaneWidth = 5.0f, kPaneBottom = 0.5f, kPaneTop = 2.9f;

// Gathers coloured blocks and merges them into a single mesh. The facade lies at z = 0, the
// interior runs back to z = -6, and the sign and awning reach out to +z.
std::shared_ptr<const engine::Mesh> shopFront() {
  const Color wall{0.78f, 0.7f, 0.58f, 1}, frame{0.12f, 0.2f, 0.16f, 1}, floor{0.3f, 0.25f, 0.2f, 1};
  const float w = kPaneWidth / 2;
  std::vector<engine::meshes::MeshPart> p{
      block({-w - 1.5f, 0, -6}, {-w - 0.2f, 4.2f, 0}, wall),  // piers either side
      block({w + 0.2f, 0, -6}, {w + 1.5f, 4.2f, 0}, wall),
      block({-w - 1.5f, kPaneTop + 0.2f, -6}, {w + 1.5f, 4.2f, 0}, wall),  // above the window
      block({-w - 0.2f, 0, -0.3f}, {w + 0.2f, kPaneBottom, 0}, frame),     // sill
      block({-w - 0.2f, kPaneTop, -0.3f}, {w + 0.2f, kPaneTop + 0.2f, 0}, frame),
      block({-w - 0.2f, kPaneBottom, -0.3f}, {-w, kPaneTop, 0}, frame),
      block({w, kPaneBottom, -0.3f}, {w + 0.2f, kPaneTop, 0}, frame),
      block({-w - 1.5f, 0, -6}, {w + 1.5f, 0.05f, -0.3f}, floor),
      block({-w - 1.5f, 0, -6}, {w + 1.5f, 4.2f, -5.8f}, parts::shade(wall, 0.7f)),  // back wall
      // Sign board and striped awning.
      block({-w, 3.35f, 0}, {w, 3.95f, 0.08f}, {0.1f, 0.35f, 0.25f, 1}),
  };
  // The shop's name in gold on the board, read from the street (whose left is +x).
  constexpr std::string_view kName = "JEWELLERS";
  // Each letter takes six cells of width, so nine letters span 9 * 6 * 0.08 = 4.32 m and the first
  // column starts at x = +2.16. Columns then step towards -x, because someone facing the shop from
  // the street has +x on the left.
  constexpr float cell = 0.08f;
  const float left = cell * 6 * float(kName.size()) / 2;
  parts::eachLetterCell(kName, [&](int column, int row) {
    const float gx = left - cell * float(column), gy = 3.85f - cell * float(row);
    p.push_back(block({gx - cell, gy - cell, 0.08f}, {gx, gy, 0.1f}, {0.95f, 0.8f, 0.3f, 1}));
  });
  // Eight stripes share the 5.4 m between the frame's outer edges, 0.675 m each: the first is
  // centred at x = -2.3625 and the last ends at +2.7.
  for (int i = 0; i < 8; ++i) {
    const float x0 = -w - 0.2f + float(i) * (kPaneWidth + 0.4f) / 8;
    p.push_back(parts::slab({x0 + (kPaneWidth + 0.4f) / 16, 3.15f, 0.6f}, {(kPaneWidth + 0.4f) / 8, 0.05f, 1.3f},
                            i % 2 ? Color{0.95f, 0.95f, 0.92f, 1} : Color{0.75f, 0.12f, 0.12f, 1}, {-18, 0, 0}));
  }
  // Goods on display: a jeweller's stands and cases.
  for (int i = 0; i < 4; ++i) {
    const float x = -1.8f + 1.2f * float(i);
    p.push_back(block({x - 0.35f, 0.05f, -1.2f}, {x + 0.35f, 1.0f, -0.6f}, {0.2f, 0.2f, 0.22f, 1}));
    p.push_back(block({x - 0.25f, 1.0f, -1.1f}, {x + 0.25f, 1.15f, -0.7f}, {0.95f, 0.8f, 0.25f, 1}));
    p.push_back(parts::ball({x, 1.25f, -0.9f}, 0.1f, i % 2 ? Color{0.3f, 0.8f, 0.9f, 1} : Color{0.9f, 0.2f, 0.4f, 1}));
  }
  return engine::meshes::combine(p);
}

}  // namespace

engine::SceneObject& buildShopWindow(engine::Scene& scene, engine::SceneObject* parent) {
  auto& shop = scene.createObject("ShopWindow", parent);
  drawCarPart(scene.createObject("ShopFront", &shop), shopFront());

  auto& glass = scene.createObject("Glass", &shop);
  // Sets the glass midway through the 0.3 m deep frame.
  glass.transform().setLocalPosition({0, (kPaneBottom + kPaneTop) / 2, -0.15f});
  auto& pane = glass.addComponent<engine::MeshRenderer>();
  pane.mesh = engine::meshes::box({kPaneWidth, kPaneTop - kPaneBottom, 0.03f});
  pane.material = std::make_shared<engine::Material>();
  pane.material->color = {0.65f, 0.82f, 0.9f, 0.35f};

  auto& shards = buildGlassShards(scene, &shop);
  shards.setName("BreakParticles");
  shards.transform().setLocalPosition({0, (kPaneBottom + kPaneTop) / 2, 0});
  // The shards stay hidden while the pane is whole.
  shards.setActive(false);

  // The volume a car passes through as it goes in, the pane across its middle.
  auto& sensor = scene.createObject("WindowTrigger", &shop);
  sensor.transform().setLocalPosition({0, (kPaneBottom + kPaneTop) / 2, 0});
  auto& volume = sensor.addComponent<engine::BoxCollider>();
  // Reaches 0.75 m to either side of the facade, so a car meets it before it gets to the glass. As
  // a trigger it reports the overlap without stopping the car.
  volume.setSize({kPaneWidth, kPaneTop - kPaneBottom, 1.5f});
  volume.setTrigger(true);
  auto& window = sensor.addComponent<game::breakthewindow>();
  window.glass = glass;
  window.breakparticles = shards;
  return shop;
}

}  // namespace content
