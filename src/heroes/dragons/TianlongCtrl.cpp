/*
 * Drives the sky dragon through pairs of states: one starts a clip, its WT_ partner calls DoItNow
 * at the clip's moment and waits for the clip to finish. Attack, roar and summoning run in
 * stateWork, the landing strike in mainStep. The roar and the summoning also flash at the mouth
 * point that start() looks up.
 */
#include "heroes/dragons/TianlongCtrl.h"

#include "battle/effects/EffectManager.h"
#include "battle/director/battle_access.h"
#include "engine/clip.h"
#include "engine/world.h"

TianlongCtrl::TianlongCtrl() : HeroCycle(GameData::HeroType::Tianlong) {}

void TianlongCtrl::start() {
  HeroCycle::start();
  // A mouth point assigned beforehand is kept; the child is only searched for when none is set.
  if (!shot_zui) shot_zui = obj().find("shot_zui");
  setShown(changeHero, false);
}

void TianlongCtrl::flash() {
  EffectManager* em = battle::effects();
  eng::SceneObject* m = shot_zui.get();
  // Falls back to the dragon's own position when the mouth point is absent.
  if (em) em->showEffect(m ? m->position() : obj().position(), 2);
}

void TianlongCtrl::stateWork(float dt) {
  switch (_state) {
    case QS::Attack:
      attackTimer = attackCd;
      startClip(QS::WT_Attack, GameData::actAtk, -1, ka_gong_Timer);
      break;
    case QS::BD_skill1:
      clearLock();
      bd_sk1_Timer = bd_sk1_CD;
      startClip(QS::WT_bdSkill1, "龙吼", -1, ka_bd1_Timer);
      break;
    case QS::BD_skill2:
      bd_sk2_Timer = bd_sk2_CD;
      startClip(QS::WT_bdSkill2, "召唤小龙", -1, ka_bd2_Timer);
      break;
    case QS::WT_bdSkill1:
      if (clipMoment(ka_bd1_Timer, ka_bd1_CD, dt)) {
        DoItNow(true, 2, skLv1);
        flash();
        sound(19);
      }
      endWithClip(QS::Idle);
      break;
    case QS::WT_bdSkill2:
      if (clipMoment(ka_bd2_Timer, ka_bd2_CD, dt)) {
        DoItNow(true, 3, skLv2);
        flash();
      }
      if (!clipOn()) {
        canMove = true;
        _state = QS::Waiting;  // no work of its own: targeting moves on from it
      }
      break;
    case QS::WT_Attack:
      if (clipMoment(ka_gong_Timer, ka_gong_CD, dt, -5)) {
        sound(43);
        DoItNow(true, 1);
      }
      endWithClip(QS::Idle);
      break;
    default: break;
  }
}

void TianlongCtrl::mainStep(float dt) {
  switch (_state) {
    case QS::Skill_1:
      startClip(QS::WT_Skill_1, "落地大招", 1, ka_main_Timer);
      break;
    case QS::WT_Skill_1:
      if (clipMoment(ka_main_Timer, ka_mainCD, dt, -100)) {
        DoItNow(true, 4, skLv3);
        sound(36);
      }
      if (!clipOn()) endMainSkill();
      break;
    // Any state with no step here ends the main skill at once, so the dragon cannot stay stuck in
    // it.
    default: endMainSkill(); break;
  }
}
