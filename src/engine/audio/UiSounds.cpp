#include <cmath>

#include "engine/audio/ClipSynthesis.h"
#include "engine/audio/Synth.h"
#include "engine/audio/Voice.h"

// Interface and reward sounds.
namespace engine::synth {

ClipPtr checkpointChime() {
  // Two bell notes a fourth apart, rising: passed.
  const double b5 = midiToHz(83), e6 = midiToHz(88);
  Samples s(framesOf(1.3));
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = double(i) / kRate;
    s[i] = 0.8f * bell(b5, t, 0.3) + bell(e6, t - 0.11, 0.4);
  }
  normalise(s, 0.85f);
  return makeClip("checkpoint", 1, std::move(s));
}

ClipPtr click() {
  Rng rng(31);
  Samples s(framesOf(0.05));
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = double(i) / kRate;
    s[i] = 0.7f * sine(3200 * t) * decay(t, 0.0025) + 0.5f * sine(1400 * t) * decay(t, 0.006) +
           0.5f * rng.bipolar() * decay(t, 0.0008);
  }
  normalise(s, 0.8f);
  return makeClip("click", 1, std::move(s));
}

ClipPtr giftOpen() {
  // A rush of air as the lid lifts, then a sparkling arpeggio and a few twinkles.
  constexpr int kArpeggio[] = {84, 88, 91, 96, 100};  // C6 E6 G6 C7 E7
  constexpr double kWhoosh = 0.35;
  Rng rng(32);
  Biquad air = Biquad::bandPass(400, 1.5);
  Samples s(framesOf(1.6));
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = double(i) / kRate;
    float v = 0.0f;
    if (t < kWhoosh) {
      air.retuneBandPass(400.0 * std::pow(10.0, t / kWhoosh), 1.5);
      v += 1.2f * sine(0.5 * t / kWhoosh) * air.process(rng.bipolar());
    }
    for (int n = 0; n < 5; ++n) v += 0.5f * bell(midiToHz(kArpeggio[n]), t - 0.25 - 0.07 * n, 0.4);
    s[i] = v;
  }
  for (int n = 0; n < 14; ++n) {
    const double hz = rng.range(2000, 4500);  // its partials stay below the Nyquist limit
    const int start = framesOf(rng.range(0.4f, 1.3f));
    for (int i = 0; i < framesOf(0.25) && start + i < int(s.size()); ++i)
      s[start + i] += 0.15f * bell(hz, double(i) / kRate, 0.05);
  }
  normalise(s, 0.85f);
  return makeClip("gift_open", 1, std::move(s));
}

ClipPtr applause() {
  // A small crowd, each person clapping at their own pace and place, joining in and
  // tailing off at different moments.
  constexpr int kPeople = 36;
  Rng rng(33);
  Samples s(2 * std::size_t(framesOf(4.0)));
  for (int p = 0; p < kPeople; ++p) {
    const double rate = rng.range(3.2f, 4.8f);
    const double stop = rng.range(2.4f, 3.7f);
    const double ring = rng.range(0.004f, 0.009f);
    const double tone = rng.range(700, 2200);
    const float level = rng.range(0.5f, 1.0f);
    const StereoGain place = panGains(rng.range(-0.8f, 0.8f), 1);
    for (double t = rng.range(0.0f, 0.3f); t < stop; t += (1.0 + 0.08 * rng.bipolar()) / rate) {
      Biquad palm = Biquad::bandPass(tone * rng.range(0.9f, 1.1f), 1.2);
      Samples clap(framesOf(6 * ring));
      for (std::size_t i = 0; i < clap.size(); ++i)
        clap[i] = level * palm.process(rng.bipolar()) * decay(double(i) / kRate, ring);
      addWrapped(s, 2, framesOf(t), clap, place.left, place.right);
    }
  }
  normalise(s, 0.8f);
  return makeClip("applause", 2, std::move(s));
}

}  // namespace engine::synth
