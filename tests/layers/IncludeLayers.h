#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace layers {

// Where each folder stands: a folder may include one on a lower floor, never one on its own
// floor or above. Layers are the top folders of src/ (engine at the bottom, app at the top);
// inside game/ and content/ the subsystem folders have floors of their own.
struct Floors {
  std::map<std::string, int> layers;    // "engine" -> 1
  std::map<std::string, int> game;      // "shell" -> 1
  std::map<std::string, int> content;   // "city" -> 1
};

// The floors as docs/ARCHITECTURE.md draws them: the layer list of its first code block and
// the `| floor | folder |` tables under the headings naming `src/game` and `src/content`.
Floors readFloors(const std::filesystem::path& architectureDoc);

// One include that runs against the floors: `file:line` and what it includes.
struct Breach {
  std::string where;
  std::string included;
  std::string why;
};

// Every include under `sourceRoot` (a tree like src/) that runs up a layer, between two
// subsystem folders of game/ or content/ on the same floor, or up their drawn order.
std::vector<Breach> findBreaches(const std::filesystem::path& sourceRoot, const Floors& floors);

}  // namespace layers
