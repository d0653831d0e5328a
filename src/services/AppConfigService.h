#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "services/ServiceClock.h"
#include "services/ServicesConfig.h"

namespace services {

enum class ConfigOrigin { Default, Cached, Remote };

struct ConfigResponse {
  ConfigOrigin origin = ConfigOrigin::Default;
  bool ok = false;
  nlohmann::json body = nlohmann::json::object();
};

// Simulated remote-configuration service B: services start-up, anonymous sign-in, an
// environment, and a fetch whose result arrives as an event.
class AppConfigService {
 public:
  using Step = std::function<void(std::optional<std::string> error)>;

  AppConfigService(ServiceClock& clock, const ServicesConfig& config, std::function<bool()> online);

  void initializeServices(Step done);
  bool signedIn() const { return signedIn_; }
  void signInAnonymously(Step done);
  void setEnvironmentId(std::string id) { environment_ = std::move(id); }
  const std::string& environmentId() const { return environment_; }
  // The result goes to every fetch-completed handler: from the server when online, else the
  // cached body of the last remote answer, else the (empty) defaults.
  void fetchConfigs(const nlohmann::json& userAttributes, const nlohmann::json& appAttributes);
  void onFetchCompleted(std::function<void(const ConfigResponse&)> handler) { handlers_.push_back(std::move(handler)); }
  float getFloat(const std::string& key, float fallback) const;

 private:
  ServiceClock& clock_;
  const ServicesConfig& config_;
  std::function<bool()> online_;
  bool initialized_ = false;
  bool signedIn_ = false;
  std::string environment_;
  std::optional<nlohmann::json> cached_;
  nlohmann::json appConfig_ = nlohmann::json::object();
  std::vector<std::function<void(const ConfigResponse&)>> handlers_;
};

}  // namespace services
