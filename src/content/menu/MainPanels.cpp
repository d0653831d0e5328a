// The gift box on entry, the main menu, the settings and the exit question.
#include "content/menu/ControlsCard.h"
#include "content/menu/MenuPanels.h"
#include "game/shell/StoredKeys.h"

namespace content::menu {

using engine::Color;
using engine::Icon;
using game::MainManager;

namespace {

// A toast line that the manager shows for a moment.
engine::SceneObject& notice(engine::SceneObject& parent, std::string name, std::string line, Color color) {
  // Both notices use this same place, in the gap between the gift box, which ends at -140, and the
  // buttons, which start at -235: the pill covers -148 to -232. Showing both at once would stack
  // them.
  auto& pill = ui::image(parent, std::move(name), ui::at({0.5f, 0.5f}, {0, -190}, {800, 84}), {0.01f, 0.02f, 0.06f, 0.92f}, 42);
  pill.raycastTarget = false;
  ui::text(pill.object(), "Line", ui::fill(10), std::move(line), 38, color).bold = true;
  // Starts hidden; the returned object is what the manager switches on.
  pill.object().setActive(false);
  return pill.object();
}

// The closed box: a red body with a gold ribbon, its lid and a bow; it is the gift button.
engine::Button& giftBox(engine::SceneObject& parent) {
  // The button's own image is the box body, and the decorations are its children. They all let
  // taps through, so a tap on the ribbon, lid or bow is not caught by the decoration. Hiding this
  // one object removes the whole closed box.
  auto& box = ui::button(parent, "GiftBox", ui::at({0.5f, 0.5f}, {0, -40}, {260, 200}), "",
                         buttonStyle({0.78f, 0.1f, 0.14f, 1}));
  auto& body = box.object();
  ui::image(body, "Ribbon", {{0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {56, 0}}, palette::gold).raycastTarget = false;
  // Pivoted on its bottom edge and set 10 below the box's top, so no gap shows between them; at
  // 300 wide it overhangs the 260 box by 20 on either side.
  auto& lid = ui::image(body, "Lid", {{0.5f, 1}, {0.5f, 1}, {0.5f, 0}, {0, -10}, {300, 80}}, {0.62f, 0.06f, 0.1f, 1}, 14);
  lid.raycastTarget = false;
  ui::image(lid.object(), "Ribbon", {{0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {60, 0}}, palette::gold).raycastTarget = false;
  // The lid's top is 70 above the box, so starting at 62 lets the bow overlap it by 8.
  symbol(body, "Bow", {{0.5f, 1}, {0.5f, 1}, {0.5f, 0}, {0, 62}, {110, 100}}, Icon::Star, palette::gold, 1.0f);
  return box;
}

// The opened box: the lid lifted off and coins flying out.
engine::SceneObject& openBox(engine::SceneObject& parent) {
  // Same place, size and colour as the closed box, so swapping the two looks like one box opening.
  auto& box = ui::image(parent, "OpenBox", ui::at({0.5f, 0.5f}, {0, -40}, {260, 200}), {0.78f, 0.1f, 0.14f, 1}, 18);
  box.raycastTarget = false;
  auto& o = box.object();
  ui::image(o, "Ribbon", {{0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {56, 0}}, palette::gold).raycastTarget = false;
  // Set down beside the box, clear of the coins and of the lines above.
  auto& lid = ui::image(o, "Lid", {{1, 1}, {1, 1}, {0.5f, 0}, {100, 40}, {220, 60}}, {0.62f, 0.06f, 0.1f, 1}, 14);
  lid.raycastTarget = false;
  // Coin centres, measured from the middle of the box's top edge.
  const engine::Vec2 coins[] = {{-80, 45}, {0, 85}, {80, 55}, {-35, 125}, {45, 130}};
  int i = 0;
  for (auto p : coins)
    symbol(o, "Coin" + std::to_string(i++), {{0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, p, {76, 76}}, Icon::Coin,
           palette::gold, 1.0f);
  // Plain text: the amount shown here does not change the balance, so it has to be kept in step
  // with the real reward by hand.
  ui::text(o, "Amount", {{0.5f, 0}, {0.5f, 0}, {0.5f, 1}, {0, -10}, {400, 70}}, "+1000", 56, palette::gold).bold = true;
  // Over the card's top line, where the closed box asks to be tapped.
  ui::text(o, "Hint", ui::at({0.5f, 0.5f}, {0, 302}, {900, 60}), "Your gift is open!", 36, palette::soft);
  o.setActive(false);
  return o;
}

}  // namespace

// The card holds both states of the gift at once: closed box and open box, and a hint arrow for
// the box and one for MORE GIFTS. It starts with the closed box and its arrow visible; the other
// two are hidden. The manager receives all four objects, and switching between the states is its
// job.
void buildRewardsPanel(const MenuScreens& screens, const MenuWiring& wiring, MainManager& manager) {
  auto& panel = *screens.rewards;
  auto& gift = card(panel, "GiftCard", ui::at({0.5f, 0.5f}, {0, 0}, {1000, 760}), "DAILY GIFT");
  auto& box = giftBox(gift);
  // Part of the closed box, so it goes when the box opens (both sit 40 units below the middle).
  ui::text(box.object(), "Hint", ui::at({0.5f, 0.5f}, {0, 302}, {900, 60}), "Tap the box to open your gift", 36,
           palette::soft);
  // Stays on this screen: the wiring plays the click and GetDailyReward handles the rest.
  wiring.onTap(box, [](MainManager& m) { m.GetDailyReward(); });
  manager.box1 = box.object();
  manager.openbox = openBox(gift);

  auto& count = ui::image(gift, "GiftsLeft", ui::at({0.5f, 0.5f}, {320, -40}, {200, 170}), {0.02f, 0.04f, 0.1f, 0.9f}, 24);
  count.raycastTarget = false;
  ui::text(count.object(), "Caption", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -8}, {0, 50}}, "GIFTS LEFT", 28, palette::soft);
  // Stretched over the badge but 50 shorter and moved down 20, to leave room for the caption. The
  // "1" stands until the manager, which holds this label, writes another count.
  auto& number = ui::text(count.object(), "Count", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -20}, {0, -50}}, "1", 72,
                          palette::gold);
  number.bold = true;
  manager.remainingGiftText = &number;

  auto& more = ui::button(gift, "MoreGifts", ui::at({0.5f, 0.5f}, {-200, -290}, {380, 110}), "MORE GIFTS",
                          buttonStyle(palette::blue));
  wiring.onTap(more, [](MainManager& m) { m.MoreGifts(); });
  auto& next = ui::button(gift, "Continue", ui::at({0.5f, 0.5f}, {220, -290}, {380, 110}), "CONTINUE",
                          buttonStyle(palette::green));
  wiring.onTapGo(next, &panel, *screens.main);

  // The arrow ends at -205, left of the box, whose edge is at -130, and points towards it.
  auto& readyHint = symbol(gift, "HintGift", ui::at({0.5f, 0.5f}, {-260, -40}, {110, 110}), Icon::Arrow, palette::gold, 1.0f);
  pulse(readyHint.object(), 0.18f, 0.8f);
  auto& moreHint = symbol(gift, "HintMoreGifts", ui::at({0.5f, 0.5f}, {-445, -290}, {90, 90}), Icon::Arrow,
                          palette::gold, 1.0f);
  pulse(moreHint.object(), 0.18f, 0.8f);
  // Hidden at first, so that one arrow at a time leads the player: first to the box, and later to
  // MORE GIFTS when the manager shows this one.
  moreHint.object().setActive(false);
  manager.hand1 = readyHint.object();
  manager.hand2 = moreHint.object();

  manager.rewardNotReady = notice(gift, "NotReady", "No gift ready - watch a video for one more", palette::white);
  manager.CoinsAddedText = notice(gift, "CoinsAdded", "+1000 coins added!", palette::gold);
}

// Buttons that open a full screen (PLAY and the gifts) hide this panel, while SETTINGS and Exit
// open a card over it and pass no screen to hide.
void buildMainPanel(const MenuScreens& screens, const MenuWiring& wiring, MainManager& manager) {
  auto& panel = *screens.main;
  auto& title = ui::text(panel, "Title", {{0, 1}, {0, 1}, {0, 1}, {70, -50}, {900, 130}}, "PATROL CITY", 96,
                         palette::white, engine::TextAlign::Left);
  title.bold = true;
  title.outlineColor = palette::blue;
  title.outlineWidth = 5;
  auto& subtitle = ui::text(panel, "Subtitle", {{0, 1}, {0, 1}, {0, 1}, {74, -175}, {900, 60}},
                           "Police car driving in a living town", 38, palette::soft, engine::TextAlign::Left);
  // Outlined, so the showroom's glowing strips behind it do not cut through the letters.
  subtitle.outlineColor = palette::dark;
  subtitle.outlineWidth = 2;

  auto& column = ui::image(panel, "Buttons", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {60, -60}, {540, 700}},
                           {0.02f, 0.04f, 0.1f, 0.55f}, 36);
  auto& col = column.object();
  // The buttons hang from the column's top edge, with y at their centres. PLAY covers -35 to -165,
  // the 100-high ones follow every 120 from -250, and the last ends at -650, inside the 700-high
  // column. A new button needs a taller column or new offsets.
  auto& play = ui::button(col, "Play", ui::at({0.5f, 1}, {0, -100}, {460, 130}), "PLAY", buttonStyle(palette::green, Icon::None, 60));
  // The garage is already shown when Garage() runs, since the wiring changes screens before the
  // action.
  wiring.onTapGo(play, &panel, *screens.garage, [](MainManager& m) { m.Garage(); });
  auto& settings = ui::button(col, "Settings", ui::at({0.5f, 1}, {0, -250}, {460, 100}), "SETTINGS", buttonStyle(palette::blue));
  // The null means the wiring leaves the main menu up behind the settings card.
  wiring.onTapGo(settings, nullptr, *screens.settings, [](MainManager& m) { m.OpenSetting(); });
  auto& rate = ui::button(col, "RateUs", ui::at({0.5f, 1}, {0, -370}, {460, 100}), "RATE US", buttonStyle(palette::blue));
  wiring.onTap(rate, [](MainManager& m) { m.rateus(); });
  auto& more = ui::button(col, "MoreGames", ui::at({0.5f, 1}, {0, -490}, {460, 100}), "MORE GAMES", buttonStyle(palette::blue));
  wiring.onTap(more, [](MainManager& m) { m.moregames(); });
  auto& privacy = ui::button(col, "PrivacyPolicy", ui::at({0.5f, 1}, {0, -610}, {460, 80}), "PRIVACY POLICY",
                             buttonStyle(palette::grey, Icon::None, 32));
  wiring.onTap(privacy, [](MainManager& m) { m.Privacypolicy(); });

  // The top-right row is laid out by hand from the right edge: Exit takes 45 to 155, the coins 190
  // to 510 and the gifts 540 to 650. Changing one width means moving its neighbours.
  manager.Mainmenucoins = &coinChip(panel, {{1, 1}, {1, 1}, {1, 1}, {-190, -45}, {320, 96}});
  // Back to the gift box, for the gifts a video earns after the first.
  auto& gifts = ui::button(panel, "Gifts", {{1, 1}, {1, 1}, {1, 1}, {-540, -45}, {110, 110}}, "",
                           buttonStyle(palette::gold, Icon::Star));
  // No action follows, so the gift card comes back in whatever state the manager last left it.
  wiring.onTapGo(gifts, &panel, *screens.rewards);
  auto& exit = ui::button(panel, "Exit", {{1, 1}, {1, 1}, {1, 1}, {-45, -45}, {110, 110}}, "",
                          buttonStyle(palette::red, Icon::Close));
  wiring.onTapGo(exit, nullptr, *screens.exit, [](MainManager& m) { m.OpenExit(); });
}

// Returns the music and effects sliders, in that order. They get a range here but neither a value
// nor a handler, so the caller has to connect them. The camera sliders and the ghost switch, by
// contrast, read and write the settings store right here.
std::pair<engine::Slider*, engine::Slider*> buildSettingsPanel(const MenuScreens& screens, const MenuWiring& wiring,
                                                               MainManager& manager) {
  auto& panel = *screens.settings;
  // Tall enough for DONE below the row of buttons that open the other option cards.
  auto& box = card(panel, "Card", ui::at({0.5f, 0.5f}, {0, 0}, {1100, 1040}), "SETTINGS");
  manager.SettingCoins = &coinChip(box, {{0, 1}, {0, 1}, {0, 1}, {40, -30}, {280, 80}});
  auto& close = ui::button(box, "Close", {{1, 1}, {1, 1}, {1, 1}, {-30, -30}, {90, 90}}, "",
                           buttonStyle(palette::red, Icon::Close));
  // Close and DONE do the same thing: hide the card, show the main menu, then run HideSetting.
  // Keep the two in step.
  wiring.onTapGo(close, &panel, *screens.main, [](MainManager& m) { m.HideSetting(); });

  // `y` is measured from the card's middle, as it is for the row's icon, slider or buttons, so one
  // number lines up a whole row.
  auto label = [&](std::string name, float y, std::string caption) {
    ui::text(box, std::move(name), {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {90, y}, {330, 80}}, std::move(caption), 42,
             palette::soft, engine::TextAlign::Left).bold = true;
  };

  label("ControlsLabel", 280, "PEDALS");
  // Each layout button carries its marker: a check and an underline, shown on the chosen side.
  auto side = [&](std::string name, float x, std::string caption, int value) -> engine::SceneObject& {
    // With a width of 300, centres at 0 and 330 leave a gap of 30 between the two sides.
    auto& b = ui::button(box, std::move(name), ui::at({0.5f, 0.5f}, {x, 280}, {300, 100}), std::move(caption),
                         buttonStyle(palette::grey));
    // 0 stands for left and 1 for right. The builder marks no side itself; showing the right
    // marker is up to the manager.
    wiring.onTap(b, [value](MainManager& m) { m.setcontrollerside(value); });
    auto& marker = ui::node(b.object(), "Selected", ui::fill());
    symbol(marker, "Check", {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-10, 0}, {70, 70}}, Icon::Check, palette::gold, 0.8f);
    ui::image(marker, "Underline", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {-40, 8}}, palette::gold, 4).raycastTarget = false;
    // Returns the marker and not the button, so the manager can hide the check and underline while
    // the button stays usable.
    return marker;
  };
  manager.LSCImage = side("ControlLeft", 0, "LEFT", 0);
  manager.RSCImage = side("ControlRight", 330, "RIGHT", 1);

  label("MusicLabel", 150, "MUSIC");
  symbol(box, "MusicIcon", ui::at({0.5f, 0.5f}, {-130, 150}, {80, 80}), Icon::Music, palette::soft);
  auto& music = slider(box, "MusicSlider", ui::at({0.5f, 0.5f}, {190, 150}, {520, 40}), palette::blue, true);
  label("EffectsLabel", 30, "EFFECTS");
  symbol(box, "EffectsIcon", ui::at({0.5f, 0.5f}, {-130, 30}, {80, 80}), Icon::Sound, palette::soft);
  auto& effects = slider(box, "EffectsSlider", ui::at({0.5f, 0.5f}, {190, 30}, {520, 40}), palette::blue, true);
  // Taken as an amplitude, 0.0001 is 20 * log10(0.0001) = -80 dB, whereas 0 would give minus
  // infinity.
  for (auto* s : {&music, &effects}) s->setRange(0.0001f, 1.0f);  // above 0, where the decibels end

  // The chase view: how far behind the car, and how wide it sees. Stored as they move.
  auto option = [&](const char* name, float y, const char* caption, Icon icon, const game::BoundedFloatKey& key) {
    // The name is a prefix for the row's objects: "CameraDistance" gives CameraDistanceLabel,
    // CameraDistanceIcon and CameraDistanceSlider.
    label(std::string(name) + "Label", y, caption);
    symbol(box, std::string(name) + "Icon", ui::at({0.5f, 0.5f}, {-130, y}, {80, 80}), icon, palette::soft);
    auto& s = slider(box, std::string(name) + "Slider", ui::at({0.5f, 0.5f}, {190, y}, {520, 40}), palette::gold, true);
    // The limits come from the key, so slider and stored setting share one range. It is set before
    // the value, so that the value is placed against these limits and not the slider's earlier
    // ones.
    s.setRange(key.lo, key.hi);
    engine::SettingsStore& store = box.engine().settings();
    // Showing the stored value must not count as a change by the player, so it is set silently and
    // before the handler is added.
    s.setValueWithoutNotify(key.get(store));
    // The key is copied because the handler outlives this call. The store is held by reference and
    // must outlive the slider. Each movement writes straight to the store, so there is nothing to
    // apply or undo when the card closes.
    s.onValueChanged.add(s, [&store, key](float v) { key.set(store, v); });
  };
  option("CameraDistance", -90, "CAMERA", Icon::Video, game::keys::CameraDistance);
  option("FieldOfView", -210, "VIEW ANGLE", Icon::Arrow, game::keys::CameraFieldOfView);

  // The key and gamepad bindings, and what every control does.
  auto& controls = ui::button(box, "Controls", ui::at({0.5f, 0.5f}, {-345, -310}, {320, 90}), "CONTROLS",
                              buttonStyle(palette::blue, Icon::None, 38));
  // Nothing is hidden, so the settings card stays underneath and is there again when the controls
  // card closes.
  wiring.onTapGo(controls, nullptr, *screens.controls);
  // Passing the settings panel as the opener ties the two together: the controls card closes when
  // the settings go. The last argument turns on rebinding and RESET.
  buildControlsCard(*screens.controls, panel, true);

  auto& display = ui::button(box, "Display", ui::at({0.5f, 0.5f}, {0, -310}, {320, 90}), "DISPLAY",
                             buttonStyle(palette::blue, Icon::None, 38));
  // Just opens the screen; buildDisplayPanel fills it, and its own buttons lead back to this card.
  wiring.onTapGo(display, nullptr, *screens.display);

  // The best run's ghost in the levels played before: on or off, stored as it flips.
  auto& ghost = ui::button(box, "Ghost", ui::at({0.5f, 0.5f}, {345, -310}, {320, 90}), "GHOST",
                           buttonStyle(palette::blue, Icon::None, 38));
  // The label is the text inside the button. Its first caption, "GHOST", is replaced by showGhost
  // a few lines down.
  engine::Text* ghostLabel = ghost.object().getComponentInChildren<engine::Text>(true);
  // Holds a Ref, not the bare pointer, because a copy of this lambda lives on in the tap handler;
  // the check skips the update if the label is missing.
  auto showGhost = [label = engine::Ref<engine::Text>(ghostLabel)](bool on) {
    if (label) label->text = on ? "GHOST: ON" : "GHOST: OFF";
  };
  // Exactly 1 means on; any other stored number shows as off.
  showGhost(game::keys::Ghost.get(box.engine().settings()) == 1);
  wiring.onTap(ghost, [showGhost](MainManager& m) {
    engine::SettingsStore& store = m.engine().settings();
    // Reads the store again on each tap instead of remembering a state, then flips it: 1 becomes
    // 0, and anything else becomes 1. The label is updated from the same value that was stored.
    const bool on = game::keys::Ghost.get(store) != 1;
    game::keys::Ghost.set(store, on ? 1 : 0);
    showGhost(on);
  });

  auto& done = ui::button(box, "Done", ui::at({0.5f, 0}, {0, 85}, {420, 100}), "DONE", buttonStyle(palette::green));
  wiring.onTapGo(done, &panel, *screens.main, [](MainManager& m) { m.HideSetting(); });
  // Both are Slider pointers, so the compiler would not notice a swapped order; keep music first.
  return {&music, &effects};
}

// YES goes straight to the manager. NO and Close both hide the card and show the main menu, but
// end in different manager calls.
void buildExitPanel(const MenuScreens& screens, const MenuWiring& wiring) {
  auto& panel = *screens.exit;
  auto& box = card(panel, "Card", ui::at({0.5f, 0.5f}, {0, 0}, {940, 540}), "EXIT GAME");
  ui::text(box, "Question", ui::at({0.5f, 0.5f}, {0, 50}, {800, 140}), "Do you really want to leave Patrol City?", 44,
           palette::soft);
  auto& yes = ui::button(box, "Yes", ui::at({0.5f, 0.5f}, {-210, -150}, {340, 110}), "YES", buttonStyle(palette::red));
  // Neither hides the card nor changes screen, so whatever happens after YES comes from ExitGame.
  wiring.onTap(yes, [](MainManager& m) { m.ExitGame(); });
  auto& no = ui::button(box, "No", ui::at({0.5f, 0.5f}, {210, -150}, {340, 110}), "NO", buttonStyle(palette::green));
  wiring.onTapGo(no, &panel, *screens.main, [](MainManager& m) { m.HideExitandShowmainmenu(); });
  auto& close = ui::button(box, "Close", {{1, 1}, {1, 1}, {1, 1}, {-30, -30}, {90, 90}}, "",
                           buttonStyle(palette::red, Icon::Close));
  wiring.onTapGo(close, &panel, *screens.main, [](MainManager& m) { m.HideExit(); });
}

}  // namespace content::menu
