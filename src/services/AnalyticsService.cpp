/*
 * Answers a dependency check after a configured delay and records events, both timed by the shared
 * clock. Collection starts off, and events logged while it is off are dropped, not queued.
 */
#include "services/AnalyticsService.h"

#include <nlohmann/json.hpp>
#include <thread>

namespace services {

AnalyticsService::AnalyticsService(ServiceClock& clock, const ServicesConfig& config, RecordFile file)
    : clock_(clock), config_(config), file_(std::move(file)) {}

void AnalyticsService::checkAndFixDependencies(std::function<void(DependencyStatus)> continuation) {
  ++checks_;
  clock_.after(config_.analytics.checkSeconds, [this, continuation = std::move(continuation)] {
    const DependencyStatus status =
        config_.analytics.available ? DependencyStatus::Available : DependencyStatus::Unavailable;
    // The worker borrows the status and continuation by reference, so the join must stay: it keeps
    // them alive until the continuation returns. A continuation that waited for a later pump would
    // block forever.
    std::thread worker([&] { continuation(status); });
    worker.join();
  });
}

void AnalyticsService::logEvent(const std::string& name) {
  if (!collecting_) return;
  sent_.push_back({clock_.now(), name});
  nlohmann::ordered_json line = {{"time", std::round(clock_.now() * 1000) / 1000}, {"event", name}};
  file_.append(line.dump());
}

}  // namespace services
