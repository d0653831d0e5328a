#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"

// Signal measurements on interleaved stereo.
struct Signal {
  std::vector<float> stereo;

  int frames() const { return int(stereo.size() / 2); }
  float at(int frame, int channel) const { return stereo[2 * frame + channel]; }
  Signal slice(int fromFrame, int toFrame) const;
  double rms(int channel) const;
  float peak() const;
  // Sign changes per second on one channel.
  double crossingsPerSecond(int channel) const;
};

// A mono sine clip starting `phase` cycles in, looping seamlessly when it holds whole periods.
engine::ClipPtr toneClip(double hz, float amplitude, double seconds = 1.0, double phase = 0.0);

// An engine with the audio module and helpers to place sources and render them.
class AudioFixture : public ::testing::Test {
 protected:
  AudioFixture();

  engine::AudioModule& audio() { return audio_; }
  engine::Scene& scene() { return engine_.scenes().persistentScene(); }

  // A looping 2D source on its own object, playing `clip`.
  engine::AudioSource& playing(engine::ClipPtr clip, engine::Vec3 position = engine::Vec3(0.0f));
  engine::AudioListener& listenerAt(engine::Vec3 position, engine::Quat rotation = engine::Quat(1, 0, 0, 0));
  Signal render(double seconds);

  engine::Engine engine_;
  engine::AudioModule& audio_;
  std::vector<std::string> warnings_;
};

// The same with a listener at the origin, so that what plays there is heard as it is.
class HeardAudioFixture : public AudioFixture {
 protected:
  HeardAudioFixture() { listenerAt(engine::Vec3(0.0f)); }
};
