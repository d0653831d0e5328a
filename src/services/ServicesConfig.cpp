/*
 * Turns a JSON settings file into a ServicesConfig and back. `loadOrCreate` checks and parses the
 * file and hands the object to `fromJson`, which starts from the built-in defaults and overwrites
 * them field by field through a FieldReader. Refusals collect in a list the caller owns, and
 * `loadOrCreate` puts the file's path in front of each. `toJson` writes the same keys that
 * `fromJson` reads, so a new field has to be added to both.
 */
#include "services/ServicesConfig.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace services {

namespace {

using nlohmann::json;

// Reads one field of the file: a value of the wrong kind, or a number outside its range, is
// refused with a line naming the field and leaves the default.
class FieldReader {
 public:
  explicit FieldReader(std::vector<std::string>& refused) : refused_(refused) {}

  void read(const json& j, const std::string& where, const char* key, bool& into) {
    if (const json* v = find(j, key)) {
      if (v->is_boolean())
        into = v->get<bool>();
      else
        refuse(where, key, "is not true or false");
    }
  }
  void read(const json& j, const std::string& where, const char* key, std::string& into) {
    if (const json* v = find(j, key)) {
      if (v->is_string())
        into = v->get<std::string>();
      else
        refuse(where, key, "is not a text");
    }
  }
  void read(const json& j, const std::string& where, const char* key, double& into, double lo, double hi) {
    if (const json* v = find(j, key)) {
      if (!v->is_number())
        refuse(where, key, "is not a number");
      else if (const double d = v->get<double>(); !(d >= lo && d <= hi))
        refuse(where, key, "is outside " + number(lo) + ".." + number(hi));
      else
        into = d;
    }
  }
  // A whole number in lo..hi, read without wrapping (a huge unsigned value is refused).
  void read(const json& j, const std::string& where, const char* key, long long& into, long long lo, long long hi) {
    if (const json* v = find(j, key)) {
      // A value written as 45.0 is held as floating point, so it is refused here although it has
      // no fraction.
      if (!v->is_number_integer())
        refuse(where, key, "is not a whole number");
      else if (v->is_number_unsigned() ? v->get<unsigned long long>() > static_cast<unsigned long long>(hi)
                                       : v->get<long long>() < lo || v->get<long long>() > hi)
        refuse(where, key, "is outside " + std::to_string(lo) + ".." + std::to_string(hi));
      else
        into = v->get<long long>();
    }
  }
  // The object under `key`: absent reads as an empty one, anything else is refused.
  const json& section(const json& j, const std::string& where, const char* key) {
    // Static so that the returned reference stays valid. The other result points into `j` and
    // lives only as long as `j` does.
    static const json empty = json::object();
    const json* v = find(j, key);
    if (!v) return empty;
    if (v->is_object()) return *v;
    refuse(where, key, "is not an object");
    return empty;
  }

  void refuse(const std::string& where, const std::string& key, const std::string& why) {
    // With where "ads" and key "initSeconds" the line begins "ads.initSeconds". An empty `where`
    // leaves the key alone, which suits top-level sections and paths that are already joined.
    refused_.push_back((where.empty() ? key : where + "." + key) + " " + why);
  }

 private:
  static const json* find(const json& j, const char* key) {
    // A parent that is not an object gives the same null as a missing key, so callers treat both
    // as absent and leave the target as it was.
    if (!j.is_object()) return nullptr;
    const auto it = j.find(key);
    return it == j.end() ? nullptr : &*it;
  }
  // Trims the padding of std::to_string for messages: 3600.000000 loses its zeros and then its dot
  // to read 3600, while 0.500000 becomes 0.5.
  static std::string number(double d) {
    std::string s = std::to_string(d);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
  }
  std::vector<std::string>& refused_;
};

// Delays in seconds: none to an hour.
constexpr double kMostSeconds = 3600.0;
// What one impression may earn, in micros: up to a thousand of the currency.
constexpr long long kMostPaidMicros = 1'000'000'000;

// `u` arrives holding the fallback values, and a field that is absent or refused keeps them. Only
// entries of `units` can fail the object test, since `defaultUnit` has already been through
// `section`.
AdUnitBehaviour unitFrom(FieldReader& r, const json& j, const std::string& where, AdUnitBehaviour u) {
  if (!j.is_object()) {
    r.refuse("", where, "is not an object");
    return u;
  }
  r.read(j, where, "fill", u.fill, 0.0, 1.0);
  r.read(j, where, "loadSeconds", u.loadSeconds, 0.0, kMostSeconds);
  return u;
}

json unitJson(const AdUnitBehaviour& u) { return {{"fill", u.fill}, {"loadSeconds", u.loadSeconds}}; }

// The remote values a server hands out: an object of any values (the game's reader judges them).
void readValues(FieldReader& r, const json& server, const std::string& where, json& into) {
  const json& values = r.section(server, where, "values");
  if (server.is_object() && server.contains("values")) into = values;
}

}  // namespace

ServicesConfig ServicesConfig::fromJson(const json& j, std::vector<std::string>& refused) {
  ServicesConfig c;
  // Returns the defaults without a complaint; `loadOrCreate` reports a non-object itself before it
  // gets here.
  if (!j.is_object()) return c;
  FieldReader r(refused);
  const json& a = r.section(j, "", "ads");
  r.read(a, "ads", "initSeconds", c.ads.initSeconds, 0.0, kMostSeconds);
  const json& defaultUnit = r.section(a, "ads", "defaultUnit");
  // Has to be read before the units, which start from it. With a default fill of 0.5, a unit that
  // gives only a loadSeconds of 2 ends up with fill 0.5 and 2 seconds.
  c.ads.defaultUnit = unitFrom(r, defaultUnit, "ads.defaultUnit", c.ads.defaultUnit);
  for (auto& [id, u] : r.section(a, "ads", "units").items())
    c.ads.units[id] = unitFrom(r, u, "ads.units." + id, c.ads.defaultUnit);
  const json& paid = r.section(a, "ads", "paidMicros");
  for (auto& [format, v] : paid.items()) {
    // -1 lies outside the accepted range, so it survives a refusal and marks the amount as not to
    // be stored. The file's entries are laid over the built-in ones: {"banner": 5000} changes the
    // banner and leaves the rectangle at 3000.
    long long micros = -1;
    r.read(paid, "ads.paidMicros", format.c_str(), micros, 0, kMostPaidMicros);
    if (micros >= 0) c.ads.paidMicros[format] = micros;
  }
  r.read(a, "ads", "currencyCode", c.ads.currencyCode);
  r.read(a, "ads", "interstitialSeconds", c.ads.interstitialSeconds, 0.0, kMostSeconds);
  r.read(a, "ads", "rewardedSeconds", c.ads.rewardedSeconds, 0.0, kMostSeconds);

  const json& s = r.section(j, "", "consent");
  r.read(s, "consent", "required", c.consent.required);
  r.read(s, "consent", "updateSeconds", c.consent.updateSeconds, 0.0, kMostSeconds);
  r.read(s, "consent", "updateError", c.consent.updateError);
  r.read(s, "consent", "formError", c.consent.formError);

  const json& an = r.section(j, "", "analytics");
  r.read(an, "analytics", "checkSeconds", c.analytics.checkSeconds, 0.0, kMostSeconds);
  r.read(an, "analytics", "available", c.analytics.available);

  const json& m = r.section(j, "", "messaging");
  r.read(m, "messaging", "tokenSeconds", c.messaging.tokenSeconds, 0.0, kMostSeconds);
  r.read(m, "messaging", "token", c.messaging.token);

  const json& ra = r.section(j, "", "remoteConfigA");
  r.read(ra, "remoteConfigA", "fetchSeconds", c.remoteA.fetchSeconds, 0.0, kMostSeconds);
  r.read(ra, "remoteConfigA", "fetchSucceeds", c.remoteA.fetchSucceeds);
  readValues(r, ra, "remoteConfigA", c.remoteA.values);

  const json& rb = r.section(j, "", "remoteConfigB");
  r.read(rb, "remoteConfigB", "stepSeconds", c.remoteB.stepSeconds, 0.0, kMostSeconds);
  readValues(r, rb, "remoteConfigB", c.remoteB.values);
  return c;
}

json ServicesConfig::toJson() const {
  // Starts as an object because a plain json value is null: with no units listed, null would be
  // written, and `section` would refuse it on the next read.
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
        {"rewardedSeconds", ads.rewardedSeconds}}},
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

ServicesConfig ServicesConfig::loadOrCreate(const std::filesystem::path& file, std::vector<std::string>& problems) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::file_status status = fs::status(file, ec);
  // Tests the type and not `ec`, because a missing file can set an error code as well.
  if (status.type() == fs::file_type::not_found) {
    ServicesConfig defaults;
    fs::create_directories(file.parent_path(), ec);
    std::ofstream out(file);
    // The defaults are returned whether or not the file could be opened for writing.
    if (out) out << defaults.toJson().dump(2) << "\n";
    return defaults;
  }
  const auto refuseFile = [&](const std::string& why) {
    problems.push_back(file.string() + " " + why + "; the services run with their defaults");
    return ServicesConfig{};
  };
  if (status.type() != fs::file_type::regular) return refuseFile("is not a file");
  // The size is checked before the text is read, which bounds the memory used: 1048576 bytes pass
  // and 1048577 do not.
  if (fs::file_size(file, ec) > kMostFileBytes || ec) return refuseFile("is too large or cannot be sized");
  std::ifstream in(file, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A failed open sets failbit without eofbit, so it is caught here and not taken for an empty
  // file.
  if (!in.good() && !in.eof()) return refuseFile("cannot be read");
  // With exceptions turned off, bad syntax comes back as a discarded value, which the next test
  // turns into a refusal.
  const json j = json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return refuseFile("is not a JSON object");
  std::vector<std::string> refused;
  ServicesConfig config = fromJson(j, refused);
  // A refused field does not spoil the rest: the other values read from the file still apply.
  for (const std::string& field : refused)
    problems.push_back(file.string() + ": " + field + "; its default is used");
  return config;
}

// An id that is not listed gets the default unit. The reference points into this config, so it
// must not outlive it or the removal of that unit.
const AdUnitBehaviour& ServicesConfig::unit(const std::string& id) const {
  auto it = ads.units.find(id);
  return it == ads.units.end() ? ads.defaultUnit : it->second;
}

}  // namespace services
