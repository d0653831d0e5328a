// Replay files: any bytes, and a real replay with bytes changed under a checksum made good
// again, never make the reader crash, and whatever it accepts is a run it can write again and
// read back the same, with every input inside the run's frames and of a kind the game knows.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "CacheFileFuzz.h"
#include "engine/input/Key.h"
#include "game/replay/ReplayFile.h"

namespace {

const std::vector<std::uint8_t>& goodFile() {
  static const std::vector<std::uint8_t> bytes = [] {
    using Kind = engine::InputEvent::Kind;
    game::ReplayRun run;
    run.mode = game::ModeId::StoryMode;
    run.level = 3;
    run.seconds = 88.5f;
    run.fingerprint = 0x5eed;
    run.settings = {{"Coins", std::int32_t(2000)}, {"SoundValue", 0.8f}, {"binding.boost", std::string("space")}};
    run.frames = {{400, 1000}, {3, 1010}};
    game::ReplayEvent key;
    key.frame = 2;
    key.input = {Kind::Key, static_cast<int>(engine::Key::Up), true};
    game::ReplayEvent finger;
    finger.frame = 30;
    finger.input = {Kind::Pointer, 1, true, {200.5f, 600}};
    game::ReplayEvent tap;
    tap.frame = 31;
    tap.kind = game::ReplayEvent::Kind::Control;
    tap.path = "LevelPanels/Briefing/Card/Start";
    game::ReplayEvent pilot;
    pilot.frame = 32;
    pilot.kind = game::ReplayEvent::Kind::Autopilot;
    pilot.on = true;
    run.events = {key, finger, tap, pilot};
    return game::encodeReplay(run);
  }();
  return bytes;
}

void use(const std::vector<std::uint8_t>& file) {
  auto result = game::decodeReplay(file);
  auto* run = std::get_if<game::ReplayRun>(&result);
  if (!run) {
    if (std::get<std::string>(result).empty()) std::abort();  // a refusal always says why
    return;
  }
  const std::uint32_t frames = run->frameCount();
  if (frames == 0 || frames > game::kMaxReplayFrames) std::abort();
  for (const game::ReplayEvent& e : run->events)
    if (e.frame >= frames || e.kind >= game::ReplayEvent::Kind::Count || e.path.size() > game::kMaxReplayText) std::abort();
  auto again = game::decodeReplay(game::encodeReplay(*run));
  auto* back = std::get_if<game::ReplayRun>(&again);
  if (!back || !(*back == *run)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzCacheFile(data, size, goodFile(), use);
  return 0;
}
