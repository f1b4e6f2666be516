/*
 * Waits 0.2 s, sends out a ring of blades once, and lingers for lifeTime before removing itself.
 * step keeps the burst from repeating.
 */
#include "enemies/projectiles/danSanhua.h"

#include "battle/skills/zidan_crystl_shared.h"
#include "data/CommonSet.h"
#include "data/SingtonData.h"
#include "enemies/projectiles/dan_fengmo.h"

void danSanhua::start() {
  step = 0;
  timer = 0;
  age_ = 0;
}

void danSanhua::update() {
  auto& o = obj();
  if (o.destroyRequested()) return;
  const float dt = skillfx::dt();
  timer += dt;
  if (step == 0 && timer > 0.2f) {
    timer = 0;
    step = 1;
    castDan();
  }
  // Not an else: age_ starts counting in the frame of the burst, so the object lasts about 1.2 s
  // in all.
  if (step == 1) {
    age_ += dt;
    if (age_ > lifeTime) o.destroy();
  }
}

void danSanhua::castDan() {
  Vector3 p = obj().position();
  for (int k = 0; k < 8; ++k) {
    auto* b = skillfx::effect2(25, "gp_fengmo", {p.x, p.y, p.z - 2});
    auto* f = skillfx::ensure<dan_fengmo>(b);
    if (!f) continue;
    f->speed = 5;
    f->args = args;
    // 45 degrees apart, from 0 to 315. Each blade keeps its own list of struck ids, so one unit
    // can be hit by several of them.
    f->_dir = CommonSet::AngleToDir(45.f * float(k));
    SingtonData::getInstance().addDanG(b->ref());
  }
}
