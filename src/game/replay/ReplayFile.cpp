/*
 * Turns a recorded run into bytes and back, and frame lengths into whole ticks. encodeReplay and
 * decodeReplay walk the same fields in the same order, with writeEvent and readEvent, writeNumbers
 * and readNumbers as matching pairs, so a change on one side needs its twin on the other and a new
 * kReplayFormatVersion. The writer checks no ranges; the reader does. Its failed checks gather in
 * the ByteReader, and decodeReplay gives out the run only if none failed by the end.
 */
#include "game/replay/ReplayFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Bytes.h"
#include "engine/core/Fnv1a.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Key.h"

namespace game {

namespace {

// Eight characters with no terminating zero, so sizeof kMagic is exactly the bytes written and
// compared.
constexpr char kMagic[8] = {'P', 'A', 'T', 'R', 'O', 'L', 'R', 'P'};
constexpr std::int32_t kMaxLevel = 1000;
constexpr std::int32_t kMaxCar = 1000;
constexpr std::int32_t kMaxMemoryMB = 1 << 24;
constexpr std::int32_t kMaxScreen = 16384;
constexpr int kMaxPointerId = 1024;  // fingers above 0, automation's below
// The limit also lies below 2^24 (16,777,216), so a float holds every whole number within it
// exactly.
constexpr float kMaxMagnitude = 1e7f;  // pixels or axis values; anything past is not a real input
constexpr std::uint32_t kMaxTicks = 60u * 60000u;  // one frame of a minute
constexpr double kMaxClockSeconds = 1e9;
constexpr float kMaxTimeScale = 100.0f;
constexpr float kAxisSteps = 32767.0f;  // gamepad axes come as whole steps of this
constexpr int kMaxRewardCode = 255;     // reward codes are small; the payments table says which pay

// The numbers of these enumerators, and of Numbers below, are stored in the file: reordering them
// changes the format.
enum class Value : std::uint8_t { Int, Float, Text };
// How an input event's two numbers are kept: whole pixels, axis steps or plain floats.
enum class Numbers : std::uint8_t { None, Whole, AxisSteps, Floats };

using engine::ByteReader;
using engine::ByteWriter;

// --- writing ---

void putByte(ByteWriter& w, std::uint8_t v) { w.put(v); }

// Kept as a whole number, the float comes back bit for bit (negative zero does not).
bool wholeNumber(float v) {
  return std::isfinite(v) && std::abs(v) <= kMaxMagnitude && v == std::trunc(v) && !(v == 0 && std::signbit(v));
}
bool positiveZero(float v) { return v == 0 && !std::signbit(v); }
bool axisStep(float v) {
  // The last test divides as readNumbers does, so only a value that comes back equal is taken.
  // 1/32767 passes as step 1; 0.5 gives 16383.5, is no whole step and goes as a plain float.
  return std::isfinite(v) && std::abs(v) <= 1 && wholeNumber(v * kAxisSteps) && std::round(v * kAxisSteps) / kAxisSteps == v;
}

// Takes the first form that loses nothing, so the order of the tests decides: an axis pushed fully
// to (1, 0) is stored as Whole, not as 32767 steps. A negative zero fails all three compact tests
// and goes as Floats, which keeps its sign.
void writeNumbers(ByteWriter& w, engine::Vec2 v) {
  if (positiveZero(v.x) && positiveZero(v.y)) {
    putByte(w, static_cast<std::uint8_t>(Numbers::None));
  } else if (wholeNumber(v.x) && wholeNumber(v.y)) {
    putByte(w, static_cast<std::uint8_t>(Numbers::Whole));
    w.putSignedVarint(static_cast<std::int64_t>(v.x));
    w.putSignedVarint(static_cast<std::int64_t>(v.y));
  } else if (positiveZero(v.y) && axisStep(v.x)) {
    putByte(w, static_cast<std::uint8_t>(Numbers::AxisSteps));
    w.putSignedVarint(static_cast<std::int64_t>(std::round(v.x * kAxisSteps)));
  } else {
    putByte(w, static_cast<std::uint8_t>(Numbers::Floats));
    w.put(v.x);
    w.put(v.y);
  }
}

// Writes only the fields the event's kind uses. The frame is not among them: encodeReplay writes
// it first, as a delta.
void writeEvent(ByteWriter& w, const ReplayEvent& e) {
  putByte(w, static_cast<std::uint8_t>(e.kind));
  switch (e.kind) {
    case ReplayEvent::Kind::Input:
    case ReplayEvent::Kind::Screen:
      putByte(w, static_cast<std::uint8_t>(e.input.kind));
      w.putSignedVarint(e.input.code);
      putByte(w, e.input.down ? 1 : 0);
      writeNumbers(w, e.input.value);
      break;
    case ReplayEvent::Kind::Control:
      putByte(w, static_cast<std::uint8_t>(e.action));
      w.putText(e.path);
      break;
    case ReplayEvent::Kind::Reward: w.putSignedVarint(e.input.code); break;
    // Autopilot, Focus and AppPause carry nothing but their switch. A new kind with more data
    // needs its own case here and in readEvent, or the data is silently dropped.
    default: putByte(w, e.on ? 1 : 0); break;
  }
}

// --- reading ---

// A count of things still to read, each taking at least one byte: more than the bytes left
// (or than `limit`) cannot be right.
std::size_t takeCount(ByteReader& r, std::size_t limit) {
  const std::uint64_t n = r.varint();
  // The comma marks the reader as failed and then returns 0, so the caller's loop does not run on
  // a bad count.
  if (!r.ok() || n > limit || n > r.remaining()) return r.fail(), 0;
  return static_cast<std::size_t>(n);
}

bool finiteWithin(float v, float limit) { return std::isfinite(v) && std::abs(v) <= limit; }
bool clockValue(double v) { return std::isfinite(v) && v >= 0 && v <= kMaxClockSeconds; }

engine::Vec2 readNumbers(ByteReader& r) {
  switch (static_cast<Numbers>(r.take<std::uint8_t>())) {
    case Numbers::None: return engine::Vec2{0.0f};
    case Numbers::Whole: {
      const std::int64_t x = r.signedVarint(), y = r.signedVarint();
      r.check(std::abs(x) <= std::int64_t(kMaxMagnitude) && std::abs(y) <= std::int64_t(kMaxMagnitude));
      return {static_cast<float>(x), static_cast<float>(y)};
    }
    case Numbers::AxisSteps: {
      const std::int64_t steps = r.signedVarint();
      r.check(std::abs(steps) <= std::int64_t(kAxisSteps));
      return {static_cast<float>(steps) / kAxisSteps, 0.0f};
    }
    case Numbers::Floats: {
      // Braces evaluate from left to right, so x is read before y, as it was written. Parentheses
      // would not promise that order.
      const engine::Vec2 v{r.take<float>(), r.take<float>()};
      r.check(finiteWithin(v.x, kMaxMagnitude) && finiteWithin(v.y, kMaxMagnitude));
      return v;
    }
  }
  // Reached when the leading byte names no form; the switch has no default, so the failure is set
  // here.
  r.fail();
  return engine::Vec2{0.0f};
}

// The code names something of its kind: a key, a button, an axis, a pointer.
bool validInput(const engine::InputEvent& e) {
  using K = engine::InputEvent::Kind;
  switch (e.kind) {
    case K::Key: return e.code >= 0 && e.code < static_cast<int>(engine::Key::Count);
    case K::Pointer: return e.code >= -kMaxPointerId && e.code <= kMaxPointerId;
    case K::PadButton: return e.code >= 0 && e.code < static_cast<int>(engine::GamepadButton::Count);
    case K::PadAxis: return e.code >= 0 && e.code < static_cast<int>(engine::GamepadAxis::Count) && std::abs(e.value.x) <= 1;
    case K::MouseDelta:
    case K::PadConnected: return e.code == 0;
    case K::Count: return false;
  }
  return false;
}

// A NaN fails every one of these comparisons, so it is refused along with sizes below one pixel.
bool validScreen(engine::Vec2 size) {
  return size.x >= 1 && size.y >= 1 && size.x <= kMaxScreen && size.y <= kMaxScreen;
}

// Printable characters only: a path names an object of the scene, nothing else.
bool plainPath(const std::string& path) {
  if (path.empty()) return false;
  // The unsigned type matters: as a signed char, a byte of 0x80 or more, as in UTF-8 names, would
  // be negative and count as a control character.
  for (unsigned char c : path)
    if (c < 0x20 || c == 0x7f) return false;
  return true;
}

ReplayEvent readEvent(ByteReader& r) {
  ReplayEvent e;
  const std::uint8_t kind = r.take<std::uint8_t>();
  r.check(kind < static_cast<std::uint8_t>(ReplayEvent::Kind::Count));
  // The kind decides which fields follow, so nothing more can be read without a valid one. The
  // later checks need no early return, as the caller drops the event once the reader has failed.
  if (!r.ok()) return e;
  e.kind = static_cast<ReplayEvent::Kind>(kind);
  switch (e.kind) {
    case ReplayEvent::Kind::Input:
    case ReplayEvent::Kind::Screen: {
      const std::uint8_t inputKind = r.take<std::uint8_t>();
      r.check(inputKind < static_cast<std::uint8_t>(engine::InputEvent::Kind::Count));
      e.input.kind = static_cast<engine::InputEvent::Kind>(inputKind);
      const std::int64_t code = r.signedVarint();
      // A coarse bound so the code fits an int; validInput then applies the tighter range of its
      // kind.
      r.check(std::abs(code) <= 1 << 20);
      e.input.code = static_cast<int>(code);
      const std::uint8_t down = r.take<std::uint8_t>();
      r.check(down <= 1);
      e.input.down = down == 1;
      e.input.value = readNumbers(r);
      if (e.kind == ReplayEvent::Kind::Input)
        r.check(validInput(e.input));
      else
        r.check(e.input.kind == engine::InputEvent::Kind::Pointer && e.input.code == 0 && validScreen(e.input.value));
      break;
    }
    case ReplayEvent::Kind::Control: {
      const std::uint8_t action = r.take<std::uint8_t>();
      r.check(action < static_cast<std::uint8_t>(ReplayEvent::ControlAction::Count));
      e.action = static_cast<ReplayEvent::ControlAction>(action);
      e.path = r.text(kMaxReplayText);
      r.check(plainPath(e.path));
      break;
    }
    case ReplayEvent::Kind::Reward: {
      const std::int64_t code = r.signedVarint();
      r.check(code >= 0 && code <= kMaxRewardCode);
      e.input.code = static_cast<int>(code);
      break;
    }
    default: {
      const std::uint8_t on = r.take<std::uint8_t>();
      r.check(on <= 1);
      e.on = on == 1;
    }
  }
  return e;
}

// `out` must be empty on entry, since its final size is compared with the count read: three
// entries with one key repeated leave two and fail.
void readSettings(ByteReader& r, engine::SettingValues& out) {
  const std::size_t n = takeCount(r, kMaxReplaySettings);
  for (std::size_t i = 0; i < n && r.ok(); ++i) {
    std::string key = r.text(kMaxReplayText);
    r.check(!key.empty());
    switch (static_cast<Value>(r.take<std::uint8_t>())) {
      case Value::Int: out[key] = static_cast<std::int32_t>(r.take<std::int32_t>()); break;
      case Value::Float: {
        const float f = r.take<float>();
        r.check(std::isfinite(f));
        out[key] = f;
        break;
      }
      case Value::Text: out[key] = r.text(kMaxReplayText); break;
      default: r.fail();
    }
  }
  r.check(out.size() == n);  // no key twice
}

}  // namespace

std::uint32_t frameTicks(double seconds) {
  // Written as a negation so that a NaN also gives 0.
  if (!(seconds > 0)) return 0;
  // The cap is 3,600,000 / 60,000 = 60 seconds and comes before the rounding, so a huge length
  // cannot overflow it. 0.0167 s gives 1002 ticks, and less than half a tick gives 0.
  return static_cast<std::uint32_t>(std::lround(std::min(seconds, kMaxTicks / kFrameTicksPerSecond) * kFrameTicksPerSecond));
}

// A length from here passes ReplayRecorder::addFrame, which refuses zero ticks and any length that
// does not equal its own ticks turned back into seconds.
double recordableFrameSeconds(double seconds) { return frameSecondsOf(std::max<std::uint32_t>(1, frameTicks(seconds))); }

// Runs of 3 and 2 frames give 5, so the last valid event frame is 4. The sum is kept in 64 bits
// and capped rather than wrapped.
std::uint32_t ReplayRun::frameCount() const {
  std::uint64_t n = 0;
  for (const FrameRun& run : frames) n += run.count;
  return static_cast<std::uint32_t>(std::min<std::uint64_t>(n, UINT32_MAX));
}

std::vector<std::uint8_t> encodeReplay(const ReplayRun& run) {
  ByteWriter w;
  w.putBytes(kMagic, sizeof kMagic);
  // The version stays in this fixed place and width, so decodeReplay can read it before it knows
  // anything else of the layout.
  w.put(kReplayFormatVersion);
  putByte(w, static_cast<std::uint8_t>(run.mode));
  w.putSignedVarint(run.level);
  w.putSignedVarint(run.car);
  putByte(w, static_cast<std::uint8_t>(run.outcome));
  w.put(run.seconds);
  w.put(run.fingerprint);
  w.putSignedVarint(run.memoryMB);
  w.putSignedVarint(run.screenWidth);
  w.putSignedVarint(run.screenHeight);
  putByte(w, run.focused ? 1 : 0);
  putByte(w, run.appPaused ? 1 : 0);
  w.put(run.clock.time);
  w.put(run.clock.unscaledTime);
  w.put(run.clock.fixedTime);
  w.put(run.clock.sceneLoadTime);
  w.put(run.clock.timeScale);
  w.putVarint(run.clock.frameCount);
  w.putVarint(run.settings.size());
  for (const auto& [key, value] : run.settings) {
    w.putText(key);
    if (auto* i = std::get_if<std::int32_t>(&value)) {
      putByte(w, static_cast<std::uint8_t>(Value::Int));
      w.put(*i);
    } else if (auto* f = std::get_if<float>(&value)) {
      putByte(w, static_cast<std::uint8_t>(Value::Float));
      w.put(*f);
    } else {
      putByte(w, static_cast<std::uint8_t>(Value::Text));
      w.putText(std::get<std::string>(value));
    }
  }
  w.putVarint(run.frames.size());
  for (const FrameRun& f : run.frames) {
    w.putVarint(f.count);
    w.putVarint(f.ticks);
  }
  w.putVarint(run.events.size());
  std::uint32_t frame = 0;
  for (const ReplayEvent& e : run.events) {
    // Events must be in frame order, as ReplayRecorder::add keeps them: frames 0, 0, 7, 9 are
    // written as 0, 0, 7, 2. A step backwards would wrap to a huge unsigned delta.
    w.putVarint(e.frame - frame);
    frame = e.frame;
    writeEvent(w, e);
  }
  // The sum is computed before put appends it, so it covers everything but itself.
  w.put(engine::fnv1a::append(engine::fnv1a::kOffsetBasis, w.bytes.data(), w.bytes.size()));
  // A member of a local is not moved on its own; without std::move the whole buffer would be
  // copied.
  return std::move(w.bytes);
}

// The checks run from the outside in, so the player gets the most fitting reason. The version
// comes before the checksum because another format need not keep its sum in the same place.
std::variant<ReplayRun, std::string> decodeReplay(std::span<const std::uint8_t> bytes) {
  constexpr std::size_t kSum = sizeof(std::uint64_t);
  if (bytes.size() < sizeof kMagic + sizeof kReplayFormatVersion || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0)
    return std::string("this is not a Patrol City replay");
  std::uint16_t version = 0;
  std::memcpy(&version, bytes.data() + sizeof kMagic, sizeof version);
  if (version != kReplayFormatVersion)
    return "this replay was recorded by another version of the game (replay format " + std::to_string(version) +
           "; this game plays format " + std::to_string(kReplayFormatVersion) + ")";
  if (bytes.size() > kMaxReplayBytes) return std::string("this replay is too large to be one the game wrote");
  std::uint64_t sum = 0;
  // Needs 8 + 2 + 8 = 18 bytes; below that, the size subtractions that follow would wrap.
  if (bytes.size() < sizeof kMagic + sizeof version + kSum) return std::string("this replay is cut short");
  std::memcpy(&sum, bytes.data() + bytes.size() - kSum, kSum);
  if (sum != engine::fnv1a::append(engine::fnv1a::kOffsetBasis, bytes.data(), bytes.size() - kSum))
    return std::string("this replay is damaged or cut short (its checksum does not match)");

  // Only the body between version and checksum: of a 100-byte file, the 82 bytes from offset 10.
  ByteReader r(bytes.subspan(sizeof kMagic + sizeof version, bytes.size() - sizeof kMagic - sizeof version - kSum));
  ReplayRun run;
  const std::uint8_t mode = r.take<std::uint8_t>();
  // OpenWorld serves as the upper bound, so a mode placed after it is refused until this line
  // changes.
  r.check(mode <= static_cast<std::uint8_t>(ModeId::OpenWorld));
  run.mode = static_cast<ModeId>(mode);
  const std::int64_t level = r.signedVarint(), car = r.signedVarint();
  // The casts below run even when this fails, which does no harm: a failed reader never gives out
  // the run.
  r.check(level >= 0 && level < kMaxLevel && car >= 0 && car < kMaxCar);
  run.level = static_cast<std::int32_t>(level);
  run.car = static_cast<std::int32_t>(car);
  const std::uint8_t outcome = r.take<std::uint8_t>();
  r.check(outcome < static_cast<std::uint8_t>(RunOutcome::Count));
  run.outcome = static_cast<RunOutcome>(outcome);
  run.seconds = r.take<float>();
  r.check(std::isfinite(run.seconds) && run.seconds >= 0 && run.seconds <= kMaxClockSeconds);
  run.fingerprint = r.take<std::uint64_t>();
  const std::int64_t memory = r.signedVarint(), width = r.signedVarint(), height = r.signedVarint();
  r.check(memory >= 0 && memory <= kMaxMemoryMB && width >= 1 && width <= kMaxScreen && height >= 1 && height <= kMaxScreen);
  run.memoryMB = static_cast<std::int32_t>(memory);
  run.screenWidth = static_cast<std::int32_t>(width);
  run.screenHeight = static_cast<std::int32_t>(height);
  const std::uint8_t focused = r.take<std::uint8_t>(), paused = r.take<std::uint8_t>();
  r.check(focused <= 1 && paused <= 1);
  run.focused = focused == 1;
  run.appPaused = paused == 1;
  run.clock.time = r.take<double>();
  run.clock.unscaledTime = r.take<double>();
  run.clock.fixedTime = r.take<double>();
  run.clock.sceneLoadTime = r.take<double>();
  run.clock.timeScale = r.take<float>();
  run.clock.frameCount = r.varint();
  r.check(clockValue(run.clock.time) && clockValue(run.clock.unscaledTime) && clockValue(run.clock.fixedTime) &&
          clockValue(run.clock.sceneLoadTime) && std::isfinite(run.clock.timeScale) && run.clock.timeScale >= 0 &&
          run.clock.timeScale <= kMaxTimeScale && run.clock.frameCount <= (std::uint64_t(1) << 48));
  readSettings(r, run.settings);

  std::uint64_t frames = 0;
  // Each run holds at least one frame, so there can be no more runs than frames.
  const std::size_t runs = takeCount(r, kMaxReplayFrames);
  for (std::size_t i = 0; i < runs && r.ok(); ++i) {
    const std::uint64_t count = r.varint(), ticks = r.varint();
    r.check(count >= 1 && ticks >= 1 && ticks <= kMaxTicks);
    frames += count;
    // Limits the frames in total, which the count of runs does not: two runs of 3,000,000 frames
    // each are refused here.
    r.check(frames <= kMaxReplayFrames);
    run.frames.push_back({static_cast<std::uint32_t>(count), static_cast<std::uint32_t>(ticks)});
  }
  r.check(frames >= 1);
  const std::size_t events = takeCount(r, kMaxReplayEvents);
  std::uint64_t frame = 0;
  for (std::size_t i = 0; i < events && r.ok(); ++i) {
    frame += r.varint();
    // Frames count from 0, so an event at the frame count itself lies past the end;
    // ReplayRecorder::keep drops those before writing.
    r.check(frame < frames);
    ReplayEvent e = readEvent(r);
    e.frame = static_cast<std::uint32_t>(frame);
    if (r.ok()) run.events.push_back(std::move(e));
  }
  // Bytes left over mean the fields were not read as they were written.
  r.check(r.atEnd());
  // The checksum has already matched, so this tells of wrong values, not of bytes changed on the
  // way.
  if (!r.ok()) return std::string("this replay is damaged: it holds values no recording can have");
  return run;
}

}  // namespace game
