#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// A clip as its cache file holds it (native byte order; the cache lives on the machine that
// wrote it): magic "PCSC", format version, recipe key, name, channels, sample rate, frame
// count, the float samples, then an FNV-1a checksum of everything before it.
std::vector<std::uint8_t> serializeClip(const AudioClip& clip, std::uint64_t recipe);
// Null unless `bytes` are a whole, undamaged file of the clip `name` made by `recipe`, every
// sample finite and within full scale.
ClipPtr deserializeClip(std::span<const std::uint8_t> bytes, std::string_view name, std::uint64_t recipe);

// Keeps synthesised clips on disk, one file a clip (<name>-<recipe>.clip), so the game makes
// each sound once rather than on every launch, and again only when its recipe changes.
class ClipCache {
 public:
  ClipCache(std::filesystem::path directory, std::uint64_t recipe);

  std::filesystem::path fileFor(std::string_view name) const;
  // The cached clip; null (with a warning when a file was there) when it is missing, damaged,
  // or holds another clip or another recipe's samples.
  ClipPtr load(std::string_view name) const;
  // Writes the clip's file (atomically) and removes the files of this clip that older recipes
  // left. False (with a warning) when the folder cannot be written.
  bool store(const AudioClip& clip) const;

 private:
  std::filesystem::path directory_;
  std::uint64_t recipe_;
};

}  // namespace engine
