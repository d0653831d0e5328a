#include "content/level/LevelPanels.h"

#include <functional>

#include "content/menu/MenuKit.h"
#include "engine/ui/Slider.h"
#include "game/level/ChannelText.h"
#include "game/level/FadeFlash.h"
#include "game/level/GameplaylevelManager.h"
#include "game/missions/checkforranks.h"

namespace content {

namespace {

using engine::Color;
using engine::Icon;
using engine::Vec2;
using game::GameplaylevelManager;
namespace palette = menu::palette;
using menu::buttonStyle;

using Action = std::function<void(GameplaylevelManager&)>;

// Every panel button clicks, then acts on the level's manager.
engine::Button& button(engine::SceneObject& parent, std::string name, const ui::Place& place, std::string label,
                       Color color, Icon icon, Action action, float fontSize = 40) {
  auto& b = ui::button(parent, std::move(name), place, std::move(label), buttonStyle(color, icon, fontSize));
  b.onClick.add(b, [action = std::move(action)] {
    if (GameplaylevelManager* m = GameplaylevelManager::instance.get()) {
      m->btnclicksound1();
      action(*m);
    }
  });
  return b;
}

engine::SceneObject& caption(engine::SceneObject& parent, std::string name, const ui::Place& place, std::string line,
                             float size, Color color = palette::soft) {
  auto& t = ui::text(parent, std::move(name), place, std::move(line), size, color);
  return t.object();
}

void buildHud(engine::Scene& scene, GameplaylevelManager& m, engine::Text*& countdown) {
  auto& hud = ui::canvas(scene, "InGameCanvas", 6);
  m.InGameCanvas = hud;
  auto& clock = ui::image(hud, "Countdown", ui::at({0.5f, 1}, {0, -60}, {240, 84}), {0.02f, 0.04f, 0.1f, 0.8f}, 42);
  clock.raycastTarget = false;
  auto& time = ui::text(clock.object(), "Time", ui::fill(6), "05:00", 54, palette::white);
  time.bold = true;
  countdown = &time;
  m.StratCounterobject = clock.object();
  clock.object().setActive(false);

  auto& task = ui::image(hud, "Task", ui::at({0.5f, 1}, {0, -150}, {980, 64}), {0.02f, 0.04f, 0.1f, 0.7f}, 32);
  task.raycastTarget = false;
  auto& taskLine = ui::text(task.object(), "Line", ui::fill(8), "", 36, palette::gold);
  task.object().addComponent<game::ChannelText>().listen(scene.engine().channels().get<std::string>("LevelTask"),
                                                          taskLine);
  m.missionsUIPanel = task.object();

  auto& hint = ui::image(hud, "Instruction", ui::at({0.5f, 1}, {0, -220}, {900, 56}), {0.0f, 0.0f, 0.0f, 0.45f}, 28);
  hint.raycastTarget = false;
  auto& hintLine = ui::text(hint.object(), "Line", ui::fill(6), "", 32, palette::white);
  auto& instructions = scene.engine().channels().get<std::string>("LevelInstruction");
  hint.object().addComponent<game::ChannelText>().listen(instructions, hintLine);
  m.missionsInstructions = hint.object();
  hint.object().setActive(false);
  m.instructionAfterTaskComplete = &instructions;

  button(hud, "PauseButton", ui::at({1, 1}, {-100, -70}, {110, 110}), "", palette::grey, Icon::Pause,
         [](GameplaylevelManager& g) { g.LevelPause(); });
}

void buildFrameAndFade(engine::Scene& scene, GameplaylevelManager& m) {
  auto& frame = ui::canvas(scene, "CutsceneFrame", 8);
  for (const auto& [name, anchor] : {std::pair{"Top", 1.0f}, std::pair{"Bottom", 0.0f}}) {
    auto& bar = ui::image(frame, name, {{0, anchor}, {1, anchor}, {0.5f, anchor}, {0, 0}, {0, 130}}, {0, 0, 0, 1});
    bar.raycastTarget = false;
  }
  auto& controls = ui::node(frame, "IntroControls", ui::at({1, 0}, {-330, 65}, {620, 100}));
  button(controls, "SpeedUp", ui::at({0, 0.5f}, {150, 0}, {290, 90}), "SPEED UP", palette::blue, Icon::None,
         [](GameplaylevelManager& g) { g.twoxSpeedforcutscenes(3); }, 34);
  button(controls, "SkipIntro", ui::at({1, 0.5f}, {-150, 0}, {290, 90}), "SKIP", palette::gold, Icon::None,
         [](GameplaylevelManager& g) { g.CutSceneOffRewarded(); }, 34);
  m.twoexbutton = controls;
  m.cutsceneframe = frame;
  frame.setActive(false);

  auto& fadeCanvas = ui::canvas(scene, "Fadeinout", 30, false);
  auto& black = ui::image(fadeCanvas, "Black", ui::fill(), {0, 0, 0, 1});
  black.raycastTarget = false;
  auto& fade = fadeCanvas.addComponent<game::FadeFlash>();
  fade.image = &black;
  m.Fadeinout = fadeCanvas;
  fadeCanvas.setActive(false);
}

void buildBriefing(engine::SceneObject& panels, GameplaylevelManager& m, const std::string& heading) {
  auto& alerts = menu::screen(panels, "Briefing", true);
  auto& c = menu::card(alerts, "Card", ui::at({0.5f, 0.5f}, {0, 0}, {1100, 620}), "MISSION");
  caption(c, "Level", ui::at({0.5f, 1}, {0, -150}, {1000, 60}), heading, 44, palette::gold);
  auto& task = ui::text(c, "Task", ui::at({0.5f, 0.5f}, {0, 30}, {960, 150}), "", 40, palette::white);
  task.object().addComponent<game::ChannelText>().listen(panels.engine().channels().get<std::string>("LevelTask"), task);
  caption(c, "Timer", ui::at({0.5f, 0.5f}, {0, -80}, {960, 50}), "You have 5 minutes", 32);
  button(c, "Start", ui::at({0.5f, 0}, {0, 110}, {420, 120}), "START", palette::green, Icon::None,
         [](GameplaylevelManager& g) {
           g.AudioListenerValue();
           g.LoadMission(g.LevelNum);
           g.startlevelevent();
         });
  m.missionsAlerts = alerts;
}

void buildPause(engine::SceneObject& panels, GameplaylevelManager& m) {
  auto& pause = menu::screen(panels, "Pause", true);
  auto& c = menu::card(pause, "Card", ui::at({0.5f, 0.5f}, {0, 0}, {1000, 760}), "PAUSED");
  m.pausecooins = &menu::coinChip(c, ui::at({0.5f, 1}, {0, -170}, {320, 80}));
  const struct {
    const char* name;
    Icon icon;
    float y;
  } rows[] = {{"Sound", Icon::Sound, 60}, {"Music", Icon::Music, -50}};
  for (const auto& row : rows) {
    menu::symbol(c, std::string(row.name) + "Icon", ui::at({0.5f, 0.5f}, {-340, row.y}, {80, 80}), row.icon,
                 palette::white);
    auto& s = menu::slider(c, std::string(row.name) + "Slider", ui::at({0.5f, 0.5f}, {60, row.y}, {560, 36}),
                           palette::blue, true);
    const bool sound = row.icon == Icon::Sound;
    s.onValueChanged.add(s, [sound](float) {
      if (GameplaylevelManager* g = GameplaylevelManager::instance.get()) {
        if (sound)
          g->sliderforsoundvalue();
        else
          g->sliderforMusicvalue();
      }
    });
    (sound ? m.soundslider : m.musicslider) = &s;
  }
  auto& lightsOn = button(c, "LightsOn", ui::at({0.5f, 0.5f}, {0, -160}, {420, 90}), "LIGHTS ON", palette::grey,
                          Icon::None, [](GameplaylevelManager& g) {
                            g.policelightson();
                            g.show(g.sirenon, false);
                            g.show(g.sirenoff, true);
                          }, 34);
  auto& lightsOff = button(c, "LightsOff", ui::at({0.5f, 0.5f}, {0, -160}, {420, 90}), "LIGHTS OFF", palette::red,
                           Icon::None, [](GameplaylevelManager& g) {
                             g.policelightsoff();
                             g.show(g.sirenoff, false);
                             g.show(g.sirenon, true);
                           }, 34);
  m.sirenon = lightsOn.object();
  m.sirenoff = lightsOff.object();
  button(c, "Home", ui::at({0.5f, 0}, {-220, 100}, {380, 110}), "HOME", palette::grey, Icon::None,
         [](GameplaylevelManager& g) { g.home(); });
  button(c, "Resume", ui::at({0.5f, 0}, {220, 100}, {380, 110}), "RESUME", palette::green, Icon::None,
         [](GameplaylevelManager& g) { g.LevelResume(); });
  m.LevelPausePannel = pause;
}

void buildRanks(engine::SceneObject& parent) {
  auto& holder = ui::node(parent, "Rank", ui::at({0.5f, 0.5f}, {0, 90}, {420, 120}));
  auto& ranks = holder.addComponent<game::checkforranks>();
  const struct {
    const char* name;
    Color color;
  } badges[] = {{"BRONZE", {0.8f, 0.5f, 0.25f, 1}},  {"SILVER", {0.78f, 0.8f, 0.85f, 1}},
                {"PLATINUM", {0.6f, 0.85f, 0.9f, 1}}, {"GOLD", palette::gold},
                {"DIAMOND", {0.55f, 0.8f, 1.0f, 1}}};
  engine::Ref<engine::SceneObject>* slots[] = {&ranks.bronze, &ranks.silver, &ranks.platinum, &ranks.gold,
                                               &ranks.diamond};
  for (int i = 0; i < 5; ++i) {
    auto& badge = ui::image(holder, badges[i].name, ui::fill(), {0.02f, 0.04f, 0.1f, 0.9f}, 60);
    badge.raycastTarget = false;
    menu::symbol(badge.object(), "Star", ui::at({0, 0.5f}, {60, 0}, {90, 90}), Icon::Star, badges[i].color, 1.0f);
    ui::text(badge.object(), "Name", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {50, 0}, {-120, 0}},
             std::string(badges[i].name) + " RANK", 40, badges[i].color)
        .bold = true;
    badge.object().setActive(false);
    *slots[i] = badge.object();
  }
}

void buildComplete(engine::SceneObject& panels, GameplaylevelManager& m) {
  auto& done = menu::screen(panels, "LevelComplete", true);
  auto& c = menu::card(done, "Card", ui::at({0.5f, 0.5f}, {0, 0}, {1200, 800}), "LEVEL COMPLETE");
  auto& earned = ui::text(c, "Earned", ui::at({0.5f, 1}, {0, -180}, {800, 90}), "+2000", 80, palette::gold);
  earned.bold = true;
  menu::symbol(c, "EarnedCoin", ui::at({0.5f, 1}, {-220, -180}, {90, 90}), Icon::Coin, palette::gold, 1.0f);
  buildRanks(c);
  auto& twox = button(c, "DoubleReward", ui::at({0.5f, 0.5f}, {-250, -70}, {460, 100}), "DOUBLE REWARD",
                      palette::gold, Icon::None, [](GameplaylevelManager& g) { g.callTWOxReward(); }, 36);
  auto& extra = button(c, "ExtraCoins", ui::at({0.5f, 0.5f}, {250, -70}, {460, 100}), "+200 COINS", palette::blue,
                       Icon::None, [](GameplaylevelManager& g) { g.Call200RewardCoins(); }, 36);
  m.twoxrewardbtn = twox.object();
  m.arcadeOnlyOffers = {twox.object(), extra.object()};
  button(c, "Home", ui::at({0.5f, 0}, {-370, 100}, {320, 110}), "HOME", palette::grey, Icon::None,
         [](GameplaylevelManager& g) { g.home(); });
  button(c, "OpenWorld", ui::at({0.5f, 0}, {0, 100}, {360, 110}), "OPEN WORLD", palette::blue, Icon::None,
         [](GameplaylevelManager& g) { g.loadnewmode(); }, 36);
  auto& next = button(c, "Next", ui::at({0.5f, 0}, {370, 100}, {320, 110}), "NEXT", palette::green, Icon::None,
                      [](GameplaylevelManager& g) { g.OnNext(); });
  m.nextbtnNew = next.object();
  m.LevelCompletePannel = done;
}

void buildNewCarOffer(engine::SceneObject& panels, GameplaylevelManager& m) {
  auto& offer = menu::screen(panels, "GreatJob", true);
  auto& c = menu::card(offer, "Card", ui::at({0.5f, 0.5f}, {0, 0}, {1000, 640}), "GREAT JOB!");
  caption(c, "Offer", ui::at({0.5f, 0.5f}, {0, 90}, {880, 140}),
          "Your first patrol is done. Claim a new police car for your garage!", 40, palette::white);
  menu::symbol(c, "Car", ui::at({0.5f, 0.5f}, {0, -40}, {140, 140}), Icon::Steering, palette::gold, 1.0f);
  button(c, "NoThanks", ui::at({0.5f, 0}, {-230, 100}, {380, 110}), "NO THANKS", palette::grey, Icon::None,
         [](GameplaylevelManager& g) { g.show(g.GreatJobPanel, false); }, 36);
  button(c, "Claim", ui::at({0.5f, 0}, {230, 100}, {380, 110}), "CLAIM CAR", palette::gold, Icon::None,
         [](GameplaylevelManager& g) { g.NewCarUnlock(); }, 36);
  m.GreatJobPanel = offer;
}

void buildFailed(engine::SceneObject& panels, GameplaylevelManager& m) {
  auto& failed = menu::screen(panels, "LevelFailed", true);
  auto& c = menu::card(failed, "Card", ui::at({0.5f, 0.5f}, {0, 0}, {1200, 700}), "MISSION FAILED");
  caption(c, "Why", ui::at({0.5f, 1}, {0, -170}, {1000, 60}), "The mission was not finished in time.", 40);
  button(c, "Skip", ui::at({0.5f, 0.5f}, {0, 10}, {460, 100}), "SKIP LEVEL", palette::gold, Icon::None,
         [](GameplaylevelManager& g) {
           g.EventOnSkip();
           g.SkipLevel();
         }, 36);
  button(c, "Home", ui::at({0.5f, 0}, {-370, 100}, {320, 110}), "HOME", palette::grey, Icon::None,
         [](GameplaylevelManager& g) { g.home(); });
  button(c, "OpenWorld", ui::at({0.5f, 0}, {0, 100}, {360, 110}), "OPEN WORLD", palette::blue, Icon::None,
         [](GameplaylevelManager& g) { g.loadnewmode(); }, 36);
  button(c, "Restart", ui::at({0.5f, 0}, {370, 100}, {320, 110}), "RESTART", palette::green, Icon::None,
         [](GameplaylevelManager& g) { g.restartonfail(); });
  m.levelFailedPannel = failed;
}

}  // namespace

engine::Text& buildLevelPanels(engine::Scene& scene, GameplaylevelManager& manager, const std::string& heading) {
  engine::Text* countdown = nullptr;
  buildHud(scene, manager, countdown);
  buildFrameAndFade(scene, manager);
  auto& panels = ui::canvas(scene, "LevelPanels", 20);
  buildBriefing(panels, manager, heading);
  buildPause(panels, manager);
  buildComplete(panels, manager);
  buildNewCarOffer(panels, manager);
  buildFailed(panels, manager);
  return *countdown;
}

}  // namespace content
