#pragma once
// The effects as data: one CSV row per layer, rows of one clip sum into its
// sound. A row that cannot be read is reported by file and line and its clip
// falls back to a plain blip, so a typo never silences or crashes the game.
#include <map>
#include <string>
#include <vector>

#include "platform/synth/layer.h"

namespace synth {

struct SfxTable {
  std::map<std::string, std::vector<Layer>> sounds;  // clip name -> layers
  std::map<std::string, std::string> family;         // clip name -> family (for the dump and tests)
  std::vector<std::string> errors;                   // "FILE:LINE: message"
};

// `fileName` only names the file in messages.
SfxTable parseSfxTable(const std::string& text, const std::string& fileName);

// The sound a clip gets when its rows are broken: short, plain, audible.
std::vector<Layer> fallbackSound();

// Sums the layers. With `guard`, a sum above full scale is scaled down rather
// than clipped (the table is meant to stay below it; the tests check that).
// `pitch` scales every frequency and `take` varies the noise: the takes of a
// sound heard many times a second.
std::vector<float> renderSound(const std::vector<Layer>& layers, int rate, bool guard = true, float pitch = 1,
                               uint32_t take = 0);

}  // namespace synth
