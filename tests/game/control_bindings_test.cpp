// The stored bindings of the driving actions: what a damaged or hand-edited store reads as, and
// how a rebinding keeps every key and gamepad input on one action.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "game/car/ControlBindings.h"

using engine::Key;
using engine::PadInput;
using game::BindingSlot;
using game::ControlBinding;
using game::ControlBindings;
using game::DrivingAction;
namespace keys = game::keys;

namespace {

// The defaults come from the action table itself, so cases that compare with them follow a change
// of the table.
const ControlBinding& defaults(DrivingAction a) { return game::drivingAction(a).defaults; }

TEST(ControlBindingsTest, EveryActionHasItsOwnKeysAndPadInputByDefault) {
  const ControlBindings bindings;
  // Both lists run across the whole table, so a key repeated in another action or in the two slots
  // of one action is caught. Empty slots are skipped: several actions may go without a second key
  // or a pad input.
  std::vector<Key> keysSeen;
  std::vector<PadInput> padsSeen;
  for (const auto& a : game::drivingActions()) {
    EXPECT_EQ(bindings.of(a.action), a.defaults) << a.name;
    ASSERT_TRUE(a.defaults.key) << a.name << " has a key";
    for (auto k : {a.defaults.key, a.defaults.altKey})
      if (k) {
        EXPECT_EQ(std::count(keysSeen.begin(), keysSeen.end(), *k), 0) << a.name;
        keysSeen.push_back(*k);
      }
    if (a.defaults.pad) {
      EXPECT_EQ(std::count(padsSeen.begin(), padsSeen.end(), *a.defaults.pad), 0) << a.name;
      padsSeen.push_back(*a.defaults.pad);
    }
  }
}

TEST(ControlBindingsTest, StoredBindingsReadBackAndFaultyWordsFallBack) {
  // Each case stores texts under some binding keys, loads them all and looks at a single action,
  // which may be another one than the text was stored for. The expected binding is listed as key,
  // second key, pad input.
  struct Case {
    const char* what;
    std::vector<std::pair<const game::BindingKey*, std::string>> stored;
    DrivingAction action;
    ControlBinding expected;
  };
  const ControlBinding accel = defaults(DrivingAction::Accelerate);
  // A text holds three words, for key, second key and pad input, and each is judged alone:
  // "hyperspace k a" keeps the default first key but takes K and A. Clashes go to the earlier
  // action. The later one falls back to its default for that slot, and if that is taken too the
  // slot is left empty: with "down w right_trigger" on accelerate, brake loses Down and keeps S
  // and the left trigger.
  const Case cases[] = {
      {"nothing stored", {}, DrivingAction::Accelerate, accel},
      {"all three words", {{&keys::BindAccelerate, "i k a"}}, DrivingAction::Accelerate, {Key::I, Key::K, PadInput::A}},
      {"a dash is nothing", {{&keys::BindAccelerate, "i - -"}}, DrivingAction::Accelerate, {Key::I, std::nullopt, std::nullopt}},
      {"an unknown key name", {{&keys::BindAccelerate, "hyperspace k a"}}, DrivingAction::Accelerate,
       {accel.key, Key::K, PadInput::A}},
      {"an unknown pad name", {{&keys::BindAccelerate, "i k wheel"}}, DrivingAction::Accelerate, {Key::I, Key::K, accel.pad}},
      {"missing words", {{&keys::BindAccelerate, "i"}}, DrivingAction::Accelerate, {Key::I, accel.altKey, accel.pad}},
      {"empty text", {{&keys::BindAccelerate, ""}}, DrivingAction::Accelerate, accel},
      {"names in the wrong case", {{&keys::BindAccelerate, "UP W A"}}, DrivingAction::Accelerate, accel},
      {"a reserved key", {{&keys::BindAccelerate, "f11 return a"}}, DrivingAction::Accelerate,
       {accel.key, accel.altKey, PadInput::A}},
      {"a reserved key that is the action's own default", {{&keys::BindPause, "escape - start"}}, DrivingAction::Pause,
       {Key::Escape, std::nullopt, PadInput::Start}},
      {"a key an earlier action holds falls back to the default",
       {{&keys::BindAccelerate, "i w right_trigger"}, {&keys::BindBrake, "i s left_trigger"}}, DrivingAction::Brake,
       defaults(DrivingAction::Brake)},
      {"the earlier action keeps it", {{&keys::BindAccelerate, "i w right_trigger"}, {&keys::BindBrake, "i s left_trigger"}},
       DrivingAction::Accelerate, {Key::I, Key::W, PadInput::RightTrigger}},
      {"a default an earlier action took is left empty", {{&keys::BindAccelerate, "down w right_trigger"}},
       DrivingAction::Brake, {std::nullopt, Key::S, PadInput::LeftTrigger}},
      {"a pad input an earlier action holds", {{&keys::BindAccelerate, "up w b"}}, DrivingAction::HandBrake,
       {Key::Space, std::nullopt, std::nullopt}},
      {"one key in both slots of an action", {{&keys::BindAccelerate, "i i right_trigger"}}, DrivingAction::Accelerate,
       {Key::I, Key::W, PadInput::RightTrigger}},
  };
  for (const Case& c : cases) {
    // A new store for each case, so no text of an earlier case can take a key from this one.
    auto s = engine::SettingsStore::inMemory();
    for (const auto& [key, text] : c.stored) s->setString(key->name, text);
    EXPECT_EQ(ControlBindings::load(*s).of(c.action), c.expected) << c.what;
  }
}

TEST(ControlBindingsTest, AStoredValueOfAnotherTypeReadsAsTheDefault) {
  auto s = engine::SettingsStore::inMemory();
  // The key exists but holds an int, so there is no text to split into words and the whole binding
  // is the default.
  s->setInt(keys::BindBoost.name, 7);
  EXPECT_EQ(ControlBindings::load(*s).of(DrivingAction::Boost), defaults(DrivingAction::Boost));
}

TEST(ControlBindingsTest, RebindingSwapsWithTheActionThatHeldTheKey) {
  // The field named other is the action bindKey should report as changed; left empty, it says that
  // no second action was touched, and otherExpected is then not looked at.
  struct Case {
    const char* what;
    DrivingAction action;
    BindingSlot slot;
    Key key;
    ControlBinding expected;
    std::optional<DrivingAction> other;
    ControlBinding otherExpected;
  };
  // The displaced action receives what the slot held before: accelerate takes Down and brake gets
  // Up. Hand brake's second slot was empty, so reset car gets nothing in return for R and is left
  // with its pad input. Moving W within accelerate exchanges its own two slots and reports no
  // other action.
  const Case cases[] = {
      {"a free key", DrivingAction::Accelerate, BindingSlot::Key, Key::I, {Key::I, Key::W, PadInput::RightTrigger}, {}, {}},
      {"brake's key onto accelerate", DrivingAction::Accelerate, BindingSlot::Key, Key::Down,
       {Key::Down, Key::W, PadInput::RightTrigger}, DrivingAction::Brake, {Key::Up, Key::S, PadInput::LeftTrigger}},
      {"into an empty slot: the other action is left without", DrivingAction::HandBrake, BindingSlot::AltKey, Key::R,
       {Key::Space, Key::R, PadInput::B}, DrivingAction::ResetCar, {std::nullopt, std::nullopt, PadInput::Back}},
      {"the action's own other key swaps its two slots", DrivingAction::Accelerate, BindingSlot::Key, Key::W,
       {Key::W, Key::Up, PadInput::RightTrigger}, {}, {}},
  };
  for (const Case& c : cases) {
    ControlBindings b;
    const auto changed = b.bindKey(c.action, c.slot, c.key);
    EXPECT_EQ(b.of(c.action), c.expected) << c.what;
    EXPECT_EQ(changed, c.other) << c.what;
    if (c.other) {
      EXPECT_EQ(b.of(*c.other), c.otherExpected) << c.what;
    }
  }
}

TEST(ControlBindingsTest, ReservedKeysAreRefused) {
  // Escape is the default key of pause, so a careless swap would take it away and leave pause on
  // accelerate's key; hence pause is checked too.
  for (Key k : {Key::Escape, Key::F11, Key::Return}) {
    ControlBindings b;
    // An empty result also comes back when a free key is bound, so only the unchanged binding
    // below shows that the key was refused.
    EXPECT_EQ(b.bindKey(DrivingAction::Accelerate, BindingSlot::Key, k), std::nullopt);
    EXPECT_EQ(b.of(DrivingAction::Accelerate), defaults(DrivingAction::Accelerate)) << engine::keyName(k);
    EXPECT_EQ(b.of(DrivingAction::Pause), defaults(DrivingAction::Pause)) << engine::keyName(k);
  }
}

TEST(ControlBindingsTest, PadRebindingSwapsToo) {
  ControlBindings b;
  // Boost's right shoulder goes to the hand brake in exchange for B.
  EXPECT_EQ(b.bindPad(DrivingAction::Boost, PadInput::B), DrivingAction::HandBrake);
  EXPECT_EQ(b.of(DrivingAction::Boost).pad, PadInput::B);
  EXPECT_EQ(b.of(DrivingAction::HandBrake).pad, PadInput::RightShoulder);
}

TEST(ControlBindingsTest, SavedRebindingsSurviveALoadAndResetBringsBackTheDefaults) {
  auto s = engine::SettingsStore::inMemory();
  ControlBindings b;
  // The result names the second action that changed, and save writes one action at a time, so both
  // need saving. With accelerate alone stored, brake would load without a first key, since its
  // default Down is already taken.
  const auto other = b.bindKey(DrivingAction::Accelerate, BindingSlot::Key, Key::Down);
  b.save(*s, DrivingAction::Accelerate);
  b.save(*s, *other);
  EXPECT_EQ(s->getString(keys::BindAccelerate.name), "down w right_trigger");
  const ControlBindings loaded = ControlBindings::load(*s);
  EXPECT_EQ(loaded.of(DrivingAction::Accelerate).key, Key::Down);
  EXPECT_EQ(loaded.of(DrivingAction::Brake).key, Key::Up);
  b.resetToDefaults(*s);
  // Loading from the store again shows that the reset reached the stored texts and not just the
  // bindings in memory.
  for (const auto& a : game::drivingActions()) EXPECT_EQ(ControlBindings::load(*s).of(a.action), a.defaults) << a.name;
}

TEST(ControlBindingsTest, AppliedBindingsDriveTheEngineInputs) {
  engine::Engine engine;
  auto& input = engine.addModule<engine::Input>();
  ControlBindings b;
  // This frees Up, so the siren takes it below without a swap and accelerate keeps I.
  b.bindKey(DrivingAction::Accelerate, BindingSlot::Key, Key::I);
  b.bindKey(DrivingAction::Siren, BindingSlot::Key, Key::Up);
  // Rebinding changes only the table in b; the engine's input follows it from this call on.
  b.applyTo(input);
  input.setKey(Key::I, true);
  input.setKey(Key::Up, true);
  // The raw key states set above are read as axis and button after a frame has run.
  engine.frame(1.0 / 60);
  EXPECT_EQ(input.getAxisRaw(game::inputs::Throttle), 1.0f) << "I accelerates";
  EXPECT_TRUE(input.getButtonDown(game::inputs::Siren)) << "Up switches the siren";
  // Up is still held down here, so a throttle of 0 proves that the old key was unhooked and not
  // merely joined by I.
  input.setKey(Key::I, false);
  engine.frame(1.0 / 60);
  EXPECT_EQ(input.getAxisRaw(game::inputs::Throttle), 0.0f) << "Up no longer accelerates";
}

}  // namespace
