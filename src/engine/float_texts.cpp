#include "engine/float_texts.h"

#include <algorithm>
#include <cmath>

#include "engine/tween.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace eng {

FloatPose floatPoseAt(const FloatMotion& m, float age) {
  FloatPose p;
  if (age < m.punch) {
    // A damped swing: ten half-waves, fading out linearly.
    const float e = age / m.punch;
    p.scale = 1 + m.punchAmount * std::sin(e * 10.0f * 3.14159265f) * (1 - e);
  }
  if (age < m.fadeIn) {
    const float e = age / m.fadeIn;
    p.rise = m.rise1 * applyEase(Ease::OutQuad, e);
    p.alpha = e;
  } else if (age < m.fadeIn + m.wait) {
    p.rise = m.rise1;
    p.alpha = 1;
  } else {
    const float e = std::min(1.0f, (age - m.fadeIn - m.wait) / m.fadeOut);
    p.rise = m.rise1 + m.rise2 * applyEase(Ease::OutQuad, e);
    p.alpha = 1 - e;
  }
  return p;
}

void FloatTexts::show(const std::string& text, Vec2 screenPoint) {
  World& w = obj().homeWorld();
  const float k = canvasScaleFor(w);
  const Vec2 at{(screenPoint.x - w.screenWidth() / 2.0f) / k, (screenPoint.y - w.screenHeight() / 2.0f) / k};
  items_.push({text, at, w.time().time});
}

float FloatTexts::age(const Item& i) const { return float(obj().homeWorld().time().time - i.shown); }

Rect FloatTexts::screenRect(const Item& i) const {
  const World& w = obj().homeWorld();
  const float k = canvasScaleFor(w);
  const FloatPose p = pose(i);
  const Vec2 c{w.screenWidth() / 2.0f + i.at.x * k, w.screenHeight() / 2.0f + (i.at.y + p.rise) * k};
  const Vec2 s{box.x * p.scale * k, box.y * p.scale * k};
  return {c.x - s.x / 2, c.y - s.y / 2, s.x, s.y};
}

void FloatTexts::lateUpdate() {
  while (!items_.empty() && age(items_.front()) >= motion.life - 1e-6f) items_.pop();
}

}  // namespace eng
