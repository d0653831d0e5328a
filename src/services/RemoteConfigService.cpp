/*
 * Moves values through layers: fetch copies the server's values to the fetched layer, activate
 * copies that to the active one, and getLong looks there before the defaults. A fetched value
 * therefore has no effect on reads until activate runs. The server values are copied at
 * construction and change afterwards only through pushServerValue.
 */
#include "services/RemoteConfigService.h"

#include <algorithm>

#include <limits>

namespace services {

const char* fetchStatusName(FetchStatus status) {
  switch (status) {
    case FetchStatus::Success: return "Success";
    case FetchStatus::Failure: return "Failure";
    case FetchStatus::Pending: return "Pending";
  }
  return "Pending";
}

RemoteConfigService::RemoteConfigService(ServiceClock& clock, const ServicesConfig& config,
                                         std::function<bool()> online)
    : clock_(clock),
      online_(std::move(online)),
      server_(config.remoteA.values.is_object() ? config.remoteA.values : nlohmann::json::object()),
      fetchSeconds_(config.remoteA.fetchSeconds),
      fetchSucceeds_(config.remoteA.fetchSucceeds) {}

void RemoteConfigService::setDefaults(nlohmann::json defaults, std::function<void()> done) {
  // The defaults are readable at once; only the callback waits for the next pump. Anything but an
  // object is ignored and the earlier defaults stay.
  if (defaults.is_object()) defaults_ = std::move(defaults);
  clock_.post(std::move(done));
}

void RemoteConfigService::fetch(double /*cacheExpirationSeconds*/, std::function<void(bool)> done) {
  info_.lastFetchStatus = FetchStatus::Pending;
  clock_.after(fetchSeconds_, [this, done = std::move(done)] {
    const bool ok = fetchSucceeds_ && online_();
    info_.lastFetchStatus = ok ? FetchStatus::Success : FetchStatus::Failure;
    // A failed fetch leaves the earlier fetched values and the time of the last success in place.
    if (ok) {
      fetched_ = server_;
      info_.lastFetchTime = clock_.now();
    }
    done(true);
  });
}

void RemoteConfigService::activate(std::function<void()> done) {
  active_ = fetched_;
  clock_.post(std::move(done));
}

std::int64_t RemoteConfigService::getLong(const std::string& key) const {
  const nlohmann::json* v = nullptr;
  if (active_.contains(key)) v = &active_.at(key);
  else if (defaults_.contains(key)) v = &defaults_.at(key);
  if (!v || !v->is_number()) return 0;
  // A whole number past the type's end reads as that end, never wrapped.
  if (v->is_number_unsigned())
    return static_cast<std::int64_t>(
        std::min<std::uint64_t>(v->get<std::uint64_t>(), std::numeric_limits<std::int64_t>::max()));
  if (v->is_number_integer()) return v->get<std::int64_t>();
  const double d = v->get<double>();
  constexpr double lo = double(std::numeric_limits<std::int64_t>::min());
  // The maximum, 2^63 - 1, rounds up to 2^63 as a double, which the type cannot hold, hence the >=
  // below. Values strictly between the bounds lose their fraction: 2.9 gives 2 and -2.9 gives -2.
  constexpr double hi = double(std::numeric_limits<std::int64_t>::max());
  // Only NaN differs from itself. It would slip past both range tests, and converting it is
  // undefined.
  if (!(d == d)) return 0;
  if (d <= lo) return std::numeric_limits<std::int64_t>::min();
  if (d >= hi) return std::numeric_limits<std::int64_t>::max();
  return std::int64_t(d);
}

int RemoteConfigService::addUpdateListener(UpdateListener listener) {
  const int id = nextListener_++;
  listeners_[id] = std::move(listener);
  return id;
}

void RemoteConfigService::pushServerValue(const std::string& key, nlohmann::json value) {
  server_[key] = std::move(value);
  // The pushed value skips the fetch but still needs activate, which a listener can call, before
  // getLong returns it.
  fetched_[key] = server_[key];
  const std::vector<std::string> keys{key};
  // Loops over a copy, so a listener may add or remove listeners meanwhile; one removed midway is
  // still called this time.
  auto listeners = listeners_;
  for (auto& [id, l] : listeners) l(keys, std::nullopt);
}

}  // namespace services
