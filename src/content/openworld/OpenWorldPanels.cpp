/*
 * Builds the open world's screens and stores their objects in the GameplayManager, which shows and
 * hides them later. The buttons call back into that manager, while the task's name reaches the
 * briefing and the pop-up through a shared text channel. The order of the builders matters, since
 * some read manager fields that earlier ones fill in.
 */
#include "content/openworld/OpenWorldPanels.h"

#include "content/level/PanelKit.h"
#include "game/level/ChannelText.h"
#include "game/level/GameplayManager.h"
#include "game/level/disableitself.h"

namespace content {

namespace {

using engine::Icon;
using game::GameplayManager;
namespace palette = menu::palette;
using panels::button;
using panels::caption;

// Wraps a callback on the GameplayManager as a button action, so the button holds no reference to
// the manager passed to the builders.
panels::Action openWorld(std::function<void(GameplayManager&)> action) {
  return panels::on<GameplayManager>(std::move(action));
}

// The briefing's heading and the pop-up's task line both listen here, so one message updates the
// two. The name must match the one the sender uses.
engine::EventChannel<std::string>& taskOffer(engine::Engine& engine) {
  return engine.channels().get<std::string>("TaskOffer");
}

// Returns the countdown text, which buildOpenWorldPanels hands on to its caller. The task line and
// TASK button start hidden.
engine::Text& buildHud(engine::Scene& scene, GameplayManager& m) {
  const panels::PlayHud hud = panels::buildPlayHud(scene, m);
  m.missionUIPanel = hud.taskLine;
  m.missionUIPanel->setActive(false);
  auto& again = button(*hud.canvas, "TaskButton", ui::at({1, 1}, {-250, -70}, {170, 110}), "TASK", palette::gold,
                       Icon::None, openWorld([](GameplayManager& g) { g.ShowLevelPopUp(); }), 34);
  // buildPopUp later reads this field for its countdown, so the HUD has to be built first.
  m.popUpButton = again.object();
  again.object().setActive(false);
  return *hud.countdown;
}

// The heading is created empty and filled from the task channel. The training note is a separate
// object, hidden here, so that it can be shown independently of the briefing.
void buildBriefing(engine::SceneObject& screens, GameplayManager& m) {
  const panels::Briefing briefing = panels::buildBriefing(screens, "");
  briefing.heading->object().addComponent<game::ChannelText>().listen(taskOffer(screens.engine()),
                                                                     *briefing.heading);
  auto& training = ui::image(*briefing.card, "Training", ui::at({0.5f, 0.5f}, {0, 100}, {980, 52}),
                             {0.1f, 0.25f, 0.55f, 0.9f}, 20);
  training.raycastTarget = false;
  ui::text(training.object(), "Line", ui::fill(6),
           "First task: follow the route line and the pointer to each glowing checkpoint", 28, palette::white);
  m.trainingNote = training.object();
  training.object().setActive(false);
  button(*briefing.card, "Start", ui::at({0.5f, 0}, {0, 110}, {420, 120}), "START", palette::green, Icon::None,
         openWorld([](GameplayManager& g) {
           // The mission at the current level index is loaded before the start event is raised.
           g.SetBool();
           g.LoadMission(g.levelIndex());
           g.startlevelevent();
         }));
  m.missionsAlert = briefing.screen;
  m.keptRecords.push_back(briefing.record);
}

// HOME is handled by PlaySceneManager, so its callback goes in directly instead of through
// openWorld. FREE DRIVE goes to the same popupnewlevel call as on the failed card.
void buildComplete(engine::SceneObject& screens, GameplayManager& m) {
  const panels::CompleteCard done = panels::buildCompleteCard(screens, "TASK COMPLETE");
  m.twooxrewardbtn = done.doubleReward;
  button(*done.card, "Home", ui::at({0.5f, 0}, {-220, 100}, {380, 110}), "HOME", palette::grey, Icon::None,
         [](game::PlaySceneManager& g) { g.home(); });
  button(*done.card, "Continue", ui::at({0.5f, 0}, {220, 100}, {380, 110}), "FREE DRIVE", palette::green, Icon::None,
         openWorld([](GameplayManager& g) { g.popupnewlevel(); }), 36);
  m.LevelCompletePannel = done.screen;
  panels::wireRecordLine(done.record, m);
}

void buildFailed(engine::SceneObject& screens, GameplayManager& m) {
  const panels::FailedCard failed = panels::buildFailedCard(screens, "TASK FAILED");
  // The three buttons share one row: HOME covers -530 to -210, FREE DRIVE -180 to 180 and RESTART
  // 210 to 530, which leaves gaps of 30. Widening one means moving its neighbours.
  engine::SceneObject& c = *failed.card;
  caption(c, "Next", ui::at({0.5f, 0.5f}, {0, 10}, {1000, 120}),
          "Try the task again, or drive on: the TASK button offers it again.", 36, palette::white);
  button(c, "Home", ui::at({0.5f, 0}, {-370, 100}, {320, 110}), "HOME", palette::grey, Icon::None,
         [](game::PlaySceneManager& g) { g.home(); });
  button(c, "Continue", ui::at({0.5f, 0}, {0, 100}, {360, 110}), "FREE DRIVE", palette::blue, Icon::None,
         openWorld([](GameplayManager& g) { g.popupnewlevel(); }), 36);
  button(c, "Restart", ui::at({0.5f, 0}, {370, 100}, {320, 110}), "RESTART", palette::green, Icon::None,
         openWorld([](GameplayManager& g) { g.restartonfail(); }));
  m.levelFailedPannel = failed.screen;
}

// The offer of the next task: a card across the top that leaves the driving controls free. It
// lies over the result panels (it comes up with the completion's) and under the pause.
void buildPopUp(engine::SceneObject& screens, GameplayManager& m) {
  engine::Scene& scene = screens.scene();
  auto& popUp = menu::card(screens, "TaskOffer", ui::at({0.5f, 1}, {0, -240}, {860, 310}), "NEW TASK");
  auto& name = ui::text(popUp, "Task", ui::at({0.5f, 1}, {0, -115}, {800, 60}), "", 46, palette::gold);
  name.bold = true;
  name.object().addComponent<game::ChannelText>().listen(taskOffer(scene.engine()), name);
  // Adds to the same list as the briefing's record, so the manager holds both displays.
  m.keptRecords.push_back(panels::buildKeptRecord(popUp, ui::at({1, 1}, {-120, -90}, {190, 135})));
  auto& message = ui::text(popUp, "Countdown", ui::at({0.5f, 0.5f}, {0, -20}, {800, 50}),
                           game::autoAcceptText(game::disableitself::kSeconds), 32, palette::white);
  button(popUp, "Accept", ui::at({0.5f, 0}, {-150, 70}, {270, 90}), "ACCEPT", palette::green, Icon::None,
         openWorld([](GameplayManager& g) { g.popupforlevel(); }), 36);
  button(popUp, "Close", ui::at({0.5f, 0}, {150, 70}, {270, 90}), "LATER", palette::grey, Icon::None,
         openWorld([](GameplayManager& g) { g.PopUpForLevelClosed(); }), 36);
  // The countdown component sits on the card itself and is given the text to update and the TASK
  // button. The text's first wording uses the component's own kSeconds, so the two agree on the
  // length.
  auto& countdown = popUp.addComponent<game::disableitself>();
  countdown.message = &message;
  countdown.notificationicon = m.popUpButton;
  m.levelpopupcomming = popUp;
  popUp.setActive(false);
}

// Has a canvas of its own at sort order 40, above the level panels' 20, so the black image covers
// them whichever is open.
void buildLoading(engine::Scene& scene, GameplayManager& m) {
  auto& canvas = ui::canvas(scene, "LoadingCanvas", 40);
  ui::image(canvas, "Black", ui::fill(), palette::dark);
  ui::text(canvas, "Loading", ui::at({0.5f, 0.5f}, {0, 0}, {800, 90}), "LOADING...", 60, palette::white).bold = true;
  m.loadingcanvas = canvas;
  canvas.setActive(false);
}

}  // namespace

engine::Text& buildOpenWorldPanels(engine::Scene& scene, GameplayManager& manager) {
  engine::Text& countdown = buildHud(scene, manager);
  engine::SceneObject& introControls = panels::buildFrameAndFade(scene, manager);
  auto& speedUp = button(introControls, "SpeedUp", ui::at({1, 0.5f}, {-185, 0}, {360, 90}), "SPEED UP x3",
                         palette::gold, Icon::Video, openWorld([](GameplayManager& g) { g.TwoXSpeedRewardedAd(); }), 32);
  manager.TWOxSPEED = speedUp.object();
  // The panels share this canvas and are built from the bottom up: the pop-up comes after the
  // result panels and before the pause, which gives the layering described at buildPopUp.
  auto& screens = ui::canvas(scene, "LevelPanels", 20);
  buildBriefing(screens, manager);
  buildComplete(screens, manager);
  buildFailed(screens, manager);
  buildPopUp(screens, manager);
  panels::buildPause(screens, manager);
  // Has to follow buildComplete and buildFailed, which set the two panel fields read here.
  panels::hideNavigationUnder(manager, {manager.LevelCompletePannel, manager.levelFailedPannel});
  buildLoading(scene, manager);
  return countdown;
}

}  // namespace content
