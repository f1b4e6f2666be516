/*
 * Reads clip lengths and named moments from CSV text into one shared table, and times clips on
 * components against it. Starting a clip copies its entry, so later table changes do not touch a
 * running one. Each update advances the time by the world's delta time times speed, reports
 * moments passed on the way, and at the end either wraps for another round or completes.
 */
#include "engine/clip.h"

#include <charconv>
#include <cmath>
#include <set>
#include <sstream>

#include "platform/log.h"
#include "engine/world.h"

namespace eng {

namespace {
// A clip length or moment: the whole cell a finite number of seconds, not negative.
bool clipSeconds(const std::string& cell, float& out) {
  std::string_view v(cell);
  while (!v.empty() && (v.front() == ' ' || v.front() == '\t')) v.remove_prefix(1);
  while (!v.empty() && (v.back() == ' ' || v.back() == '\t')) v.remove_suffix(1);
  double d = 0;
  auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), d);
  // "1.5s" fails because parsing stops at the s; from_chars accepts "inf" and "nan", hence the
  // finite test.
  if (v.empty() || ec != std::errc() || p != v.data() + v.size() || !std::isfinite(d) || d < 0 || d > 1e9)
    return false;
  out = float(d);
  return true;
}
}  // namespace

ClipLibrary& ClipLibrary::instance() {
  static ClipLibrary lib;
  return lib;
}

void ClipLibrary::set(const std::string& templ, const std::string& clip, ClipInfo info) {
  // The newline keeps pairs such as "a","bc" and "ab","c" apart; load splits on newlines, so its
  // names cannot contain one.
  clips_[templ + "\n" + clip] = std::move(info);
}

bool ClipLibrary::load(const std::string& text) {
  std::istringstream in(text);
  std::string line;
  int n = 0;
  bool ok = true;
  while (std::getline(in, line)) {
    ++n;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> cells;
    std::stringstream ls(line);
    std::string cell;
    while (std::getline(ls, cell, ',')) cells.push_back(cell);
    if (cells.size() < 3) {
      plat::logWarn("clips.csv line ", n, ": expected template,clip,length");
      ok = false;
      continue;
    }
    ClipInfo info;
    if (!clipSeconds(cells[2], info.length)) {
      plat::logWarn("clips.csv line ", n, ": length \"", cells[2],
                    "\" is not a finite number of seconds >= 0; line ignored");
      // A bad line makes the result false but does not end the load, so good rows before and after
      // it are still stored.
      ok = false;
      continue;
    }
    if (cells.size() > 3) {
      std::stringstream ms(cells[3]);
      std::string m;
      while (std::getline(ms, m, ';')) {
        auto colon = m.find(':');
        if (colon == std::string::npos) continue;
        float at = 0;
        if (clipSeconds(m.substr(colon + 1), at)) {
          info.moments[m.substr(0, colon)] = at;
        } else {
          plat::logWarn("clips.csv line ", n, ": moment \"", m, "\" is not a finite number of seconds >= 0; ignored");
          ok = false;
        }
      }
    }
    set(cells[0], cells[1], info);
  }
  return ok;
}

ClipInfo ClipLibrary::get(const std::string& templ, const std::string& clip) const {
  auto it = clips_.find(templ + "\n" + clip);
  if (it != clips_.end()) return it->second;
  // A row whose template is * serves every template that has no row of its own for this clip.
  it = clips_.find("*\n" + clip);
  if (it != clips_.end()) return it->second;
  static std::set<std::string> warned;
  if (warned.insert(templ + "/" + clip).second) plat::logDebug("no clip length for ", templ, "/", clip, ": using 1 s");
  return ClipInfo{};
}

void ClipPlayer::play(const std::string& clip, bool loop) { playTimes(clip, loop ? 0 : 1); }

void ClipPlayer::playTimes(const std::string& clip, int repeat) {
  clip_ = clip;
  info_ = ClipLibrary::instance().get(templateName.empty() ? obj().name : templateName, clip);
  if (info_.length <= 0) info_.length = 0.01f;
  t_ = 0;
  repeat_ = repeat;
  done_ = 0;
  playing_ = true;
  complete_ = false;
}

void ClipPlayer::stop() { playing_ = false; }

void ClipPlayer::update() {
  if (!playing_) return;
  float before = t_;
  t_ += world().deltaTime() * speed;
  if (onMoment)
    for (auto& [name, at] : info_.moments)
      if (before < at && t_ >= at) onMoment(clip_, name);
  if (t_ < info_.length) return;
  ++done_;
  if (repeat_ == 0 || done_ < repeat_) {
    // The overshoot carries into the next round: at length 1, a time of 1.01 becomes 0.01, so
    // loops do not drift.
    t_ -= info_.length;
    return;
  }
  t_ = info_.length;
  playing_ = false;
  complete_ = true;
  if (onComplete) {
    // The callback may start another clip, which overwrites clip_, so it gets a copy. The flags
    // are already set above, so that new clip's state is not overwritten afterwards.
    std::string c = clip_;
    onComplete(c);
  }
}

}  // namespace eng
