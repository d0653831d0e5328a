/*
 * Builds the play scenes' canvases, panels and cards as object trees under a given scene or
 * parent. What later code needs is passed on in two ways: some builders return a small struct of
 * references, others write straight into fields of the PlaySceneManager. Clicks and slider moves
 * don't use the manager seen at build time but ask PlaySceneManager::current() when they happen.
 * Task and instruction texts arrive through string channels, so whoever raises them needs no
 * pointer to the labels. The manager's ghost and hudnavigationsystem must be set before the
 * builders that read them run, because a null one is skipped and not tried again.
 */
#include "content/level/PanelKit.h"

#include "content/menu/ControlsCard.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "game/analytics/LogEvent.h"
#include "game/ghost/GhostRun.h"
#include "game/missions/HiddenInCutscenes.h"
#include "game/hud/NavigationPointer.h"
#include "game/level/ChannelText.h"
#include "game/level/FadeFlash.h"
#include "game/missions/checkforranks.h"
#include "game/replay/ReplayRecorder.h"

namespace content::panels {

namespace {

using engine::Color;
using engine::Icon;
using game::PlaySceneManager;
namespace palette = menu::palette;

void buildRanks(engine::SceneObject& parent) {
  auto& holder = ui::node(parent, "Rank", ui::at({0.5f, 0.5f}, {0, 90}, {420, 120}));
  auto& ranks = holder.addComponent<game::checkforranks>();
  const struct {
    const char* name;
    Color color;
  } badges[] = {{"BRONZE", {0.8f, 0.5f, 0.25f, 1}},  {"SILVER", {0.78f, 0.8f, 0.85f, 1}},
                {"PLATINUM", {0.6f, 0.85f, 0.9f, 1}}, {"GOLD", palette::gold},
                {"DIAMOND", {0.55f, 0.8f, 1.0f, 1}}};
  // Paired with badges by index, so both lists must keep the same order: i = 2 stores the PLATINUM
  // object in ranks.platinum. Reordering one list alone would show the wrong badge for a rank.
  engine::Ref<engine::SceneObject>* slots[] = {&ranks.bronze, &ranks.silver, &ranks.platinum, &ranks.gold,
                                               &ranks.diamond};
  for (int i = 0; i < 5; ++i) {
    auto& badge = ui::image(holder, badges[i].name, ui::fill(), {0.02f, 0.04f, 0.1f, 0.9f}, 60);
    badge.raycastTarget = false;
    menu::symbol(badge.object(), "Star", ui::at({0, 0.5f}, {60, 0}, {90, 90}), Icon::Star, badges[i].color, 1.0f);
    ui::text(badge.object(), "Name", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {50, 0}, {-120, 0}},
             std::string(badges[i].name) + " RANK", 40, badges[i].color)
        .bold = true;
    // All five badges fill the same holder and would cover one another, so each starts hidden and
    // shows only once its object is activated.
    badge.object().setActive(false);
    *slots[i] = badge.object();
  }
}

}  // namespace

RecordLine buildRecordLine(engine::SceneObject& card) {
  RecordLine out;
  auto& line = ui::node(card, "Record", ui::at({0.5f, 0.5f}, {0, -180}, {1080, 80}));
  auto& row = line.addComponent<game::StarRow>();
  // Star centres step by 76 for a width of 70, which leaves a gap of 6: 40, 116, 192 and so on
  // from the left edge of the line.
  for (int i = 0; i < game::StarRow::kStars; ++i)
    row.stars[i] = &menu::symbol(line, "Star" + std::to_string(i + 1), ui::at({0, 0.5f}, {40 + 76.0f * i, 0}, {70, 70}),
                                 Icon::Star, row.unlit, 1.0f);
  // Comes after the loop because the row's star pointers must be filled first; the row starts with
  // no star won.
  row.show(0);
  // Stretched over the line less 540 and shifted 40 to the right. On the 1080 wide line the text
  // runs from 310 to 850, between the stars on the left and the "NEW BEST!" note, which starts at
  // 860.
  auto& times = ui::text(line, "Times", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {40, 0}, {-540, 0}}, "", 40, palette::white);
  times.bold = true;
  auto& best = ui::text(line, "NewBest", ui::at({1, 0.5f}, {-110, 0}, {220, 70}), "NEW BEST!", 34, palette::gold);
  best.bold = true;
  best.wrap = false;
  best.object().setActive(false);
  out.times = &times;
  out.stars = &row;
  out.newBest = best.object();
  return out;
}

// Building takes only a card, so this is the step that connects the record to a manager. Until it
// runs, the manager's three result fields keep what they held before.
void wireRecordLine(const RecordLine& line, PlaySceneManager& m) {
  m.resultTimes = line.times;
  m.resultStars = line.stars;
  m.newBestNote = line.newBest;
}

engine::Button& button(engine::SceneObject& parent, std::string name, const ui::Place& place, std::string label,
                       Color color, Icon icon, Action action, float fontSize) {
  auto& b = ui::button(parent, std::move(name), place, std::move(label), menu::buttonStyle(color, icon, fontSize));
  // The manager is looked up at each click instead of being captured, so the button holds no
  // pointer to one that may be gone. With no current manager the click does nothing, not even the
  // sound.
  b.onClick.add(b, [action = std::move(action)] {
    if (PlaySceneManager* m = PlaySceneManager::current()) {
      m->btnclicksound1();
      action(*m);
    }
  });
  return b;
}

// Returns the label's object, not its Text; a caller that wants to change the words later fetches
// the component, as buildBriefing does for its heading.
engine::SceneObject& caption(engine::SceneObject& parent, std::string name, const ui::Place& place, std::string line,
                             float size, Color color) {
  auto& t = ui::text(parent, std::move(name), place, std::move(line), size, color);
  return t.object();
}

PlayHud buildPlayHud(engine::Scene& scene, PlaySceneManager& m) {
  PlayHud out;
  auto& hud = ui::canvas(scene, "InGameCanvas", 6);
  hud.addComponent<game::HiddenInCutscenes>().canvas = hud.getComponent<engine::Canvas>();
  out.canvas = hud;
  auto& clock = ui::image(hud, "Countdown", ui::at({0.5f, 1}, {0, -60}, {240, 84}), {0.02f, 0.04f, 0.1f, 0.8f}, 42);
  // Panels and bars that are only looked at are taken out of raycasts, so touches on them reach
  // whatever lies beneath.
  clock.raycastTarget = false;
  auto& time = ui::text(clock.object(), "Time", ui::fill(6), "05:00", 54, palette::white);
  time.bold = true;
  out.countdown = &time;
  m.StratCounterobject = clock.object();
  // The clock starts hidden and is reached through StratCounterobject; the returned countdown
  // points to the text inside it, so showing the clock and changing its digits are separate steps.
  clock.object().setActive(false);
  // Beside the countdown: how far ahead of (or behind) the best run's ghost the player is.
  auto& gap = ui::text(hud, "GhostGap", ui::at({0.5f, 1}, {205, -60}, {150, 60}), "", 38, palette::white);
  gap.bold = true;
  gap.outlineWidth = 3;
  // The label stays hidden here and is handed to the ghost run only if the manager has one. It
  // sits just right of the clock: the clock ends 120 from the centre, the label starts at 130.
  gap.object().setActive(false);
  if (m.ghost) m.ghost->gapLabel = &gap;

  auto& task = ui::image(hud, "Task", ui::at({0.5f, 1}, {0, -150}, {980, 64}), {0.02f, 0.04f, 0.1f, 0.7f}, 32);
  task.raycastTarget = false;
  auto& taskLine = ui::text(task.object(), "Line", ui::fill(8), "", 36, palette::gold);
  task.object().addComponent<game::ChannelText>().listen(scene.engine().channels().get<std::string>("LevelTask"),
                                                          taskLine);
  out.taskLine = task.object();

  auto& hint = ui::image(hud, "Instruction", ui::at({0.5f, 1}, {0, -220}, {900, 56}), {0.0f, 0.0f, 0.0f, 0.45f}, 28);
  hint.raycastTarget = false;
  auto& hintLine = ui::text(hint.object(), "Line", ui::fill(6), "", 32, palette::white);
  auto& instructions = scene.engine().channels().get<std::string>("LevelInstruction");
  // The listener is attached first and the object hidden afterwards; the manager gets the whole
  // strip, background included, so showing or hiding it takes the line along.
  hint.object().addComponent<game::ChannelText>().listen(instructions, hintLine);
  m.missionsInstructions = hint.object();
  hint.object().setActive(false);

  button(hud, "PauseButton", ui::at({1, 1}, {-100, -70}, {110, 110}), "", palette::grey, Icon::Pause,
         [](PlaySceneManager& g) { g.LevelPause(); });
  // The goal's pointer (built with the play world, before the panels) keeps off the countdown
  // and the task and instruction lines, so their words stay readable.
  if (m.hudnavigationsystem)
    if (auto* pointer = m.hudnavigationsystem->getComponentInChildren<game::NavigationPointer>(true))
      pointer->keepClearOf.insert(pointer->keepClearOf.end(), {clock.object(), task.object(), hint.object()});
  return out;
}

// Replaces the whole covering list instead of adding to it, so one call must name every panel; a
// second call drops the first call's panels. Without a navigation object, or without
// HiddenInCutscenes on it, nothing happens.
void hideNavigationUnder(PlaySceneManager& m, std::vector<engine::Ref<engine::SceneObject>> panels) {
  if (!m.hudnavigationsystem) return;
  if (auto* hidden = m.hudnavigationsystem->getComponent<game::HiddenInCutscenes>()) hidden->coveredBy = std::move(panels);
}

engine::SceneObject& buildFrameAndFade(engine::Scene& scene, PlaySceneManager& m) {
  auto& frame = ui::canvas(scene, "CutsceneFrame", 8);
  // The one number serves as both anchor and pivot, which keeps each bar inside the screen: 1
  // hangs it 130 down from the top edge, 0 stands it 130 up from the bottom edge.
  for (const auto& [name, anchor] : {std::pair{"Top", 1.0f}, std::pair{"Bottom", 0.0f}}) {
    auto& bar = ui::image(frame, name, {{0, anchor}, {1, anchor}, {0.5f, anchor}, {0, 0}, {0, 130}}, {0, 0, 0, 1});
    bar.raycastTarget = false;
  }
  // In the top bar: the bottom one has the banner strip over it.
  auto& controls = ui::node(frame, "IntroControls", ui::at({1, 1}, {-330, -65}, {620, 100}));
  m.cutsceneframe = frame;
  // The button row is a child of the frame, so it is hidden and shown with it.
  frame.setActive(false);

  auto& fadeCanvas = ui::canvas(scene, "Fadeinout", 30, false);
  auto& black = ui::image(fadeCanvas, "Black", ui::fill(), {0, 0, 0, 1});
  // The black image covers the full screen; as a raycast target it would swallow touches meant for
  // the panels below while the fade is active.
  black.raycastTarget = false;
  auto& fade = fadeCanvas.addComponent<game::FadeFlash>();
  fade.image = &black;
  m.Fadeinout = fadeCanvas;
  fadeCanvas.setActive(false);
  return controls;
}

game::RecordBadge buildKeptRecord(engine::SceneObject& card, const ui::Place& place) {
  auto& badge = ui::node(card, "KeptRecord", place);
  // The place is cut into three equal rows and everything scales from that height. For the
  // briefing's 220 by 150 place, row is 50: "BEST" is set at size 35, the time at 45, and the
  // stars are 47.5 across.
  const float row = place.size.y / 3;
  ui::text(badge, "Label", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, row}}, "BEST", row * 0.7f, palette::soft);
  auto& time = ui::text(badge, "Best", {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, row}}, "", row * 0.9f, palette::white);
  time.bold = true;
  auto& stars = badge.addComponent<game::StarRow>();
  // Offsets count from the middle star, so i - 1 centres a row of three: with row at 50 the stars
  // sit at -52.5, 0 and 52.5. Another star count needs another offset.
  for (int i = 0; i < game::StarRow::kStars; ++i)
    stars.stars[i] = &menu::symbol(badge, "Star" + std::to_string(i + 1),
                                   ui::at({0.5f, 0}, {row * 1.05f * (i - 1), row / 2}, {row * 0.95f, row * 0.95f}),
                                   Icon::Star, stars.unlit, 1.0f);
  badge.setActive(false);
  return {badge, &time, &stars};
}

Briefing buildBriefing(engine::SceneObject& panels, const std::string& heading) {
  Briefing out;
  auto& alerts = menu::screen(panels, "Briefing", true);
  auto& c = menu::card(alerts, "Card", ui::at({0.5f, 0.5f}, {0, 0}, {1100, 620}), "MISSION");
  out.heading = caption(c, "Level", ui::at({0.5f, 1}, {0, -150}, {1000, 60}), heading, 44, palette::gold)
                    .getComponent<engine::Text>();
  auto& task = ui::text(c, "Task", ui::at({0.5f, 0.5f}, {0, 30}, {960, 150}), "", 40, palette::white);
  // Listens to the same channel as the HUD's task line, so one raised text serves both.
  task.object().addComponent<game::ChannelText>().listen(panels.engine().channels().get<std::string>("LevelTask"), task);
  // Fixed text, like the HUD clock's opening "05:00"; a different time limit means changing both
  // strings.
  caption(c, "Timer", ui::at({0.5f, 0.5f}, {0, -80}, {960, 50}), "You have 5 minutes", 32);
  out.record = buildKeptRecord(c, ui::at({1, 0}, {-170, 105}, {220, 150}));  // beside the start button
  out.screen = alerts;
  out.card = c;
  return out;
}

void buildPause(engine::SceneObject& panels, PlaySceneManager& m) {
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
    // Worked out here so that the handler captures a plain bool by value; a captured reference to
    // row would dangle once this function returns.
    const bool sound = row.icon == Icon::Sound;
    // The new value is ignored and only the matching manager method is called. The slider's own
    // pointer is stored in the manager just below, so the method can read it there.
    s.onValueChanged.add(s, [sound](float) {
      if (PlaySceneManager* g = PlaySceneManager::current()) {
        if (sound)
          g->sliderforsoundvalue();
        else
          g->sliderforMusicvalue();
      }
    });
    (sound ? m.soundslider : m.musicslider) = &s;
  }
  // LIGHTS ON and LIGHTS OFF share one spot and swap places: each does its action, hides itself
  // and shows the other, so the visible label names what the next press does.
  auto& lightsOn = button(c, "LightsOn", ui::at({0.5f, 0.5f}, {0, -160}, {420, 90}), "LIGHTS ON", palette::grey,
                          Icon::None, [](PlaySceneManager& g) {
                            g.policelightson();
                            g.show(g.sirenon, false);
                            g.show(g.sirenoff, true);
                          }, 34);
  auto& lightsOff = button(c, "LightsOff", ui::at({0.5f, 0.5f}, {0, -160}, {420, 90}), "LIGHTS OFF", palette::red,
                           Icon::None, [](PlaySceneManager& g) {
                             g.policelightsoff();
                             g.show(g.sirenoff, false);
                             g.show(g.sirenon, true);
                           }, 34);
  // The handlers above read these two fields at click time, which is why they can be filled after
  // the buttons are made. Exchanging them would leave the pressed button showing.
  m.sirenon = lightsOn.object();
  m.sirenoff = lightsOff.object();
  button(c, "Home", ui::at({0.5f, 0}, {-220, 100}, {380, 110}), "HOME", palette::grey, Icon::None,
         [](PlaySceneManager& g) { g.home(); });
  button(c, "Resume", ui::at({0.5f, 0}, {220, 100}, {380, 110}), "RESUME", palette::green, Icon::None,
         [](PlaySceneManager& g) { g.LevelResume(); });
  // The controls help over the pause card.
  auto& help = menu::screen(panels, "Controls", true);
  menu::buildControlsCard(help, pause, false);
  // Captures a Ref by value, not the local reference, and tests it before use, since the click
  // comes long after this function has returned.
  button(c, "Controls", ui::at({0, 1}, {80, -80}, {96, 96}), "?", palette::blue, Icon::None,
         [shown = engine::Ref(help)](PlaySceneManager&) {
           if (shown) shown->setActive(true);
         }, 56);
  auto& events = pause.addComponent<game::PanelOnOffEvents>();
  events.panelOnEvent = "Pause_Panel_Open";
  events.panelOffEvent = "Pause_Panel_Close";
  m.LevelPausePannel = pause;
}

namespace {

// WATCH REPLAY: the run that ended on this card, in the replay viewer.
void buildWatchReplay(engine::SceneObject& card) {
  // The action ignores its manager, but the shared button code still needs a current one, or the
  // click starts no replay.
  button(card, "WatchReplay", ui::at({1, 1}, {-160, -60}, {260, 76}), "WATCH REPLAY", palette::blue, Icon::None,
         [](PlaySceneManager&) { game::ReplayRecorder::watchLastRun(); }, 26);
}

}  // namespace

// The card is stacked in bands around its centre, which leaves them clear of each other: the
// reward at 175 to 265, the rank at 30 to 150, the two offers at -120 to -20 and the record at
// -220 to -140. Moving or growing one means checking its neighbours. The record is only returned
// here; the caller still has to pass it to wireRecordLine.
CompleteCard buildCompleteCard(engine::SceneObject& panels, const std::string& title) {
  CompleteCard out;
  auto& done = menu::screen(panels, "LevelComplete", true);
  auto& c = menu::card(done, "Card", ui::at({0.5f, 0.5f}, {0, 0}, {1200, 800}), title);
  auto& earned = ui::text(c, "Earned", ui::at({0.5f, 1}, {0, -180}, {800, 90}), "+2000", 80, palette::gold);
  earned.bold = true;
  menu::symbol(c, "EarnedCoin", ui::at({0.5f, 1}, {-220, -180}, {90, 90}), Icon::Coin, palette::gold, 1.0f);
  buildRanks(c);
  out.record = buildRecordLine(c);
  auto& twox = button(c, "DoubleReward", ui::at({0.5f, 0.5f}, {-250, -70}, {460, 100}), "DOUBLE REWARD",
                      palette::gold, Icon::None, [](PlaySceneManager& g) { g.callTWOxReward(); }, 36);
  auto& extra = button(c, "ExtraCoins", ui::at({0.5f, 0.5f}, {250, -70}, {460, 100}), "+200 COINS", palette::blue,
                       Icon::None, [](PlaySceneManager& g) { g.Call200RewardCoins(); }, 36);
  buildWatchReplay(c);
  done.addComponent<game::LogEvent>().EventName = "LevelComplete";
  out.screen = done;
  out.card = c;
  // The offers are returned as objects so that each can be shown or hidden on its own.
  out.doubleReward = twox.object();
  out.extraCoins = extra.object();
  return out;
}

FailedCard buildFailedCard(engine::SceneObject& panels, const std::string& title) {
  auto& failed = menu::screen(panels, "LevelFailed", true);
  auto& c = menu::card(failed, "Card", ui::at({0.5f, 0.5f}, {0, 0}, {1200, 700}), title);
  caption(c, "Why", ui::at({0.5f, 1}, {0, -170}, {1000, 60}), "The mission was not finished in time.", 40);
  buildWatchReplay(c);
  failed.addComponent<game::LogEvent>().EventName = "LevelFailed";
  // Both members have the same type, so the order matters: screen first, then card. A swap would
  // still compile.
  return {failed, c};
}

}  // namespace content::panels
