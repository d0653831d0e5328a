#include "content/town/NavigationHud.h"

#include <memory>

#include "content/UiKit.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderTexture.h"
#include "game/hud/Minimap.h"
#include "game/hud/NavigationPointer.h"

namespace content {

using engine::Color;
using engine::Vec2;

namespace {

constexpr int kMapPixels = 512;
constexpr float kMapSize = 310;  // reference units, over the rev dial in the bottom-left
constexpr float kMapMetres = 240;  // across the map
const Color kGoalColor{1.0f, 0.82f, 0.1f, 1};

engine::Image& marker(engine::SceneObject& map, const char* name, float size, engine::Icon icon, Color color) {
  auto& m = ui::image(map, name, ui::at({0.5f, 0.5f}, {0, 0}, {size, size}), {0, 0, 0, 0});
  m.icon = icon;
  m.iconColor = color;
  m.iconSize = 1;
  m.raycastTarget = false;
  return m;
}

game::NavigationPointer& pointer(engine::SceneObject& canvas, engine::SceneObject& player, engine::Camera& camera) {
  auto& node = ui::node(canvas, "NavigationPointer", ui::at({0, 0}, {0, 0}, {110, 110}));
  auto& p = node.addComponent<game::NavigationPointer>();
  p.camera = camera;
  p.player = player;
  auto& arrow = ui::image(node, "Arrow", ui::fill(), {0, 0, 0, 0});
  arrow.icon = engine::Icon::Arrow;
  arrow.iconColor = kGoalColor;
  arrow.iconSize = 0.9f;
  arrow.raycastTarget = false;
  p.arrow = arrow;
  auto& distance = ui::text(node, "Distance", ui::at({0.5f, 0.5f}, {0, -80}, {220, 44}), "", 34, kGoalColor);
  distance.bold = true;
  distance.outlineWidth = 2;
  p.distance = distance;
  return p;
}

}  // namespace

NavigationHud buildNavigationHud(engine::Scene& scene, engine::SceneObject& player, engine::Camera& camera,
                                 const std::vector<engine::Ref<engine::SceneObject>>& controls) {
  NavigationHud hud;
  auto& canvas = ui::canvas(scene, "HUDNavigationSystem", 6, false);
  camera.cullingMask &= ~(1u << game::Minimap::kMinimapLayer);
  hud.hudNavigationSystem = canvas;
  auto& goalPointer = pointer(canvas, player, camera);
  goalPointer.keepClearOf = controls;

  auto texture = std::make_shared<engine::RenderTexture>();
  texture->width = texture->height = kMapPixels;
  auto& eye = scene.createObject("MinimapCamera");
  auto& top = eye.addComponent<engine::Camera>();
  top.orthographic = true;
  top.orthographicSize = kMapMetres / 2;
  top.nearClip = 1;
  top.farClip = 400;
  top.depth = -1;
  top.target = texture;
  hud.minimapCamera = eye;

  auto& frame = ui::image(canvas, "MinimapFrame", ui::at({0, 1}, {205, -240}, Vec2(kMapSize + 16)),
                          {0.05f, 0.06f, 0.08f, 0.85f}, 24);
  auto& image = ui::image(frame.object(), "Minimap", ui::fill(8), {1, 1, 1, 1}, 18);
  image.texture = texture;
  image.raycastTarget = false;
  hud.minimap = frame.object();
  goalPointer.keepClearOf.emplace_back(frame.object());
  auto& map = image.object().addComponent<game::Minimap>();
  map.minimapCamera = top;
  map.player = player;
  map.height = top.farClip / 2;
  hud.map = map;
  // Made before the goal's and the car's markers, so traffic is drawn under them.
  map.groupMarkers = ui::node(image.object(), "TrafficMarkers", ui::fill());
  map.groupMarker = [](engine::SceneObject& parent) -> engine::Image& {
    auto& m = ui::image(parent, "TrafficMarker", ui::at({0.5f, 0.5f}, {0, 0}, {16, 16}), {0.95f, 0.25f, 0.2f, 1}, 8);
    m.raycastTarget = false;
    return m;
  };

  game::MinimapMarker goal;
  goal.tag = "TP_Point";
  goal.marker = marker(image.object(), "GoalMarker", 46, engine::Icon::Star, kGoalColor);
  goal.keepOnEdge = true;
  map.markers.push_back(goal);
  game::MinimapMarker car;
  car.tracked = player;
  car.marker = marker(image.object(), "PlayerMarker", 40, engine::Icon::Arrow, {0.3f, 0.75f, 1.0f, 1});
  car.showHeading = true;
  map.markers.push_back(car);
  return hud;
}

void showTrafficOnMinimap(const NavigationHud& hud, engine::SceneObject& traffic) {
  if (game::Minimap* map = hud.map.get()) map->group = traffic;
}

void showRouteOnMinimap(const NavigationHud& hud, engine::LineRenderer& route) {
  game::Minimap* map = hud.map.get();
  if (!map) return;
  auto& o = map->object().scene().createObject("MinimapRoute");
  o.setLayer(game::Minimap::kMinimapLayer);
  auto& line = o.addComponent<engine::LineRenderer>();
  line.width = 6;
  line.flat = true;
  line.color = {0.15f, 0.55f, 1.0f, 1};
  map->route = route;
  map->mapRoute = line;
}

}  // namespace content
