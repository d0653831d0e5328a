/*
 * Puts the menu scene together in one pass. The manager and the scene loader come first and are
 * joined by a channel. The showroom follows, then the canvas with its screens, then the builders
 * that fill them, and last the sounds. The MainManager is the shared hub: links, car models,
 * panels and sound sources are all handed to it. The order matters, because the wiring needs the
 * manager, the panel builders need the finished screen list, and the sounds need the sliders that
 * the settings panel returns.
 */
#include "content/Scenes.h"
#include "content/city/DataFiles.h"
#include "content/menu/BuildSettings.h"
#include "content/menu/MenuPanels.h"
#include "content/menu/MenuSounds.h"
#include "content/menu/Showroom.h"
#include "game/analytics/LogEvent.h"
#include "game/menu/ShowroomDragArea.h"
#include "game/shell/SceneLoader.h"

namespace content {

namespace {

// Presses on the showroom that no panel takes turn the camera.
void dragArea(engine::SceneObject& canvas, game::RG_RotateAround& orbit) {
  // Fully transparent and stretched over the whole canvas: it draws nothing and exists only to
  // receive presses.
  auto& area = ui::image(canvas, "DragArea", ui::fill(), {0, 0, 0, 0});
  area.object().addComponent<game::ShowroomDragArea>().orbit = &orbit;
}

}  // namespace

void buildMenuScene(engine::Scene& scene) {
  using namespace content::menu;
  auto& manager = scene.createObject("MainManager").addComponent<game::MainManager>();
  auto& loader = scene.createObject("SceneLoader").addComponent<game::SceneLoader>();
  // Manager and loader know each other only through this channel: a number raised on it by the
  // manager arrives in LoadScene.
  auto& loadingMode = scene.engine().channels().get<float>("loadingMode");
  loadingMode.subscribe(loader, [&loader](float v) { loader.LoadScene(v); });
  manager.startLoadingMode = &loadingMode;

  const StoreLinks links = loadStoreLinks(dataFile("build-settings.json"));
  manager.rateUsLink = links.rateUs;
  manager.moreGamesLink = links.moreGames;
  manager.privacyPolicyLink = links.privacyPolicy;

  const Showroom showroom = buildShowroom(scene, CarCatalogue::load(dataFile("cars.json")));
  manager.vehiclePosition = showroom.spot;
  // Same order as the catalogue, so an index in the manager's list picks the same car as in the
  // showroom.
  for (auto* model : showroom.models) manager.vehiclesModel.emplace_back(model);

  const MenuWiring wiring(manager);
  auto& canvas = ui::canvas(scene, "MenuCanvas", 0);
  // Must be made before the screens: later children lie on top, so their buttons get a press first
  // and the drag area gets what is left.
  dragArea(canvas, *showroom.orbit);
  MenuScreens screens;
  screens.rewards = &screen(canvas, "RewardsPanel", true, true);
  screens.main = &screen(canvas, "MainPanel", false);
  screens.garage = &screen(canvas, "GaragePanel", false);
  screens.settings = &screen(canvas, "SettingsPanel", true);
  screens.display = &screen(canvas, "DisplayPanel", true);
  screens.exit = &screen(canvas, "ExitPanel", true);
  screens.modes = &screen(canvas, "ModePanel", true);
  screens.arcadeLevels = &screen(canvas, "ArcadeLevels", true);
  screens.storyLevels = &screen(canvas, "StoryLevels", true);
  screens.loading = &screen(canvas, "LoadingScreen", false);
  // The screens that report when they appear and disappear.
  for (auto [panel, name] : {std::pair{screens.garage, "Garage"}, {screens.settings, "Settings"}, {screens.exit, "Exit"}})
    panel->addComponent<game::LogEvent>().EventName = name;
  manager.RewardedPanel = screens.rewards;
  manager.MainPanel = screens.main;

  buildRewardsPanel(screens, wiring, manager);
  buildMainPanel(screens, wiring, manager);
  // The count comes from the models really built, so page markers and cars cannot disagree.
  buildGaragePanel(screens, wiring, manager, static_cast<int>(showroom.models.size()));
  const auto [music, effects] = buildSettingsPanel(screens, wiring, manager);
  buildDisplayPanel(screens, wiring);
  buildExitPanel(screens, wiring);
  buildModePanel(screens, wiring, manager);
  buildLevelSelections(screens, wiring, manager);
  loader.animationComponent = &buildLoadingScreen(screens);
  buildPrivacyNotice(scene, wiring, manager);

  addMenuSounds(scene, manager, *music, *effects);
}

}  // namespace content
