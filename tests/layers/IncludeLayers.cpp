/*
 * Reads the allowed include order out of the architecture document and holds a source tree's
 * quoted includes against it. readFloors goes through the document once and turns its layer list
 * and folder tables into numbers, where a higher number may include a lower one. findBreaches
 * walks the tree, reduces the including file and the included path to a layer and folder in the
 * same way, and compares their numbers. The small parsers answer with an empty name or floor 0 for
 * a line that is not theirs, and the callers pass over it.
 */
#include "IncludeLayers.h"

#include <cctype>
#include <fstream>
#include <sstream>
#include <utility>

namespace layers {

namespace {

// A file that cannot be opened gives no lines, just like an empty one.
std::vector<std::string> lines(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> out;
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// Empty parts are dropped, so a doubled or leading slash changes nothing.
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

// "game/car/A.h" gives game and car, "content/Scenes.cpp" gives content with no folder, and a bare
// "A.h" gives neither.
Place placeOf(const std::vector<std::string>& parts) {
  Place place;
  if (parts.size() >= 2) place.layer = parts[0];
  if (parts.size() >= 3 && (place.layer == "game" || place.layer == "content")) place.folder = parts[1];
  return place;
}

// Skips blanks from `i` on.
std::size_t skipBlanks(const std::string& s, std::size_t i) {
  while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
  return i;
}

// The lower-case word at `i`, moving `i` past it.
std::string word(const std::string& s, std::size_t& i) {
  const std::size_t start = i;
  while (i < s.size() && std::islower(static_cast<unsigned char>(s[i]))) ++i;
  return s.substr(start, i - start);
}

// `#include "PATH"` (blanks allowed round the `#`): PATH, or empty.
std::string quotedInclude(const std::string& line) {
  std::size_t i = skipBlanks(line, 0);
  if (i >= line.size() || line[i] != '#') return {};
  i = skipBlanks(line, i + 1);
  // The index may equal the line's length here, which compare accepts and treats as no match.
  if (line.compare(i, 7, "include") != 0) return {};
  i = skipBlanks(line, i + 7);
  // Includes in angle brackets end here.
  if (i >= line.size() || line[i] != '"') return {};
  const std::size_t end = line.find('"', i + 1);
  return end == std::string::npos ? std::string() : line.substr(i + 1, end - i - 1);
}

// `src/NAME/ ...` of the layer list: NAME, or empty.
std::string layerName(const std::string& line) {
  if (line.compare(0, 4, "src/") != 0) return {};
  std::size_t i = 4;
  const std::string name = word(line, i);
  // The blank after the slash is required, so "src/game/ text" names a layer while "src/game/car/"
  // does not.
  if (name.empty() || i + 1 >= line.size() || line[i] != '/' || !std::isspace(static_cast<unsigned char>(line[i + 1])))
    return {};
  return name;
}

// `| N | `NAME/` | ...` of a floor table: {N, NAME}, or {0, ""}.
std::pair<int, std::string> floorRow(const std::string& line) {
  // "| 2 | `car/` | text" gives {2, "car"}. A table's header and ruler rows have no digits in the
  // first cell, so they come back as floor 0.
  if (line.empty() || line[0] != '|') return {0, {}};
  std::size_t i = skipBlanks(line, 1);
  const std::size_t digits = i;
  while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i]))) ++i;
  if (i == digits) return {0, {}};
  const int floor = std::stoi(line.substr(digits, i - digits));
  i = skipBlanks(line, i);
  if (i >= line.size() || line[i] != '|') return {0, {}};
  i = skipBlanks(line, i + 1);
  if (i >= line.size() || line[i] != '`') return {0, {}};
  ++i;
  const std::string name = word(line, i);
  if (name.empty() || line.compare(i, 2, "/`") != 0) return {0, {}};
  return {floor, name};
}

}  // namespace

Floors readFloors(const std::filesystem::path& architectureDoc) {
  Floors floors;
  // The map that table rows go into, or null outside the two sections. Each heading sets it anew,
  // so a heading naming neither folder ends the table.
  std::map<std::string, int>* table = nullptr;
  bool inBlock = false;
  // Set when a block that held at least one layer line closes. Blocks before it without such a
  // line do not count, and later ones are ignored.
  bool layersRead = false;
  // Kept in drawn order because the numbers depend on the total: with five layers the first gets 5
  // - 0 = 5 and the last 5 - 4 = 1.
  std::vector<std::string> layerOrder;
  for (const std::string& line : lines(architectureDoc)) {
    if (line.rfind("```", 0) == 0) {
      if (inBlock) layersRead = layersRead || !layerOrder.empty();
      inBlock = !inBlock;
      continue;
    }
    if (inBlock && !layersRead) {
      if (std::string layer = layerName(line); !layer.empty()) layerOrder.push_back(layer);
    }
    if (line.rfind("#", 0) == 0) {
      if (line.find("`src/game`") != std::string::npos) table = &floors.game;
      else if (line.find("`src/content`") != std::string::npos) table = &floors.content;
      else table = nullptr;
    }
    if (table) {
      // Zero marks a line that is not a row, so drawn floors must start at 1.
      if (auto [floor, folder] = floorRow(line); floor > 0) (*table)[folder] = floor;
    }
  }
  // The block lists the layers top first.
  for (std::size_t i = 0; i < layerOrder.size(); ++i)
    floors.layers[layerOrder[i]] = static_cast<int>(layerOrder.size() - i);
  return floors;
}

// Breaches come in line order within a file, but the order of the files is whatever the directory
// iterator gives.
std::vector<Breach> findBreaches(const std::filesystem::path& sourceRoot, const Floors& floors) {
  std::vector<Breach> breaches;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(sourceRoot)) {
    if (!entry.is_regular_file()) continue;
    const std::string ext = entry.path().extension().string();
    if (ext != ".h" && ext != ".cpp") continue;
    // generic_string uses forward slashes on every platform, which split relies on.
    const std::string relative = entry.path().lexically_relative(sourceRoot).generic_string();
    const Place from = placeOf(split(relative));
    const std::vector<std::string> fileLines = lines(entry.path());
    for (std::size_t n = 0; n < fileLines.size(); ++n) {
      const std::string included = quotedInclude(fileLines[n]);
      if (included.empty()) continue;
      const Place to = placeOf(split(included));
      // Includes of a neighbour by bare name and of other libraries drop out here, as their first
      // part is no drawn layer.
      if (!floors.layers.count(to.layer) || !floors.layers.count(from.layer)) continue;
      const std::string where = relative + ":" + std::to_string(n + 1);
      const int fromLayer = floors.layers.at(from.layer);
      const int toLayer = floors.layers.at(to.layer);
      // Layers are settled first. An include that runs up a layer is reported once and its folders
      // are not looked at.
      if (toLayer > fromLayer) {
        breaches.push_back({where, included, from.layer + "/ is below " + to.layer + "/"});
        continue;
      }
      // Only two different, named folders of one layer go further; files at the layer's root may
      // include, and be included by, any folder of it.
      if (from.layer != to.layer || from.folder.empty() || to.folder.empty() || from.folder == to.folder) continue;
      const auto& table = from.layer == "game" ? floors.game : floors.content;
      if (!table.count(from.folder) || !table.count(to.folder)) {
        // When neither folder is drawn, the including file's folder is the one named.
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
