/*
 * Hands out clips by name, making each on first request and keeping it for later ones. A name's
 * place in the maker table is also its slot in clips_; get() finds that slot and, if it is empty,
 * has make() try the disk cache before synthesising. One mutex guards both the slots and the cache
 * setting.
 */
#include "engine/audio/ClipLibrary.h"

#include <algorithm>
#include <cassert>

#include "engine/audio/ClipRecipe.h"
#include "engine/audio/ClipSynthesis.h"

namespace engine {

namespace {

struct Maker {
  std::string_view name;
  ClipPtr (*make)();
};

constexpr Maker kMakers[] = {
    {"engine_idle", synth::engineIdle},  {"engine_low", synth::engineLow},
    {"engine_high", synth::engineHigh},  {"siren_wail", synth::sirenWail},
    {"siren_yelp", synth::sirenYelp},    {"gear_clunk", synth::gearClunk},
    {"boost", synth::boost},             {"tyre_skid", synth::tyreSkid},
    {"road_roll", synth::roadRoll},      {"dirt_roll", synth::dirtRoll},
    {"checkpoint", synth::checkpointChime}, {"click", synth::click},
    {"gift_open", synth::giftOpen},      {"applause", synth::applause},
    {"music_free", synth::musicFree},    {"music_mission", synth::musicMission},
};

}  // namespace

ClipLibrary::ClipLibrary() : clips_(std::size(kMakers)) {}

// Clips already made stay in memory and are not written to the new folder.
void ClipLibrary::setCacheDirectory(std::filesystem::path directory) {
  std::lock_guard lock(mutex_);
  if (directory.empty())
    cache_.reset();
  else
    cache_.emplace(std::move(directory), recipe());
}

const std::vector<std::string_view>& ClipLibrary::names() {
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> out;
    for (const Maker& m : kMakers) out.push_back(m.name);
    return out;
  }();
  return names;
}

std::uint64_t ClipLibrary::recipe() { return kClipRecipe; }

// Reads cache_ without locking, so the caller must hold mutex_, as get() does.
ClipPtr ClipLibrary::make(std::size_t index) const {
  const Maker& maker = kMakers[index];
  if (cache_)
    if (ClipPtr cached = cache_->load(maker.name)) return cached;
  ClipPtr made = maker.make();
  // The names must agree because store() files a clip under its own name while load() looks for
  // the table's.
  assert(made && made->name() == maker.name);
  if (cache_) cache_->store(*made);
  return made;
}

ClipPtr ClipLibrary::get(std::string_view name) const {
  const auto& all = names();
  const auto at = std::find(all.begin(), all.end(), name);
  if (at == all.end()) return nullptr;
  const std::size_t index = std::size_t(at - all.begin());
  // Held while the clip is made, so a second thread wanting it waits rather than making it again.
  std::lock_guard lock(mutex_);
  if (!clips_[index]) clips_[index] = make(index);
  return clips_[index];
}

std::vector<ClipPtr> ClipLibrary::all() const {
  std::vector<ClipPtr> out;
  // Takes no lock here: get() locks for each clip, and std::mutex cannot be locked twice by one
  // thread.
  for (std::string_view name : names()) out.push_back(get(name));
  return out;
}

}  // namespace engine
