/*
 * Synthesises single notes as mono sample buffers and sequences them into a stereo loop.
 * Song::play asks a part's instrument for each note, pans the result and adds it to the shared
 * buffer, wrapping tails past the end back to the start. Play every part before calling echo,
 * which repeats only what is already in the buffer, and call finish last because it gives the
 * buffer away. Noise instruments draw from the song's one generator, so the order of parts and
 * notes affects the samples.
 */
#include "engine/audio/Music.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/Voice.h"

namespace engine::synth {

namespace {
constexpr double kRelease = 0.04;  // every note fades this long after it is let go

// 1 while the note is held, then a short fade, so note ends do not click.
class Hold {
 public:
  // Decay takes a time constant, so a third of the fade brings the level down to e^-3, about 0.05,
  // by the time the fade is over.
  Hold(double seconds, double fade) : heldFrames_(framesOf(seconds)), fade_(fade / 3) {}
  // The fade is not stepped while the note is held, so it starts from exactly 1 and the level does
  // not jump at the release.
  float next() { return frame_++ < heldFrames_ ? 1.0f : fade_.next(); }

 private:
  int heldFrames_;
  int frame_ = 0;
  Decay fade_;
};

// Linear rise from 0 at the first frame, so a note starts without a step.
float attack(double t, double seconds) { return std::min(1.0f, float(t / seconds)); }

Samples noteBuffer(double seconds, double tail) { return Samples(framesOf(seconds + tail)); }
}  // namespace

// Sums six harmonics at levels 1/k, harmonic k ringing with time constant 0.6 / k: 0.6 s for the
// fundamental, 0.1 s for the sixth.
Samples pluckedBass(double hz, double seconds, float velocity, Rng&) {
  constexpr int kHarmonics = 6;
  std::vector<Decay> ring;
  for (int k = 1; k <= kHarmonics; ++k) ring.emplace_back(0.6 / k);  // high harmonics die first
  Hold hold(seconds, kRelease);
  Samples s = noteBuffer(seconds, kRelease);
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = double(i) / kRate;
    float v = 0.0f;
    // Each next() advances its envelope by one frame, so it must be called exactly once per
    // sample.
    for (int k = 1; k <= kHarmonics; ++k) v += sine(k * hz * t) * ring[k - 1].next() / float(k);
    s[i] = velocity * hold.next() * attack(t, 0.004) * v;
  }
  return s;
}

Samples electricPiano(double hz, double seconds, float velocity, Rng&) {
  Decay body(1.2), strike(0.25), tine(0.03);
  Hold hold(seconds, 0.18);
  // The buffer runs slightly longer than the 0.18 s fade, leaving the release room to die away
  // further.
  Samples s = noteBuffer(seconds, 0.2);
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = double(i) / kRate;
    // Frequency modulation whose depth dies away: a bright strike mellowing into a tone.
    const double depth = (1.8 * strike.next() + 0.3) / (2 * std::numbers::pi);
    // sine takes cycles, hence the division by two pi above: the modulation index starts at 2.1
    // radians and settles towards 0.3. Modulator and carrier share one frequency, which keeps the
    // sidebands on harmonics of the note.
    const float tone = sine(hz * t + depth * sine(hz * t)) + 0.15f * sine(7 * hz * t) * tine.next();
    s[i] = velocity * body.next() * hold.next() * attack(t, 0.003) * tone;
  }
  return s;
}

Samples mallet(double hz, double seconds, float velocity, Rng&) {
  Decay wood(0.4), knock(0.05), tick(0.01);
  // There is no Hold here: a struck bar rings on by itself, so a note of 0.25 s still gets 0.6 s
  // of sound.
  Samples s = noteBuffer(std::max(seconds, 0.6), 0.0);
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = double(i) / kRate;
    s[i] = velocity * attack(t, 0.002) *
           (sine(hz * t) * wood.next() + 0.35f * sine(4 * hz * t) * knock.next() + 0.1f * sine(10 * hz * t) * tick.next());
  }
  return s;
}

Samples squarePluck(double hz, double seconds, float velocity, Rng&) {
  constexpr int kOddHarmonics = 4;
  std::vector<Decay> ring;
  // Harmonics 1, 3, 5 and 7, weighted 1/n below, are the start of a square wave's series; the
  // seventh fades seven times as fast as the first.
  for (int n = 0; n < kOddHarmonics; ++n) ring.emplace_back(0.25 / (2 * n + 1));
  Hold hold(seconds, kRelease);
  Samples s = noteBuffer(seconds, kRelease);
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = double(i) / kRate;
    float v = 0.0f;
    for (int n = 0; n < kOddHarmonics; ++n) v += sine((2 * n + 1) * hz * t) * ring[n].next() / float(2 * n + 1);
    s[i] = velocity * hold.next() * attack(t, 0.003) * v;
  }
  return s;
}

Samples brass(double hz, double seconds, float velocity, Rng&) {
  constexpr int kHarmonics = 8;
  float bright[kHarmonics + 1];
  // Computed once per note to keep pow out of the sample loop; entry 0 is not used, so k indexes
  // directly.
  for (int k = 1; k <= kHarmonics; ++k) bright[k] = std::pow(float(k), -1.2f);
  Hold hold(seconds, 0.12);
  Samples s = noteBuffer(seconds, 0.12);
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = double(i) / kRate;
    // A slight vibrato (half a percent) creeping in after the attack.
    const double vibratoDepth = hz * 1.4e-4 * std::clamp((t - 0.15) / 0.2, 0.0, 1.0);
    // Vibrato is added to the phase, so its frequency swing is depth * 2 pi * 5.5, or about 0.0048
    // * hz. Scaling the depth by hz keeps that half percent equal for low and high notes.
    const double phase = hz * t + vibratoDepth * sine(5.5 * t);
    // Harmonics open up as the note swells, like a horn blown harder.
    const float swell = attack(t, 0.05);
    float v = 0.0f;
    // Early in the swell the upper harmonics are held back: at swell 0.5 the fourth is scaled by
    // 0.5 + 0.5 / 4 = 0.625, at full swell by 1.
    for (int k = 1; k <= kHarmonics; ++k) v += sine(k * phase) * bright[k] * (swell + (1.0f - swell) / float(k));
    s[i] = 0.5f * velocity * swell * hold.next() * v;
  }
  return s;
}

Samples kick(double, double, float velocity, Rng&) {
  Samples s(framesOf(0.4));
  double phase = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = double(i) / kRate;
    // The pitch falls from 150 Hz towards 50 Hz, so phase is accumulated frame by frame;
    // multiplying the current frequency by t would give the wrong pitch while it changes.
    phase += (50.0 + 100.0 * std::exp(-t / 0.03)) / kRate;
    s[i] = velocity * (sine(phase) * decay(t, 0.15) + 0.3f * sine(1200 * t) * decay(t, 0.003));
  }
  return s;
}

// Pitch and held time are ignored, as for the other drums. Each hit draws fresh noise, so no two
// need be identical.
Samples snare(double, double, float velocity, Rng& rng) {
  Biquad rattle = Biquad::bandPass(1800, 0.7);
  Samples s(framesOf(0.3));
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = double(i) / kRate;
    s[i] = velocity * (1.4f * rattle.process(rng.bipolar()) * decay(t, 0.09) + 0.5f * sine(190 * t) * decay(t, 0.05));
  }
  return s;
}

Samples hiHat(double, double, float velocity, Rng& rng) {
  Biquad sizzle = Biquad::highPass(7000);
  Samples s(framesOf(0.1));
  for (std::size_t i = 0; i < s.size(); ++i)
    s[i] = 0.5f * velocity * sizzle.process(rng.bipolar()) * decay(double(i) / kRate, 0.025);
  return s;
}

// The buffer's size uses framesPerBeat_, which must therefore stay declared before stereo_. At
// least one beat is allocated, whatever count is passed.
Song::Song(double bpm, int beats, std::uint64_t seed)
    : framesPerBeat_(int(std::lround(60.0 * kRate / bpm))),
      stereo_(2 * std::size_t(framesPerBeat_) * std::max(1, beats)),
      rng_(seed) {}

void Song::play(const Part& part) {
  // Taken from the rounded frame count, so held times agree with the grid the notes are placed on.
  const double secondsPerBeat = double(framesPerBeat_) / kRate;
  for (const Note& n : part.notes) {
    const Samples sound = part.instrument(midiToHz(n.pitch), n.beats * secondsPerBeat, n.velocity, rng_);
    const StereoGain place = panGains(n.pan, 1);
    addWrapped(stereo_, 2, std::lround(n.beat * framesPerBeat_), sound, place.left, place.right);
  }
}

void Song::echo(double beats, float feedback) {
  const long frames = long(stereo_.size() / 2);
  const long delay = std::lround(beats * framesPerBeat_);
  // Repeats read this copy; reading the buffer being written would feed echoes back into later
  // ones.
  const Samples dry = stereo_;
  for (int tap = 1; tap <= 3; ++tap) {
    // With feedback 0.3 the three repeats have gains 0.3, 0.09 and 0.027.
    const float gain = std::pow(feedback, float(tap));
    const int swap = tap % 2;  // each repeat crosses to the other side
    for (long i = 0; i < frames; ++i) {
      // The remainder of a negative number is negative, so frames is added before the second one.
      // With 100 frames and a delay of 30, frame 10 reads from frame 80.
      const long from = (((i - tap * delay) % frames) + frames) % frames;
      stereo_[2 * i] += gain * dry[2 * from + swap];
      stereo_[2 * i + 1] += gain * dry[2 * from + 1 - swap];
    }
  }
}

// Levels may pass 1 while mixing, since the whole loop is scaled only here. The samples are moved
// out, so the song cannot be used afterwards.
ClipPtr Song::finish(std::string name) {
  normalise(stereo_, 0.8f);
  return makeClip(std::move(name), 2, std::move(stereo_));
}

}  // namespace engine::synth
