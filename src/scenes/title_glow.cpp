/*
 * Turns the title clip's name and progress into a scale, a brightness and a sweep position,
 * written afresh at every late update. With no clip playing, the title rests at full size in its
 * own ink and the shine is invisible.
 */
#include "scenes/title_glow.h"

#include <algorithm>
#include <cmath>

#include "engine/clip.h"
#include "engine/object.h"

void TitleGlow::lateUpdate() {
  eng::ClipPlayer* c = clips.get();
  if (!c) return;
  // The floor keeps the division below valid for an empty clip.
  const float len = std::max(0.01f, c->clipLength());
  const float u = std::clamp(c->clipTime() / len, 0.0f, 1.0f);
  float grow = 1, light = 0, sweep = -1;
  if (c->isPlaying() && c->lastClip() == "封面特效") {
    // Fast at first, then easing out: u = 0.5 gives e = 0.75 and a scale of 0.925.
    const float e = 1 - (1 - u) * (1 - u);
    grow = 0.7f + 0.3f * e;
    light = 1 - u;
  } else if (c->isPlaying()) {
    // One shimmer a loop: a soft swell of light and a sweep across the plate.
    light = 0.5f * (0.5f - 0.5f * std::cos(u * 2 * 3.14159265f));
    grow = 1 + 0.025f * light;
    sweep = u;
  }
  obj().localScale = {grow, grow, 1};
  if (auto* t = text.get())
    t->color = {ink.r + (1 - ink.r) * light, ink.g + (1 - ink.g) * light, ink.b + (1 - ink.b) * light, ink.a};
  if (auto* s = shine.get()) {
    s->color.a = sweep < 0 ? 0 : 0.45f * std::sin(sweep * 3.14159265f);
    s->owner()->localPosition.x = -200 + 400 * std::max(0.0f, sweep);
  }
}
