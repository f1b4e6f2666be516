/*
 * Runs the earth dragon's fight as pairs of states: the first starts a clip, the WT_ state acts at
 * the clip's moment and leaves when the clip ends. The charge differs, as it moves the dragon
 * every frame and can end by distance as well as by clip. Before taps are handled, a dragon found
 * off the field is sent walking back. Most work leaves through DoItNow, while charge hits go
 * straight to the monsters.
 */
#include "heroes/dragons/DilongCtrl.h"

#include <algorithm>

#include "battle/effects/EffectManager.h"
#include "battle/director/battle_access.h"
#include "data/CommonSet.h"
#include "data/SingtonData.h"
#include "enemies/GuaiBase.h"
#include "engine/clip.h"
#include "engine/world.h"
#include "heroes/base/hero_targets.h"
#include "heroes/shots/xuanwo_fang.h"

DilongCtrl::DilongCtrl() : HeroCycle(GameData::HeroType::Dilong) {}

void DilongCtrl::start() {
  HeroCycle::start();
  setShown(changeHero, false);
}

void DilongCtrl::beforeTaps() {
  const Vector3 p = obj().position();
  // The defence roar is exempt, so its clip plays out before the dragon is turned back.
  if (CommonSet::inScene(p) || _state == QS::WT_bdSkill1) return;
  // Back to x 9.5 or -5.5 at its own height. A height off the field is
  // brought inside, or the dragon would stand there for good, turned back
  // every frame.
  const FatRect& r = SingtonData::getInstance().warRect;
  Vector3 t = p;
  t.x = p.x > 0 ? 9.5f : -5.5f;
  // With y1 -4 and y2 4, a height of 6 becomes 3.5, while a height of 1 is kept.
  if (p.y <= r.y1 || p.y >= r.y2) t.y = std::clamp(p.y, r.y1 + 0.5f, r.y2 - 0.5f);
  TogoThere = t;
  face(t);
  clearLock();
  _state = QS::SeletGo;
  ifAdaptPos = true;
}

void DilongCtrl::stateWork(float dt) {
  switch (_state) {
    case QS::Attack:
      attackTimer = attackCd;
      // Two clips chosen at random for the same strike; both continue in WT_Attack with the same
      // timing.
      startClip(QS::WT_Attack, CommonSet::getRandInt(0, 100) > 50 ? "普攻" : GameData::actAtk, 1.2f, ka_gong_Timer);
      break;
    case QS::BD_skill1:
      bd_sk1_Timer = bd_sk1_CD;
      startClip(QS::WT_bdSkill1, "提升防御", 1.1f, ka_bd1_Timer);
      break;
    case QS::BD_skill2:
      clearLock();
      // The run's length is measured from here. The hit list is emptied as well, or monsters
      // struck by the last charge could not be hit by this one.
      tuci_start = obj().position();
      canTuci = false;
      guaiIDList.clear();
      bd_sk2_Timer = bd_sk2_CD;
      startClip(QS::WT_bdSkill2, "独角冲锋", 2.9f, ka_bd2_Timer);
      break;
    case QS::WT_bdSkill1:
      if (clipMoment(ka_bd1_Timer, ka_bd1_CD, dt)) {
        DoItNow(true, 2, skLv1);
        // Levels 4 to 6 and those above 7 roll for the heal.
        if (skLv1 > 3 && skLv1 != 7) selfHealRoll();
      }
      endWithClip(QS::Idle);
      break;
    case QS::WT_bdSkill2: charge(dt); break;
    case QS::WT_Attack:
      if (clipMoment(ka_gong_Timer, ka_gong_CD, dt)) {
        sound(2);
        DoItNow(true, 1);
      }
      endWithClip(QS::Idle);
      break;
    default: break;
  }
}

void DilongCtrl::selfHealRoll() {
  // Rolls up to 20 heal, roughly one roar in five.
  if (CommonSet::getRandInt(0, 100) > 20) return;
  effectOnAnchor(8, {0, 0, -2});
  healShare(0.05);
}

void DilongCtrl::endCharge() {
  canTuci = false;
  canMove = true;
  DoItNow(true, 31);
  _state = QS::Idle;
}

void DilongCtrl::charge(float dt) {
  if (clipMoment(ka_bd2_Timer, ka_bd2_CD, dt, -100)) {
    canTuci = true;
    sound(1);
  }
  if (canTuci) {
    const Vector3 p = obj().position();
    // The goal is set 2 ahead of the dragon anew each frame, so it keeps running. Only the sign of
    // heroDir.x counts, which keeps the charge horizontal.
    stepTo(speed * 6, dt, p + Vector3{heroDir.x > 0 ? 2.0f : -2.0f, 0, 0});
    // Even when this ends the run, the walk below still strikes what the last step reached.
    if (CommonSet::GetDistance(obj().position(), tuci_start) > tuciLen) endCharge();
    // Each monster at most once per charge.
    const Vector3 at = obj().position();
    heroes::forEachMonster([&](eng::SceneObject& m, GuaiBase&) {
      // Returning true means going on to the next monster, not that a hit was made.
      if (CommonSet::GetDistance(at, m.position()) >= 1.0f) return true;
      const int id = m.instanceId();
      if (std::find(guaiIDList.begin(), guaiIDList.end(), id) != guaiIDList.end()) return true;
      guaiIDList.push_back(id);
      heroes::strike(m, &obj(), getNowArgs(3));
      return true;
    });
  }
  // Covers a clip that ends before the full distance is run. The state test prevents a second
  // ending in the frame where the distance check has already set Idle.
  if (_state == QS::WT_bdSkill2 && !clipOn()) endCharge();
}

void DilongCtrl::mainStep(float dt) {
  switch (_state) {
    case QS::Skill_2:
      startClip(QS::WT_Skill_2, "撞击", 0.8f, ka_main_Timer);
      break;
    case QS::WT_Skill_2:
      if (clipMoment(ka_main_Timer, ka_mainCD, dt)) {
        const Vector3 at = obj().position() + Vector3{isToRight ? 3.0f : -3.0f, 0, 0};
        EffectManager* em = battle::effects();
        // Without an effect manager or a copy, no vortex appears, but the skill still ends with
        // its clip.
        if (eng::SceneObject* v = em ? em->getEffct(3) : nullptr) {
          v->setPosition(at);
          xuanwo_fang* f = v->get<xuanwo_fang>();
          if (!f) f = v->add<xuanwo_fang>();
          f->args = getNowArgs(4);
        }
      }
      if (!clipOn()) endMainSkill();
      break;
    default: break;
  }
}
