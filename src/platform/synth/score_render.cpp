// Rendering a score: every note of every section into one pass of the song,
// with the tails wrapped to the start so the loop point has no seam.
#include <algorithm>
#include <cmath>

#include "platform/synth/notes.h"
#include "platform/synth/score.h"

namespace synth {

std::vector<float> renderScore(const Score& s, int rate, const std::atomic<bool>* cancel) {
  // A whole number of samples a beat, so every pass of the loop puts each
  // note on the same sample (the tempo moves by less than a hundredth of a percent).
  const double beatSamples = std::round(60.0 / s.tempo * rate);
  const double spb = beatSamples / rate;  // seconds a beat
  const size_t total = size_t(s.beats() * beatSamples);
  if (total == 0 || (cancel && cancel->load())) return {};
  std::vector<float> dry(total, 0.0f), send(total, 0.0f), note;
  // Adds a note at `at`; whatever runs past the end continues from the start.
  auto addWrapped = [&](std::vector<float>& into, const std::vector<float>& from, size_t at, float share) {
    size_t i = 0;
    at %= total;
    while (i < from.size()) {
      const size_t run = std::min(from.size() - i, total - at);
      float* dst = into.data() + at;
      const float* src = from.data() + i;
      for (size_t k = 0; k < run; ++k) dst[k] += src[k] * share;
      i += run;
      at = 0;
    }
  };

  double sectionBeat = 0;
  for (auto& name : s.song) {
    const ScoreSection& sec = s.sections.at(name);
    const double secBeats = double(sec.bars) * s.beatsPerBar;
    for (auto& part : sec.parts) {
      const ScorePattern& p = s.patterns.at(part.pattern);
      const ScoreVoice& v = s.voices.at(p.voice);
      for (double rep = 0; rep < secBeats; rep += p.beats) {
        for (auto& n : p.notes) {
          if (cancel && cancel->load(std::memory_order_relaxed)) return dry;
          const double beat = rep + n.beat;
          if (beat >= secBeats - 1e-9) break;
          const size_t at = size_t(std::llround((sectionBeat + beat) * beatSamples));
          Layer l = v.layer;
          if (!v.drum) l.length = float(std::max(0.01, n.beats * spb * v.legato));
          auto play = [&](float pitch) {
            note.assign(0, 0.0f);
            renderLayer(l, rate, note, 0, pitch, n.velocity);
            addWrapped(dry, note, at, 1.0f);
            if (v.send > 0) addWrapped(send, note, at, v.send);
          };
          if (n.midi.empty()) {
            play(1.0f);
          } else {
            for (int m : n.midi) play(float(midiToHz(m + part.transpose) / l.freq));
          }
        }
      }
    }
    sectionBeat += secBeats;
  }

  // A feedback echo run around the loop twice, so it is already in its
  // steady state at the start and the repeats carry across the loop point.
  const size_t d = std::max<size_t>(1, size_t(std::llround(s.echoBeats * spb * rate)) % total);
  if (s.echoFeedback > 0 || std::any_of(send.begin(), send.end(), [](float x) { return x != 0; })) {
    std::vector<float> wet(total, 0.0f);
    for (size_t pass = 0; pass < 2; ++pass)
      for (size_t j = 0; j < total; ++j) {
        size_t k = (j + total - d) % total;
        wet[j] = send[k] + float(s.echoFeedback) * wet[k];
      }
    for (size_t j = 0; j < total; ++j) dry[j] += wet[j] * 0.5f;
  }

  float peak = 0;
  for (float x : dry) peak = std::max(peak, std::abs(x));
  if (peak > 0)
    for (float& x : dry) x *= 0.89f / peak;
  return dry;
}

}  // namespace synth
