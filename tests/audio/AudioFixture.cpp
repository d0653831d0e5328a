/*
 * Builds test sounds, plays them through a real engine and measures the mixed output. A test makes
 * a clip with toneClip, starts it with playing, and calls render, which pulls frames from the
 * audio module into a Signal. Rendering also advances playback, so successive renders hear
 * successive stretches of sound.
 */
#include "AudioFixture.h"

#include <cmath>
#include <numbers>

using namespace engine;

Signal Signal::slice(int fromFrame, int toFrame) const {
  // Offsets are doubled because each frame holds a left and a right sample; toFrame itself is
  // excluded.
  return {{stereo.begin() + 2 * fromFrame, stereo.begin() + 2 * toFrame}};
}

double Signal::rms(int channel) const {
  double sum = 0;
  for (int i = 0; i < frames(); ++i) sum += double(at(i, channel)) * at(i, channel);
  return frames() ? std::sqrt(sum / frames()) : 0.0;
}

float Signal::peak() const {
  float p = 0;
  for (float s : stereo) p = std::max(p, std::abs(s));
  return p;
}

double Signal::crossingsPerSecond(int channel) const {
  int crossings = 0;
  for (int i = 1; i < frames(); ++i)
    if ((at(i - 1, channel) < 0) != (at(i, channel) < 0)) ++crossings;
  // A sine changes sign twice per cycle, so a 1000 Hz tone reads about 2000 here and callers halve
  // it.
  return frames() ? crossings * double(AudioClip::kSampleRate) / frames() : 0.0;
}

ClipPtr toneClip(double hz, float amplitude, double seconds, double phase) {
  const int frames = int(seconds * AudioClip::kSampleRate);
  std::vector<float> samples(frames);
  for (int i = 0; i < frames; ++i)
    samples[i] = amplitude * float(std::sin(2 * std::numbers::pi * (hz * i / AudioClip::kSampleRate + phase)));
  return std::make_shared<const AudioClip>("tone", 1, std::move(samples));
}

AudioFixture::AudioFixture() : audio_(engine_.addModule<AudioModule>()) {
  engine_.log().setSink([this](std::string_view level, std::string_view line) {
    // Only warnings are kept, so tests can count them without other log levels getting in.
    if (level == "warning") warnings_.emplace_back(line);
  });
}

AudioSource& AudioFixture::playing(ClipPtr clip, Vec3 position) {
  SceneObject& o = scene().createObject("source");
  o.transform().setPosition(position);
  auto& source = o.addComponent<AudioSource>();
  source.setClip(std::move(clip));
  source.setLoop(true);
  source.play();
  return source;
}

AudioListener& AudioFixture::listenerAt(Vec3 position, Quat rotation) {
  SceneObject& o = scene().createObject("camera");
  o.transform().setPositionAndRotation(position, rotation);
  return o.addComponent<AudioListener>();
}

Signal AudioFixture::render(double seconds) {
  Signal s;
  // Truncating to whole frames before doubling keeps the pairs complete: 0.5 s gives 24000 frames,
  // 48000 floats.
  s.stereo.resize(2 * std::size_t(seconds * AudioClip::kSampleRate));
  audio_.mixInto(s.stereo.data(), s.frames());
  return s;
}
