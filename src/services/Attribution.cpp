/*
 * Keeps every ad-revenue record in memory and appends it to the record file as one JSON line
 * stamped with the clock's time, rounded to milliseconds.
 */
#include "services/Attribution.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace services {

void Attribution::logAdRevenue(const AdRevenueRecord& record) {
  records_.push_back(record);
  nlohmann::ordered_json params = nlohmann::ordered_json::object();
  // Ordered JSON keeps the parameters in the order given; a repeated key keeps its first place but
  // takes the last value.
  for (auto& [k, v] : record.parameters) params[k] = v;
  nlohmann::ordered_json line = {{"time", std::round(clock_.now() * 1000) / 1000},
                                 {"monetizationNetwork", record.monetizationNetwork},
                                 {"mediationNetwork", record.mediationNetwork},
                                 {"currency", record.currency},
                                 {"revenue", record.revenue},
                                 {"parameters", params}};
  file_.append(line.dump());
}

}  // namespace services
