/*
 * Turns one paid event into the record that the ads' onPaid handlers pass to the attribution
 * service.
 */
#include "game/ads/AdsRevenue.h"

namespace game {

namespace {
// The ad network's name and the attribution service's identifier for it.
constexpr const char* kNetworkName = "Patrol Test Ad Network";
constexpr const char* kMediationId = "patrol_test_ads";
}  // namespace

services::AdRevenueRecord adRevenueRecord(const services::AdValue& value, const std::string& adUnit,
                                          const char* label) {
  services::AdRevenueRecord record;
  record.monetizationNetwork = kNetworkName;
  record.mediationNetwork = kMediationId;
  record.currency = "USD";
  const float micros = static_cast<float>(value.valueMicros);
  // For example, 2500 micros become 0.0025. A float holds whole micros exactly up to 16777216;
  // larger amounts may be rounded.
  record.revenue = static_cast<double>(micros / 1000000.0f);
  record.parameters = {{"country", value.currencyCode}, {"ad_unit", adUnit}, {"ad_type", label}, {"placement", label}};
  return record;
}

}  // namespace game
