#include "content/menu/BuildSettings.h"

#include <nlohmann/json.hpp>

#include "content/city/JsonRead.h"
#include "engine/core/Device.h"
#include "engine/core/Engine.h"

namespace content::menu {

namespace {

void warn(const std::string& line) {
  if (engine::Engine::exists()) engine::Engine::current().log().warn("build settings: " + line);
}

std::string link(const nlohmann::json& links, const char* key) {
  const auto it = links.find(key);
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

}  // namespace

StoreLinks loadStoreLinks(const std::filesystem::path& file) {
  const auto json = content::json::loadDataObject(file, "build-settings.json");
  if (!json) return {};
  const auto& links = content::json::section(*json, "links");
  return {link(links, "rateUs"), link(links, "moreGames"), link(links, "privacyPolicy")};
}

}  // namespace content::menu
