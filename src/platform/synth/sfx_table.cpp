/*
 * Turns the CSV text of the effects into layers per clip, and mixes such layers into float
 * samples. The first row that is neither blank nor a # comment fixes the columns, and later rows
 * are read against it cell by cell. Problems are collected in the result, and a clip with an
 * unreadable row ends up with the fallback sound. Rendering takes only layers, so it works without
 * a parsed table.
 */
#include "platform/synth/sfx_table.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace synth {
namespace {
// Quotes have no special meaning: "a, b ," gives three cells, a, b and an empty one.
std::vector<std::string> cells(const std::string& line) {
  std::vector<std::string> out(1);
  for (char c : line) {
    if (c == ',') out.emplace_back();
    else if (c != '\r') out.back() += c;
  }
  for (auto& s : out) {
    size_t a = s.find_first_not_of(" \t"), b = s.find_last_not_of(" \t");
    s = a == std::string::npos ? "" : s.substr(a, b - a + 1);
  }
  return out;
}

// Gives the same number in every run, which std::hash does not promise, so the seeds made from it
// are repeatable.
uint32_t hashText(const std::string& s) {
  uint32_t h = 2166136261u;
  for (unsigned char c : s) h = (h ^ c) * 16777619u;
  return h;
}
}  // namespace

std::vector<Layer> fallbackSound() {
  Layer l;
  l.wave = Wave::Triangle;
  l.freq = l.freqEnd = 660;
  l.length = 0.06f;
  l.attack = 0.004f;
  l.decay = 0.04f;
  l.sustain = 0.5f;
  l.release = 0.05f;
  l.gain = 0.3f;
  return {l};
}

SfxTable parseSfxTable(const std::string& text, const std::string& fileName) {
  SfxTable t;
  std::vector<std::string> header;
  std::set<std::string> broken;
  std::map<std::string, int> layerCount;
  size_t pos = 0;
  int lineNo = 0;
  while (pos <= text.size()) {
    size_t nl = text.find('\n', pos);
    std::string line = text.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos);
    // Going past size() ends the loop; a text ending in a newline yields one more empty line,
    // skipped as blank.
    pos = nl == std::string::npos ? text.size() + 1 : nl + 1;
    ++lineNo;
    auto c = cells(line);
    if (c.size() == 1 && c[0].empty()) continue;
    if (!c[0].empty() && c[0][0] == '#') continue;
    auto where = fileName + ":" + std::to_string(lineNo) + ": ";
    if (header.empty()) {
      header = c;
      if (header.size() < 2 || header[0] != "clip" || header[1] != "family") {
        t.errors.push_back(where + "the first row names the columns and starts with clip,family");
        return t;
      }
      std::string err;
      Layer probe;
      for (size_t i = 2; i < header.size(); ++i) {
        if (header[i] == "note") continue;
        // An empty value is accepted by any field, so probe the name with a known-bad value.
        if (!setLayerField(probe, header[i], "?", err) && err.rfind("unknown field", 0) == 0) {
          t.errors.push_back(where + err);
          header.clear();
          return t;
        }
      }
      continue;
    }
    const std::string& clip = c[0];
    if (clip.empty()) {
      t.errors.push_back(where + "a row without a clip name");
      continue;
    }
    if (c.size() > header.size()) {
      t.errors.push_back(where + clip + ": " + std::to_string(c.size()) + " cells, the header has " +
                         std::to_string(header.size()) + " (a comma inside a note?)");
      broken.insert(clip);
      continue;
    }
    Layer l;
    // Layers of one clip get different seeds: h, h + 7919, h + 15838. A row that fails below has
    // already used up its number.
    l.seed = hashText(clip) + uint32_t(layerCount[clip]++) * 7919u;
    bool ok = true;
    for (size_t i = 2; i < c.size() && ok; ++i) {
      if (header[i] == "note") continue;
      std::string err;
      if (!setLayerField(l, header[i], c[i], err)) {
        t.errors.push_back(where + clip + ": " + err);
        ok = false;
      }
    }
    if (!ok) {
      broken.insert(clip);
      continue;
    }
    t.family[clip] = c.size() > 1 ? c[1] : "";
    t.sounds[clip].push_back(l);
  }
  // Done after the loop so that one broken row replaces the clip's good rows too, whether they
  // came before or after it.
  for (auto& clip : broken) t.sounds[clip] = fallbackSound();
  return t;
}

std::vector<float> renderSound(const std::vector<Layer>& layers, int rate, bool guard, float pitch, uint32_t take) {
  std::vector<float> out;
  for (Layer l : layers) {
    // Take 0 leaves the seed as it is; the loop copies each layer, so the caller's seeds stay
    // unchanged.
    l.seed ^= take * 0x9e3779b9u;
    renderLayer(l, rate, out, 0, pitch);
  }
  if (guard) {
    float peak = 0;
    for (float v : out) peak = std::max(peak, std::abs(v));
    // A peak of 1.4 scales everything by 0.7; quieter sums are never raised.
    if (peak > 0.98f)
      for (float& v : out) v *= 0.98f / peak;
  }
  return out;
}

}  // namespace synth
