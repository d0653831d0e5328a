#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Levels in decibels as mixers show them; -80 dB or less is silence.
inline constexpr float kSilentDecibels = -80.0f;
inline constexpr float kSilentGain = 1e-4f;  // the same as a linear gain
inline constexpr float kMaxDecibels = 20.0f;
float decibelsToGain(float decibels);

// The mix bus: groups "Master" and, under it, "Music", "Vfx" and "Siren", each with a
// volume in dB. Volumes are reached through exposed parameters ("MusicVolume" drives the
// Music group, "VfxVolume" Vfx, "SirenVolume" Siren), the way the options menu sets them.
class AudioMixer {
 public:
  AudioMixer();

  // False for an unknown parameter name or a value that is not a number. Values are held
  // to [-80, 20] dB.
  bool setFloat(std::string_view parameter, float decibels);
  bool getFloat(std::string_view parameter, float& decibels) const;

  // A group's fixed gain stage (its trim), under the player's volume: how loud the group sits in
  // the mix. False for an unknown group or a value that is not a number; held to [-80, 20] dB.
  bool setTrim(std::string_view group, float decibels);
  float trim(std::string_view group) const;

  bool hasGroup(std::string_view group) const;
  // Linear gain of the group (its volume and trim) times every group above it. An unknown or
  // empty name is routed to Master.
  float groupGain(std::string_view group) const;

 private:
  struct Group {
    std::string name;
    int parent;  // -1 for Master
    float decibels = 0.0f;
    float trim = 0.0f;
  };
  struct Parameter {
    std::string name;
    int group;
  };
  int groupIndex(std::string_view group) const;
  const Parameter* parameter(std::string_view name) const;

  std::vector<Group> groups_;
  std::vector<Parameter> parameters_;
};

}  // namespace engine
