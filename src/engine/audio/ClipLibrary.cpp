#include "engine/audio/ClipLibrary.h"

#include <future>

#include "engine/audio/ClipSynthesis.h"

namespace engine {

ClipLibrary::ClipLibrary() {
  constexpr ClipPtr (*kMakers[])() = {
      synth::engineIdle, synth::engineLow,  synth::engineHigh,      synth::sirenWail,
      synth::sirenYelp,  synth::gearClunk,  synth::boost,           synth::tyreSkid,
      synth::roadRoll,   synth::dirtRoll,   synth::checkpointChime, synth::click,
      synth::giftOpen,   synth::applause,   synth::musicFree,       synth::musicMission,
  };
  // Each clip has its own generator, so making them side by side changes no sample and
  // keeps start-up short.
  std::vector<std::future<ClipPtr>> pending;
  for (auto make : kMakers) pending.push_back(std::async(std::launch::async, make));
  for (auto& p : pending) clips_.push_back(p.get());
}

ClipPtr ClipLibrary::get(std::string_view name) const {
  for (const ClipPtr& clip : clips_)
    if (clip->name() == name) return clip;
  return nullptr;
}

}  // namespace engine
