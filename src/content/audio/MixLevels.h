#pragma once

namespace engine {
class AudioMixer;
}

namespace content {

// Where each group sits in the game's mix, below the player's own volumes: engine, tyres and
// traffic ("Vfx") and the sirens leave headroom for each other and for the music, so a busy
// moment reaches the master limiter seldom and lightly.
void setMixLevels(engine::AudioMixer& mixer);

}  // namespace content
