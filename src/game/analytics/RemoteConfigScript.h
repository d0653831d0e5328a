#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace game {

// The values read from remote-configuration service A.
struct ConfigData {
  int ad_time = 45;  // seconds of play between two timed interstitials
};

// Client of remote-configuration service A: registers the default "ad_time" at its first run,
// fetches once analytics is up, and keeps the fetched value in `allConfigData`.
class RemoteConfigScript : public engine::Component {
 public:
  enum class PlacementPosition { ad_time = 0 };
  static const char* keyOf(PlacementPosition p);

  ConfigData allConfigData;

  void SetDefaultValues();
  void CheckRemoteConfigValues();
  void FetchComplete(bool completed);
  void ConfigUpdateListenerEventHandler(const std::vector<std::string>& keys, std::optional<std::string> error);

  void onStart() override;
  void onDestroy() override;

 private:
  int listener_ = 0;
};

// A remote "ad_time" as the game can use it: a value that does not fit an int is clamped, and
// one of 5 seconds or less (no room for the countdown, or an interstitial every frame) reads as
// the default 45.
int usableAdTime(std::int64_t remote);

}  // namespace game
