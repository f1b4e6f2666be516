/*
 * Reads score text line by line into a Score. parseScore() hands each line to the parser, where a
 * keyword line closes the open pattern and an indented line adds notes to it. Names are looked up
 * as they are read, so a voice must stand above its patterns, a pattern above its sections and a
 * section above the song line. Problems are collected in the score's errors and parsing goes on
 * with the next line.
 */
#include "platform/synth/score.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "platform/synth/notes.h"

namespace synth {
namespace {
std::vector<std::string> words(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

bool blank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

bool number(const std::string& text, double lo, double hi, double& out) {
  // On empty text strtod stops at the terminator and returns 0, which the check below would take
  // for a number.
  if (text.empty()) return false;
  char* end = nullptr;
  double v = std::strtod(text.c_str(), &end);
  // The whole text must be used up, so "4x" fails. strtod also reads "inf" and "nan", hence
  // isfinite. On failure `out` keeps its old value.
  if (*end != '\0' || !std::isfinite(v) || v < lo || v > hi) return false;
  out = v;
  return true;
}

class Parser {
 public:
  Parser(Score& s, const std::string& file) : s_(s), file_(file) {}

  void line(int no, const std::string& raw) {
    no_ = no;
    // A comment starts with # at the start of a line or after a space (C#4 is a note).
    size_t hash = raw.find('#');
    while (hash != std::string::npos && hash > 0 && !blank(raw[hash - 1])) hash = raw.find('#', hash + 1);
    std::string text = raw.substr(0, hash);
    // Blanks are every byte the word splitter skips (\v and \f too): a line
    // of them alone has no keyword.
    auto w = words(text);
    if (w.empty()) return;
    // text[0] exists here, because at least one word was found.
    const bool continued = blank(text[0]);
    if (continued) {
      if (!current_) return error("an indented line continues a pattern, and no pattern is open");
      return notes(*current_, w, 0);
    }
    // The last bar of a pattern needs no closing bar line; the next keyword line checks it, while
    // the pattern's state is still set.
    if (current_) closeBar(*current_);
    current_ = nullptr;
    const std::string& kw = w[0];
    if (kw == "title") {
      // Cut from the text and not joined from the words, so the spacing inside a title survives.
      auto a = text.find_first_not_of(" \t", text.find("title") + 5);
      s_.title = a == std::string::npos ? "" : text.substr(a);
    } else if (kw == "clips") {
      s_.clips.assign(w.begin() + 1, w.end());
    } else if (kw == "tempo") {
      if (w.size() != 2 || !number(w[1], 30, 300, s_.tempo)) error("tempo takes beats a minute from 30 to 300");
    } else if (kw == "bar") {
      double b = 0;
      // Read into a local first, so a refused value leaves the bar length alone. closeBar()
      // divides by the length in force at that moment, so this line belongs above the patterns.
      if (w.size() != 2 || !number(w[1], 1, 16, b) || b != std::floor(b)) return error("bar takes the beats of a bar, 1 to 16");
      s_.beatsPerBar = int(b);
    } else if (kw == "echo") {
      if (w.size() != 3 || !number(w[1], 0.05, 8, s_.echoBeats) || !number(w[2], 0, 0.9, s_.echoFeedback))
        error("echo takes a delay in beats (0.05-8) and a feedback (0-0.9)");
    } else if (kw == "voice") {
      voice(w);
    } else if (kw == "pattern") {
      pattern(w);
    } else if (kw == "section") {
      section(w);
    } else if (kw == "song") {
      for (size_t i = 1; i < w.size(); ++i) {
        // An unknown name is reported and skipped while the rest are still added. A name may
        // repeat, and a second song line appends to the first.
        if (!s_.sections.count(w[i])) error("song names the unknown section \"" + w[i] + "\"");
        else s_.song.push_back(w[i]);
      }
    } else {
      error("unknown line \"" + kw + "\" (known: title, clips, tempo, bar, echo, voice, pattern, section, song)");
    }
  }

  void finish() {
    // No keyword line follows the last pattern, so its final bar is checked here.
    if (current_) closeBar(*current_);
    if (s_.song.empty()) error("no song line: nothing would play");
    if (s_.voices.empty()) error("no voice");
  }

 private:
  void error(const std::string& m) { s_.errors.push_back(file_ + ":" + std::to_string(no_) + ": " + m); }

  // The voice is built in a local and stored only when every field fits. After a bad field the
  // name stays undefined, unless an earlier line defined it, and patterns using it are reported
  // too.
  void voice(const std::vector<std::string>& w) {
    if (w.size() < 2) return error("voice takes a name and its fields");
    ScoreVoice v;
    v.layer.gain = 0.3f;
    // Depends only on the number of voices so far, 13 for the first and 990 for the second, so the
    // same text gives the same seeds on every parse.
    v.layer.seed = uint32_t(s_.voices.size() * 977 + 13);
    for (size_t i = 2; i < w.size(); ++i) {
      auto eq = w[i].find('=');
      if (eq == std::string::npos) return error("voice " + w[1] + ": \"" + w[i] + "\" is not KEY=VALUE");
      std::string k = w[i].substr(0, eq), val = w[i].substr(eq + 1);
      double d = 0;
      if (k == "kind") {
        if (val != "drum" && val != "tone") return error("voice " + w[1] + ": kind is drum or tone");
        v.drum = val == "drum";
      } else if (k == "legato") {
        if (!number(val, 0.05, 4, d)) return error("voice " + w[1] + ": legato takes 0.05 to 4");
        v.legato = float(d);
      } else if (k == "send") {
        if (!number(val, 0, 1, d)) return error("voice " + w[1] + ": send takes 0 to 1");
        v.send = float(d);
      } else {
        std::string err;
        if (!setLayerField(v.layer, k, val, err)) return error("voice " + w[1] + ": " + err);
      }
    }
    s_.voices[w[1]] = v;
  }

  void pattern(const std::vector<std::string>& w) {
    // pattern NAME VOICE: tokens...
    if (w.size() < 3 || w[2].back() != ':') return error("pattern takes NAME VOICE: and its notes");
    std::string voice = w[2].substr(0, w[2].size() - 1);
    if (!s_.voices.count(voice)) return error("pattern " + w[1] + " names the unknown voice \"" + voice + "\"");
    if (s_.patterns.count(w[1])) return error("pattern " + w[1] + " is defined twice");
    // A std::map does not move its elements on insertion, so this reference, kept in current_ for
    // later indented lines, stays valid as more patterns are added.
    ScorePattern& p = s_.patterns[w[1]];
    p.voice = voice;
    current_ = &p;
    currentName_ = w[1];
    bar_ = 1;
    barStart_ = 0;
    // A length does not carry over from the pattern before; notes start at one beat.
    length_ = 1;
    notes(p, w, 3);
  }

  // Appends tokens at the running position p.beats, which each note or rest moves on by length_.
  // An error gives up the rest of the line but keeps the notes already added.
  void notes(ScorePattern& p, const std::vector<std::string>& w, size_t from) {
    const bool drum = s_.voices[p.voice].drum;
    for (size_t i = from; i < w.size(); ++i) {
      const std::string& tok = w[i];
      if (tok == "|") {
        closeBar(p);
        continue;
      }
      std::string body = tok;
      auto slash = tok.find('/');
      if (slash != std::string::npos) {
        body = tok.substr(0, slash);
        // Written straight to length_, so it holds for the tokens after it, rests and indented
        // lines included: in "C4/2 D4" both notes last two beats.
        if (!number(tok.substr(slash + 1), 1.0 / 16, 64, length_))
          return error("pattern " + currentName_ + ": \"" + tok + "\" has no length in beats after /");
      }
      ScoreNote n;
      n.beat = p.beats;
      n.beats = length_;
      // The mark is looked for in front of the slash, as in "C4!/2".
      if (!body.empty() && (body.back() == '!' || body.back() == '?')) {
        n.velocity = body.back() == '!' ? 1.0f : 0.55f;
        body.pop_back();
      }
      if (body == ".") {
        p.beats += length_;
        continue;
      }
      if (drum) {
        if (body == "x") n.velocity = std::max(n.velocity, 0.8f);
        else if (body == "X") n.velocity = 1.0f;
        else if (body == "o") n.velocity = 0.5f;
        else return error("pattern " + currentName_ + ": a drum hit is x, X (accent), o (soft) or . (rest), not \"" + tok + "\"");
      } else {
        size_t a = 0;
        // The <= lets a trailing plus through: "C4+" yields an empty last name, which parseNote()
        // refuses.
        while (a <= body.size()) {
          size_t b = body.find('+', a);
          std::string name = body.substr(a, b == std::string::npos ? std::string::npos : b - a);
          int midi = 0;
          if (!parseNote(name, midi))
            return error("pattern " + currentName_ + ": \"" + tok + "\" is not a note (C4, F#3, Bb2, chords C4+E4+G4) or . (rest)");
          n.midi.push_back(midi);
          if (b == std::string::npos) break;
          a = b + 1;
        }
      }
      p.notes.push_back(n);
      p.beats += length_;
    }
  }

  // A bar line must fall on a bar boundary; a note may run across bar lines.
  void closeBar(ScorePattern& p) {
    // Beats since the last bar line, which may be several bars: 8 beats in bars of 4 count as 2
    // and move bar_ on by 2. An empty first bar is an error.
    const double held = p.beats - barStart_;
    if (held == 0 && bar_ > 1) return;  // a bar line closing the line before an indented one
    const double bars = held / s_.beatsPerBar;
    // Fractional lengths such as 0.1 do not add up exactly, so the distance to a whole bar is
    // compared with a small tolerance.
    if (held <= 0 || std::abs(bars - std::round(bars)) > 1e-9) {
      std::ostringstream m;
      m << "pattern " << currentName_ << ", bar " << bar_ << " holds " << held << " beats, a bar is " << s_.beatsPerBar;
      error(m.str());
    }
    // Moves on after an error as well, so one wrong bar does not make the following ones look
    // wrong. One beat of 4 rounds to 0 bars, and the max still counts it as one.
    barStart_ = p.beats;
    bar_ += std::max(1, int(std::lround(bars)));
  }

  void section(const std::vector<std::string>& w) {
    // section NAME BARS: PATTERN[^SEMITONES] ...
    double bars = 0;
    if (w.size() < 3 || w[2].back() != ':' || !number(w[2].substr(0, w[2].size() - 1), 1, 256, bars) ||
        bars != std::floor(bars))
      return error("section takes NAME BARS: and its patterns");
    ScoreSection sec;
    sec.bars = int(bars);
    for (size_t i = 3; i < w.size(); ++i) {
      ScorePart part;
      auto caret = w[i].find('^');
      part.pattern = w[i].substr(0, caret);
      if (caret != std::string::npos) {
        double t = 0;
        if (!number(w[i].substr(caret + 1), -36, 36, t) || t != std::floor(t))
          return error("section " + w[1] + ": \"" + w[i] + "\" transposes by whole semitones, -36 to 36");
        part.transpose = int(t);
      }
      auto it = s_.patterns.find(part.pattern);
      if (it == s_.patterns.end()) return error("section " + w[1] + " names the unknown pattern \"" + part.pattern + "\"");
      // renderScore() repeats a pattern by stepping its length in beats, so a length of 0 would
      // never reach the end of the section.
      if (it->second.beats <= 0) return error("section " + w[1] + ": pattern " + part.pattern + " is empty");
      sec.parts.push_back(part);
    }
    // Reached only when every part was accepted; a repeated name replaces the earlier section.
    s_.sections[w[1]] = sec;
  }

  Score& s_;
  std::string file_;
  int no_ = 0;
  // Null while no pattern is open; points into s_.patterns otherwise.
  ScorePattern* current_ = nullptr;
  std::string currentName_;
  int bar_ = 1;
  // Both in beats: where the current bar starts within the pattern, and the length for notes that
  // give none.
  double barStart_ = 0, length_ = 1;
};
}  // namespace

// The fallback song plays a section of 4 bars of 4 beats twice, which makes 32 beats. Names
// without a section add nothing.
double Score::beats() const {
  double b = 0;
  for (auto& name : song) {
    auto it = sections.find(name);
    if (it != sections.end()) b += it->second.bars * beatsPerBar;
  }
  return b;
}

Score parseScore(const std::string& text, const std::string& fileName) {
  Score s;
  // The parser writes into `s` by reference, and finish() must come after the last line, since it
  // judges the score as a whole.
  Parser p(s, fileName);
  std::istringstream in(text);
  int no = 0;
  for (std::string line; std::getline(in, line);) p.line(++no, line);
  p.finish();
  return s;
}

Score fallbackScore() {
  // Goes through the same parser as other scores, so it must obey the same rules: four chords of 4
  // beats fill the section's 4 bars exactly.
  static const char* kText =
      "title fallback\n"
      "tempo 70\n"
      "voice pad wave=tri unison=2:0.08 env=1.2:0.5:0.8:1.5 filter=lp:900 gain=0.18 legato=1\n"
      "pattern p pad: A3+C4+E4/4 | F3+A3+C4/4 | C4+E4+G4/4 | G3+B3+D4/4 |\n"
      "section a 4: p\n"
      "song a a\n";
  return parseScore(kText, "fallback");
}

}  // namespace synth
