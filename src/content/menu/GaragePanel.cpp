// The garage: stepping through the cars, their stat bars, price, buying and free coins.
#include "content/menu/GarageScale.h"
#include "content/menu/MenuPanels.h"

namespace content::menu {

using engine::Icon;
using game::MainManager;

namespace {

// Back and Previous pass 180 and Next passes 0, so one arrow symbol serves both directions. The
// turn is set on the button's own image, because buttonStyle takes no angle.
engine::Button& arrowButton(engine::SceneObject& parent, std::string name, const ui::Place& place, float angle) {
  auto& b = ui::button(parent, std::move(name), place, "", buttonStyle(palette::blue, Icon::Arrow));
  if (auto* image = b.object().getComponent<engine::Image>()) image->iconAngle = angle;
  return b;
}

// A read-only bar: nothing on it takes a tap, so it cannot be dragged.
engine::Slider& statBar(engine::SceneObject& parent, std::string name, std::string caption, float y, float range) {
  // `y` is the label's top edge measured down from the parent's top, and the bar starts 50 below
  // it. For y = -24 the label covers -24 to -68 and the bar -74 to -102, which leaves 22 units
  // before the next row at -124.
  ui::text(parent, name + "Label", {{0, 1}, {0, 1}, {0, 1}, {40, y}, {480, 44}}, std::move(caption), 32, palette::soft,
           engine::TextAlign::Left).bold = true;
  auto& bar = slider(parent, std::move(name), {{0, 1}, {1, 1}, {0.5f, 1}, {0, y - 50}, {-80, 28}}, palette::gold, false);
  // Passing false for the knob just leaves out the handle; turning off raycasts on the images
  // under the bar is what keeps taps from moving it.
  for (auto* g : bar.object().getComponentsInChildren<engine::Image>(true)) g->raycastTarget = false;
  // Values are in the units of GarageScale.h, so a top speed of 150 on the 0 to 300 bar fills half
  // of it.
  bar.setRange(0, range);
  return bar;
}

// Built as a child of the garage screen and hidden from the start, since `shown` is left at its
// default. The manager receives the panel and decides when it appears.
void notEnoughCoins(engine::SceneObject& garage, const MenuWiring& wiring, MainManager& manager) {
  auto& panel = screen(garage, "NotEnoughCoins", true);
  auto& box = card(panel, "Card", ui::at({0.5f, 0.5f}, {0, 0}, {980, 560}), "NOT ENOUGH COINS");
  symbol(box, "Coin", ui::at({0.5f, 0.5f}, {0, 90}, {120, 120}), Icon::Coin, palette::gold, 1.0f);
  ui::text(box, "Message", ui::at({0.5f, 0.5f}, {0, -30}, {900, 110}),
           "Finish levels or watch a short video\nto earn more coins.", 40, palette::soft);
  auto& free = ui::button(box, "FreeCoins", ui::at({0.5f, 0.5f}, {-210, -180}, {380, 110}), "+1000 COINS",
                          buttonStyle(palette::gold));
  // The wiring hides nothing on this tap; closing the panel is left to the manager.
  wiring.onTap(free, [](MainManager& m) { m.Rewarded(); });
  auto& close = ui::button(box, "Close", ui::at({0.5f, 0.5f}, {210, -180}, {380, 110}), "CLOSE", buttonStyle(palette::grey));
  wiring.onTap(close, [](MainManager& m) { m.CloseNotEnoughCoins(); });
  manager.NotEnoughCoinsPanel = panel;
}

}  // namespace

// Builds the widgets and hands them to the manager, which keeps plain pointers to several labels
// and bars. Those objects must therefore stay alive for as long as the manager uses them.
void buildGaragePanel(const MenuScreens& screens, const MenuWiring& wiring, MainManager& manager, int carCount) {
  auto& panel = *screens.garage;
  auto& back = arrowButton(panel, "Back", {{0, 1}, {0, 1}, {0, 1}, {45, -45}, {110, 110}}, 180);
  // The screens are swapped first and GarageBack runs afterwards, so it finds the main menu
  // already shown.
  wiring.onTapGo(back, &panel, *screens.main, [](MainManager& m) { m.GarageBack(); });
  auto& title = ui::text(panel, "Title", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -30}, {700, 100}}, "GARAGE", 76);
  title.bold = true;
  title.outlineColor = palette::blue;
  title.outlineWidth = 4;
  auto& name = ui::text(panel, "CarName", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -130}, {1100, 60}}, "", 42, palette::soft);
  name.outlineWidth = 2;
  manager.vehicleNameText = &name;

  manager.GrageCoins = &coinChip(panel, {{1, 1}, {1, 1}, {1, 1}, {-45, -45}, {320, 96}});
  auto& free = ui::button(panel, "FreeCoins", {{1, 1}, {1, 1}, {1, 1}, {-45, -160}, {320, 90}}, "+1000 FREE",
                          buttonStyle(palette::gold, Icon::None, 36));
  wiring.onTap(free, [](MainManager& m) { m.Rewarded(); });

  auto& previous = arrowButton(panel, "Previous", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {60, 0}, {130, 130}}, 180);
  wiring.onTap(previous, [](MainManager& m) { m._PreviousCar(); });
  auto& next = arrowButton(panel, "Next", {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-60, 0}, {130, 130}}, 0);
  wiring.onTap(next, [](MainManager& m) { m._NextCar(); });
  manager.previousButton = previous.object();
  manager.nextButton = next.object();

  // The three rows start 100 apart; the last bar ends 302 below the top, inside the panel's 330.
  auto& stats = ui::image(panel, "Stats", {{0, 0}, {0, 0}, {0, 0}, {45, 45}, {560, 330}}, {0.02f, 0.04f, 0.1f, 0.8f}, 28);
  stats.raycastTarget = false;
  manager.topSpeed = &statBar(stats.object(), "TopSpeed", "TOP SPEED", -24, kTopSpeedScale);
  manager.handling = &statBar(stats.object(), "Handling", "HANDLING", -124, kHandlingScale);
  manager.accleration = &statBar(stats.object(), "Acceleration", "ACCELERATION", -224, kAccelerationScale);
  // One step serves all three bars. With the factors given in GarageScale.h, 300 / 5, 150 / 2.5
  // and 105 / 1.75 each come to 60 frames for the full width.
  manager.maxChange = kBarSpeed;

  auto& pages = ui::node(panel, "Pages", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 290}, {60.0f * carCount, 40}});
  for (int i = 0; i < carCount; ++i) {
    // Centres the row on the node with 60 units per car: five cars give -120, -60, 0, 60 and 120.
    const float x = 60.0f * i + 30 - 30.0f * carCount;
    auto& page = ui::image(pages, "Page" + std::to_string(i), ui::at({0.5f, 0.5f}, {x, 0}, {26, 26}), palette::grey, 13);
    page.raycastTarget = false;
    // The negative inset makes the dot larger than its page mark, 26 + 2 * 5 = 36 across, so the
    // gold covers the grey when shown; radius 18 keeps it round.
    auto& dot = ui::image(page.object(), "Dot", ui::fill(-5), palette::gold, 18);
    dot.raycastTarget = false;
    dot.object().setActive(false);
    // Dots are appended in car order, so the index into Dots matches the page index as long as the
    // list was empty before.
    manager.Dots.emplace_back(dot.object());
  }

  // The label is shifted 30 to the right to make room for the coin hanging off its left edge.
  // Together they run from -184 to 180, close to centred.
  auto& price = ui::text(panel, "Price", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {30, 195}, {300, 70}}, "", 52, palette::gold);
  price.bold = true;
  price.outlineWidth = 2;
  symbol(price.object(), "Coin", {{0, 0.5f}, {0, 0.5f}, {1, 0.5f}, {0, 0}, {64, 64}}, Icon::Coin, palette::gold, 1.0f);
  manager.carPrice = &price;
  auto& buy = ui::button(panel, "Buy", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 60}, {440, 120}}, "BUY",
                         buttonStyle(palette::gold, Icon::None, 54));
  wiring.onTap(buy, [](MainManager& m) { m._BuyCar(); });
  manager.BuyBtn = buy.object();
  // PLAY has the same place and size as BUY, so just one of them should be active at a time. The
  // manager gets both objects to switch between them.
  auto& play = ui::button(panel, "Play", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 60}, {440, 120}}, "PLAY",
                          buttonStyle(palette::green, Icon::None, 54));
  wiring.onTapGo(play, &panel, *screens.modes, [](MainManager& m) { m.eventformodepannel(); });
  manager.PlayBtnVehicleSelection = play.object();

  notEnoughCoins(panel, wiring, manager);
}

}  // namespace content::menu
