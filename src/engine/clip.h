#pragma once
// Skeletal animation stand-in: a clip player that times named clips. Clip
// lengths and named moments come from assets/clips.csv (template,clip,length,moments).
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/component.h"

namespace eng {

struct ClipInfo {
  float length = 1;
  std::map<std::string, float> moments;  // name -> seconds into the clip
};

class ClipLibrary {
 public:
  static ClipLibrary& instance();
  // Loads "<assets>/clips.csv"; lines: template,clip,length[,moment:sec;moment:sec].
  bool load(const std::string& csvText);
  void set(const std::string& templ, const std::string& clip, ClipInfo info);
  // Unknown clips get a length of 1 s (logged once).
  ClipInfo get(const std::string& templ, const std::string& clip) const;
  void clear() { clips_.clear(); }

 private:
  std::map<std::string, ClipInfo> clips_;
};

class ClipPlayer : public Component {
 public:
  std::string templateName;  // which clip set this object uses
  float speed = 1;

  // Plays a clip once (repeat 1), looped (repeat 0) or a number of times.
  void play(const std::string& clip, bool loop = false);
  void playTimes(const std::string& clip, int repeat);
  void stop();
  bool isPlaying() const { return playing_; }
  bool isComplete() const { return complete_; }
  const std::string& lastClip() const { return clip_; }
  float clipTime() const { return t_; }
  float clipLength() const { return info_.length; }

  // Called when a clip ends (once per play, not per loop).
  std::function<void(const std::string& clip)> onComplete;
  // Called when the clip passes a named moment.
  std::function<void(const std::string& clip, const std::string& moment)> onMoment;

  void update() override;

 private:
  std::string clip_;
  ClipInfo info_;
  float t_ = 0;
  int repeat_ = 1, done_ = 0;
  bool playing_ = false, complete_ = false;
};

}  // namespace eng
