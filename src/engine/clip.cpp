#include "engine/clip.h"

#include <set>
#include <sstream>

#include "platform/log.h"
#include "engine/world.h"

namespace eng {

ClipLibrary& ClipLibrary::instance() {
  static ClipLibrary lib;
  return lib;
}

void ClipLibrary::set(const std::string& templ, const std::string& clip, ClipInfo info) {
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
    try {
      info.length = std::stof(cells[2]);
    } catch (...) {
      plat::logWarn("clips.csv line ", n, ": bad length");
      ok = false;
      continue;
    }
    if (cells.size() > 3) {
      std::stringstream ms(cells[3]);
      std::string m;
      while (std::getline(ms, m, ';')) {
        auto colon = m.find(':');
        if (colon == std::string::npos) continue;
        try {
          info.moments[m.substr(0, colon)] = std::stof(m.substr(colon + 1));
        } catch (...) {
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
    t_ -= info_.length;
    return;
  }
  t_ = info_.length;
  playing_ = false;
  complete_ = true;
  if (onComplete) {
    std::string c = clip_;
    onComplete(c);
  }
}

}  // namespace eng
