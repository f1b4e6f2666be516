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
  items_.push({text, freePlace(text, at), w.time().time});
}

float FloatTexts::textWidth(const std::string& text) const {
  // Latin digits and letters are about 0.6 of the size wide, the rest a full
  // size; the outline adds a little on each side.
  float wd = 4;
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if ((c & 0xC0) == 0x80) continue;  // inside a multi-byte character
    wd += float(fontSize) * (c < 0x80 ? 0.6f : 1.0f);
  }
  return wd;
}

bool FloatTexts::wouldMeet(const Item& o, Vec2 p, float wide) const {
  if (std::fabs(o.at.x - p.x) >= (wide + textWidth(o.text)) / 2 * 1.2f + 2) return false;  // room for the punch
  // In one column: both follow the same rise from their own start, so step
  // through the lives they share and see whether they come within a line.
  const float high = float(fontSize) * 1.2f, older = age(o), dt = 0.04f;
  for (float a = 0; a + older < motion.life; a += dt) {
    const FloatPose po = floatPoseAt(motion, a + older), pn = floatPoseAt(motion, a);
    if (po.alpha < 0.05f || pn.alpha < 0.05f) continue;
    const float dy = (o.at.y + po.rise) - (p.y + pn.rise);
    if (std::fabs(dy) < high * (po.scale + pn.scale) / 2 + 2) return true;
  }
  return false;
}

Vec2 FloatTexts::freePlace(const std::string& text, Vec2 at) const {
  // The newest texts are the ones that can still meet a new one: a few dozen
  // are looked at; the first place along the row, alternating sides, that
  // meets none of them is taken.
  const std::span<const Item> live = items();
  const size_t from = live.size() > 32 ? live.size() - 32 : 0;
  const float wide = textWidth(text);
  auto clear = [&](Vec2 p) {
    for (size_t i = from; i < live.size(); ++i)
      if (wouldMeet(live[i], p, wide)) return false;
    return true;
  };
  const float stepX = wide * 0.6f + 4;
  for (int k = 0; k <= 16; ++k) {
    const Vec2 p{at.x + stepX * float(k % 2 ? (k + 1) / 2 : -(k / 2)), at.y};
    if (clear(p)) return p;
  }
  return at;  // a crowd too thick to part: the text shows where it was asked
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
