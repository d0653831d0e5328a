#pragma once
#include <functional>
#include <string>
#include <vector>

#include "services/RecordFile.h"
#include "services/ServiceClock.h"
#include "services/ServicesConfig.h"

namespace services {

enum class DependencyStatus { Available, Unavailable };

// The simulated analytics service. Its dependency check answers on a worker thread, as the
// real one does; events are "sent" only while collection is enabled, and each one sent is a
// line of analytics.jsonl.
class AnalyticsService {
 public:
  struct SentEvent {
    double time;
    std::string name;
  };

  AnalyticsService(ServiceClock& clock, const ServicesConfig& config, RecordFile file);

  // After the check's latency, `continuation` runs on a worker thread with the status; the
  // clock's pump waits for it to finish, so runs stay repeatable.
  void checkAndFixDependencies(std::function<void(DependencyStatus)> continuation);
  void setCollectionEnabled(bool enabled) { collecting_ = enabled; }
  bool collectionEnabled() const { return collecting_; }
  void logEvent(const std::string& name);
  const std::vector<SentEvent>& sent() const { return sent_; }
  int checksRequested() const { return checks_; }

 private:
  ServiceClock& clock_;
  const ServicesConfig& config_;
  RecordFile file_;
  bool collecting_ = false;
  int checks_ = 0;
  std::vector<SentEvent> sent_;
};

}  // namespace services
