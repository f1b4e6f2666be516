/*
 * Sums frame time, and the drop to -100 keeps the reveal from running again before the delayed
 * destroy.
 */
#include "enemies/projectiles/laserGuai.h"

#include "battle/skills/zidan_crystl_shared.h"

void laserGuai::update() {
  timer += skillfx::dt();
  if (timer <= 1) return;
  timer = -100;
  if (auto* m = mid.get()) m->setActive(true);
  if (auto* h = head.get()) h->setActive(true);
  delay(0.6f, [this] { obj().destroy(); });
}
