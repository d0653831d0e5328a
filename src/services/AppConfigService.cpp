/*
 * Runs start-up, sign-in and fetch as delayed steps on the clock; sign-in and fetch test their
 * conditions when the delay ends, not when they are called. Only a fetch that is online and signed
 * in gets remote values, and each fetch replaces what getFloat reads before its handlers run.
 */
#include "services/AppConfigService.h"

#include <cmath>
#include <limits>

namespace services {

AppConfigService::AppConfigService(ServiceClock& clock, const ServicesConfig& config, std::function<bool()> online)
    : clock_(clock), config_(config), online_(std::move(online)) {}

void AppConfigService::initializeServices(Step done) {
  clock_.after(config_.remoteB.stepSeconds, [this, done = std::move(done)] {
    initialized_ = true;
    done(std::nullopt);
  });
}

void AppConfigService::signInAnonymously(Step done) {
  clock_.after(config_.remoteB.stepSeconds, [this, done = std::move(done)] {
    // Equal due times run in call order, so a sign-in requested right after initializeServices in
    // the same frame still finds this set.
    if (!initialized_) return done("Services are not initialised");
    if (!online_()) return done("Sign-in failed: no internet connection");
    signedIn_ = true;
    done(std::nullopt);
  });
}

void AppConfigService::fetchConfigs(const nlohmann::json&, const nlohmann::json&) {
  clock_.after(config_.remoteB.stepSeconds, [this] {
    ConfigResponse response;
    if (online_() && signedIn_) {
      response = {ConfigOrigin::Remote, true, config_.remoteB.values};
      cached_ = response.body;
    } else if (cached_) {
      response = {ConfigOrigin::Cached, true, *cached_};
    }
    appConfig_ = response.body.is_object() ? response.body : nlohmann::json::object();
    // Loops over a copy, so a handler may register another one meanwhile; the newcomer first hears
    // the next fetch.
    auto handlers = handlers_;
    for (auto& h : handlers) h(response);
  });
}

float AppConfigService::getFloat(const std::string& key, float fallback) const {
  if (!appConfig_.contains(key) || !appConfig_.at(key).is_number()) return fallback;
  // A number no float can hold reads as the fallback, as one of the wrong kind does.
  const double value = appConfig_.at(key).get<double>();
  // For example, 1e39 is finite as a double but beyond the float maximum of about 3.4e38, and
  // casting it would be undefined behaviour.
  if (!std::isfinite(value) || std::abs(value) > std::numeric_limits<float>::max()) return fallback;
  return static_cast<float>(value);
}

}  // namespace services
