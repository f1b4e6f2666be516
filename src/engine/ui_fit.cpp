#include "engine/ui_fit.h"

#include <algorithm>

#include "engine/object.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace eng {

namespace {
// Centre along one axis: the room's, moved only as far as keeps `len` on the screen.
float centreIn(float lo, float hi, float len, float screen) {
  const float c = (lo + hi) / 2;
  return std::clamp(c, len / 2, std::max(len / 2, screen - len / 2));
}
}  // namespace

void FitInRoom::fit() {
  SceneObject& o = obj();
  const World& w = o.homeWorld();
  fitW_ = w.screenWidth(), fitH_ = w.screenHeight();
  if (o.size.x <= 0 || o.size.y <= 0) return;
  const Vec2 screen = canvasSize(w);
  const float x0 = left + margin, x1 = screen.x - right - margin;
  const float y0 = bottom + margin, y1 = screen.y - top - margin;
  float s = std::min({1.0f, (x1 - x0) / o.size.x, (y1 - y0) / o.size.y});
  s = std::max(s, minScale);
  s = std::min({s, screen.x / o.size.x, screen.y / o.size.y});  // whole on screen comes before readable
  o.localScale.x = o.localScale.y = s;
  o.anchor = {centreIn(x0, x1, o.size.x * s, screen.x) / screen.x, centreIn(y0, y1, o.size.y * s, screen.y) / screen.y};
}

void FitInRoom::lateUpdate() {
  const World& w = obj().homeWorld();
  if (w.screenWidth() != fitW_ || w.screenHeight() != fitH_) fit();
}

}  // namespace eng
