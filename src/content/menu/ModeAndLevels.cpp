// The mode choice and the two level grids with their locks and highlights.
#include "content/menu/MenuPanels.h"
#include "game/hud/StarRow.h"
#include "game/shell/StoredKeys.h"

namespace content::menu {

using engine::Icon;
using game::MainManager;

namespace {

// Pinned to the top left corner by anchors and pivot, so it keeps its 45 unit margin at any canvas
// size. The caller adds the action.
engine::Button& backButton(engine::SceneObject& parent) {
  auto& b = ui::button(parent, "Back", {{0, 1}, {0, 1}, {0, 1}, {45, -45}, {110, 110}}, "",
                       buttonStyle(palette::blue, Icon::Arrow));
  // The arrow icon is turned half round to serve as a back arrow.
  if (auto* image = b.object().getComponent<engine::Image>()) image->iconAngle = 180;
  return b;
}

void heading(engine::SceneObject& parent, std::string caption) {
  auto& title = ui::text(parent, "Title", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -30}, {1100, 100}}, std::move(caption), 76);
  title.bold = true;
  title.outlineColor = palette::blue;
  title.outlineWidth = 4;
}

// A card is 500 wide and centred on x. With the panel's offsets of -560, 0 and 560 this leaves 60
// units between neighbours, so a wider card needs wider offsets.
engine::Button& modeCard(engine::SceneObject& parent, std::string name, float x, engine::Color color, Icon icon,
                         std::string caption, std::string blurb) {
  auto& b = ui::button(parent, std::move(name), ui::at({0.5f, 0.5f}, {x, -30}, {500, 620}), "", buttonStyle(color));
  auto& o = b.object();
  // Must not take raycasts, or presses on the lower part of the card would stop here instead of
  // reaching the button.
  ui::image(o, "Shade", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 260}}, {0, 0, 0, 0.25f}, 18).raycastTarget = false;
  symbol(o, "Icon", ui::at({0.5f, 1}, {0, -170}, {220, 220}), icon, palette::white, 1.0f);
  ui::text(o, "Caption", ui::at({0.5f, 0}, {0, 190}, {460, 90}), std::move(caption), 60).bold = true;
  ui::text(o, "Blurb", ui::at({0.5f, 0}, {0, 85}, {420, 120}), std::move(blurb), 34, palette::soft);
  return b;
}

// The gap between buttons is pitch minus cell: the arcade grid's 300 by 260 pitch and 250 by 200
// cells leave 50 across and 60 down. A pitch smaller than the cell would make buttons overlap.
struct Grid {
  int columns;
  engine::Vec2 cell;    // button size
  engine::Vec2 pitch;   // distance between neighbours
};

// Level buttons in reading order, each followed by its lock so the lock lies over it and takes
// its taps; the highlight is part of the button.
// A level's best time and stars along the foot of its button.
MainManager::LevelBadge recordBadge(engine::SceneObject& button, const Grid& grid) {
  // Everything in the badge scales with this: 40 for the arcade cells of height 200, 30 for the
  // story cells of height 150.
  const float h = grid.cell.y * 0.2f;  // the foot's height
  auto& badge = ui::node(button, "Record", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 12}, {-20, h}});  // over the highlight's underline
  auto& row = badge.addComponent<game::StarRow>();
  // Neighbouring stars are 0.95 of a star apart, so they overlap slightly. With h = 40 the offsets
  // run 20, 58, 96.
  for (int i = 0; i < game::StarRow::kStars; ++i)
    row.stars[i] = &symbol(badge, "Star" + std::to_string(i + 1), ui::at({0, 0.5f}, {h * (0.5f + 0.95f * i), 0}, {h, h}),
                           Icon::Star, row.unlit, 1.0f);
  // Stretched over the badge but 2.9 h narrower, with the pivot on the right edge, so the width is
  // given up on the left where the stars are. For h = 40 that is 116 units.
  auto& best = ui::text(badge, "Best", {{0, 0}, {1, 1}, {1, 0.5f}, {0, 0}, {-h * 2.9f, 0}}, "", h * 0.8f, palette::white);
  best.align = engine::TextAlign::Right;
  best.bold = true;
  // Hidden with an empty text at first; the returned references are what the manager needs to fill
  // and show it.
  badge.setActive(false);
  return {badge, &best, &row};
}

// Appends one lock, one highlight and one record per level, in level order. If the lists are empty
// on entry, index i means the same level in all three, so nothing may be skipped or pushed twice.
void levelGrid(engine::SceneObject& panel, const MenuWiring& wiring, int count, const Grid& grid,
               std::vector<MainManager::ObjectRef>& locks, std::vector<MainManager::ObjectRef>& highlights,
               std::vector<MainManager::LevelBadge>& records, engine::SceneObject& loading) {
  auto& area = ui::node(panel, "Grid", ui::at({0.5f, 0.5f}, {0, -50}, {grid.pitch.x * grid.columns, 800}));
  // Rounds up so that a partly filled last row counts: 12 levels in 5 columns give 16 / 5 = 3
  // rows.
  const int rows = (count + grid.columns - 1) / grid.columns;
  for (int i = 0; i < count; ++i) {
    const int column = i % grid.columns, row = i / grid.columns;
    // Centres the grid on the area, with the first row on top. For 10 levels in 5 columns at the
    // arcade pitch, level 1 lands at (-600, 130) and level 10 at (600, -130). The float divisors
    // keep the half steps of an even number of rows or columns.
    const engine::Vec2 at{(column - (grid.columns - 1) / 2.0f) * grid.pitch.x, ((rows - 1) / 2.0f - row) * grid.pitch.y};
    const std::string number = std::to_string(i + 1);
    auto& b = ui::button(area, "Level" + number, ui::at({0.5f, 0.5f}, at, grid.cell), "", buttonStyle(palette::blue));
    ui::text(b.object(), "Caption", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 40}}, "LEVEL", 28, palette::soft);
    ui::text(b.object(), "Number", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -12}, {0, -40}}, number, grid.cell.y * 0.42f).bold = true;
    records.push_back(recordBadge(b.object(), grid));
    auto& highlight = ui::node(b.object(), "Highlight", ui::fill());
    ui::image(highlight, "Underline", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {-30, 10}}, palette::gold, 5).raycastTarget = false;
    auto& star = symbol(highlight, "Star", {{1, 1}, {1, 1}, {0.5f, 0.5f}, {-24, -24}, {60, 60}}, Icon::Star, palette::gold, 1.0f);
    pulse(star.object(), 0.25f, 0.9f);
    highlight.setActive(false);
    // The index is captured by value because the tap comes long after the loop has ended.
    // LoadLevel gets the zero-based index, while the caption shows i + 1.
    wiring.onTapGo(b, &panel, loading, [i](MainManager& m) { m.LoadLevel(i); });

    // An opaque tile of its own: the locked level's number stays hidden until it opens.
    auto& lock = ui::image(area, "Lock" + number, ui::at({0.5f, 0.5f}, at, grid.cell), {0.09f, 0.11f, 0.2f, 1}, 18);
    ui::text(lock.object(), "Caption", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 40}}, "LEVEL", 28, palette::soft);
    symbol(lock.object(), "Padlock", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -12}, {0, -40}}, Icon::Lock,
           {0.8f, 0.82f, 0.88f, 1}, 0.8f);
    // Only the first level starts without its lock; opening the others means hiding the matching
    // entry in the locks list.
    lock.object().setActive(i > 0);
    locks.emplace_back(lock.object());
    highlights.emplace_back(highlight);
  }
}

}  // namespace

// Each card both switches the screen and tells the manager which mode was picked. Arcade and story
// lead on to their level grids, while the open world has no levels and goes straight to loading.
void buildModePanel(const MenuScreens& screens, const MenuWiring& wiring, MainManager& manager) {
  auto& panel = *screens.modes;
  heading(panel, "SELECT MODE");
  wiring.onTapGo(backButton(panel), &panel, *screens.garage, [](MainManager& m) { m.eventformodeback(); });
  manager.Modesselectioncoins = &coinChip(panel, {{1, 1}, {1, 1}, {1, 1}, {-45, -45}, {320, 96}});

  auto& arcade = modeCard(panel, "Arcade", -560, palette::blue, Icon::Siren, "ARCADE",
                          "10 levels of chases and checkpoint runs");
  // The mode numbers do not follow the cards from left to right: arcade is 0, story is 2 and the
  // open world is 1.
  wiring.onTapGo(arcade, &panel, *screens.arcadeLevels, [](MainManager& m) { m.eventformodesselection(0); });
  auto& story = modeCard(panel, "Story", 0, palette::red, Icon::Star, "STORY", "20 missions across the city");
  wiring.onTapGo(story, &panel, *screens.storyLevels, [](MainManager& m) { m.eventformodesselection(2); });
  auto& open = modeCard(panel, "OpenWorld", 560, palette::green, Icon::Steering, "OPEN WORLD",
                        "Patrol freely and take on tasks");
  // The mode is set before play is started, and both happen in the same tap.
  wiring.onTapGo(open, &panel, *screens.loading, [](MainManager& m) {
    m.eventformodesselection(1);
    m.PlayFreeMode();
  });
}

// One local function fills both screens. It takes the manager's coin text and lists by reference,
// so the arcade and story results end up in separate fields and a new list must be passed by
// reference too.
void buildLevelSelections(const MenuScreens& screens, const MenuWiring& wiring, MainManager& manager) {
  auto levels = [&](engine::SceneObject& panel, std::string title, engine::Ref<engine::Text>& coins, int count,
                    const Grid& grid, std::vector<MainManager::ObjectRef>& locks,
                    std::vector<MainManager::ObjectRef>& highlights, std::vector<MainManager::LevelBadge>& records) {
    heading(panel, std::move(title));
    // Going back from the levels only changes the screen; no manager event is attached, unlike the
    // back button of the mode panel.
    wiring.onTapGo(backButton(panel), &panel, *screens.modes);
    coins = &coinChip(panel, {{1, 1}, {1, 1}, {1, 1}, {-45, -45}, {320, 96}});
    levelGrid(panel, wiring, count, grid, locks, highlights, records, *screens.loading);
  };
  levels(*screens.arcadeLevels, "ARCADE LEVELS", manager.LevelsSelectioncoins, game::kArcadeLevelCount,
         {5, {250, 200}, {300, 260}}, manager.locks, manager.levelshighlited, manager.arcadeRecords);
  levels(*screens.storyLevels, "STORY MISSIONS", manager.StorymodelevelsselectionCoins, game::kStoryLevelCount,
         {5, {230, 150}, {280, 185}}, manager.locks2, manager.levelshighlited2, manager.storyRecords);
}

}  // namespace content::menu
