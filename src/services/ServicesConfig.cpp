#include "services/ServicesConfig.h"

#include <algorithm>
#include <fstream>

namespace services {

namespace {

using nlohmann::json;

template <class T>
void read(const json& j, const char* key, T& into) {
  if (!j.is_object() || !j.contains(key)) return;
  const json& v = j.at(key);
  if constexpr (std::is_same_v<T, bool>) {
    if (v.is_boolean()) into = v.get<bool>();
  } else if constexpr (std::is_arithmetic_v<T>) {
    if (v.is_number()) into = v.get<T>();
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (v.is_string()) into = v.get<std::string>();
  } else {
    into = v;
  }
}

// Negative or absurd delays read as none; a fill outside 0..1 is clamped.
double seconds(double s) { return std::clamp(s, 0.0, 3600.0); }

AdUnitBehaviour unitFrom(const json& j, AdUnitBehaviour u) {
  read(j, "fill", u.fill);
  read(j, "loadSeconds", u.loadSeconds);
  u.fill = std::clamp(u.fill, 0.0, 1.0);
  u.loadSeconds = seconds(u.loadSeconds);
  return u;
}

json unitJson(const AdUnitBehaviour& u) { return {{"fill", u.fill}, {"loadSeconds", u.loadSeconds}}; }

}  // namespace

ServicesConfig ServicesConfig::fromJson(const json& j) {
  ServicesConfig c;
  if (!j.is_object()) return c;
  if (j.contains("ads")) {
    const json& a = j.at("ads");
    read(a, "initSeconds", c.ads.initSeconds);
    c.ads.initSeconds = seconds(c.ads.initSeconds);
    if (a.is_object() && a.contains("defaultUnit")) c.ads.defaultUnit = unitFrom(a.at("defaultUnit"), c.ads.defaultUnit);
    if (a.is_object() && a.contains("units") && a.at("units").is_object())
      for (auto& [id, u] : a.at("units").items()) c.ads.units[id] = unitFrom(u, c.ads.defaultUnit);
    if (a.is_object() && a.contains("paidMicros") && a.at("paidMicros").is_object())
      for (auto& [format, v] : a.at("paidMicros").items())
        if (v.is_number_integer()) c.ads.paidMicros[format] = v.get<long long>();
    read(a, "currencyCode", c.ads.currencyCode);
    read(a, "interstitialSeconds", c.ads.interstitialSeconds);
    read(a, "rewardedSeconds", c.ads.rewardedSeconds);
    read(a, "interstitialCapSeconds", c.ads.interstitialCapSeconds);
    c.ads.interstitialSeconds = seconds(c.ads.interstitialSeconds);
    c.ads.rewardedSeconds = seconds(c.ads.rewardedSeconds);
    c.ads.interstitialCapSeconds = seconds(c.ads.interstitialCapSeconds);
  }
  if (j.contains("consent")) {
    const json& s = j.at("consent");
    read(s, "required", c.consent.required);
    read(s, "updateSeconds", c.consent.updateSeconds);
    c.consent.updateSeconds = seconds(c.consent.updateSeconds);
    read(s, "updateError", c.consent.updateError);
    read(s, "formError", c.consent.formError);
  }
  if (j.contains("analytics")) {
    read(j.at("analytics"), "checkSeconds", c.analytics.checkSeconds);
    c.analytics.checkSeconds = seconds(c.analytics.checkSeconds);
    read(j.at("analytics"), "available", c.analytics.available);
  }
  if (j.contains("messaging")) {
    read(j.at("messaging"), "tokenSeconds", c.messaging.tokenSeconds);
    c.messaging.tokenSeconds = seconds(c.messaging.tokenSeconds);
    read(j.at("messaging"), "token", c.messaging.token);
  }
  if (j.contains("remoteConfigA")) {
    const json& r = j.at("remoteConfigA");
    read(r, "fetchSeconds", c.remoteA.fetchSeconds);
    c.remoteA.fetchSeconds = seconds(c.remoteA.fetchSeconds);
    read(r, "fetchSucceeds", c.remoteA.fetchSucceeds);
    if (r.is_object() && r.contains("values") && r.at("values").is_object()) c.remoteA.values = r.at("values");
  }
  if (j.contains("remoteConfigB")) {
    const json& r = j.at("remoteConfigB");
    read(r, "stepSeconds", c.remoteB.stepSeconds);
    c.remoteB.stepSeconds = seconds(c.remoteB.stepSeconds);
    if (r.is_object() && r.contains("values") && r.at("values").is_object()) c.remoteB.values = r.at("values");
  }
  return c;
}

json ServicesConfig::toJson() const {
  json units = json::object();
  for (auto& [id, u] : ads.units) units[id] = unitJson(u);
  return {
      {"ads",
       {{"initSeconds", ads.initSeconds},
        {"defaultUnit", unitJson(ads.defaultUnit)},
        {"units", units},
        {"paidMicros", ads.paidMicros},
        {"currencyCode", ads.currencyCode},
        {"interstitialSeconds", ads.interstitialSeconds},
        {"rewardedSeconds", ads.rewardedSeconds},
        {"interstitialCapSeconds", ads.interstitialCapSeconds}}},
      {"consent",
       {{"required", consent.required},
        {"updateSeconds", consent.updateSeconds},
        {"updateError", consent.updateError},
        {"formError", consent.formError}}},
      {"analytics", {{"checkSeconds", analytics.checkSeconds}, {"available", analytics.available}}},
      {"messaging", {{"tokenSeconds", messaging.tokenSeconds}, {"token", messaging.token}}},
      {"remoteConfigA",
       {{"fetchSeconds", remoteA.fetchSeconds}, {"fetchSucceeds", remoteA.fetchSucceeds}, {"values", remoteA.values}}},
      {"remoteConfigB", {{"stepSeconds", remoteB.stepSeconds}, {"values", remoteB.values}}},
  };
}

ServicesConfig ServicesConfig::loadOrCreate(const std::filesystem::path& file, std::string& problem) {
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) {
    ServicesConfig defaults;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file);
    if (out) out << defaults.toJson().dump(2) << "\n";
    return defaults;
  }
  std::ifstream in(file);
  const json j = json::parse(in, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    problem = file.string() + " is not a JSON object; the services run with their defaults";
    return {};
  }
  return fromJson(j);
}

const AdUnitBehaviour& ServicesConfig::unit(const std::string& id) const {
  auto it = ads.units.find(id);
  return it == ads.units.end() ? ads.defaultUnit : it->second;
}

}  // namespace services
