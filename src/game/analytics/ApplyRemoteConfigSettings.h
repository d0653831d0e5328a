#pragma once
#include "engine/core/Engine.h"

namespace services {
struct ConfigResponse;
}

namespace game {

// Client of remote-configuration service B: signs in anonymously, fetches the app
// configuration of its environment and keeps "Speed" in `carPower`.
class ApplyRemoteConfigSettings : public engine::Component {
 public:
  static inline engine::Ref<ApplyRemoteConfigSettings> Instance;
  std::string environmentId = "production";
  float carPower = 80;

  void RemoteConfigCompleted(const services::ConfigResponse& response);

  void onCreate() override;
  void onStart() override;

 private:
  void InitializeRemoteConfigAsync();
  void fetchConfiguration();
};

}  // namespace game
