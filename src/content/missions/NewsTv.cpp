#include "content/missions/NewsTv.h"

#include <vector>

#include "content/car/CarMeshes.h"
#include "content/missions/MeshParts.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace content {

using engine::Color;
using engine::Vec3;
using parts::block;

namespace {

constexpr float kWidth = 1.6f, kHeight = 0.9f, kCentreY = 1.35f;

// A rect on the screen plane in screen units (0..1 across, 0..1 up), `layer` steps in front.
engine::meshes::MeshPart screenRect(float x0, float y0, float x1, float y1, Color c, int layer) {
  const float z = 0.004f * float(layer);
  // Seen from in front (from +z), the screen's left is at +x.
  return block({(0.5f - x1) * kWidth, (y0 - 0.5f) * kHeight, z}, {(0.5f - x0) * kWidth, (y1 - 0.5f) * kHeight, z + 0.004f}, c);
}

// The "NEWS" logo from (x, y) in screen units.
void logo(std::vector<engine::meshes::MeshPart>& p, float x, float y, float cell, Color c) {
  const float tall = cell * (kWidth / kHeight);  // square cells on the wide screen
  parts::eachLetterCell("NEWS", [&](int column, int row) {
    const float gx = x + cell * float(column), gy = y + tall * float(4 - row);
    p.push_back(screenRect(gx, gy, gx + cell, gy + tall, c, 3));
  });
}

std::shared_ptr<const engine::Mesh> newsPicture() {
  std::vector<engine::meshes::MeshPart> p;
  p.push_back(screenRect(0, 0, 1, 1, {0.08f, 0.2f, 0.45f, 1}, 0));  // studio
  p.push_back(screenRect(0, 0.62f, 1, 0.66f, {0.15f, 0.35f, 0.7f, 1}, 1));
  // The anchor: shoulders, head and hair, behind the desk.
  p.push_back(screenRect(0.14f, 0.22f, 0.38f, 0.5f, {0.12f, 0.12f, 0.14f, 1}, 1));
  p.push_back(screenRect(0.24f, 0.38f, 0.28f, 0.5f, {0.9f, 0.9f, 0.92f, 1}, 2));  // collar
  p.push_back(screenRect(0.21f, 0.5f, 0.31f, 0.72f, {0.86f, 0.68f, 0.55f, 1}, 1));
  p.push_back(screenRect(0.2f, 0.68f, 0.32f, 0.76f, {0.25f, 0.15f, 0.08f, 1}, 2));
  p.push_back(screenRect(0.05f, 0.2f, 0.47f, 0.3f, {0.55f, 0.58f, 0.62f, 1}, 2));  // desk
  // The picture of the chase: a street at night, a police car after a getaway car.
  p.push_back(screenRect(0.52f, 0.3f, 0.95f, 0.8f, {0.95f, 0.95f, 0.95f, 1}, 1));
  p.push_back(screenRect(0.53f, 0.31f, 0.94f, 0.79f, {0.1f, 0.12f, 0.18f, 1}, 2));
  p.push_back(screenRect(0.53f, 0.31f, 0.94f, 0.45f, {0.25f, 0.25f, 0.27f, 1}, 3));
  p.push_back(screenRect(0.58f, 0.42f, 0.7f, 0.52f, {0.9f, 0.9f, 0.92f, 1}, 4));
  p.push_back(screenRect(0.6f, 0.52f, 0.62f, 0.55f, {1, 0.1f, 0.1f, 1}, 4));
  p.push_back(screenRect(0.65f, 0.52f, 0.67f, 0.55f, {0.2f, 0.3f, 1, 1}, 4));
  p.push_back(screenRect(0.78f, 0.42f, 0.9f, 0.51f, {0.06f, 0.06f, 0.07f, 1}, 4));
  for (float x : {0.55f, 0.73f, 0.88f}) p.push_back(screenRect(x, 0.45f, x + 0.02f, 0.78f, {0.3f, 0.3f, 0.35f, 1}, 3));
  // Breaking-news band, ticker and logo.
  p.push_back(screenRect(0, 0.08f, 1, 0.2f, {0.8f, 0.05f, 0.05f, 1}, 2));
  for (float x = 0.04f; x < 0.95f; x += 0.09f) p.push_back(screenRect(x, 0.12f, x + 0.06f, 0.16f, {1, 1, 1, 1}, 3));
  p.push_back(screenRect(0, 0, 1, 0.08f, {0.05f, 0.05f, 0.08f, 1}, 2));
  p.push_back(screenRect(0.03f, 0.83f, 0.36f, 0.97f, {0.8f, 0.05f, 0.05f, 1}, 2));
  logo(p, 0.05f, 0.85f, 0.012f, {1, 1, 1, 1});
  return engine::meshes::combine(p);
}

std::shared_ptr<const engine::Mesh> tvSet() {
  const Color plastic{0.06f, 0.06f, 0.07f, 1}, wood{0.42f, 0.28f, 0.16f, 1};
  const float w = kWidth / 2 + 0.06f, h = kHeight / 2 + 0.06f;
  return engine::meshes::combine({
      block({-w, kCentreY - h, -0.1f}, {w, kCentreY + h, 0.0f}, plastic),         // bezel
      block({-0.12f, 0.75f, -0.08f}, {0.12f, kCentreY - h, 0.0f}, plastic),     // neck
      block({-0.35f, 0.72f, -0.2f}, {0.35f, 0.75f, 0.12f}, plastic),            // foot
      block({-1.0f, 0.0f, -0.35f}, {1.0f, 0.72f, 0.25f}, wood),                 // cabinet
      block({-0.95f, 0.08f, 0.25f}, {-0.02f, 0.64f, 0.26f}, parts::shade(wood, 0.8f)),
      block({0.02f, 0.08f, 0.25f}, {0.95f, 0.64f, 0.26f}, parts::shade(wood, 0.8f)),
  });
}

}  // namespace

engine::SceneObject& buildNewsTv(engine::Scene& scene, engine::SceneObject* parent) {
  auto& tv = scene.createObject("NewsTV", parent);
  drawCarPart(tv, tvSet());
  auto& screen = scene.createObject("Screen", &tv);
  screen.transform().setLocalPosition({0, kCentreY, 0.001f});
  auto& picture = drawCarPart(screen, newsPicture());
  picture.material->emission = true;  // a lit screen, bright in a dim room
  picture.material->emissionColor = {0.35f, 0.35f, 0.35f, 1};
  return tv;
}

}  // namespace content
