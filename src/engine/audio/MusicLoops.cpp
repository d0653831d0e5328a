#include "engine/audio/ClipSynthesis.h"
#include "engine/audio/Music.h"

// The two music loops: a sunny one for free driving and a tense one for missions.
namespace engine::synth {

namespace {

struct Chord {
  int root;       // bass note
  int tones[4];   // voicing for the keys, 0 for none
};

std::vector<Note> drumBar(int bar, std::initializer_list<double> beats, float velocity) {
  std::vector<Note> notes;
  for (double b : beats) notes.push_back({bar * 4 + b, 0.25, 0, velocity});
  return notes;
}

void append(std::vector<Note>& to, const std::vector<Note>& more) { to.insert(to.end(), more.begin(), more.end()); }

}  // namespace

// C major at 120 beats a minute, four bars of C, Am, F, G: bass, electric piano, a mallet
// tune and a light beat.
ClipPtr musicFree() {
  const Chord chords[4] = {{48, {60, 64, 67, 0}}, {45, {57, 60, 64, 0}}, {41, {57, 60, 65, 0}}, {43, {59, 62, 67, 0}}};
  Song song(120, 16, 41);

  Part bass{pluckedBass}, keys{electricPiano}, kicks{kick}, snares{snare}, hats{hiHat};
  for (int bar = 0; bar < 4; ++bar) {
    const Chord& c = chords[bar];
    const double at = bar * 4;
    for (auto [b, len, step] : {std::tuple{0.0, 0.9, 0}, {1.5, 0.4, 0}, {2.0, 0.9, 7}, {3.0, 0.4, 12}, {3.5, 0.4, 7}})
      bass.notes.push_back({at + b, len, c.root + step, 0.9f});
    for (auto [b, len] : {std::pair{0.0, 1.4}, {1.5, 0.5}, {2.5, 1.4}})
      for (int tone : c.tones)
        if (tone) keys.notes.push_back({at + b, len, tone, 0.22f, tone % 2 ? 0.25f : -0.25f});
    append(kicks.notes, drumBar(bar, bar == 3 ? std::initializer_list<double>{0, 2, 2.5} : std::initializer_list<double>{0, 2}, 1.0f));
    append(snares.notes, drumBar(bar, {1, 3}, 0.6f));
    for (int e = 0; e < 8; ++e) hats.notes.push_back({at + 0.5 * e, 0.25, 0, e % 2 ? 0.3f : 0.5f, 0.3f});
  }
  Part tune{mallet, {
      {0, 1, 79, 0.5f}, {1, 0.5, 76, 0.4f}, {1.5, 0.5, 79, 0.4f}, {2, 1, 84, 0.5f}, {3, 0.5, 83, 0.4f}, {3.5, 0.5, 79, 0.4f},
      {4, 1, 81, 0.5f}, {5, 0.5, 76, 0.4f}, {5.5, 0.5, 81, 0.4f}, {6, 1, 84, 0.5f}, {7, 0.5, 83, 0.4f}, {7.5, 0.5, 81, 0.4f},
      {8, 1, 81, 0.5f}, {9, 0.5, 77, 0.4f}, {9.5, 0.5, 81, 0.4f}, {10, 1, 84, 0.5f}, {11, 0.5, 86, 0.4f}, {11.5, 0.5, 84, 0.4f},
      {12, 1, 83, 0.5f}, {13, 0.5, 79, 0.4f}, {13.5, 0.5, 83, 0.4f}, {14, 2, 86, 0.5f}}};

  for (const Part* part : {&bass, &keys, &tune, &kicks, &snares, &hats}) song.play(*part);
  song.echo(0.75, 0.3f);
  return song.finish("music_free");
}

// A minor at 144 beats a minute, four bars of Am, Am, F, E: driving octave bass, a
// sixteenth-note arpeggio, brass stabs and a four-on-the-floor beat with a closing roll.
ClipPtr musicMission() {
  const Chord chords[4] = {{45, {69, 72, 76, 81}}, {45, {69, 72, 76, 81}}, {41, {65, 69, 72, 77}}, {40, {64, 68, 71, 76}}};
  Song song(144, 16, 42);

  Part bass{pluckedBass}, arpeggio{squarePluck}, stabs{brass}, kicks{kick}, snares{snare}, hats{hiHat};
  for (int bar = 0; bar < 4; ++bar) {
    const Chord& c = chords[bar];
    const double at = bar * 4;
    for (int e = 0; e < 8; ++e) bass.notes.push_back({at + 0.5 * e, 0.4, c.root + (e % 4 == 3 ? 12 : 0), e % 2 ? 0.7f : 0.9f});
    for (int s = 0; s < 16; ++s)
      arpeggio.notes.push_back({at + 0.25 * s, 0.2, c.tones[s % 4], s % 4 == 0 ? 0.35f : 0.22f, s % 2 ? 0.35f : -0.35f});
    for (auto [b, len] : {std::pair{0.0, 1.5}, {2.5, 0.4}})
      for (int tone : c.tones) stabs.notes.push_back({at + b, len, tone - 12, 0.18f});
    append(kicks.notes, drumBar(bar, {0, 1, 2, 3}, 1.0f));
    append(snares.notes, drumBar(bar, bar == 3 ? std::initializer_list<double>{1, 3, 3.25, 3.5, 3.75} : std::initializer_list<double>{1, 3}, 0.7f));
    for (int s = 0; s < 16; ++s) hats.notes.push_back({at + 0.25 * s, 0.1, 0, s % 4 == 2 ? 0.5f : 0.25f, -0.3f});
  }

  for (const Part* part : {&bass, &arpeggio, &stabs, &kicks, &snares, &hats}) song.play(*part);
  song.echo(0.75, 0.25f);
  return song.finish("music_mission");
}

}  // namespace engine::synth
