#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace services {

// How one ad unit behaves: the share of loads that fill (0..1, spread evenly, no dice) and
// how long a load takes.
struct AdUnitBehaviour {
  double fill = 1.0;
  double loadSeconds = 1.0;
};

// Everything the simulators can be told, with the defaults a fresh data directory gets:
// every unit fills after about a second, consent is not required, "ad_time" is 45.
struct ServicesConfig {
  struct AdNetwork {
    double initSeconds = 0.5;
    AdUnitBehaviour defaultUnit;
    std::map<std::string, AdUnitBehaviour> units;  // by ad-unit id
    // What each impression earns, in micros of `currencyCode`, by format name.
    std::map<std::string, long long> paidMicros{
        {"banner", 2000}, {"rectangle", 3000}, {"interstitial", 15000}, {"rewarded", 25000}, {"appopen", 8000}};
    std::string currencyCode = "USD";
    double interstitialSeconds = 5;  // the test creative's countdown
    double rewardedSeconds = 15;     // the rewarded video's length
  } ads;
  struct Consent {
    bool required = false;
    double updateSeconds = 0.3;
    std::string updateError;  // non-empty: every information update fails with it
    std::string formError;    // non-empty: the form fails with it
  } consent;
  struct Analytics {
    double checkSeconds = 0.5;
    bool available = true;
  } analytics;
  struct Messaging {
    double tokenSeconds = 1.0;
    std::string token = "pc-device-7f3a9c2e51b04d68a1e5";
  } messaging;
  struct RemoteA {
    double fetchSeconds = 0.8;
    bool fetchSucceeds = true;
    nlohmann::json values = {{"ad_time", 45}};
  } remoteA;
  struct RemoteB {
    double stepSeconds = 0.3;  // initialise, sign in and fetch each take this long
    nlohmann::json values = {{"Speed", 80.0}};
  } remoteB;

  // A field of the wrong kind, or a number outside its range, keeps its default; `refused`
  // gets a line naming it ("ads.paidMicros.banner is outside 0..1000000000").
  static ServicesConfig fromJson(const nlohmann::json& j, std::vector<std::string>& refused);
  nlohmann::json toJson() const;

  // Reads `file`; a missing file is written with the defaults first. A file that cannot be
  // used (a folder, unreadable, too large, not a JSON object) leaves the defaults; that and
  // every refused field are reported in `problems`, naming the file.
  static ServicesConfig loadOrCreate(const std::filesystem::path& file, std::vector<std::string>& problems);
  static constexpr std::uintmax_t kMostFileBytes = 1 << 20;

  const AdUnitBehaviour& unit(const std::string& id) const;
};

}  // namespace services
