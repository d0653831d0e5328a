/*
 * Keeps volumes in decibels and turns them into linear gain only when groupGain is asked.
 * Parameters and parents refer to groups by their index in groups_, which is filled once in the
 * constructor.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

float decibelsToGain(float decibels) {
  if (!(decibels > kSilentDecibels)) return 0.0f;  // NaN is silence too
  // 20 dB is a gain of 10, and -6 dB about 0.5.
  return std::pow(10.0f, std::min(decibels, kMaxDecibels) / 20.0f);
}

// The numbers are positions in groups_, so reordering the groups means renumbering both lists.
// Master has to stay at 0, where groupGain sends unknown names.
AudioMixer::AudioMixer()
    : groups_{{"Master", -1}, {"Music", 0}, {"Vfx", 0}, {"Siren", 0}},
      parameters_{{"MusicVolume", 1}, {"VfxVolume", 2}, {"SirenVolume", 3}} {}

bool AudioMixer::setFloat(std::string_view name, float decibels) {
  const Parameter* p = parameter(name);
  if (!p || std::isnan(decibels)) return false;
  groups_[p->group].decibels = std::clamp(decibels, kSilentDecibels, kMaxDecibels);
  return true;
}

bool AudioMixer::getFloat(std::string_view name, float& decibels) const {
  const Parameter* p = parameter(name);
  // On failure the caller's value is left untouched.
  if (!p) return false;
  decibels = groups_[p->group].decibels;
  return true;
}

bool AudioMixer::setTrim(std::string_view group, float decibels) {
  const int index = groupIndex(group);
  if (index < 0 || std::isnan(decibels)) return false;
  groups_[index].trim = std::clamp(decibels, kSilentDecibels, kMaxDecibels);
  return true;
}

float AudioMixer::trim(std::string_view group) const {
  const int index = groupIndex(group);
  return index < 0 ? 0.0f : groups_[index].trim;
}

bool AudioMixer::hasGroup(std::string_view group) const { return groupIndex(group) >= 0; }

float AudioMixer::groupGain(std::string_view group) const {
  float gain = 1.0f;
  // Walks up to Master, whose parent of -1 ends the loop. Music and Master both at -6 dB, with no
  // trim, give about 0.25.
  for (int i = std::max(0, groupIndex(group)); i >= 0; i = groups_[i].parent)
    gain *= decibelsToGain(groups_[i].decibels) * decibelsToGain(groups_[i].trim);
  return gain;
}

int AudioMixer::groupIndex(std::string_view group) const {
  for (std::size_t i = 0; i < groups_.size(); ++i)
    if (groups_[i].name == group) return int(i);
  return -1;
}

const AudioMixer::Parameter* AudioMixer::parameter(std::string_view name) const {
  for (const Parameter& p : parameters_)
    if (p.name == name) return &p;
  return nullptr;
}

}  // namespace engine
