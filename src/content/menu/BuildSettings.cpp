/*
 * Reads the menu's link addresses from a JSON file and keeps those that pass the https check. A
 * failure costs only a warning and an empty string, so one bad entry does not affect the other
 * links.
 */
#include "content/menu/BuildSettings.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Device.h"
#include "engine/core/Engine.h"

namespace content::menu {

namespace {

// Without a running engine there is no log, and the message is dropped.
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
  std::ifstream in(file);
  // The false argument makes malformed JSON come back as a discarded value instead of an
  // exception; a file that did not open gives null. The check below catches both.
  const auto json = in.is_open() ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
  if (json.is_discarded() || !json.is_object()) {
    warn("cannot read " + file.string());
    return {};
  }
  const auto links = json.value("links", nlohmann::json::object());
  return {link(links, "rateUs"), link(links, "moreGames"), link(links, "privacyPolicy")};
}

}  // namespace content::menu
