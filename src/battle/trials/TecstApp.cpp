/*
 * Schedules seven bullets 0.3 s apart, from 0 to 1.8 s, and creates each when its delay ends.
 */
#include "battle/trials/TecstApp.h"

#include "battle/trials/zd_zhui.h"
#include "data/CommonSet.h"
#include "engine/world.h"

void TecstApp::castSk() {
  for (int i = 0; i < 7; ++i) shot(0.3f * float(i));
}

void TecstApp::shot(float tim) {
  delay(tim, this, [this] { fireOne(); });
}

void TecstApp::fireOne() {
  // Read per bullet, so the volley follows a start object that moves and skips shots once it is
  // gone.
  auto* s = start.get();
  if (!s) return;
  delpos = {0, CommonSet::getRandIntOrfu(2, 4) * 0.1f, 0};  // 0.3 or -0.2
  Vector3 p = s->position();
  auto* b = eng::world().instantiate(zidan, {p.x + delpos.x, p.y + delpos.y, p.z + delpos.z});
  if (!b) return;
  b->name = "zidan";
  if (auto* z = b->get<zd_zhui>()) z->playPos = p;
}
