/*
 * Renders one synthesizer layer into a float buffer and fills a layer's fields from text.
 * setLayerField checks each value against a range, and renderLayer relies on those ranges: its
 * logarithms need frequencies and cutoffs above zero. Each sample passes through pitch,
 * oscillators or noise, filter, drive and envelope in that order, then is added to what the buffer
 * holds. Oscillator, noise and filter state live in locals, so calls do not influence each other.
 */
#include "platform/synth/layer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "platform/synth/notes.h"

namespace synth {
namespace {
constexpr double kTau = 6.283185307179586;
constexpr double kPi = 3.141592653589793;

// Band-limited step correction for the square and saw edges (two-sample
// polynomial), so high notes do not alias into whistles.
inline double polyBlep(double t, double dt) {
  // t is the phase from 0 to 1 and dt its step per sample. The correction climbs from 0 to 1 in
  // the last step before the wrap, then from -1 back to 0 in the first step after it.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1;
  }
  if (t > 1 - dt) {
    t = (t - 1) / dt;
    return t * t + t + t + 1;
  }
  return 0;
}

struct Noise {
  uint32_t s;
  // Xorshift never leaves an all-zero state, so a zero seed is swapped for another value.
  explicit Noise(uint32_t seed) : s(seed ? seed : 0x9e3779b9u) {}
  float next() {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return float(int32_t(s)) * (1.0f / 2147483648.0f);
  }
};

// Topology-preserving state-variable filter; coefficients are refreshed every
// few samples because the cutoff moves slowly compared with the sample rate.
struct Svf {
  double ic1 = 0, ic2 = 0, g = 0, k = 1, a1 = 0, a2 = 0, a3 = 0;
  void set(double fc, double q, int rate) {
    // The upper limit keeps the tangent's argument below a quarter turn, where it would blow up.
    fc = std::clamp(fc, 10.0, rate * 0.45);
    g = std::tan(kPi * fc / rate);
    // k is the damping, the inverse of Q: a higher Q rings longer.
    k = 1.0 / std::max(0.3, q);
    a1 = 1 / (1 + g * (g + k));
    a2 = g * a1;
    a3 = g * a2;
  }
  double run(double v0, FilterKind kind) {
    // v1 is the band-pass and v2 the low-pass output. ic1 and ic2 carry the state to the next
    // sample, so samples must be run in order, once each.
    double v3 = v0 - ic2;
    double v1 = a1 * ic1 + a2 * v3;
    double v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2 * v1 - ic1;
    ic2 = 2 * v2 - ic2;
    switch (kind) {
      case FilterKind::LowPass: return v2;
      case FilterKind::HighPass: return v0 - k * v1 - v2;
      case FilterKind::BandPass: return v1;
      default: return v0;
    }
  }
};

// Attack, decay to the sustain level, hold, release: each ramp shaped so it
// starts and ends at the level of its neighbour (no steps, no clicks).
struct Envelope {
  double a, d, s, len, r;
  double levelAt(double t) const {
    if (t < 0) return 0;
    // The length includes attack and decay, and the release starts from the level really reached:
    // a 0.2 s attack cut at 0.1 s releases from 0.5.
    double held = held_(std::min(t, len));
    if (t <= len) return held;
    if (r <= 0) return 0;
    double x = (t - len) / r;
    return x >= 1 ? 0 : held * (1 - x) * (1 - x);
  }
  double held_(double t) const {
    if (t < a) return a > 0 ? t / a : 1;
    t -= a;
    if (t < d) {
      double x = t / d;
      // The fall is fast at first and flattens out: with a sustain of 0.5, the level halfway
      // through the decay is 0.625.
      return 1 - (1 - s) * (1 - (1 - x) * (1 - x));
    }
    return s;
  }
};
}  // namespace

void renderLayer(const Layer& l, int rate, std::vector<float>& out, size_t at, float pitch, float level) {
  // The position and the delay are both turned into samples: at 0 with a delay of 0.5 s starts at
  // 22050 for a rate of 44100.
  const size_t start = at + size_t(std::max(0.0f, l.delay) * rate);
  const size_t n = size_t((l.length + l.release) * rate) + 1;
  // The buffer only grows, and new samples are zero, so layers can be mixed in any order.
  if (out.size() < start + n) out.resize(start + n, 0.0f);
  // Taken after the resize, which may move the storage.
  float* dst = out.data() + start;

  const Envelope env{l.attack, l.decay, l.sustain, l.length, l.release};
  const double f0 = l.freq * pitch, f1 = l.freqEnd * pitch;
  const double slide = l.slideTime > 0 ? l.slideTime : std::max(1e-3f, l.length);
  // The slide is even in musical intervals, not in Hz: from 200 to 800 Hz it passes 400 halfway.
  const double logRatio = std::log(f1 / f0);
  const double c0 = l.cutoff, cLog = std::log(double(l.cutoffEnd) / l.cutoff);
  const int uni = std::clamp(l.unison, 1, 4);
  // Different starting phases keep unison voices from beginning as one louder wave.
  double phase[4] = {0, 0.31, 0.67, 0.13}, modPhase = 0;
  double spread[4];
  // Voices spread evenly around the pitch: three with a detune of 0.2 sit at -0.2, 0 and +0.2
  // semitones. A single voice is handled apart because uni - 1 would divide by zero.
  for (int u = 0; u < uni; ++u)
    spread[u] = uni == 1 ? 1.0 : std::pow(2.0, (l.detune * (2.0 * u / (uni - 1) - 1)) / 12.0);
  Noise noise(l.seed);
  Svf svf;
  const bool filtered = l.filter != FilterKind::None;
  // The factor undoes the tanh at full scale, so an input of 1 still comes out as 1.
  const double drive = l.drive > 0 ? l.drive : 0, driveNorm = drive > 0 ? 1 / std::tanh(1 + drive) : 1;
  const double amp = double(l.gain) * level / std::sqrt(double(uni));
  // Carson's rule: keep the FM sidebands below the Nyquist frequency, so a
  // bright bell high up does not fold back as whistles going the wrong way.
  double fmIndex = l.fmIndex;
  if (l.wave == Wave::Fm) {
    double top = std::max(f0, f1);
    for (float a : l.arp) top = std::max(top, std::max(f0, f1) * std::exp2(a / 12.0));
    const double fm = top * l.fmRatio;
    // At a rate of 44100, a top pitch of 1000 Hz and ratio 2 allow (19845 - 1000) / 2000 - 1,
    // about 8.4; an index of 12 is cut to that.
    fmIndex = std::clamp((0.45 * rate - top) / fm - 1, 0.0, double(l.fmIndex));
  }

  for (size_t i = 0; i < n; ++i) {
    const double t = double(i) / rate;
    const double e = env.levelAt(t);
    // Runs on sample 0 and every 16th after it, so the filter has its coefficients before the
    // first run. The cutoff reaches its end value at the layer's length and stays there during the
    // release.
    if (filtered && (i & 15) == 0) svf.set(c0 * std::exp(cLog * std::min(1.0, t / std::max(1e-3f, l.length))), l.resonance, rate);
    double f = logRatio == 0 ? f0 : f0 * std::exp(logRatio * std::min(1.0, t / slide));
    if (!l.arp.empty()) {
      // The last step holds: with 0 7 12 at 0.06 s, everything from 0.12 s on plays 12.
      size_t step = std::min(l.arp.size() - 1, size_t(t / std::max(1e-3f, l.arpStep)));
      f *= std::exp2(l.arp[step] / 12.0);
    }
    if (l.vibDepth > 0) {
      // Vibrato fades in over the first 0.15 s, as a player would lean into it.
      double depth = l.vibDepth * std::min(1.0, t / 0.15);
      f *= std::exp2(depth / 12.0 * std::sin(kTau * l.vibRate * t));
    }
    double s = 0;
    if (l.wave == Wave::Noise) {
      s = noise.next();
    } else {
      for (int u = 0; u < uni; ++u) {
        // The cap keeps the two correction zones of polyBlep apart and lets a single subtraction
        // wrap the phase.
        const double dt = std::min(0.5, f * spread[u] / rate);
        double& p = phase[u];
        double v;
        switch (l.wave) {
          case Wave::Triangle: v = 4 * std::abs(p - 0.5) - 1; break;
          case Wave::Square: {
            v = p < l.duty ? 1 : -1;
            v += polyBlep(p, dt);
            // q is the phase counted from the falling edge: with a duty of 0.25, p = 0.1 gives
            // 0.85. That edge goes down, so its correction is subtracted.
            double q = p - l.duty + (p < l.duty ? 1 : 0);
            v -= polyBlep(q, dt);
            break;
          }
          case Wave::Saw: v = 2 * p - 1 - polyBlep(p, dt); break;
          case Wave::Fm: {
            // The modulation fades with the envelope: bright strike, pure tail.
            v = std::sin(kTau * p + fmIndex * e * std::sin(kTau * modPhase));
            break;
          }
          default: v = std::sin(kTau * p); break;
        }
        s += v;
        p += dt;
        if (p >= 1) p -= 1;
      }
      if (l.wave == Wave::Fm) {
        // Advanced once per sample, outside the voice loop, because all unison voices share one
        // modulator.
        modPhase += f * l.fmRatio / rate;
        modPhase -= std::floor(modPhase);
      }
      // s is a sum over uni voices, so the noise is scaled by uni to keep its share.
      if (l.noise > 0) s = s * (1 - l.noise) + noise.next() * l.noise * uni;
    }
    if (filtered) s = svf.run(s, l.filter);
    if (drive > 0) s = std::tanh(s * (1 + drive)) * driveNorm;
    // The envelope comes after the drive, so a fading note gets quieter without losing its
    // distortion.
    dst[i] += float(s * e * amp);
  }
}

namespace {
bool number(const std::string& text, float lo, float hi, float& out) {
  // strtof reads nothing from an empty text and stops at its terminator, which would pass the end
  // check as 0.
  if (text.empty()) return false;
  char* end = nullptr;
  float v = std::strtof(text.c_str(), &end);
  // The whole text must be used up, so "0.5s" fails; out is written only on success.
  if (*end != '\0' || !std::isfinite(v) || v < lo || v > hi) return false;
  out = v;
  return true;
}

std::vector<std::string> split(const std::string& s, const char* seps) {
  std::vector<std::string> parts;
  std::string cur;
  for (char c : s) {
    if (std::string_view(seps).find(c) != std::string_view::npos) {
      parts.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  // The last part is added even when empty, so the result has at least one entry and callers may
  // read p[0] unchecked.
  parts.push_back(cur);
  return parts;
}

bool frequency(const std::string& text, float& out) {
  // Numbers are tried first, so "440" is Hz, and only text that fails as a number is read as a
  // note.
  if (number(text, 1, 20000, out)) return true;
  int midi = 0;
  if (!parseNote(text, midi)) return false;
  out = float(midiToHz(midi));
  return true;
}

bool filterKind(const std::string& s, FilterKind& k) {
  if (s == "lp") k = FilterKind::LowPass;
  else if (s == "hp") k = FilterKind::HighPass;
  else if (s == "bp") k = FilterKind::BandPass;
  else if (s == "none") k = FilterKind::None;
  else return false;
  return true;
}
}  // namespace

const char* layerFieldNames() {
  return "wave, pitch, len, env, filter, noise, vib, arp, unison, drive, gain, delay, seed";
}

// Returns false with the reason in err. Parts are stored as they are read, so a refused value can
// leave some behind: "fm:2:99" sets the wave and the ratio before the index fails.
bool setLayerField(Layer& l, const std::string& key, const std::string& value, std::string& err) {
  auto fail = [&](const char* form) {
    err = key + " \"" + value + "\" is not " + form;
    return false;
  };
  if (value.empty()) return true;  // an empty cell keeps the default
  if (key == "wave") {
    auto p = split(value, ":");
    const std::string& w = p[0];
    if (w == "sine") l.wave = Wave::Sine;
    else if (w == "tri") l.wave = Wave::Triangle;
    else if (w == "saw") l.wave = Wave::Saw;
    else if (w == "noise") l.wave = Wave::Noise;
    else if (w == "square") {
      l.wave = Wave::Square;
      if (p.size() > 1 && !number(p[1], 0.05f, 0.95f, l.duty)) return fail("square[:duty 0.05-0.95]");
    } else if (w == "fm") {
      l.wave = Wave::Fm;
      if (p.size() > 1 && !number(p[1], 0.1f, 16, l.fmRatio)) return fail("fm[:ratio 0.1-16[:index 0-20]]");
      if (p.size() > 2 && !number(p[2], 0, 20, l.fmIndex)) return fail("fm[:ratio 0.1-16[:index 0-20]]");
    } else {
      return fail("one of sine, tri, square[:duty], saw, fm[:ratio[:index]], noise");
    }
    // Counted after the wave is known, since the number of parts allowed depends on it.
    if (p.size() > (l.wave == Wave::Fm ? 3u : l.wave == Wave::Square ? 2u : 1u)) return fail("a wave with that many parts");
  } else if (key == "pitch") {
    // FROM[>TO[:SECONDS]]: Hz or note names (A4, C#5, Bb2).
    auto arrow = value.find('>');
    std::string from = value.substr(0, arrow), rest = arrow == std::string::npos ? "" : value.substr(arrow + 1);
    if (!frequency(from, l.freq)) return fail("FROM[>TO[:SECONDS]] in Hz or note names");
    // Clears an earlier slide. A slide time of 0 makes renderLayer spread the slide over the
    // layer's length.
    l.freqEnd = l.freq;
    l.slideTime = 0;
    if (arrow != std::string::npos) {
      auto p = split(rest, ":");
      if (p.size() > 2 || !frequency(p[0], l.freqEnd) || (p.size() == 2 && !number(p[1], 0.001f, 10, l.slideTime)))
        return fail("FROM[>TO[:SECONDS]] in Hz or note names");
    }
  } else if (key == "len") {
    if (!number(value, 0.001f, 10, l.length)) return fail("seconds from 0.001 to 10");
  } else if (key == "env") {
    auto p = split(value, ":");
    if (p.size() != 4 || !number(p[0], 0, 10, l.attack) || !number(p[1], 0, 10, l.decay) ||
        !number(p[2], 0, 1, l.sustain) || !number(p[3], 0, 10, l.release))
      return fail("ATTACK:DECAY:SUSTAIN:RELEASE (seconds, level 0-1, seconds)");
  } else if (key == "filter") {
    // KIND:FROM[>TO][:Q]
    auto p = split(value, ":");
    if (!filterKind(p[0], l.filter)) return fail("lp|hp|bp:FROM[>TO][:Q] or none");
    if (l.filter == FilterKind::None) return p.size() == 1 ? true : fail("none alone");
    if (p.size() < 2 || p.size() > 3) return fail("lp|hp|bp:FROM[>TO][:Q] or none");
    auto c = split(p[1], ">");
    if (c.size() > 2 || !number(c[0], 10, 20000, l.cutoff)) return fail("lp|hp|bp:FROM[>TO][:Q] or none");
    // Without a second cutoff the filter stays where it starts.
    l.cutoffEnd = l.cutoff;
    if (c.size() == 2 && !number(c[1], 10, 20000, l.cutoffEnd)) return fail("lp|hp|bp:FROM[>TO][:Q] or none");
    if (p.size() == 3 && !number(p[2], 0.3f, 20, l.resonance)) return fail("a filter with Q from 0.3 to 20");
  } else if (key == "noise") {
    if (!number(value, 0, 1, l.noise)) return fail("a share from 0 to 1");
  } else if (key == "vib") {
    auto p = split(value, ":");
    if (p.size() != 2 || !number(p[0], 0, 60, l.vibRate) || !number(p[1], 0, 12, l.vibDepth))
      return fail("RATE:DEPTH (Hz 0-60, semitones 0-12)");
  } else if (key == "arp") {
    // STEP STEP ...@SECONDS: semitones from the pitch, one after another.
    auto at = value.rfind('@');
    if (at == std::string::npos || !number(value.substr(at + 1), 0.005f, 5, l.arpStep))
      return fail("STEPS@SECONDS, for example 0 7 12@0.06");
    l.arp.clear();
    // The plus sign is a separator here, so "0 +7" gives 0 and 7, and the empty part between blank
    // and plus is skipped.
    for (auto& s : split(value.substr(0, at), " +;")) {
      if (s.empty()) continue;
      float v = 0;
      if (!number(s, -48, 48, v)) return fail("STEPS@SECONDS with steps from -48 to 48 semitones");
      l.arp.push_back(v);
    }
    if (l.arp.empty() || l.arp.size() > 32) return fail("1 to 32 steps@SECONDS");
  } else if (key == "unison") {
    auto p = split(value, ":");
    float count = 1;
    // The count is read as a float, so 2.5 has to be refused before the cast.
    if (p.size() != 2 || !number(p[0], 1, 4, count) || count != std::floor(count) || !number(p[1], 0, 2, l.detune))
      return fail("COUNT:DETUNE (1-4 oscillators, semitones 0-2)");
    l.unison = int(count);
  } else if (key == "drive") {
    if (!number(value, 0, 20, l.drive)) return fail("a drive from 0 to 20");
  } else if (key == "gain") {
    if (!number(value, 0, 2, l.gain)) return fail("a gain from 0 to 2");
  } else if (key == "delay") {
    if (!number(value, 0, 10, l.delay)) return fail("seconds from 0 to 10");
  } else if (key == "seed") {
    float s = 0;
    if (!number(value, 0, 1e6f, s)) return fail("a whole number from 0 to 1000000");
    // The multiplication wraps and scatters neighbouring seeds far apart; seed 0 becomes 1.
    l.seed = uint32_t(s) * 2654435761u + 1;
  } else {
    err = "unknown field \"" + key + "\" (known: " + layerFieldNames() + ")";
    return false;
  }
  return true;
}

}  // namespace synth
