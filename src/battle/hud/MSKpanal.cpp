/*
 * Runs two clocks on game time: one adds energy to the shared douNum, the other redraws the bars
 * from it, so the picture can trail the value by about half a second.
 */
#include "battle/hud/MSKpanal.h"

#include "data/SingtonData.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace {
void show(const eng::Ref<eng::SceneObject>& o, bool on) {
  if (o) o->setActive(on);
}
eng::Ref<eng::Image> fillOf(const eng::Ref<eng::SceneObject>& o) {
  return o ? eng::Ref<eng::Image>(o->get<eng::Image>()) : eng::Ref<eng::Image>();
}
void fill(const eng::Ref<eng::Image>& im, float v) {
  if (im) im->fillAmount = v;
}
}  // namespace

void MSKpanal::start() {
  sington = &SingtonData::getInstance();
  t1 = fillOf(tiao1);
  t2 = fillOf(tiao2);
  t3 = fillOf(tiao3);
  upPanel();
}

void MSKpanal::update() {
  const float dt = eng::world().deltaTime();
  timer += dt;
  timer2 += dt;
  if (timer > 0.5f) {
    timer = 0;
    upPanel();
  }
  if (timer2 > 1) {
    int& d = SingtonData::getInstance().douNum;
    ++d;
    // The cap is applied only on this tick; until then upPanel draws a larger value as three full
    // bars.
    if (d > 3 * baseDounum) d = 3 * baseDounum;
    timer2 = 0;
  }
}

void MSKpanal::upPanel() {
  const int d = SingtonData::getInstance().douNum;
  const int b = baseDounum;
  const float fb = float(b);
  // With d 45 and b 30 the second branch fills t1 and sets t2 to 15 / 30 = 0.5; bao1 shows and the
  // masks are off.
  if (d < b) {
    fill(t1, float(d) / fb), fill(t2, 0), fill(t3, 0);
  } else if (d < 2 * b) {
    fill(t1, 1), fill(t2, float(d - b) / fb), fill(t3, 0);
  } else if (d < 3 * b) {
    fill(t1, 1), fill(t2, 1), fill(t3, float(d - 2 * b) / fb);
  } else {
    fill(t1, 1), fill(t2, 1), fill(t3, 1);
  }
  show(bao1, d >= b);
  show(bao2, d >= 2 * b);
  show(bao3, d >= 3 * b);
  const bool masked = d < b;
  show(zhe1, masked);
  show(zhe2, masked);
  show(zhe3, masked);
}
