#pragma once
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipCache.h"

namespace engine {

// Every sound the game ships, synthesised from recipes in code (the repository holds no audio
// files). The same build always makes the same samples.
//   engine layers: "engine_idle", "engine_low", "engine_high" (seamless loops)
//   sirens: "siren_wail", "siren_yelp" (loops)
//   car: "gear_clunk", "boost", "tyre_skid", "road_roll", "dirt_roll" (the last three loop)
//   interface: "checkpoint", "click", "gift_open", "applause"
//   music: "music_free", "music_mission" (stereo loops)
// A clip is made the first time it is asked for, so a run makes only the sounds its scenes
// use. With a cache folder it is read from there, and synthesised (and written there) only
// when the folder has no good file of it for the build's recipe.
class ClipLibrary {
 public:
  ClipLibrary();

  // Where made clips are kept between runs; none (the default) keeps nothing on disk.
  void setCacheDirectory(std::filesystem::path directory);

  // Null for an unknown name.
  ClipPtr get(std::string_view name) const;
  // Every clip, in the order above (makes any not made yet).
  std::vector<ClipPtr> all() const;
  static const std::vector<std::string_view>& names();
  // The key of this build's recipe: changes whenever a file that decides the samples does.
  static std::uint64_t recipe();

 private:
  ClipPtr make(std::size_t index) const;

  std::optional<ClipCache> cache_;
  mutable std::mutex mutex_;
  mutable std::vector<ClipPtr> clips_;  // by index in names(); null until made
};

}  // namespace engine
