#pragma once
// Floating texts (damage numbers) as flat records on one UI object, instead of
// an object each: a crowded fight shows thousands. Every text punches its
// scale, rises while fading in, waits, rises while fading out; where it is and
// how it looks follows from its age alone. The window draws them over the
// object, oldest first.
#include <span>
#include <string>

#include "engine/component.h"
#include "engine/fifo.h"
#include "engine/math.h"

namespace eng {

struct FloatMotion {
  float rise1 = 50, fadeIn = 0.3f;  // canvas units up while fading in, over seconds
  float wait = 0.1f;
  float rise2 = 50, fadeOut = 0.5f;
  float punch = 0.3f, punchAmount = 0.5f;  // scale swing: seconds, share of the scale
  float life = 1.5f;                       // seconds shown, counted from the first move
};

struct FloatPose {
  float rise = 0;  // canvas units above the start
  float scale = 1;
  float alpha = 0;
};

// Where the motion stands `age` seconds after the text first moved.
FloatPose floatPoseAt(const FloatMotion& m, float age);

class FloatTexts : public Component {
 public:
  struct Item {
    std::string text;
    Vec2 at;          // start, canvas units from the screen centre
    double shown = 0;  // game time shown at; it moves from the next step
  };
  FloatMotion motion;
  int fontSize = 26;
  Vec2 box{160, 40};  // canvas units a text is laid out in
  Color color{1, 1, 1, 1};

  // Shows `text` centred on a screen point (engine pixels).
  void show(const std::string& text, Vec2 screenPoint);
  // Oldest first; all share one life, so the spent ones are always the oldest.
  std::span<const Item> items() const { return items_.items(); }
  float age(const Item& i) const;
  FloatPose pose(const Item& i) const { return floatPoseAt(motion, age(i)); }
  // Screen rectangle (engine pixels) of an item as it stands now.
  Rect screenRect(const Item& i) const;

  void lateUpdate() override;
  // About how wide `text` is drawn, in canvas units.
  float textWidth(const std::string& text) const;

 private:
  // Where a text asked for at `at` starts so that it never meets a live one.
  Vec2 freePlace(const std::string& text, Vec2 at) const;
  // Whether a text `wide` units across starting now at `p` would overlap `o` while both show.
  bool wouldMeet(const Item& o, Vec2 p, float wide) const;
  Fifo<Item> items_;  // in the order shown
};

}  // namespace eng
