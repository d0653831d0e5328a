/*
 * Starts by registering an update listener and the default value; a fetch begins when
 * CheckRemoteConfigValues is called. Its result passes through the services' clock to
 * FetchComplete, which checks the status, activates the data and only then stores `ad_time`. The
 * callbacks hold a Ref and test it, since the component can be gone by the time they run.
 */
#include "game/analytics/RemoteConfigScript.h"

#include <algorithm>
#include <limits>

#include "services/Services.h"

namespace game {

namespace {
// The same 45 is written out as the initial ConfigData::ad_time and GamePlayAdManager::maxTime, so
// change the three together.
constexpr int kDefaultAdTime = 45;
// Must match the constant of the same name in GamePlayAdManager.cpp: a longer countdown there
// would no longer fit into the shortest interval accepted here.
constexpr int kCountdownSeconds = 5;
}  // namespace

const char* RemoteConfigScript::keyOf(PlacementPosition) { return "ad_time"; }

int usableAdTime(std::int64_t remote) {
  // Clamped while still 64 bits wide, so 3000000000 becomes 2147483647 instead of being narrowed
  // to an unrelated int. For the test below, 5 gives 45 and 6 stays 6.
  const std::int64_t clamped =
      std::clamp<std::int64_t>(remote, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  return clamped <= kCountdownSeconds ? kDefaultAdTime : int(clamped);
}

void RemoteConfigScript::onStart() {
  auto& remote = services::Services::of(engine()).remoteConfig();
  listener_ = remote.addUpdateListener(
      [self = engine::Ref<RemoteConfigScript>(this)](const std::vector<std::string>& keys, std::optional<std::string> e) {
        if (self) self->ConfigUpdateListenerEventHandler(keys, std::move(e));
      });
  SetDefaultValues();
}

void RemoteConfigScript::onDestroy() {
  // A zero `listener_` means there is nothing to remove. At shutdown the engine or its services
  // may already be gone, so both are looked up with a test.
  if (listener_ && engine::Engine::exists())
    if (auto* s = engine().module<services::Services>()) s->remoteConfig().removeUpdateListener(listener_);
}

void RemoteConfigScript::SetDefaultValues() {
  services::Services::of(engine()).remoteConfig().setDefaults(
      {{keyOf(PlacementPosition::ad_time), kDefaultAdTime}}, [self = engine::Ref<RemoteConfigScript>(this)] {
        if (self) self->engine().log().debug("remote config: defaults set");
      });
}

void RemoteConfigScript::CheckRemoteConfigValues() {
  engine().log().debug("Fetching data...");
  auto& services = services::Services::of(engine());
  // The clock is captured by reference so that the completion can post without touching the
  // component, which is tested only inside the posted task.
  services.remoteConfig().fetch(0, [self = engine::Ref<RemoteConfigScript>(this), &clock = services.clock()](bool done) {
    clock.post([self, done] {
      if (self) self->FetchComplete(done);
    });
  });
}

void RemoteConfigScript::FetchComplete(bool completed) {
  auto& log = engine().log();
  if (!completed) {
    log.warn("Retrieval hasn't finished.");
    return;
  }
  auto& remote = services::Services::of(engine()).remoteConfig();
  const auto info = remote.info();
  // A completed fetch may still have failed, so the status decides whether anything is activated.
  if (info.lastFetchStatus != services::FetchStatus::Success) {
    log.warn(std::string("FetchComplete was unsuccessful\nLastFetchStatus: ") + services::fetchStatusName(info.lastFetchStatus));
    return;
  }
  remote.activate([self = engine::Ref<RemoteConfigScript>(this), time = info.lastFetchTime] {
    if (!self) return;
    self->engine().log().debug("Remote data loaded and ready for use. Last fetch time " + std::to_string(time) + ".");
    auto& r = services::Services::of(self->engine()).remoteConfig();
    self->allConfigData.ad_time = usableAdTime(r.getLong(keyOf(PlacementPosition::ad_time)));
  });
}

void RemoteConfigScript::ConfigUpdateListenerEventHandler(const std::vector<std::string>& keys,
                                                          std::optional<std::string> error) {
  auto& log = engine().log();
  if (error) {
    log.warn("Error occurred while listening: " + *error);
    return;
  }
  std::string joined;
  for (auto& k : keys) joined += (joined.empty() ? "" : ", ") + k;
  log.debug("Updated keys: " + joined);
  services::Services::of(engine()).remoteConfig().activate([self = engine::Ref<RemoteConfigScript>(this)] {
    if (self) self->engine().log().debug("Welcome");
  });
}

}  // namespace game
