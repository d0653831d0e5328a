/*
 * Packs a clip into one checksummed run of bytes, unpacks it again, and keeps such runs as files
 * in a folder. store() serialises and writes a clip, then sweeps out its files under other recipe
 * keys; load() reads a file back and passes it to deserializeClip(), which checks each header
 * field before building the clip. The recipe key sits in both the file name and the bytes, so a
 * renamed file is still refused. Read and write failures come back as null or false, so a caller
 * can carry on without the cache.
 */
#include "engine/audio/ClipCache.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>

#include "engine/core/Bytes.h"
#include "engine/core/CacheFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Fnv1a.h"

namespace engine {

namespace {

constexpr char kMagic[4] = {'P', 'C', 'S', 'C'};
// Bump when the layout changes: older files are then refused and made again.
constexpr std::uint32_t kFormatVersion = 1;
constexpr std::uint32_t kLongestName = 64;
// The longest clip the game makes is a few seconds of stereo; a music loop is about 3 MB.
constexpr std::uintmax_t kMaxFileBytes = 64u << 20;
constexpr int kHighestSampleRate = 192000;
constexpr float kFullScale = 1.0f;
constexpr std::string_view kExtension = ".clip";
// The zero-padded hex format gives 16 digits for any 64-bit key, so this part of a file name has a
// fixed length that store() can test.
constexpr std::size_t kRecipeDigits = 16;

void warn(const std::string& line) {
  if (Engine::exists()) Engine::current().log().warn("audio: " + line);
}

std::string recipeText(std::uint64_t recipe) {
  char text[kRecipeDigits + 1];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(recipe));
  return text;
}

}  // namespace

std::vector<std::uint8_t> serializeClip(const AudioClip& clip, std::uint64_t recipe) {
  const std::vector<float> samples = clip.samples();
  ByteWriter w;
  // The fixed fields take 32 bytes and the checksum 8, so 64 leaves room and the buffer need not
  // grow during the writes.
  w.bytes.reserve(64 + clip.name().size() + samples.size() * sizeof(float));
  w.putBytes(kMagic, sizeof kMagic);
  w.put(kFormatVersion);
  w.put(recipe);
  w.put(static_cast<std::uint32_t>(clip.name().size()));
  w.putBytes(clip.name().data(), clip.name().size());
  w.put(static_cast<std::uint32_t>(clip.channels()));
  w.put(static_cast<std::uint32_t>(clip.sampleRate()));
  w.put(static_cast<std::uint32_t>(clip.frames()));
  w.putBytes(samples.data(), samples.size() * sizeof(float));
  // Has to stay the last write: the sum covers the bytes gathered so far and is computed before
  // put() appends it.
  w.put(fnv1a::append(fnv1a::kOffsetBasis, w.bytes.data(), w.bytes.size()));
  // The vector is a member of w, not a local of its own, so without the move it would be copied.
  return std::move(w.bytes);
}

ClipPtr deserializeClip(std::span<const std::uint8_t> bytes, std::string_view name, std::uint64_t recipe) {
  std::uint64_t sum = 0;
  // A shorter input would wrap the unsigned subtraction below to a huge body size.
  if (bytes.size() < sizeof sum) return nullptr;
  const std::size_t body = bytes.size() - sizeof sum;
  std::memcpy(&sum, bytes.data() + body, sizeof sum);
  if (sum != fnv1a::append(fnv1a::kOffsetBasis, bytes.data(), body)) return nullptr;

  ByteReader in(bytes.first(body));
  char magic[4];
  std::uint32_t version = 0, nameLength = 0, channels = 0, sampleRate = 0, frames = 0;
  std::uint64_t madeBy = 0;
  if (!in.getBytes(magic, sizeof magic) || std::memcmp(magic, kMagic, sizeof magic) != 0) return nullptr;
  if (!in.get(version) || version != kFormatVersion) return nullptr;
  if (!in.get(madeBy) || madeBy != recipe) return nullptr;
  // Matched against the wanted name first, so a wrong length cannot decide how large a string is
  // allocated.
  if (!in.get(nameLength) || nameLength != name.size() || nameLength > kLongestName) return nullptr;
  std::string stored(nameLength, '\0');
  if (!in.getBytes(stored.data(), nameLength) || stored != name) return nullptr;
  if (!in.get(channels) || !in.get(sampleRate) || !in.get(frames)) return nullptr;
  if ((channels != 1 && channels != 2) || sampleRate == 0 || sampleRate > kHighestSampleRate) return nullptr;
  // Exactly the samples the header announces: a truncated or padded file is not this clip.
  const std::uint64_t count = std::uint64_t(frames) * channels;
  // The count is 64-bit because 3,000,000,000 stereo frames make 6,000,000,000 samples, more than
  // 32 bits hold. Testing before the vector is made keeps a false frame count from allocating more
  // than the file contains.
  if (in.remaining() != count * sizeof(float)) return nullptr;
  std::vector<float> samples(static_cast<std::size_t>(count));
  in.getBytes(samples.data(), samples.size() * sizeof(float));
  for (float s : samples)
    if (!(std::abs(s) <= kFullScale)) return nullptr;  // NaN fails too
  return std::make_shared<const AudioClip>(std::string(name), int(channels), std::move(samples), int(sampleRate));
}

ClipCache::ClipCache(std::filesystem::path directory, std::uint64_t recipe)
    : directory_(std::move(directory)), recipe_(recipe) {}

std::filesystem::path ClipCache::fileFor(std::string_view name) const {
  return directory_ / (std::string(name) + "-" + recipeText(recipe_) + std::string(kExtension));
}

ClipPtr ClipCache::load(std::string_view name) const {
  const std::filesystem::path file = fileFor(name);
  std::vector<std::uint8_t> bytes;
  switch (readCacheFile(file, kMaxFileBytes, bytes)) {
    case CacheRead::Missing: return nullptr;
    case CacheRead::Unusable: warn("ignoring unusable cache file " + file.string()); return nullptr;
    case CacheRead::Ok: break;
  }
  ClipPtr clip = deserializeClip(bytes, name, recipe_);
  if (!clip) warn("ignoring damaged cache file " + file.string());
  return clip;
}

bool ClipCache::store(const AudioClip& clip) const {
  const std::filesystem::path target = fileFor(clip.name());
  const std::string error = writeCacheFile(target, serializeClip(clip, recipe_));
  if (!error.empty()) {
    warn(error);
    return false;
  }
  // Files of this clip from other recipes will never be read again.
  const std::string prefix = clip.name() + "-";
  std::error_code ec;
  // The error_code forms end the sweep on a failure instead of throwing; the new file is already
  // written by then, so the result stays true.
  for (std::filesystem::directory_iterator it(directory_, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string file = it->path().filename().string();
    // The exact length spares clips whose names merely start alike: for "click" it is 6 + 16 + 5 =
    // 27 characters, so "click-soft-" with its key and extension, 32 long, is kept.
    if (it->path() != target && file.starts_with(prefix) && file.ends_with(kExtension) &&
        file.size() == prefix.size() + kRecipeDigits + kExtension.size()) {
      std::error_code ignored;
      std::filesystem::remove(it->path(), ignored);
    }
  }
  return true;
}

}  // namespace engine
