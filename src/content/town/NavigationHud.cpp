/*
 * Builds the canvas with the goal pointer and the minimap, and lets the traffic, the route line
 * and the town's picture be attached afterwards through the handles in NavigationHud.
 * buildNavigationHud has to run first; the show functions may follow in whatever order, and each
 * does nothing when the minimap reference is empty. The order in which children are added to the
 * map image decides which of them is drawn on top.
 */
#include "content/town/NavigationHud.h"

#include <memory>

#include "content/UiKit.h"
#include "engine/render/Camera.h"
#include "content/town/DataDirectory.h"
#include "content/town/TownPicture.h"
#include "engine/ui/Canvas.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Polyline.h"
#include "game/missions/HiddenInCutscenes.h"
#include "game/hud/Minimap.h"
#include "game/hud/NavigationPointer.h"

namespace content {

using engine::Color;
using engine::Vec2;

namespace {

constexpr float kMapSize = 310;  // reference units, over the rev dial in the bottom-left
constexpr float kMapMetres = 240;  // across the map
const Color kGoalColor{1.0f, 0.82f, 0.1f, 1};

// The image's own colour is fully transparent, so the icon alone is seen. It starts at the middle
// of the map and lets touches through to what lies beneath.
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
  // The minimap would be cut by the letter-box, and the pointer leads nowhere in a cutscene.
  canvas.addComponent<game::HiddenInCutscenes>().canvas = canvas.getComponent<engine::Canvas>();
  hud.hudNavigationSystem = canvas;
  auto& goalPointer = pointer(canvas, player, camera);
  goalPointer.keepClearOf = controls;

  // The frame is 310 + 16 = 326 units across; the map image is inset by 8 on each side, which
  // brings it back to kMapSize.
  auto& frame = ui::image(canvas, "MinimapFrame", ui::at({0, 1}, {205, -240}, Vec2(kMapSize + 16)),
                          {0.05f, 0.06f, 0.08f, 0.85f}, 24);
  // Grass until the town's picture is there.
  auto& image = ui::image(frame.object(), "Minimap", ui::fill(8), TownPicture::kGrass, 18);
  image.raycastTarget = false;
  hud.minimap = frame.object();
  // Has to come after `controls` is assigned to the list above, since that assignment would
  // replace the list and drop the map from it.
  goalPointer.keepClearOf.emplace_back(frame.object());
  auto& map = image.object().addComponent<game::Minimap>();
  map.player = player;
  map.metresAcross = kMapMetres;
  hud.map = map;
  // Made before the goal's and the car's markers, so traffic is drawn under them.
  map.groupMarkers = ui::node(image.object(), "TrafficMarkers", ui::fill());
  // The map gets a function that makes a marker instead of finished markers, because the traffic
  // is attached later and its number of cars is not known here.
  map.groupMarker = [](engine::SceneObject& parent) -> engine::Image& {
    auto& m = ui::image(parent, "TrafficMarker", ui::at({0.5f, 0.5f}, {0, 0}, {16, 16}), {0.95f, 0.25f, 0.2f, 1}, 8);
    m.raycastTarget = false;
    return m;
  };
  // The route over the traffic, under the goal's and the car's markers.
  auto& route = ui::node(image.object(), "MinimapRoute", ui::fill()).addComponent<engine::Polyline>();
  route.width = 5;
  route.color = {0.15f, 0.55f, 1.0f, 1};
  route.raycastTarget = false;
  map.mapRoute = route;

  game::MinimapMarker goal;
  goal.tag = "TP_Point";
  goal.marker = marker(image.object(), "GoalMarker", 46, engine::Icon::Star, kGoalColor);
  // The goal may lie well beyond the 240 m the map spans, so its marker stays on the rim instead
  // of leaving the map.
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
  if (game::Minimap* map = hud.map.get()) map->route = route;
}

// Gets the town's picture, hands it to the minimap's image as a texture and tells the map which
// piece of ground it covers.
void showTownOnMinimap(const NavigationHud& hud, const City& town) {
  game::Minimap* map = hud.map.get();
  auto* image = map ? map->object().getComponent<engine::Image>() : nullptr;
  auto* render = map ? map->engine().module<engine::RenderModule>() : nullptr;
  // Nobody sees the map without a picture on the screen: headless, none is made.
  if (!image || !render || !render->buildsFrames()) return;
  // An empty data directory must stay an empty path, which turns the cache off; joined with
  // "minimap" it would name a folder in the working directory.
  const std::filesystem::path cache = dataDirectory().empty() ? std::filesystem::path() : dataDirectory() / "minimap";
  // The margin is half the map's span, 120 m, so that a car at the edge of the town still has
  // picture ahead of it where the map looks straight out.
  TownPicture picture = loadOrDrawTownPicture(town, kMapMetres / 2, cache);
  auto texture = std::make_shared<engine::RenderTexture>();
  texture->width = picture.width;
  texture->height = picture.height;
  // Moves the pixels alone; the picture's width, height and ground are still read below.
  texture->rgb565 = std::move(picture.rgb565);
  map->pictureCorner = picture.ground.min;
  // Worked out from the pixel counts and not from the ground's size, because the counts are
  // rounded up: 1000.4 m of ground gives 1001 pixels, which must be laid over 1001 m to keep their
  // scale.
  map->pictureSize = Vec2(static_cast<float>(picture.width), static_cast<float>(picture.height)) / TownPicture::kPixelsPerMetre;
  image->texture = texture;
  // White in place of the grass colour, so that the picture's own colours are not tinted.
  image->color = {1, 1, 1, 1};
  // The pointer is moved away here, so the image must have taken its share of the texture before
  // this.
  render->show(std::move(texture));
}

}  // namespace content
