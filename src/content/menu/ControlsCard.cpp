/*
 * Lays out the controls screen: a table with one row per driving action, its bindings in three
 * columns, and buttons below. The same code builds an editable card, whose cells are buttons that
 * ask the ControlsPanel to listen for a new binding, and a read-only one with plain cells. Either
 * way the panel receives the text object of each cell, collected row by row.
 */
#include "content/menu/ControlsCard.h"

#include <string>

#include "content/menu/MenuKit.h"
#include "game/car/ControlsPanel.h"

namespace content::menu {

namespace {

using engine::Vec2;
using game::BindingSlot;

// Columns, as centres and widths across the card; rows from the top.
constexpr float kLabelX = -810, kLabelWidth = 470;
// These are centres, while the label and on-screen columns give their left edge. The key cell
// spans -325 to -95, the next -80 to 150 and the pad cell 165 to 475, which leaves 15 between
// cells and 25 before the on-screen column at 500.
constexpr float kCellX[] = {-210, 35, 320};
constexpr float kCellWidth[] = {230, 230, 310};
constexpr const char* kCellNames[] = {"Key", "AltKey", "Pad"};
constexpr float kOnScreenLeft = 500, kOnScreenWidth = 330;
// A step of 54 with cells 48 high leaves 6 between rows; y is negative because it runs down from
// the card's top edge.
constexpr float kHeaderY = -175, kFirstRowY = -232, kRowStep = 54, kRowHeight = 48;

ui::Place cell(float x, float width, float y) { return ui::at({0.5f, 1}, {x, y}, {width, kRowHeight}); }
// The pivot at the left middle makes x the left edge, so left-aligned text starts at the same
// place whatever the width.
ui::Place leftCell(float left, float width, float y) {
  return {{0.5f, 1}, {0.5f, 1}, {0, 0.5f}, {left, y}, {width, kRowHeight}};
}

}  // namespace

void buildControlsCard(engine::SceneObject& screen, engine::SceneObject& openedFrom, bool editable) {
  auto& c = card(screen, "Card", ui::at({0.5f, 0.5f}, {0, 0}, {1740, 1050}), "CONTROLS");
  auto& panel = screen.addComponent<game::ControlsPanel>();
  panel.editable = editable;
  panel.openedFrom = openedFrom;
  // Kept in the panel as well as shown at once as the first text of the hint line.
  panel.idleHint = editable ? "Tap a key or gamepad cell, then press the new key or button"
                            : "Change them in the menu: SETTINGS, then CONTROLS";
  panel.hint = ui::text(c, "Hint", ui::at({0.5f, 1}, {0, -118}, {1500, 44}), panel.idleHint, 30, palette::soft);

  const char* headers[] = {"KEY", "OTHER KEY", "GAMEPAD"};
  ui::text(c, "ActionHeader", leftCell(kLabelX, kLabelWidth, kHeaderY), "ACTION", 28, palette::gold,
           engine::TextAlign::Left).bold = true;
  for (int i = 0; i < 3; ++i)
    ui::text(c, std::string(kCellNames[i]) + "Header", cell(kCellX[i], kCellWidth[i], kHeaderY), headers[i], 28,
             palette::gold).bold = true;
  ui::text(c, "OnScreenHeader", leftCell(kOnScreenLeft, kOnScreenWidth, kHeaderY), "ON SCREEN", 28,
           palette::gold, engine::TextAlign::Left).bold = true;

  float y = kFirstRowY;
  for (const game::DrivingActionInfo& action : game::drivingActions()) {
    // The row node fills the whole card, so its cells use card coordinates and only y tells the
    // rows apart.
    auto& row = ui::node(c, std::string(action.name), ui::fill());
    ui::text(row, "Label", leftCell(kLabelX, kLabelWidth, y), std::string(action.label), 30, palette::white,
             engine::TextAlign::Left);
    game::ControlsPanel::Row cells{action.action, {}};
    for (int i = 0; i < 3; ++i) {
      const ui::Place place = cell(kCellX[i], kCellWidth[i], y);
      if (editable) {
        auto& b = ui::button(row, kCellNames[i], place, "-", buttonStyle(palette::grey, engine::Icon::None, 28));
        // The column index doubles as the slot's value, so the column arrays must keep the order
        // of BindingSlot.
        const auto slot = static_cast<BindingSlot>(i);
        // Action and slot are captured by value because the loop moves on before a click comes;
        // the panel is held by a Ref and tested, so a click after it is gone does nothing.
        b.onClick.add(b, [panel = engine::Ref(panel), a = action.action, slot] {
          if (panel) panel->listen(a, slot);
        });
        // Relies on the button naming its caption child "Label"; the result is used without a null
        // check.
        cells.cells[i] = b.object().findChild("Label")->getComponent<engine::Text>();
      } else {
        auto& back = ui::image(row, kCellNames[i], place, {0.02f, 0.04f, 0.1f, 0.85f}, 12);
        // A read-only cell has nothing to click, so it does not take the pointer.
        back.raycastTarget = false;
        cells.cells[i] = ui::text(back.object(), "Label", ui::fill(), "", 28, palette::white);
      }
    }
    panel.rows.push_back(cells);
    ui::text(row, "OnScreen", leftCell(kOnScreenLeft, kOnScreenWidth, y),
             action.onScreen.empty() ? "-" : std::string(action.onScreen), 28, palette::soft, engine::TextAlign::Left);
    y -= kRowStep;
  }

  // By now y is one step below the last row, so the note moves down as actions are added: ten rows
  // leave y at -772 and put it at -784.
  ui::text(c, "Touch", ui::at({0.5f, 1}, {0, y - 12}, {1600, 70}),
           "The on-screen controls fade out while keys or a gamepad drive, and come back at a touch or a click.",
           26, palette::soft);

  // Beside RESET the two centres are 460 apart, leaving 80 between buttons 380 wide; without it,
  // BACK sits in the middle.
  auto& back = ui::button(c, "Back", ui::at({0.5f, 0}, {editable ? 230.0f : 0.0f, 70}, {380, 90}), "BACK",
                          buttonStyle(palette::green, engine::Icon::None, 38));
  // Hides the whole screen, not just the card; nothing is destroyed, so it can be shown again.
  back.onClick.add(back, [shown = engine::Ref(screen)] {
    if (shown) shown->setActive(false);
  });
  if (editable) {
    auto& reset = ui::button(c, "Reset", ui::at({0.5f, 0}, {-230, 70}, {380, 90}), "RESET",
                             buttonStyle(palette::red, engine::Icon::None, 38));
    reset.onClick.add(reset, [panel = engine::Ref(panel)] {
      if (panel) panel->ResetBindings();
    });
  }
}

}  // namespace content::menu
