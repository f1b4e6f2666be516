#pragma once
// Note names as musicians write them: C4 is middle C, A4 is 440 Hz.
#include <string>

namespace synth {

// "C4", "F#3", "Bb2", "A-1": letter, optional # or b, octave. False otherwise.
bool parseNote(const std::string& text, int& midi);
double midiToHz(double midi);

}  // namespace synth
