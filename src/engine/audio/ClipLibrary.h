#pragma once
#include <future>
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
// The clips are made side by side in the background from the moment the library exists, so
// the first frames do not wait for them; asking for a clip waits for that one alone.
class ClipLibrary {
 public:
  ClipLibrary();

  // Null for an unknown name.
  ClipPtr get(std::string_view name) const;
  // Every clip, in the order above (waits for all of them).
  std::vector<ClipPtr> all() const;

 private:
  struct Pending {
    std::string_view name;
    std::shared_future<ClipPtr> clip;
  };
  std::vector<Pending> clips_;
};

}  // namespace engine
