#include "IncludeLayers.h"

#include <fstream>
#include <regex>
#include <sstream>

namespace layers {

namespace {

std::vector<std::string> lines(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> out;
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

std::vector<std::string> split(const std::string& path) {
  std::vector<std::string> parts;
  std::stringstream in(path);
  for (std::string part; std::getline(in, part, '/');)
    if (!part.empty()) parts.push_back(part);
  return parts;
}

// The place of a file or include path: its layer, and for game/ and content/ the subsystem
// folder (empty for a file at the layer's own root).
struct Place {
  std::string layer;
  std::string folder;
};

Place placeOf(const std::vector<std::string>& parts) {
  Place place;
  if (parts.size() >= 2) place.layer = parts[0];
  if (parts.size() >= 3 && (place.layer == "game" || place.layer == "content")) place.folder = parts[1];
  return place;
}

}  // namespace

Floors readFloors(const std::filesystem::path& architectureDoc) {
  Floors floors;
  const std::regex layerLine(R"(^src/([a-z]+)/\s)");
  const std::regex floorRow(R"(^\|\s*(\d+)\s*\|\s*`([a-z]+)/`)");
  std::map<std::string, int>* table = nullptr;
  bool inBlock = false;
  bool layersRead = false;
  std::vector<std::string> layerOrder;
  for (const std::string& line : lines(architectureDoc)) {
    if (line.rfind("```", 0) == 0) {
      if (inBlock) layersRead = layersRead || !layerOrder.empty();
      inBlock = !inBlock;
      continue;
    }
    std::smatch m;
    if (inBlock && !layersRead && std::regex_search(line, m, layerLine)) layerOrder.push_back(m[1]);
    if (line.rfind("#", 0) == 0) {
      if (line.find("`src/game`") != std::string::npos) table = &floors.game;
      else if (line.find("`src/content`") != std::string::npos) table = &floors.content;
      else table = nullptr;
    }
    if (table && std::regex_search(line, m, floorRow)) (*table)[m[2]] = std::stoi(m[1]);
  }
  // The block lists the layers top first.
  for (std::size_t i = 0; i < layerOrder.size(); ++i)
    floors.layers[layerOrder[i]] = static_cast<int>(layerOrder.size() - i);
  return floors;
}

std::vector<Breach> findBreaches(const std::filesystem::path& sourceRoot, const Floors& floors) {
  std::vector<Breach> breaches;
  const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
  for (const auto& entry : std::filesystem::recursive_directory_iterator(sourceRoot)) {
    if (!entry.is_regular_file()) continue;
    const std::string ext = entry.path().extension().string();
    if (ext != ".h" && ext != ".cpp") continue;
    const std::string relative = entry.path().lexically_relative(sourceRoot).generic_string();
    const Place from = placeOf(split(relative));
    const std::vector<std::string> fileLines = lines(entry.path());
    for (std::size_t n = 0; n < fileLines.size(); ++n) {
      std::smatch m;
      if (!std::regex_search(fileLines[n], m, include)) continue;
      const std::string included = m[1];
      const Place to = placeOf(split(included));
      if (!floors.layers.count(to.layer) || !floors.layers.count(from.layer)) continue;
      const std::string where = relative + ":" + std::to_string(n + 1);
      const int fromLayer = floors.layers.at(from.layer);
      const int toLayer = floors.layers.at(to.layer);
      if (toLayer > fromLayer) {
        breaches.push_back({where, included, from.layer + "/ is below " + to.layer + "/"});
        continue;
      }
      if (from.layer != to.layer || from.folder.empty() || to.folder.empty() || from.folder == to.folder) continue;
      const auto& table = from.layer == "game" ? floors.game : floors.content;
      if (!table.count(from.folder) || !table.count(to.folder)) {
        const std::string unknown = table.count(from.folder) ? to.folder : from.folder;
        breaches.push_back({where, included, from.layer + "/" + unknown + "/ has no floor in the drawing"});
        continue;
      }
      const int fromFloor = table.at(from.folder);
      const int toFloor = table.at(to.folder);
      if (toFloor == fromFloor)
        breaches.push_back({where, included, from.folder + "/ and " + to.folder + "/ share a floor"});
      else if (toFloor > fromFloor)
        breaches.push_back({where, included, from.folder + "/ is below " + to.folder + "/"});
    }
  }
  return breaches;
}

}  // namespace layers
