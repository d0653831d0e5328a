/*
 * Reads ad units and link addresses from the build settings JSON, turning unusable entries into
 * warnings and default values. Each loader opens the file for itself and shares no state with the
 * other, so they can run in any order. Problems with ads are reported through the JSON helpers'
 * dataWarning, problems with links through the running engine's log.
 */
#include "content/menu/BuildSettings.h"

#include <nlohmann/json.hpp>

#include "content/city/JsonRead.h"
#include "engine/core/Device.h"
#include "engine/core/Engine.h"

namespace content::menu {

namespace {

void warn(const std::string& line) {
  // With no engine there is no log to write to, so the line is dropped and the caller still gets
  // its empty link.
  if (engine::Engine::exists()) engine::Engine::current().log().warn("build settings: " + line);
}

std::string link(const nlohmann::json& links, const char* key) {
  const auto it = links.find(key);
  // A missing key and a value that is not a string share one warning; both give an empty address.
  if (it == links.end() || !it->is_string()) {
    warn(std::string("no address for ") + key);
    return {};
  }
  std::string address = it->get<std::string>();
  if (!engine::isSafeHttpsUrl(address)) {
    warn(std::string(key) + " is not an https address: " + address);
    return {};
  }
  return address;
}

constexpr const char* kShippedName = "build-settings.json";

// Warns about a field of the ads section that cannot be used; it keeps its default.
void refuse(const std::filesystem::path& file, const std::string& field, const char* why) {
  content::json::dataWarning(file.string() + ": ads." + field + " " + why + "; not used");
}

std::vector<std::string> unitList(const std::filesystem::path& file, const nlohmann::json& ads, const char* key) {
  std::vector<std::string> out;
  const auto it = ads.find(key);
  // An absent list passes without a warning, unlike a value of the wrong type.
  if (it == ads.end()) return out;
  if (!it->is_array()) {
    refuse(file, key, "is not a list of unit ids");
    return out;
  }
  // Entries that are not strings are skipped silently and the rest close up: a list of "a", 5, "b"
  // yields "a" and "b", so positions can differ from the file's.
  for (auto& v : *it)
    if (v.is_string()) out.push_back(v.get<std::string>());
  return out;
}

std::string unit(const std::filesystem::path& file, const nlohmann::json& ads, const char* key) {
  std::string out;
  if (!content::json::read(ads, key, out)) refuse(file, key, "is not a unit id");
  return out;
}

}  // namespace

AdUnitIds loadAdUnits(const std::filesystem::path& file) {
  // Each early return hands back these defaults: empty lists, empty ids and testAds false.
  AdUnitIds out;
  const auto settings = content::json::loadDataObject(file, kShippedName);
  if (!settings) return out;
  const auto found = settings->find("ads");
  if (found == settings->end()) return out;
  if (!found->is_object()) {
    content::json::dataWarning(file.string() + ": ads is not an object; no ad units");
    return out;
  }
  const nlohmann::json& ads = *found;
  out.banners = unitList(file, ads, "banners");
  out.rectangles = unitList(file, ads, "rectangles");
  out.interstitials = unitList(file, ads, "interstitials");
  out.temporaryRectangle = unit(file, ads, "temporaryRectangle");
  out.rewarded = unit(file, ads, "rewarded");
  out.appOpen = unit(file, ads, "appOpen");
  // Only a JSON boolean is taken: 1 or the string "true" is refused and testAds stays false.
  if (const auto test = ads.find("testAds"); test != ads.end()) {
    if (test->is_boolean())
      out.testAds = test->get<bool>();
    else
      refuse(file, "testAds", "is not true or false");
  }
  return out;
}

StoreLinks loadStoreLinks(const std::filesystem::path& file) {
  const auto json = content::json::loadDataObject(file, kShippedName);
  if (!json) return {};
  const auto& links = content::json::section(*json, "links");
  // Filled by position, so the order must follow the fields of StoreLinks.
  return {link(links, "rateUs"), link(links, "moreGames"), link(links, "privacyPolicy")};
}

}  // namespace content::menu
