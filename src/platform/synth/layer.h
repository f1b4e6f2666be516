#pragma once
// One synthesizer layer: an oscillator or noise with an envelope, a pitch
// slide, vibrato, an arpeggio and a resonant filter. Pure computation, so the
// tests and the WAV dump render exactly what the game plays.
#include <cstdint>
#include <string>
#include <vector>

namespace synth {

enum class Wave { Sine, Triangle, Square, Saw, Fm, Noise };
enum class FilterKind { None, LowPass, HighPass, BandPass };

struct Layer {
  Wave wave = Wave::Sine;
  float duty = 0.5f;                   // square: share of the cycle that is high
  float fmRatio = 2, fmIndex = 1;      // fm: modulator frequency ratio and depth
  float freq = 440, freqEnd = 440;     // Hz; the slide is exponential
  float slideTime = 0;                 // seconds the slide takes (0: the whole length)
  float length = 0.2f;                 // seconds held before the release
  float attack = 0.005f, decay = 0.05f, sustain = 0.6f, release = 0.1f;
  FilterKind filter = FilterKind::None;
  float cutoff = 2000, cutoffEnd = 2000, resonance = 0.7f;  // Hz over the length; Q
  float noise = 0;                     // 0..1 share of white noise in the source
  float vibRate = 0, vibDepth = 0;     // Hz, semitones
  std::vector<float> arp;              // semitone steps played one after another
  float arpStep = 0.08f;               // seconds per arpeggio step
  int unison = 1;                      // oscillators spread by `detune` semitones
  float detune = 0;
  float drive = 0;                     // soft saturation, 0 = clean
  float gain = 0.5f;
  float delay = 0;                     // seconds before this layer starts
  uint32_t seed = 1;                   // noise seed

  float seconds() const { return delay + length + release; }
};

// Adds the layer into `out` from sample `at` on, growing `out` as needed.
// `pitch` scales every frequency (notes of a score), `level` the amplitude.
void renderLayer(const Layer& l, int rate, std::vector<float>& out, size_t at = 0, float pitch = 1,
                 float level = 1);

// Sets one field from its text ("wave", "env", "filter", ...). False with a
// message naming the field when the text does not fit it.
bool setLayerField(Layer& l, const std::string& key, const std::string& value, std::string& err);

// The field names setLayerField accepts, for messages.
const char* layerFieldNames();

}  // namespace synth
