/*
 * Checks the synthesised clip library by measuring the samples themselves instead of comparing
 * them with recordings. One shared library feeds the tests, and kClips lists what each clip must
 * look like. The helpers take one channel and derive curvature, the strength of a single
 * frequency, or sign changes per window; from these the tests judge loop seams, engine timbre,
 * siren sweeps and bar lengths. The last test writes the clips to disk, and only on request.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <numbers>

#include "WavFile.h"
#include "engine/audio/ClipLibrary.h"

using namespace engine;

namespace {

const ClipLibrary& library() {
  // Built on first use and then shared, so the clips are not synthesised again for each test.
  static const ClipLibrary clips;
  return clips;
}

struct ClipFacts {
  const char* name;
  int channels;
  bool loops;
  float minSeconds, maxSeconds;
};

// The row count is also checked against the library's size, so a clip added to the library needs a
// row here too.
const ClipFacts kClips[] = {
    {"engine_idle", 1, true, 0.5f, 4},  {"engine_low", 1, true, 0.5f, 4},  {"engine_high", 1, true, 0.5f, 4},
    {"siren_wail", 1, true, 2, 10},     {"siren_yelp", 1, true, 1, 10},    {"gear_clunk", 1, false, 0.1f, 1},
    {"boost", 1, false, 0.5f, 3},       {"tyre_skid", 1, true, 1, 5},      {"road_roll", 1, true, 1, 5},
    {"dirt_roll", 1, true, 1, 5},       {"checkpoint", 1, false, 0.3f, 3}, {"click", 1, false, 0.01f, 0.2f},
    {"gift_open", 1, false, 0.5f, 3},   {"applause", 2, false, 2, 8},      {"music_free", 2, true, 4, 30},
    {"music_mission", 2, true, 4, 30},
};

std::vector<float> channel(const AudioClip& clip, int c) {
  std::vector<float> out(clip.frames());
  for (int i = 0; i < clip.frames(); ++i) out[i] = clip.sample(i, c);
  return out;
}

// Second difference at i, reading the samples as a loop.
float bend(const std::vector<float>& x, std::size_t i) {
  // Adding n before subtracting 1 keeps the unsigned index from underflowing: at i = 0 the three
  // samples read are n - 1, 0 and 1.
  const std::size_t n = x.size();
  return x[(i + n - 1) % n] - 2 * x[i] + x[(i + 1) % n];
}

// Magnitude of one frequency in the signal (a single DFT bin).
double magnitudeAt(const std::vector<float>& x, double hz) {
  double re = 0, im = 0;
  const double w = 2 * std::numbers::pi * hz / AudioClip::kSampleRate;
  for (std::size_t i = 0; i < x.size(); ++i) {
    re += x[i] * std::cos(w * i);
    im += x[i] * std::sin(w * i);
  }
  // Dividing by the length makes clips of different lengths comparable. A sine of amplitude A over
  // whole periods gives A / 2, which is enough for the ratios used below.
  return std::hypot(re, im) / x.size();
}

// Sign changes per second in consecutive windows.
std::vector<double> crossingRates(const std::vector<float>& x, int window) {
  std::vector<double> rates;
  // A tail shorter than one window is dropped, since its rate would rest on too few samples.
  for (std::size_t start = 0; start + window <= x.size(); start += window) {
    int crossings = 0;
    for (int i = 1; i < window; ++i)
      if ((x[start + i - 1] < 0) != (x[start + i] < 0)) ++crossings;
    rates.push_back(crossings * double(AudioClip::kSampleRate) / window);
  }
  return rates;
}

}  // namespace

TEST(Clips, EveryNamedClipIsThereAndSane) {
  for (const ClipFacts& f : kClips) {
    const ClipPtr clip = library().get(f.name);
    ASSERT_TRUE(clip) << f.name;
    EXPECT_EQ(clip->name(), f.name);
    EXPECT_EQ(clip->channels(), f.channels) << f.name;
    EXPECT_EQ(clip->sampleRate(), 48000) << f.name;
    EXPECT_GE(clip->length(), f.minSeconds) << f.name;
    EXPECT_LE(clip->length(), f.maxSeconds) << f.name;
    float peak = 0;
    double sum = 0, power = 0;
    for (float s : clip->samples()) {
      ASSERT_TRUE(std::isfinite(s)) << f.name;
      peak = std::max(peak, std::abs(s));
      sum += s;
      power += double(s) * s;
    }
    EXPECT_GT(peak, 0.5f) << f.name;
    EXPECT_LE(peak, 1.0f) << f.name;
    const double n = double(clip->samples().size());
    // The mean is judged against the clip's own level: with an RMS of 0.3 the offset must stay
    // under 0.06.
    EXPECT_LT(std::abs(sum / n), 0.2 * std::sqrt(power / n)) << f.name << " carries a DC offset";
  }
  EXPECT_EQ(library().all().size(), std::size(kClips));
  EXPECT_EQ(library().get("engine_medium"), nullptr);
}

TEST(Clips, SynthesisIsDeterministic) {
  // A second library is synthesised from scratch and must match sample for sample, with no
  // tolerance.
  const ClipLibrary again;
  for (const ClipFacts& f : kClips) EXPECT_EQ(again.get(f.name)->samples(), library().get(f.name)->samples()) << f.name;
}

TEST(Clips, LoopsHaveNoSeam) {
  // At the wrap the waveform bends no more sharply than anywhere inside the clip.
  for (const ClipFacts& f : kClips) {
    if (!f.loops) continue;
    const ClipPtr clip = library().get(f.name);
    for (int c = 0; c < clip->channels(); ++c) {
      const std::vector<float> x = channel(*clip, c);
      float inside = 0;
      // The ends are left out because their neighbours lie across the wrap; they are what gets
      // compared with this maximum.
      for (std::size_t i = 1; i + 1 < x.size(); ++i) inside = std::max(inside, std::abs(bend(x, i)));
      EXPECT_LE(std::abs(bend(x, 0)), inside) << f.name;
      EXPECT_LE(std::abs(bend(x, x.size() - 1)), inside) << f.name;
    }
  }
}

TEST(Clips, EngineLayersAreWholePeriodsOfARichTone) {
  struct Layer {
    const char* name;
    double firingHz;
  };
  double previousCentroid = 0;
  // The order matters: each layer's centroid must exceed that of the layer before it.
  for (const Layer& l : {Layer{"engine_idle", 32}, Layer{"engine_low", 60}, Layer{"engine_high", 120}}) {
    const std::vector<float> x = channel(*library().get(l.name), 0);
    // A seamless loop of whole periods: the tone is the same a period either side of the wrap.
    const int period = int(std::lround(4 * AudioClip::kSampleRate / l.firingHz));
    // Compares the start of the last such period with the start of the clip.
    for (int i = 0; i < 200; ++i) EXPECT_NEAR(x[x.size() - period + i], x[i], 0.1f) << l.name << " at " << i;

    // Many strong harmonics of the firing rate, not one sine.
    std::vector<double> harmonics;
    // The strict limit gives 93 harmonics for 32 Hz, and 24 for 120 Hz, where the 25th would land
    // on 3000 itself.
    for (int k = 1; k * l.firingHz < 3000; ++k) harmonics.push_back(magnitudeAt(x, k * l.firingHz));
    const double strongest = *std::max_element(harmonics.begin(), harmonics.end());
    const auto strong = std::count_if(harmonics.begin(), harmonics.end(), [&](double m) { return m > 0.05 * strongest; });
    EXPECT_GE(strong, 6) << l.name;

    double weighted = 0, total = 0;
    for (std::size_t k = 0; k < harmonics.size(); ++k) {
      // Index 0 holds the first harmonic, hence k + 1. The result is the mean frequency weighted
      // by magnitude, a measure of brightness.
      weighted += (k + 1) * l.firingHz * harmonics[k];
      total += harmonics[k];
    }
    const double centroid = weighted / total;
    EXPECT_GT(centroid, previousCentroid) << l.name << " should sound higher than the layer below";
    previousCentroid = centroid;
  }
}

TEST(Clips, SirensSweepAtTheirOwnPace) {
  struct Siren {
    const char* name;
    int window;  // short enough to follow the sweep
    double minSweepsPerSecond, maxSweepsPerSecond;
  };
  // At 48000 frames per second the windows last 0.1 s for the wail and 0.02 s for the faster yelp.
  for (const Siren& s : {Siren{"siren_wail", 4800, 0.1, 0.5}, Siren{"siren_yelp", 960, 2.0, 6.0}}) {
    const ClipPtr clip = library().get(s.name);
    const std::vector<double> rates = crossingRates(channel(*clip, 0), s.window);
    const auto [low, high] = std::minmax_element(rates.begin(), rates.end());
    EXPECT_GT(*high / *low, 1.6) << s.name << " should sweep in pitch";
    // Two crossings make one cycle, so halving turns the rates into Hz: the sweep must stay
    // between 400 and 2500 Hz.
    EXPECT_GT(*low / 2, 400) << s.name;
    EXPECT_LT(*high / 2, 2500) << s.name;
    // Count the turns at the top of the sweep.
    const double middle = (*low + *high) / 2;
    int tops = 0;
    // Counts upward passes through the middle rate, one per sweep; the comparison adds 0 or 1.
    for (std::size_t i = 1; i < rates.size(); ++i) tops += rates[i - 1] < middle && rates[i] >= middle;
    // A loop holding a single sweep may start above the middle and never rise through it within
    // the clip, so at least one is assumed.
    tops = std::max(tops, 1);
    EXPECT_GE(tops / clip->length(), s.minSweepsPerSecond) << s.name;
    EXPECT_LE(tops / clip->length(), s.maxSweepsPerSecond) << s.name;
  }
}

TEST(Clips, MusicLoopsAreWholeBars) {
  struct Song {
    const char* name;
    double bpm;
  };
  for (const Song& s : {Song{"music_free", 120}, Song{"music_mission", 144}}) {
    const ClipPtr clip = library().get(s.name);
    // Four beats to a bar: at 120 bpm a bar is 96000 frames, at 144 bpm it is 80000.
    const double bars = clip->frames() / (4 * 60.0 * AudioClip::kSampleRate / s.bpm);
    EXPECT_NEAR(bars, std::round(bars), 1e-9) << s.name;
    EXPECT_GE(bars, 2) << s.name;
  }
}

TEST(Clips, WritesEveryClipAsWavWhenAsked) {
  if (!std::getenv("PATROL_WRITE_WAV")) GTEST_SKIP() << "set PATROL_WRITE_WAV=1 to write the clips to $TMPDIR";
  const char* tmp = std::getenv("TMPDIR");
  const std::filesystem::path dir = std::filesystem::path(tmp ? tmp : "/tmp") / "patrol-clips";
  std::filesystem::create_directories(dir);
  for (const ClipPtr& clip : library().all()) EXPECT_TRUE(writeWav(*clip, dir / (clip->name() + ".wav"))) << clip->name();
  std::cout << "wrote " << library().all().size() << " clips to " << dir << "\n";
}
