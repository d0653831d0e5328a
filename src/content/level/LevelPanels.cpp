/*
 * Assembles the screens of a level scene and hands the manager references to them, so that it can
 * show and hide them later. buildLevelPanels makes the play HUD first, then the intro buttons on
 * the object the frame builder returns, then the briefing, pause, complete, new-car and failed
 * cards on one shared canvas. The builders here both create a card and fill the manager's matching
 * fields. Button callbacks capture nothing: they are given the manager when pressed.
 */
#include "content/level/LevelPanels.h"

#include "content/level/PanelKit.h"
#include "game/level/GameplaylevelManager.h"

namespace content {

namespace {

using engine::Icon;
using game::GameplaylevelManager;
namespace palette = menu::palette;
using panels::button;
using panels::caption;

// Adapts a callback on GameplaylevelManager to the buttons' action type; the Home buttons skip it
// because they need only PlaySceneManager.
panels::Action level(std::function<void(GameplaylevelManager&)> action) {
  return panels::on<GameplaylevelManager>(std::move(action));
}

void buildIntroButtons(engine::SceneObject& controls, GameplaylevelManager& m) {
  button(controls, "SpeedUp", ui::at({0, 0.5f}, {150, 0}, {290, 90}), "SPEED UP", palette::blue, Icon::None,
         level([](GameplaylevelManager& g) { g.twoxSpeedforcutscenes(3); }), 34);
  button(controls, "SkipIntro", ui::at({1, 0.5f}, {-150, 0}, {290, 90}), "SKIP", palette::gold, Icon::None,
         level([](GameplaylevelManager& g) { g.CutSceneOffRewarded(); }), 34);
  // The field takes the parent of both buttons, so switching it off removes SPEED UP and SKIP
  // together.
  m.twoexbutton = controls;
}

void buildBriefing(engine::SceneObject& screens, GameplaylevelManager& m, const std::string& heading) {
  const panels::Briefing briefing = panels::buildBriefing(screens, heading);
  button(*briefing.card, "Start", ui::at({0.5f, 0}, {0, 110}, {420, 120}), "START", palette::green, Icon::None,
         level([](GameplaylevelManager& g) {
           g.AudioListenerValue();
           // LevelNum is read on the press, not when the panel is built, so a level chosen in
           // between is the one loaded. The mission is loaded before startlevelevent runs.
           g.LoadMission(g.LevelNum);
           g.startlevelevent();
         }));
  m.missionsAlerts = briefing.screen;
  m.keptRecords.push_back(briefing.record);
}

void buildComplete(engine::SceneObject& screens, GameplaylevelManager& m) {
  const panels::CompleteCard done = panels::buildCompleteCard(screens, "LEVEL COMPLETE");
  engine::SceneObject& c = *done.card;
  m.twoxrewardbtn = done.doubleReward;
  m.arcadeOnlyOffers = {done.doubleReward, done.extraCoins};
  button(c, "Home", ui::at({0.5f, 0}, {-370, 100}, {320, 110}), "HOME", palette::grey, Icon::None,
         [](game::PlaySceneManager& g) { g.home(); });
  button(c, "OpenWorld", ui::at({0.5f, 0}, {0, 100}, {360, 110}), "OPEN WORLD", palette::blue, Icon::None,
         level([](GameplaylevelManager& g) { g.loadnewmode(); }), 36);
  auto& next = button(c, "Next", ui::at({0.5f, 0}, {370, 100}, {320, 110}), "NEXT", palette::green, Icon::None,
                      level([](GameplaylevelManager& g) { g.OnNext(); }));
  m.nextbtnNew = next.object();
  // Where the arcade's coin offers stand: story, the only mode with the new-car claim, has none.
  auto& newCar = caption(c, "NewCar", ui::at({0.5f, 0.5f}, {0, -70}, {1000, 90}), "", 48, palette::gold);
  // Starts hidden and with no words; the manager is given the Text, so showing the notice takes
  // both filling that text and switching its object on.
  newCar.setActive(false);
  m.newCarNotice = newCar.getComponent<engine::Text>();
  m.LevelCompletePannel = done.screen;
  panels::wireRecordLine(done.record, m);
}

void buildNewCarOffer(engine::SceneObject& screens, GameplaylevelManager& m) {
  auto& offer = menu::screen(screens, "GreatJob", true);
  auto& c = menu::card(offer, "Card", ui::at({0.5f, 0.5f}, {0, 0}, {1000, 640}), "GREAT JOB!");
  caption(c, "Offer", ui::at({0.5f, 0.5f}, {0, 90}, {880, 140}),
          "Your first patrol is done. Claim a new police car for your garage!", 40, palette::white);
  menu::symbol(c, "Car", ui::at({0.5f, 0.5f}, {0, -40}, {140, 140}), Icon::Steering, palette::gold, 1.0f);
  // Looks GreatJobPanel up at the press, which is why it can be wired before the field is set at
  // the end of this function.
  button(c, "NoThanks", ui::at({0.5f, 0}, {-230, 100}, {380, 110}), "NO THANKS", palette::grey, Icon::None,
         level([](GameplaylevelManager& g) { g.show(g.GreatJobPanel, false); }), 36);
  button(c, "Claim", ui::at({0.5f, 0}, {230, 100}, {380, 110}), "CLAIM CAR", palette::gold, Icon::None,
         level([](GameplaylevelManager& g) { g.NewCarUnlock(); }), 36);
  m.GreatJobPanel = offer;
}

void buildFailed(engine::SceneObject& screens, GameplaylevelManager& m) {
  const panels::FailedCard failed = panels::buildFailedCard(screens, "MISSION FAILED");
  engine::SceneObject& c = *failed.card;
  button(c, "Skip", ui::at({0.5f, 0.5f}, {0, 10}, {460, 100}), "SKIP LEVEL", palette::gold, Icon::None,
         level([](GameplaylevelManager& g) {
           g.EventOnSkip();
           g.SkipLevel();
         }), 36);
  button(c, "Home", ui::at({0.5f, 0}, {-370, 100}, {320, 110}), "HOME", palette::grey, Icon::None,
         [](game::PlaySceneManager& g) { g.home(); });
  button(c, "OpenWorld", ui::at({0.5f, 0}, {0, 100}, {360, 110}), "OPEN WORLD", palette::blue, Icon::None,
         level([](GameplaylevelManager& g) { g.loadnewmode(); }), 36);
  button(c, "Restart", ui::at({0.5f, 0}, {370, 100}, {320, 110}), "RESTART", palette::green, Icon::None,
         level([](GameplaylevelManager& g) { g.restartonfail(); }));
  m.levelFailedPannel = failed.screen;
}

}  // namespace

engine::Text& buildLevelPanels(engine::Scene& scene, GameplaylevelManager& manager, const std::string& heading) {
  const panels::PlayHud hud = panels::buildPlayHud(scene, manager);
  manager.InGameCanvas = hud.canvas;
  manager.missionsUIPanel = hud.taskLine;
  // The manager keeps the address of the same channel that levelSetup gives to a level's set-up,
  // so the two names must stay equal.
  manager.instructionAfterTaskComplete = &scene.engine().channels().get<std::string>("LevelInstruction");
  buildIntroButtons(panels::buildFrameAndFade(scene, manager), manager);
  auto& screens = ui::canvas(scene, "LevelPanels", 20);
  buildBriefing(screens, manager, heading);
  panels::buildPause(screens, manager);
  buildComplete(screens, manager);
  buildNewCarOffer(screens, manager);
  buildFailed(screens, manager);
  // Must come after the builders: the list takes these three fields as they are now, and before
  // buildComplete, buildNewCarOffer and buildFailed have run they do not yet hold the panels.
  panels::hideNavigationUnder(manager, {manager.LevelCompletePannel, manager.GreatJobPanel, manager.levelFailedPannel});
  return *hud.countdown;
}

}  // namespace content
