#pragma once
// Floating texts (piaozi): red numbers that rise from a world point and fade.
// The layer keeps its spent numbers (inactive) and shows them again, and moves
// every live number itself in one pass: a crowded fight shows hundreds a second.
#include <string>
#include <vector>

#include "data/Vec.h"
#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"

namespace eng { class SceneObject; }

// One floating text: punches, rises while fading in, waits, rises while
// fading out; the layer drives it (no tweens of its own).
class ziOut : public eng::Component {
 public:
  // Takes the place, scale and colour the text has now as its start.
  void begin();
  // Advances the motion by dt game seconds, as the punch tween and the tween
  // sequence it replaces would; false once the motion is over.
  bool tick(float dt);

 private:
  bool began_ = false;
  int stage_ = 0;  // 0 rise and fade in, 1 wait, 2 rise and fade out, 3 still
  bool punchDone_ = false, stageBegun_ = false;
  float punchT_ = 0, stageT_ = 0, waitT_ = 0;
  eng::Vec3 scale0_, punch_, moveFrom_, moveTo_, rise1_, rise2_;
  eng::Color fadeFrom_, fadeTo_;
};

class piaozi : public eng::Component {
 public:
  std::string hong = "piaozi_hong";  // template of the red text
  std::string lv = "piaozi_lv";      // green text, unused

  void showzi(bool ifhong, const std::string& zi, Vector3 pos);
  void lateUpdate() override;

 private:
  struct Live {
    eng::Ref<ziOut> z;
    long born = 0;            // step it was shown in; it moves from the next one
    double left = 1.5;        // seconds shown, counted from the step after it first moved
    bool moving = true;
  };
  void putLast();
  std::vector<Live> live_;                       // in the order shown
  std::vector<eng::Ref<eng::SceneObject>> idle_;  // spent numbers, inactive
  std::vector<eng::Ref<eng::SceneObject>> shown_;  // shown this step, to be drawn above the rest
  std::string idleTempl_;
  bool orderQueued_ = false;
};

// Registers the red text template in the world.
void registerFloatingText();
