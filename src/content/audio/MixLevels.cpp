#include "content/audio/MixLevels.h"

#include "engine/audio/AudioMixer.h"

namespace content {

void setMixLevels(engine::AudioMixer& mixer) {
  // Measured on rendered play: the menu, the intro's score, a story drive and the open world
  // (the car's engine, its tyres, the town's traffic and every police car in earshot wailing)
  // sit within a few dB of each other, and a siren-on drive stays clear of the limiter.
  mixer.setTrim("Vfx", -10.0f);
  mixer.setTrim("Siren", -11.0f);
  mixer.setTrim("Music", -3.0f);
}

}  // namespace content
