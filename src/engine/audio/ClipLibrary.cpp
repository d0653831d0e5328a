#include "engine/audio/ClipLibrary.h"

#include <cassert>

#include "engine/audio/ClipSynthesis.h"

namespace engine {

ClipLibrary::ClipLibrary() {
  struct Maker {
    std::string_view name;
    ClipPtr (*make)();
  };
  static constexpr Maker kMakers[] = {
      {"engine_idle", synth::engineIdle},  {"engine_low", synth::engineLow},
      {"engine_high", synth::engineHigh},  {"siren_wail", synth::sirenWail},
      {"siren_yelp", synth::sirenYelp},    {"gear_clunk", synth::gearClunk},
      {"boost", synth::boost},             {"tyre_skid", synth::tyreSkid},
      {"road_roll", synth::roadRoll},      {"dirt_roll", synth::dirtRoll},
      {"checkpoint", synth::checkpointChime}, {"click", synth::click},
      {"gift_open", synth::giftOpen},      {"applause", synth::applause},
      {"music_free", synth::musicFree},    {"music_mission", synth::musicMission},
  };
  // Each clip has its own generator, so making them side by side changes no sample.
  for (const Maker& m : kMakers) clips_.push_back({m.name, std::async(std::launch::async, m.make).share()});
}

ClipPtr ClipLibrary::get(std::string_view name) const {
  for (const Pending& p : clips_) {
    if (p.name != name) continue;
    const ClipPtr& clip = p.clip.get();
    assert(clip && clip->name() == name);
    return clip;
  }
  return nullptr;
}

std::vector<ClipPtr> ClipLibrary::all() const {
  std::vector<ClipPtr> out;
  for (const Pending& p : clips_) out.push_back(p.clip.get());
  return out;
}

}  // namespace engine
