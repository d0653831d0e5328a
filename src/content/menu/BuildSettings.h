#pragma once
#include <filesystem>
#include <string>

namespace content::menu {

// The addresses the menu's link buttons open, from data/build-settings.json.
struct StoreLinks {
  std::string rateUs;         // the game's own store page
  std::string moreGames;      // the maker's store listing
  std::string privacyPolicy;  // the privacy-policy document
};

// A missing or unreadable file, or an address that is not a plain https one, leaves that link
// empty (its button then opens nothing), with a warning.
StoreLinks loadStoreLinks(const std::filesystem::path& file);

}  // namespace content::menu
