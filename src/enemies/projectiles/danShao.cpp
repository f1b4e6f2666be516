/*
 * Homes on a fixed point rather than on a moving unit, then hands its args to a danSanhua, which
 * passes them to the blades. update() never changes destination, so it has to be set before the
 * first update.
 */
#include "enemies/projectiles/danShao.h"

#include "battle/effects/EffectManager.h"
#include "battle/director/battle_access.h"
#include "battle/skills/zidan_crystl_shared.h"
#include "data/CommonSet.h"
#include "enemies/projectiles/danSanhua.h"

void danShao::start() {
  effmgr = battle::effects();
  moveSpeed = 6.2f;
  circleAngle = float(CommonSet::getRandInt(-25, -15));
  obj().rotationZ += circleAngle;
}

void danShao::update() {
  auto& o = obj();
  if (o.destroyRequested()) return;
  targetAngle = skillfx::aimRotation(o.position(), destination) - 90;
  if (skillfx::homingStep(o, destination, moveSpeed, circleAngle, 10, 11) >= 0.5f) return;
  Vector3 p = o.position();
  // A unit that has walked 0.5 or more away escapes this strike, but the burst below happens all
  // the same.
  if (auto* t = targetObj.get(); t && !t->destroyRequested() && CommonSet::GetDistance(t->position(), p) < 0.5f)
    skillfx::strikeUnit(*t, &o, args);
  skillfx::effect2(24, nullptr, {p.x, p.y, p.z - 1});
  auto* burst = skillfx::effect2(23, "gp_sanhua", p);
  if (auto* s = skillfx::ensure<danSanhua>(burst)) s->args = args;
  o.destroy();
}
