/*
 * Runs Yuangu's states on top of HeroCycle: a trigger state resets a cooldown or starts a clip,
 * and its WT_ state applies the effect partway through. The main skill chains Skill_1 to
 * WT_Skill_2 in order: rise, wait out of sight, land beside a monster, strike. The flurry keeps
 * its own small timer and counter, which have to be cleared at each start.
 */
#include "heroes/giants/YuanguCtrl.h"

#include "battle/director/SpawnManager.h"
#include "battle/director/battle_access.h"
#include "engine/clip.h"
#include "engine/world.h"
#include "heroes/base/hero_targets.h"
#include "heroes/shots/tieqiu.h"

namespace {
const Vector3 kParked{0, 100, 0};  // out of sight while in the air
}  // namespace

YuanguCtrl::YuanguCtrl() : HeroCycle(GameData::HeroType::Yuangu) {}

void YuanguCtrl::castAttack() {
  if (eng::SceneObject* t = lockHero.get()) heroes::strike(*t, &obj(), getNowArgs(1));
}

void YuanguCtrl::stateWork(float dt) {
  switch (_state) {
    case QS::Attack:
      attackTimer = attackCd;
      startClip(QS::WT_Attack, "普攻", 1.8f, ka_gong_Timer);
      break;
    case QS::BD_skill1:
      // Without this reset lcNum would still be 4 after a full flurry, and the next one would make
      // only its first thrust.
      lcTimer = 0;
      lcNum = 0;
      luancing = false;
      bd_sk1_Timer = bd_sk1_CD;
      startClip(QS::WT_bdSkill1, "乱刺", 1.55f, ka_bd1_Timer);
      sound(56);
      break;
    case QS::BD_skill2:
      bd_sk2_Timer = bd_sk2_CD;
      startClip(QS::WT_bdSkill2, "流星刺施法", 1.4f, ka_bd2_Timer);
      break;
    case QS::WT_bdSkill1:
      flurry(dt);
      endWithClip(QS::Idle);
      break;
    case QS::WT_bdSkill2:
      if (clipMoment(ka_bd2_Timer, ka_bd2_CD, dt)) {
        tieqiu::callDown(*this, meteorsFor(skLv1), 3, 20);
      }
      endWithClip(QS::Idle);
      break;
    case QS::WT_Attack:
      if (clipMoment(ka_gong_Timer, ka_gong_CD, dt, -15)) {
        castAttack();
        sound(27);
      }
      endWithClip(QS::Idle);
      break;
    default: break;
  }
}

// The first thrust comes at the clip's moment, and lcNum then lets four more through (0 to 3 pass
// the test), five in all. The timer restarts from zero instead of keeping the remainder, so gaps
// run slightly over 0.2 s: with 0.03 s frames a later thrust comes every 7 frames, 0.21 s.
void YuanguCtrl::flurry(float dt) {
  if (clipMoment(ka_bd1_Timer, ka_bd1_CD, dt)) {
    DoItNow(true, 2);
    luancing = true;
  }
  if (!luancing) return;
  lcTimer += dt;
  if (lcTimer > 0.2f) {
    lcTimer = 0;
    if (lcNum <= 3) {
      ++lcNum;
      DoItNow(true, 2);
    }
  }
}

// With monsters at x 12, 4 and -2 the one at -2 wins and the landing is x -2.1. If all stand at 10
// or beyond, the first list entry serves; if its object is gone too, the leap returns to leapFrom.
Vector3 YuanguCtrl::leapLanding() const {
  eng::SceneObject* best = nullptr;
  eng::SceneObject* first = nullptr;
  bool any = false;
  if (SpawnManager* sm = battle::spawnMgr()) {
    any = !sm->guaiStructList.empty();
    if (any) first = sm->guaiStructList.front().obj.get();
  }
  heroes::forEachMonster([&](eng::SceneObject& m, GuaiBase&) {
    const float x = m.position().x;
    if (x < 10 && (!best || x < best->position().x)) best = &m;
    return true;
  });
  if (!best) best = first;
  if (!any || !best) return leapFrom;
  return best->position() + Vector3{-0.1f, 0, 0};
}

void YuanguCtrl::mainStep(float dt) {
  switch (_state) {
    case QS::Skill_1:
      canMove = false;
      // Saved before the hero is parked, since leapLanding falls back on it when there is no
      // monster to land beside.
      leapFrom = obj().position();
      play("龙刺_上升", false, 2);
      ka_main_Timer = 0;
      sound(67);
      _state = QS::WT_Skill_1;
      break;
    case QS::WT_Skill_1:
      ka_main_Timer += dt;
      // The 3 s include the rising clip: the hero is parked once that clip ends and stays there
      // for what is left.
      if (ka_main_Timer <= 3) {
        if (clipOn()) break;
        obj().setPosition(kParked);  // out of sight, still one of the units on the field
        break;
      }
      if (anim) anim->speed = 2;
      {
        // Chosen only now, at the end of the wait, so the landing follows where the monsters have
        // walked meanwhile.
        const Vector3 to = leapLanding();
        obj().setPosition({to.x, to.y, obj().position().z});
        updateDir();
      }
      ka_main_Timer = 0;
      _state = QS::Skill_2;
      break;
    case QS::Skill_2:
      startClip(QS::WT_Skill_2, "龙刺_落下", 2, ka_main_Timer);
      break;
    case QS::WT_Skill_2:
      if (clipMoment(ka_main_Timer, ka_mainCD, dt, -100)) {
        DoItNow(true, 4);
        sound(28);
      }
      if (!clipOn()) endMainSkill();
      break;
    default: break;
  }
}
