#pragma once
// The music as text: voices (synthesizer layers), patterns of notes by bars,
// sections that lay patterns side by side (transposed if asked), and the song
// as a list of sections that loops back to its start. See assets/audio/*.score.
#include <atomic>
#include <map>
#include <string>
#include <vector>

#include "platform/synth/layer.h"

namespace synth {

struct ScoreNote {
  double beat = 0, beats = 1;  // start and length within the pattern
  std::vector<int> midi;       // empty for a drum hit (the voice's own pitch)
  float velocity = 0.8f;
};

struct ScorePattern {
  std::string voice;
  double beats = 0;
  std::vector<ScoreNote> notes;
};

struct ScoreVoice {
  Layer layer;
  bool drum = false;     // hits at the layer's own pitch and length
  float legato = 0.92f;  // share of a note's length that is held
  float send = 0;        // share sent to the echo
};

struct ScorePart {
  std::string pattern;
  int transpose = 0;  // semitones; drums ignore it
};

struct ScoreSection {
  int bars = 0;
  std::vector<ScorePart> parts;
};

struct Score {
  std::string title;
  std::vector<std::string> clips;  // the clip names that play this piece
  double tempo = 120;              // beats a minute
  int beatsPerBar = 4;
  double echoBeats = 0.75, echoFeedback = 0.3;
  std::map<std::string, ScoreVoice> voices;
  std::map<std::string, ScorePattern> patterns;
  std::map<std::string, ScoreSection> sections;
  std::vector<std::string> song;
  std::vector<std::string> errors;  // "FILE:LINE: message"; any error means the fallback plays

  double beats() const;
  double seconds() const { return beats() * 60.0 / tempo; }
};

Score parseScore(const std::string& text, const std::string& fileName);

// A quiet, plain loop for a piece whose score cannot be read.
Score fallbackScore();

// The piece, one pass of the song, mono; its last sample runs on into its
// first (tails of the last notes and the echo wrap around to the start).
// A set `cancel` stops the render early (the result is then incomplete).
std::vector<float> renderScore(const Score& s, int rate, const std::atomic<bool>* cancel = nullptr);

}  // namespace synth
