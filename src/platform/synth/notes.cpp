/*
 * Converts a note name to its MIDI number and a MIDI number to hertz.
 */
#include "platform/synth/notes.h"

#include <cmath>
#include <cstdlib>

namespace synth {

bool parseNote(const std::string& text, int& midi) {
  // Semitones above C, because the octave number changes at C, not at A.
  static const int kPitch[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (text.size() < 2 || text[0] < 'A' || text[0] > 'G') return false;
  int pc = kPitch[text[0] - 'A'];
  size_t i = 1;
  if (text[i] == '#') pc += 1, ++i;
  else if (text[i] == 'b') pc -= 1, ++i;
  if (i >= text.size()) return false;
  char* end = nullptr;
  long octave = std::strtol(text.c_str() + i, &end, 10);
  if (*end != '\0' || end == text.c_str() + i || octave < -1 || octave > 9) return false;
  // Bb2 gives 12 * 3 + 10 = 46; G#9 gives 128 and is refused.
  midi = int(12 * (octave + 1) + pc);
  return midi >= 0 && midi <= 127;
}

double midiToHz(double midi) { return 440.0 * std::exp2((midi - 69) / 12.0); }

}  // namespace synth
