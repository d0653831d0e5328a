/*
 * Builds the simulated services around one clock and one fixed configuration, and drives them from
 * the engine's frames. Each frame moves the clock to the engine's unscaled time, so pausing game
 * time does not hold it. Callers reach the set through `of`.
 */
#include "services/Services.h"

namespace services {

namespace {
std::function<bool()> networkOf(engine::Engine& engine) {
  // The device is asked again at each call, so a network change shows at once; the engine must
  // outlive the returned function.
  return [&device = engine.device()] { return device.online(); };
}
}  // namespace

Services::Services(engine::Engine& engine, ServicesConfig config, const std::filesystem::path& dataDirectory)
    : config_(std::make_unique<const ServicesConfig>(std::move(config))),
      ads_(clock_, *config_, networkOf(engine)),
      consent_(clock_, *config_, networkOf(engine)),
      analytics_(clock_, *config_, RecordFile(dataDirectory, "analytics.jsonl")),
      messaging_(clock_, *config_),
      remoteConfig_(clock_, *config_, networkOf(engine)),
      appConfig_(clock_, *config_, networkOf(engine)),
      attribution_(clock_, RecordFile(dataDirectory, "revenue.jsonl")) {
  // Brings the clock to the engine's present time before the first frame reaches it, for services
  // added in mid-run.
  clock_.pump(engine.time().unscaledTime());
  ads_.setAppPauseHandler([&engine](bool paused) { engine.setAppPaused(paused); });
}

Services& Services::of(engine::Engine& engine) {
  if (auto* s = engine.module<Services>()) return *s;
  return engine.addModule<Services>(engine, ServicesConfig{});
}

void Services::beginFrame(engine::Engine& engine) { clock_.pump(engine.time().unscaledTime()); }

}  // namespace services
