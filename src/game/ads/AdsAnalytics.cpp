// Analytics events through one gate, the analytics start-up and push messaging.
#include "game/ads/AdsManager.h"
#include "game/analytics/RemoteConfigScript.h"
#include "services/Services.h"

namespace game {

void AdsManager::LogEvent(const std::string& name) {
  calls_.emplace_back("LogEvent");
  loggedEvents_.push_back(name);
  if (AnalyticsInitialized) {
    services().analytics().logEvent(name);
    engine().log().debug("LogEvent = " + name);
  } else if (iConnected) {
    AnalyticsInitialization();
  }
}

void AdsManager::AnalyticsInitialization() {
  // One check at a time: events sent while it runs do not start more.
  if (AnalyticsInitialized || analyticsCheckInFlight_) return;
  analyticsCheckInFlight_ = true;
  services().analytics().checkAndFixDependencies(
      [ref = engine::Ref<AdsManager>(this), &clock = services().clock()](services::DependencyStatus status) {
        // On the service's worker thread: only the ready flag is written here; the rest waits
        // for the main thread.
        if (status == services::DependencyStatus::Available && ref.get()) ref.get()->AnalyticsInitialized = true;
        clock.post([ref, status] {
          if (!ref) return;
          AdsManager& m = *ref;
          m.analyticsCheckInFlight_ = false;
          if (status != services::DependencyStatus::Available) return;
          m.services().analytics().setCollectionEnabled(true);
          m.InitializedMessagingTokens();
          if (m.remoteConfigScript) m.remoteConfigScript->CheckRemoteConfigValues();
          m.engine().log().debug("analytics: ready");
        });
      });
}

void AdsManager::InitializedMessagingTokens() {
  auto& messaging = services().messaging();
  messaging.subscribeTokenReceived([ref = engine::Ref<AdsManager>(this)](const std::string& token) {
    if (!ref) return;
    ref->services().attribution().updateUninstallToken(token);
    ref->engine().log().debug("push messaging: received a registration token");
  });
  messaging.subscribeMessageReceived([ref = engine::Ref<AdsManager>(this)](const std::string& from) {
    if (ref) ref->engine().log().debug("Received a new message from: " + from);
  });
}

}  // namespace game
