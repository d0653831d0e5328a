#pragma once
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// Every sound the game ships, synthesised at start-up (the repository holds no audio
// files). The same build always makes the same samples.
//   engine layers: "engine_idle", "engine_low", "engine_high" (seamless loops)
//   sirens: "siren_wail", "siren_yelp" (loops)
//   car: "gear_clunk", "boost", "tyre_skid", "road_roll", "dirt_roll" (the last three loop)
//   interface: "checkpoint", "click", "gift_open", "applause"
//   music: "music_free", "music_mission" (stereo loops)
class ClipLibrary {
 public:
  ClipLibrary();

  // Null for an unknown name.
  ClipPtr get(std::string_view name) const;
  const std::vector<ClipPtr>& all() const { return clips_; }

 private:
  std::vector<ClipPtr> clips_;
};

}  // namespace engine
