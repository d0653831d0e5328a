#pragma once
// The best run's line, as the ghost drives it: the car's place and heading every tenth of a
// second from the countdown's start to the goal, and the file it is kept in.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace game {

struct GhostPose {
  engine::Vec3 position{0.0f};  // metres
  float yaw = 0;                // degrees about the up axis, 0 facing +z
};

// Where the ghost was `seconds` into its run, and how far from there the player's car is.
struct GhostMatch {
  float seconds = 0;
  float distance = 0;  // metres
};

class GhostTrack {
 public:
  static constexpr float kSampleSeconds = 0.1f;
  // Longer than the countdown with the slack of a slow last step; a run that goes on is cut.
  static constexpr std::size_t kMostSamples = 3100;
  // The car a track of the first version (which did not name its car) was driven in: the
  // ghost looked like the first garage car then.
  static constexpr std::int32_t kDefaultCar = 0;

  float runSeconds = 0;  // the completion time the track was recorded with
  std::int32_t car = kDefaultCar;  // garage index of the car the run was driven in
  std::vector<GhostPose> samples;  // samples[i] at i * kSampleSeconds

  // Adds the next sample; past kMostSamples the track stays as it is.
  void add(const GhostPose& pose);
  bool empty() const { return samples.empty(); }
  float duration() const { return samples.empty() ? 0 : (samples.size() - 1) * kSampleSeconds; }
  // The pose at `seconds`, between the samples either side (held at both ends).
  GhostPose at(float seconds) const;
  // The point of the line nearest `position`, looked for between `fromSeconds` and `toSeconds`.
  std::optional<GhostMatch> nearest(engine::Vec3 position, float fromSeconds, float toSeconds) const;
};

// The file: "PGHOST" and a version, the run's seconds, the car (a varint), the sample count, the
// samples and a checksum of everything before it. Version 1, which had no car, still reads.
std::vector<std::uint8_t> encodeGhostTrack(const GhostTrack& track);
// Refuses, with the reason in `why`, anything that is not a whole track of this version with
// sane values: a wrong header or size, a sample count past kMostSamples, numbers that are not
// finite or far outside the town, a car index no int holds, a bad checksum.
std::optional<GhostTrack> decodeGhostTrack(std::span<const std::uint8_t> bytes, std::string& why);

inline constexpr std::uintmax_t kMostGhostFileBytes = 64 * 1024;

}  // namespace game
