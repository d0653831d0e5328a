#pragma once
#include <string>
#include <vector>

#include "engine/audio/Synth.h"

// A small sequencer and the instruments of the game's music loops.
namespace engine::synth {

struct Note {
  double beat;   // from the start of the loop
  double beats;  // held for
  int pitch;     // MIDI note number (drums ignore it)
  float velocity;
  float pan = 0.0f;  // -1 left .. 1 right
};

// Renders one note held `seconds`, release tail included.
using Instrument = Samples (*)(double hz, double seconds, float velocity, Rng& rng);

Samples pluckedBass(double hz, double seconds, float velocity, Rng& rng);
Samples electricPiano(double hz, double seconds, float velocity, Rng& rng);
Samples mallet(double hz, double seconds, float velocity, Rng& rng);
Samples squarePluck(double hz, double seconds, float velocity, Rng& rng);
Samples brass(double hz, double seconds, float velocity, Rng& rng);
Samples kick(double hz, double seconds, float velocity, Rng& rng);
Samples snare(double hz, double seconds, float velocity, Rng& rng);
Samples hiHat(double hz, double seconds, float velocity, Rng& rng);

// One instrument's notes in a song.
struct Part {
  Instrument instrument;
  std::vector<Note> notes = {};
};

// A stereo loop of whole beats. Notes that ring past the end are heard at the start, so
// the loop has no seam.
class Song {
 public:
  // The tempo must give a whole number of frames per beat.
  Song(double bpm, int beats, std::uint64_t seed);
  void play(const Part& part);
  // Ping-pong echo of the whole loop, wrapping like the notes.
  void echo(double beats, float feedback);
  ClipPtr finish(std::string name);

 private:
  int framesPerBeat_;
  Samples stereo_;
  Rng rng_;
};

}  // namespace engine::synth
