/*
 * Turns the clip's progress into the ring's scale and opacity on each update.
 */
#include "menu/RingBurst.h"

#include <algorithm>

#include "engine/clip.h"
#include "engine/ui.h"

void RingBurst::awake() { rest_ = obj().localScale; }

void RingBurst::update() {
  auto* clip = obj().get<eng::ClipPlayer>();
  // Without a playing clip t is 1 and alpha 0; halfway gives scale 1.05 and alpha 0.75.
  const float t = clip && clip->isPlaying() && clip->clipLength() > 0
                      ? std::clamp(clip->clipTime() / clip->clipLength(), 0.0f, 1.0f)
                      : 1.0f;
  obj().localScale = rest_ * (0.6f + 0.9f * t);
  if (auto* img = obj().get<eng::Image>()) img->color.a = 1 - t * t;
}
