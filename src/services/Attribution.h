#pragma once
#include <string>
#include <utility>
#include <vector>

#include "services/RecordFile.h"
#include "services/ServiceClock.h"

namespace services {

// One ad-revenue record as the attribution service takes it.
struct AdRevenueRecord {
  std::string monetizationNetwork;
  std::string mediationNetwork;
  std::string currency;
  double revenue = 0;
  std::vector<std::pair<std::string, std::string>> parameters;  // in the order given
};

// The simulated attribution service: revenue records go to revenue.jsonl in order; the
// uninstall-measurement token is kept but never written out.
class Attribution {
 public:
  Attribution(ServiceClock& clock, RecordFile file) : clock_(clock), file_(std::move(file)) {}
  void logAdRevenue(const AdRevenueRecord& record);
  void updateUninstallToken(const std::string& token) { uninstallToken_ = token; }
  const std::string& uninstallToken() const { return uninstallToken_; }
  const std::vector<AdRevenueRecord>& records() const { return records_; }

 private:
  ServiceClock& clock_;
  RecordFile file_;
  std::vector<AdRevenueRecord> records_;
  std::string uninstallToken_;
};

}  // namespace services
