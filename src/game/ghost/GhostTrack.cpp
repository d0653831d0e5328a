/*
 * Holds a run as evenly spaced poses and converts it to and from its file form. at() answers where
 * the car was at a time, and nearest() answers the reverse, at what time the line passed closest
 * to a place. encodeGhostTrack and decodeGhostTrack must agree on field order and on the bytes the
 * checksum covers; a change to one needs the same change in the other and a new version byte.
 */
#include "game/ghost/GhostTrack.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstring>

#include "engine/core/Bytes.h"
#include "engine/core/Fnv1a.h"

namespace game {

namespace {

using Magic = std::array<char, 8>;
// The last byte is the version: 2 names the car after the run's seconds, 1 did not.
constexpr Magic kMagic{'P', 'G', 'H', 'O', 'S', 'T', '\0', '\2'};
constexpr Magic kMagicWithoutCar{'P', 'G', 'H', 'O', 'S', 'T', '\0', '\1'};
constexpr float kFarthestMetres = 1.0e5f;  // no town reaches this far from its middle

// Rejects NaN and infinity as well as large values; the same limit serves for coordinates and yaw.
bool sane(float v) { return std::isfinite(v) && std::fabs(v) < kFarthestMetres; }

std::uint64_t checksum(std::span<const std::uint8_t> bytes) {
  return engine::fnv1a::append(engine::fnv1a::kOffsetBasis, bytes.data(), bytes.size());
}

}  // namespace

void GhostTrack::add(const GhostPose& pose) {
  if (samples.size() < kMostSamples) samples.push_back(pose);
}

GhostPose GhostTrack::at(float seconds) const {
  if (samples.empty()) return {};
  // Time becomes a fractional sample index, clamped to the track: 0.25 s gives 2.5, halfway
  // between samples 2 and 3.
  const float step = std::clamp(seconds / kSampleSeconds, 0.0f, static_cast<float>(samples.size() - 1));
  const std::size_t i = static_cast<std::size_t>(step);
  // At the last sample there is no following one to blend with.
  if (i + 1 >= samples.size()) return samples.back();
  const float t = step - static_cast<float>(i);
  const GhostPose& a = samples[i];
  const GhostPose& b = samples[i + 1];
  // Recorded yaw jumps between 180 and -180 as the car turns through south, so blending with the
  // plain difference would spin the ghost the long way round.
  return {a.position + (b.position - a.position) * t, a.yaw + engine::deltaAngle(a.yaw, b.yaw) * t};
}

std::optional<GhostMatch> GhostTrack::nearest(engine::Vec3 position, float fromSeconds, float toSeconds) const {
  if (samples.size() < 2) return std::nullopt;
  const auto index = [&](float s) {
    // The highest index is size - 2 because each step of the loop reads the segment from i to i +
    // 1.
    return static_cast<std::size_t>(std::clamp(s / kSampleSeconds, 0.0f, static_cast<float>(samples.size() - 2)));
  };
  std::optional<GhostMatch> best;
  for (std::size_t i = index(fromSeconds), last = index(toSeconds); i <= last; ++i) {
    const engine::Vec3 a = samples[i].position, b = samples[i + 1].position;
    const engine::Vec3 ab = b - a;
    const float length2 = glm::dot(ab, ab);
    // The share of the way along the segment where the position projects, held to its ends. A car
    // that stood still gives a segment of almost no length, where the division would blow up, so
    // its start is used.
    const float t = length2 > 1e-6f ? std::clamp(glm::dot(position - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
    const float distance = glm::length(position - (a + ab * t));
    // Segment 12 with t = 0.5 gives 12.5 * 0.1 = 1.25 s.
    if (!best || distance < best->distance) best = GhostMatch{(static_cast<float>(i) + t) * kSampleSeconds, distance};
  }
  return best;
}

std::vector<std::uint8_t> encodeGhostTrack(const GhostTrack& track) {
  engine::ByteWriter out;
  out.putBytes(kMagic.data(), kMagic.size());
  out.put(track.runSeconds);
  // A negative index turns into a value above INT32_MAX here, which decoding refuses.
  out.putVarint(static_cast<std::uint32_t>(track.car));
  const auto count = static_cast<std::uint32_t>(std::min(track.samples.size(), GhostTrack::kMostSamples));
  out.put(count);
  for (std::uint32_t i = 0; i < count; ++i) {
    const GhostPose& p = track.samples[i];
    out.put(p.position.x);
    out.put(p.position.y);
    out.put(p.position.z);
    out.put(p.yaw);
  }
  // Has to come last, as it covers all bytes written so far.
  out.put(checksum(out.bytes));
  return std::move(out.bytes);
}

std::optional<GhostTrack> decodeGhostTrack(std::span<const std::uint8_t> bytes, std::string& why) {
  engine::ByteReader in(bytes);
  Magic magic{};
  GhostTrack track;
  std::uint32_t count = 0;
  if (!in.getBytes(magic.data(), magic.size()) || (magic != kMagic && magic != kMagicWithoutCar)) {
    why = "not a ghost track of this version";
    return std::nullopt;
  }
  in.get(track.runSeconds);
  // An older file has no car field to read, so track.car keeps kDefaultCar.
  if (magic == kMagic) {
    const std::uint64_t car = in.varint();
    if (in.ok() && car > static_cast<std::uint64_t>(INT32_MAX)) {
      why = "a car out of range";
      return std::nullopt;
    }
    track.car = static_cast<std::int32_t>(car);
  }
  if (!in.get(count)) {
    why = "cut short";
    return std::nullopt;
  }
  constexpr std::size_t kSampleBytes = 4 * sizeof(float);
  // The count is bounded before it is used in the size sum and the resize below, so a damaged one
  // cannot ask for a huge allocation.
  if (count < 2 || count > GhostTrack::kMostSamples) {
    why = "holds " + std::to_string(count) + " samples";
    return std::nullopt;
  }
  // The rest must match exactly: 100 samples need 100 * 16 + 8 = 1608 bytes. Extra bytes at the
  // end are refused too.
  if (in.remaining() != count * kSampleBytes + sizeof(std::uint64_t)) {
    why = "the wrong size for its samples";
    return std::nullopt;
  }
  track.samples.resize(count);
  for (GhostPose& p : track.samples) {
    in.get(p.position.x);
    in.get(p.position.y);
    in.get(p.position.z);
    in.get(p.yaw);
    if (!sane(p.position.x) || !sane(p.position.y) || !sane(p.position.z) || !sane(p.yaw)) {
      why = "a sample out of range";
      return std::nullopt;
    }
  }
  std::uint64_t stored = 0;
  in.get(stored);
  if (stored != checksum(bytes.first(bytes.size() - sizeof stored))) {
    why = "damaged (checksum)";
    return std::nullopt;
  }
  // Written as a negated range so that a NaN, which fails both comparisons, is refused as well.
  if (!(track.runSeconds > 0 && track.runSeconds < kFarthestMetres)) {
    why = "an impossible run time";
    return std::nullopt;
  }
  return track;
}

}  // namespace game
