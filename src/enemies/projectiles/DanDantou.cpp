/*
 * Flies a shell along a hand-integrated arc and turns its landing into one area strike. randShot()
 * picks an arc and arc() stores its speeds and puts down the ring; update() then moves the shell
 * until it drops below its launch height. The strike itself waits for the next update, when state
 * 2 leads to impact().
 */
#include "enemies/projectiles/DanDantou.h"

#include <cmath>

#include "battle/effects/EffectManager.h"
#include "battle/director/SpawnManager.h"
#include "battle/director/battle_access.h"
#include "battle/effects/cam_shake.h"
#include "battle/skills/zidan_crystl_shared.h"
#include "data/CommonSet.h"
#include "platform/log.h"

void DanDantou::randShot() {
  switch (CommonSet::getRandInt(0, 3)) {
    case 0: jitui_1(false); break;
    case 1: jitui_2(false); break;
    default: jitui_3(false); break;
  }
  Vector3 p = obj().position();
  plat::logDebug("lastpo    ", p.x, ",", p.y, ",", p.z);
}

void DanDantou::jitui_1(bool dir) { arc(dir, 5.6f, 306, -970, 50, 90); }
void DanDantou::jitui_2(bool dir) { arc(dir, 8, 340, -850, 35, 100); }
void DanDantou::jitui_3(bool dir) { arc(dir, 10.4f, 340, -640, 28, 100); }

// The constants are matched so that the shell comes down near the ring. For jitui_2, 340 falling
// at 850 per second is back at launch height after 2 * 340 / 850 = 0.8 s, and 100 * 0.1 units per
// second sideways covers 8 units, its len. Change one value and the others have to follow.
void DanDantou::arc(bool dir, float len, float spd, float acc, float angle, float xs) {
  lastPos = obj().position();
  jitui_per = 0.1f;
  state = 1;
  toRight_ = dir;
  lent = len;
  moveSpeed = spd;
  speed_a = acc;
  _angl = angle;
  xSpeed = dir ? xs : -xs;
  // Must come after lastPos and toRight_ are set, since the ring's place is worked out from both.
  showQuan(len);
}

void DanDantou::showQuan(float leth) {
  Vector3 at{lastPos.x + (toRight_ ? leth : -leth), lastPos.y, 2};
  auto* ring = skillfx::effect2(1, "gp_ring", at);
  if (!ring) return;
  ring->localScale = {0.5f, 0.5f, 0.5f};
  qan = ring;
}

void DanDantou::start() {
  effMager = battle::effects();
  spm = battle::spawnMgr();
  lastPos = obj().position();
  state = 1;
}

void DanDantou::update() {
  auto& o = obj();
  if (o.destroyRequested()) return;
  const float dt = skillfx::dt();
  bomTimer += dt;
  // Removes the ring after 3 s even if the shell is still in the air.
  if (bomTimer > 3)
    if (auto* r = qan.get()) r->destroy();
  if (state == 2) {
    impact();
    return;
  }
  speed_a += -21 * dt;
  moveSpeed += speed_a * dt;
  Vector3 p = o.position();
  // The 0.05 margin keeps the first frame, when the shell is exactly at launch height, from
  // counting as a landing.
  if (p.y < lastPos.y - 0.05f) {
    moveSpeed = speed_a = xSpeed = 0;
    o.setPosition({p.x, p.y + 0.06f, p.z});
    plat::logDebug("DanmuTou  结束 ", p.x, ",", p.y);
    state = 2;
    return;
  }
  ySpeed = moveSpeed * std::sin(_angl * 3.14159265f / 180.f);
  deltPos = {xSpeed * dt * jitui_per, jitui_per * ySpeed * dt, 0};
  o.setPosition(p + deltPos);
  xuanzh = CommonSet::VectorAngle360({1, 0}, {deltPos.x, deltPos.y});
  o.rotationZ = xuanzh;
}

void DanDantou::impact() {
  auto& o = obj();
  Vector3 p = o.position();
  skillfx::effect2(5, nullptr, p);
  if (auto* sj = skillfx::crystalObj(); sj && CommonSet::GetDistance(sj->position(), p) < 2)
    skillfx::strikeUnit(*sj, &o, args);
  skillfx::forEachUnit([&](eng::SceneObject& u) {
    if (CommonSet::GetDistance(u.position(), p) < 2) skillfx::strikeUnit(u, &o, args);
    return true;
  });
  if (auto* c = battle::shake()) c->shake();
  if (auto* r = qan.get()) r->destroy();
  o.destroy();
}
