#pragma once
// The pieces both play scenes' screens are made of: buttons that act on the scene's manager,
// the in-play HUD, the cutscene frame and fade, the briefing and result cards, the pause
// panel and the rank badge. Each scene's own panels put them together.
#include <functional>
#include <string>

#include "content/UiKit.h"
#include "content/menu/MenuKit.h"
#include "game/hud/RecordBadge.h"
#include "game/level/PlaySceneManager.h"

namespace content::panels {

using Action = std::function<void(game::PlaySceneManager&)>;

// An action for one kind of manager; on another kind it does nothing.
template <class Manager>
Action on(std::function<void(Manager&)> action) {
  return [action = std::move(action)](game::PlaySceneManager& m) {
    if (auto* typed = dynamic_cast<Manager*>(&m)) action(*typed);
  };
}

// Every panel button clicks, then acts on the running scene's manager.
engine::Button& button(engine::SceneObject& parent, std::string name, const ui::Place& place, std::string label,
                       engine::Color color, engine::Icon icon, Action action, float fontSize = 40);

engine::SceneObject& caption(engine::SceneObject& parent, std::string name, const ui::Place& place, std::string line,
                             float size, engine::Color color = menu::palette::soft);

// The in-play HUD "InGameCanvas": the countdown (the manager's StratCounterobject), the task
// line raised on "LevelTask", the instruction line on "LevelInstruction" (missionsInstructions)
// and the pause button.
struct PlayHud {
  engine::Ref<engine::SceneObject> canvas;
  engine::Ref<engine::SceneObject> taskLine;
  engine::Text* countdown = nullptr;
};
PlayHud buildPlayHud(engine::Scene& scene, game::PlaySceneManager& manager);

// The navigation HUD (the minimap and the goal's pointer) is not drawn while one of `panels` (the
// wide result cards, which reach over the minimap) is shown.
void hideNavigationUnder(game::PlaySceneManager& manager, std::vector<engine::Ref<engine::SceneObject>> panels);

// The letter-box frame of the cutscenes (cutsceneframe) with an empty row for its buttons, and
// the full-screen fade (Fadeinout). Returns the button row.
engine::SceneObject& buildFrameAndFade(engine::Scene& scene, game::PlaySceneManager& manager);

// A level's kept record in a corner of a card: "BEST", the time and its stars, one over the
// other; hidden until the manager shows one (PlaySceneManager::keptRecords).
game::RecordBadge buildKeptRecord(engine::SceneObject& card, const ui::Place& place);

// The briefing: a card titled "MISSION" with its heading line, the task text raised on
// "LevelTask", the time allowed and the level's kept record; the caller adds its start button.
struct Briefing {
  engine::Ref<engine::SceneObject> screen;
  engine::Ref<engine::SceneObject> card;
  engine::Text* heading = nullptr;
  game::RecordBadge record;
};
Briefing buildBriefing(engine::SceneObject& panels, const std::string& heading);

// The pause panel with its coin total, sound and music sliders, light switches, home and
// resume; sets the manager's fields for them.
void buildPause(engine::SceneObject& panels, game::PlaySceneManager& manager);

// The complete card's record: the stars won, "TIME 1:23.4   BEST 1:20.1" and a "NEW BEST!" note.
struct RecordLine {
  engine::Ref<engine::Text> times;
  engine::Ref<game::StarRow> stars;
  engine::Ref<engine::SceneObject> newBest;
};
RecordLine buildRecordLine(engine::SceneObject& card);
// Hands the record line to the manager that fills it in at the result.
void wireRecordLine(const RecordLine& line, game::PlaySceneManager& m);

// A completion card: the +2000 earned, the rank badge and the two rewarded offers (double
// reward, +200 coins). The caller adds its way on.
struct CompleteCard {
  engine::Ref<engine::SceneObject> screen;
  engine::Ref<engine::SceneObject> card;
  engine::Ref<engine::SceneObject> doubleReward;
  engine::Ref<engine::SceneObject> extraCoins;
  RecordLine record;
};
CompleteCard buildCompleteCard(engine::SceneObject& panels, const std::string& title);

// A failure card with its title and the reason; the caller adds its buttons.
struct FailedCard {
  engine::Ref<engine::SceneObject> screen;
  engine::Ref<engine::SceneObject> card;
};
FailedCard buildFailedCard(engine::SceneObject& panels, const std::string& title);

}  // namespace content::panels
