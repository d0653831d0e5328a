#pragma once
#include <filesystem>
#include <memory>

#include "engine/core/Engine.h"
#include "services/AdNetwork.h"
#include "services/AnalyticsService.h"
#include "services/AppConfigService.h"
#include "services/Attribution.h"
#include "services/ConsentService.h"
#include "services/PushMessaging.h"
#include "services/RemoteConfigService.h"
#include "services/ServiceClock.h"
#include "services/ServicesConfig.h"

namespace services {

// Every simulated outside service of one run, plugged into the engine: at the start of each
// frame the clock advances to the engine's real time and the services' due work runs on the
// main thread. Reachability is the device's simulated network. A full-screen ad pauses the app.
class Services : public engine::EngineModule {
 public:
  // With a data directory the services keep their records there (analytics.jsonl,
  // revenue.jsonl); without one they keep them in memory only.
  Services(engine::Engine& engine, ServicesConfig config, const std::filesystem::path& dataDirectory = {});

  // The engine's services, made with the defaults if the app has not plugged any in.
  static Services& of(engine::Engine& engine);

  const ServicesConfig& config() const { return *config_; }
  ServiceClock& clock() { return clock_; }
  AdNetwork& ads() { return ads_; }
  ConsentService& consent() { return consent_; }
  AnalyticsService& analytics() { return analytics_; }
  PushMessaging& messaging() { return messaging_; }
  RemoteConfigService& remoteConfig() { return remoteConfig_; }
  AppConfigService& appConfig() { return appConfig_; }
  Attribution& attribution() { return attribution_; }

  void beginFrame(engine::Engine& engine) override;

 private:
  std::unique_ptr<const ServicesConfig> config_;  // stable address for the services below
  ServiceClock clock_;
  AdNetwork ads_;
  ConsentService consent_;
  AnalyticsService analytics_;
  PushMessaging messaging_;
  RemoteConfigService remoteConfig_;
  AppConfigService appConfig_;
  Attribution attribution_;
};

}  // namespace services
