// The replay file: every kind of input comes back exactly as it was recorded, and a file that is
// not a whole replay of this version is refused with a sentence that says why.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

#include "../BinaryFiles.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Key.h"
#include "game/replay/ReplayFile.h"

namespace {

using game::ReplayEvent;
using Kind = engine::InputEvent::Kind;

// The event's own kind keeps its default, which stands for plain input; the sample's screen event
// overrides it afterwards.
ReplayEvent input(std::uint32_t frame, engine::InputEvent e) {
  ReplayEvent r;
  r.frame = frame;
  r.input = e;
  return r;
}

ReplayEvent control(std::uint32_t frame, ReplayEvent::ControlAction action, std::string path) {
  ReplayEvent r;
  r.frame = frame;
  r.kind = ReplayEvent::Kind::Control;
  r.action = action;
  r.path = std::move(path);
  return r;
}

ReplayEvent toggle(std::uint32_t frame, ReplayEvent::Kind kind, bool on) {
  ReplayEvent r;
  r.frame = frame;
  r.kind = kind;
  r.on = on;
  return r;
}

// Holds at least one event of each sort the tests need, with values that are easy to lose in
// storage. The tests depend on it closely: the stored bytes below are this exact run, and others
// pick events by index, such as 4 for the negative zero, 8 for a trigger axis and 10 for a control
// path. Add or change something here and those must follow.
game::ReplayRun sampleRun() {
  game::ReplayRun run;
  run.mode = game::ModeId::ArcadeMode;
  run.level = 6;
  run.car = 2;
  run.seconds = 71.25f;
  run.fingerprint = 0x1234abcd5678ef90ull;
  run.memoryMB = 3000;
  run.clock = {35.283333333333331, 36.1, 35.28, 34.9, 1.0f, 2117};
  // One value of each stored type: integer, float and string. The type has to survive as well as
  // the value.
  run.settings = {{"Coins", std::int32_t(4200)}, {"MusicValue", 0.35f}, {"SelectedCar", std::int32_t(2)},
                  {"binding.throttle", std::string("w")}};
  // Each entry is a count of frames and their length in ticks. 1 + 300 + 2 + 5000 = 5303 frames,
  // so the last is number 5302, where the final key release sits.
  run.frames = {{1, 1000}, {300, 997}, {2, 1012}, {5000, 1000}};
  ReplayEvent screen = input(9, {Kind::Pointer, 0, false, {1920, 1080}});
  // A screen event carries its width and height in the input's value, so it is built as input and
  // then given its real kind.
  screen.kind = ReplayEvent::Kind::Screen;
  run.events = {
      input(0, {Kind::Key, static_cast<int>(engine::Key::Up), true}),
      input(3, {Kind::Pointer, 1, true, {640.5f, 360.25f}}),  // a finger between pixels
      input(3, {Kind::Pointer, 0, true, {12, 700}}),
      input(4, {Kind::MouseDelta, 0, false, {-3, 5}}),
      input(4, {Kind::MouseDelta, 0, false, {0.5f, -0.0f}}),
      input(5, {Kind::PadConnected, 0, true}),
      input(5, {Kind::PadButton, static_cast<int>(engine::GamepadButton::A), true}),
      input(6, {Kind::PadAxis, static_cast<int>(engine::GamepadAxis::LeftX), false, {-12000 / 32767.0f, 0}}),
      input(6, {Kind::PadAxis, static_cast<int>(engine::GamepadAxis::TriggerRight), false, {0.3f, 0}}),
      input(7, {Kind::PadAxis, static_cast<int>(engine::GamepadAxis::LeftY), false, {-1, 0}}),
      control(8, ReplayEvent::ControlAction::Tap, "LevelPanels/Briefing/Card/Start"),
      control(8, ReplayEvent::ControlAction::Hold, "DrivingHud/Right/Accelerate"),
      toggle(8, ReplayEvent::Kind::Autopilot, true),
      toggle(9, ReplayEvent::Kind::Focus, false),
      toggle(9, ReplayEvent::Kind::AppPause, true),
      screen,
      [] {
        ReplayEvent paid = toggle(9, ReplayEvent::Kind::Reward, false);
        // A reward needs a code besides its on flag, and toggle() sets only the flag.
        paid.input.code = 8;
        return paid;
      }(),
      input(5302, {Kind::Key, static_cast<int>(engine::Key::Up), false}),
  };
  return run;
}

// A refusal is reported as a failure with its reason, but the test goes on with an empty run, so
// callers need no check of their own.
game::ReplayRun decoded(const Bytes& bytes) {
  auto result = game::decodeReplay(bytes);
  if (auto* why = std::get_if<std::string>(&result)) ADD_FAILURE() << *why;
  return std::holds_alternative<game::ReplayRun>(result) ? std::get<game::ReplayRun>(result) : game::ReplayRun{};
}

TEST(ReplayFile, EveryKindOfInputComesBackBitForBit) {
  const game::ReplayRun run = sampleRun();
  const game::ReplayRun back = decoded(game::encodeReplay(run));
  // Float comparison treats 0.0 and -0.0 as equal, which is why the sign of event 4 gets a check
  // of its own below.
  EXPECT_EQ(back, run);
  EXPECT_EQ(back.frameCount(), 5303u);
  // Negative zero is a different float from zero, and the input module adds it as such.
  EXPECT_TRUE(std::signbit(back.events[4].input.value.y));
}

// The sample run as replay format 1 has always written it: files kept by earlier builds still
// play, and a run is still written to the same bytes.
TEST(ReplayFile, AFileOfThisFormatReadsAndIsWrittenByteForByte) {
  // A round trip still passes when encoder and decoder change together; fixed bytes do not.
  // Replacing them with fresh encoder output would remove that protection.
  const Bytes kept = fromHex(
      "504154524f4c52500100010c040000808e4290ef7856cdab3412f02e8014a00b01004444444444a44140cdcccccccc0c"
      "4240a4703d0ad7a3414033333333337341400000803fc5100405436f696e7300681000000a4d7573696356616c756501"
      "3333b33e0b53656c656374656443617200020000001062696e64696e672e7468726f74746c650201770401e807ac02e5"
      "0702f4078827e80712000000000100030001020103002020440020b44300000100010118f80a010002000001050a0000"
      "020000030000003f00000080010003000100000004000100010005000002bfbb010000050a00039a99993e0000000001"
      "000502000101000101001f4c6576656c50616e656c732f4272696566696e672f436172642f53746172740001011b4472"
      "6976696e674875642f52696768742f416363656c6572617465000201010300000401000501000001801ef010000610ad"
      "2900000000005f7b925d71b8031e");
  EXPECT_EQ(decoded(kept), sampleRun());
  EXPECT_EQ(game::encodeReplay(sampleRun()), kept);
}

TEST(ReplayFile, HeadlessFramesAreWholeTicksAndRealFramesAreRoundedToThem) {
  // A sixtieth of a second is 1000 ticks, so one second holds 60,000.
  EXPECT_EQ(game::frameTicks(1.0 / 60), 1000u);
  EXPECT_EQ(game::frameSecondsOf(1000), 1.0 / 60);  // exactly: the headless frame replays as itself
  // This length is about 1000.4 ticks and becomes 1000. Once rounded, converting to ticks and back
  // must return the very same double, or a replay would drift from its run.
  const double real = game::recordableFrameSeconds(0.0166731);
  EXPECT_EQ(game::frameSecondsOf(game::frameTicks(real)), real);
  // A nanosecond is far less than one tick, so it is raised to one instead of falling to zero.
  EXPECT_EQ(game::recordableFrameSeconds(1e-9), game::frameSecondsOf(1));  // never a frame of no length
}

// A crafted file: values no recording can have, under a checksum made good.
Bytes crafted(const std::function<void(game::ReplayRun&)>& change) {
  // Works on a fresh copy, so a change made for one case cannot reach another.
  game::ReplayRun run = sampleRun();
  change(run);
  return game::encodeReplay(run);
}

// The bytes come from a function that the test body calls, and says is a part of the expected
// reason. The name becomes part of the test's name, so it must be unique and use only letters,
// digits or underscores.
struct Refusal {
  const char* name;
  std::function<Bytes()> file;
  const char* says;
};

// GoogleTest finds this by argument type and uses it in its output; without it a case would be
// shown as raw bytes.
void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }

class ReplayRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(ReplayRefusal, IsRefusedWithItsReason) {
  auto result = game::decodeReplay(GetParam().file());
  // This must stop the test, because taking the string from a result that holds a run would throw.
  ASSERT_TRUE(std::holds_alternative<std::string>(result)) << "a file that cannot be played was read as a run";
  EXPECT_NE(std::get<std::string>(result).find(GetParam().says), std::string::npos) << std::get<std::string>(result);
}

// Encoded once, on first use, and shared by the cases, which copy it before changing anything.
const Bytes& good() {
  static const Bytes bytes = game::encodeReplay(sampleRun());
  return bytes;
}

// The version is the 16-bit number at byte 8. The file is signed again after the edit, so a bad
// checksum cannot be the cause of the refusal.
Bytes withVersion(std::uint16_t version) {
  Bytes b = good();
  std::memcpy(b.data() + 8, &version, sizeof version);
  resign(b);
  return b;
}

// The size must not exceed the length of the good file, or the end iterator would run past it.
Bytes cutTo(std::size_t size) { return Bytes(good().begin(), good().begin() + static_cast<std::ptrdiff_t>(size)); }

// The first cases spoil the file as a whole; the crafted ones give a well-formed file bad content.
// The latter all expect the same word, so the message cannot tell which check refused them, and
// each one should break a single rule. That is why NoFrames clears the events as well: left in
// place, they would lie after the last frame and could cause the refusal themselves.
INSTANTIATE_TEST_SUITE_P(
    Files, ReplayRefusal,
    ::testing::Values(
        Refusal{"Empty", [] { return Bytes{}; }, "not a Patrol City replay"},
        Refusal{"SomeOtherFile", [] { return Bytes{'{', '"', 'a', '"', ':', '1', '}', '\n', 0, 0, 0, 0}; }, "not a Patrol City replay"},
        Refusal{"AnotherVersion", [] { return withVersion(game::kReplayFormatVersion + 1); }, "another version of the game"},
        Refusal{"CutAfterItsHeader", [] { return cutTo(10); }, "cut short"},
        Refusal{"CutInHalf", [] { return cutTo(good().size() / 2); }, "checksum"},
        Refusal{"OneByteChanged",
                [] {
                  Bytes b = good();
                  // Flipping one bit with XOR always alters the byte, whatever its value.
                  b[b.size() / 3] ^= 0x40;
                  return b;
                },
                "checksum"},
        Refusal{"BytesAfterTheRun",
                [] {
                  Bytes b = good();
                  // The last 8 bytes are the checksum, so the extra bytes go in front of it.
                  // Signed again, the file passes that check and must be refused for what follows
                  // the run.
                  b.insert(b.end() - 8, {1, 2, 3});
                  resign(b);
                  return b;
                },
                "damaged"},
        Refusal{"UnknownMode", [] { return crafted([](auto& r) { r.mode = static_cast<game::ModeId>(7); }); }, "damaged"},
        Refusal{"NegativeLevel", [] { return crafted([](auto& r) { r.level = -1; }); }, "damaged"},
        Refusal{"KeyOutOfRange",
                [] { return crafted([](auto& r) { r.events[0].input.code = static_cast<int>(engine::Key::Count); }); },
                "damaged"},
        Refusal{"AxisOutOfRange", [] { return crafted([](auto& r) { r.events[8].input.value.x = 3.5f; }); }, "damaged"},
        Refusal{"EventAfterTheLastFrame", [] { return crafted([](auto& r) { r.events.back().frame = 99999; }); }, "damaged"},
        Refusal{"PathWithControlCharacters",
                [] { return crafted([](auto& r) { r.events[10].path = "LevelPanels/\n/Start"; }); }, "damaged"},
        Refusal{"PathLongerThanAnyObject",
                [] { return crafted([](auto& r) { r.events[10].path = std::string(game::kMaxReplayText + 1, 'a'); }); },
                "damaged"},
        Refusal{"SettingNotANumber",
                [] { return crafted([](auto& r) { r.settings["MusicValue"] = std::numeric_limits<float>::quiet_NaN(); }); },
                "damaged"},
        Refusal{"ClockGoingBackwards", [] { return crafted([](auto& r) { r.clock.time = -5; }); }, "damaged"},
        Refusal{"FrameOfNoLength", [] { return crafted([](auto& r) { r.frames[1].ticks = 0; }); }, "damaged"},
        Refusal{"NoFrames", [] { return crafted([](auto& r) { r.frames.clear(); r.events.clear(); }); }, "damaged"},
        Refusal{"ScreenOfNoSize", [] { return crafted([](auto& r) { r.screenWidth = 0; }); }, "damaged"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
