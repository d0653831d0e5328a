#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "services/ServiceClock.h"
#include "services/ServicesConfig.h"

namespace services {

enum class FetchStatus { Success, Failure, Pending };
const char* fetchStatusName(FetchStatus status);

// Simulated remote-configuration service A: registered defaults, a fetch from the "server"
// (the values of services.json), activation, typed reads and a listener for updates the
// server pushes while the app runs.
class RemoteConfigService {
 public:
  struct Info {
    FetchStatus lastFetchStatus = FetchStatus::Pending;
    double lastFetchTime = 0;  // real-time seconds since launch
  };
  using UpdateListener = std::function<void(const std::vector<std::string>& keys, std::optional<std::string> error)>;

  RemoteConfigService(ServiceClock& clock, const ServicesConfig& config, std::function<bool()> online);

  void setDefaults(nlohmann::json defaults, std::function<void()> done);
  // `done(completed)`: false when the request could not finish.
  void fetch(double cacheExpirationSeconds, std::function<void(bool completed)> done);
  Info info() const { return info_; }
  void activate(std::function<void()> done);
  // The active value, else the default; 0 when neither is a number. Out-of-range values clamp.
  std::int64_t getLong(const std::string& key) const;

  int addUpdateListener(UpdateListener listener);
  void removeUpdateListener(int id) { listeners_.erase(id); }
  // The operator changes a server value; listeners hear of it.
  void pushServerValue(const std::string& key, nlohmann::json value);

 private:
  ServiceClock& clock_;
  std::function<bool()> online_;
  nlohmann::json server_;
  nlohmann::json defaults_ = nlohmann::json::object();
  nlohmann::json fetched_ = nlohmann::json::object();
  nlohmann::json active_ = nlohmann::json::object();
  double fetchSeconds_;
  bool fetchSucceeds_;
  Info info_;
  std::map<int, UpdateListener> listeners_;
  int nextListener_ = 1;
};

}  // namespace services
