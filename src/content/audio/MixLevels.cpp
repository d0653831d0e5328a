#include "content/audio/MixLevels.h"

#include "engine/audio/AudioMixer.h"

namespace content {

void setMixLevels(engine::AudioMixer& mixer) {
  // Measured on rendered play: a level start with the car's engine, its tyres and the town's
  // traffic, and a siren-on drive, each with every police car in earshot wailing.
  mixer.setTrim("Vfx", -7.0f);
  mixer.setTrim("Siren", -5.0f);
  mixer.setTrim("Music", -3.0f);
}

}  // namespace content
