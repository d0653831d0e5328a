#pragma once
#include <filesystem>
#include <string>
#include <vector>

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

// The ad units the build carries, from the same file's "ads".
struct AdUnitIds {
  std::vector<std::string> banners, rectangles, interstitials;
  std::string temporaryRectangle, rewarded, appOpen;
  bool testAds = false;
};

// A missing or unusable file, or an "ads" that is not an object, gives no units (no ads); a
// field of the wrong kind is left out, with a warning naming the file and the field.
AdUnitIds loadAdUnits(const std::filesystem::path& file);

}  // namespace content::menu
