/*
 * Loads the remote settings through a chain of callbacks: initialize the services, sign in if
 * needed, fetch, then store the result. The first instance claims `Instance` and alone starts the
 * chain. Each callback holds a Ref and tests it first, because the component may be destroyed
 * before the answer arrives.
 */
#include "game/analytics/ApplyRemoteConfigSettings.h"

#include "game/shell/ServiceFailureLog.h"
#include "services/Services.h"

namespace game {

void ApplyRemoteConfigSettings::onCreate() {
  if (Instance && Instance.get() != this) {
    // A duplicate removes its whole object, not just this component.
    engine().destroy(object());
    return;
  }
  Instance = this;
}

void ApplyRemoteConfigSettings::onStart() {
  if (Instance.get() == this) InitializeRemoteConfigAsync();
}

void ApplyRemoteConfigSettings::InitializeRemoteConfigAsync() {
  auto& config = services::Services::of(engine()).appConfig();
  config.initializeServices([self = engine::Ref<ApplyRemoteConfigSettings>(this)](std::optional<std::string> error) {
    if (!self) return;
    // A failure here or at sign-in is logged and ends the chain, leaving `carPower` as it was.
    if (error) return logServiceFailure(self->engine(), "remote settings: " + *error);
    auto& c = services::Services::of(self->engine()).appConfig();
    if (c.signedIn()) return self->fetchConfiguration();
    c.signInAnonymously([self](std::optional<std::string> signInError) {
      if (!self) return;
      if (signInError) return logServiceFailure(self->engine(), "remote settings: " + *signInError);
      self->fetchConfiguration();
    });
  });
}

void ApplyRemoteConfigSettings::fetchConfiguration() {
  auto& config = services::Services::of(engine()).appConfig();
  config.fetchConfigs(nlohmann::json::object(), nlohmann::json::object());
  config.setEnvironmentId(environmentId);
  config.onFetchCompleted([self = engine::Ref<ApplyRemoteConfigSettings>(this)](const services::ConfigResponse& r) {
    if (self) self->RemoteConfigCompleted(r);
  });
}

void ApplyRemoteConfigSettings::RemoteConfigCompleted(const services::ConfigResponse& response) {
  // A response of any other origin changes nothing, so `carPower` keeps its earlier value, 80 at
  // first.
  if (response.origin != services::ConfigOrigin::Remote) return;
  carPower = services::Services::of(engine()).appConfig().getFloat("Speed", 0.0f);
}

}  // namespace game
