/*
 * Runs the iron giant as a state machine on top of HeroCycle. A trigger state resets its cooldown
 * and starts a clip; the matching WT_ state waits for a moment within that clip, applies the
 * effect there, and leaves when the clip is over. stateWork covers the normal attack and both
 * passives, mainStep the main skill.
 */
#include "heroes/giants/HeroCtrl.h"

#include "engine/clip.h"
#include "engine/world.h"
#include "heroes/shots/tieqiu.h"

HeroCtrl::HeroCtrl() : HeroCycle(GameData::HeroType::Tiejuren) {}

void HeroCtrl::castBd_1(int n) { tieqiu::callDown(*this, n, 2, 10); }

void HeroCtrl::stateWork(float dt) {
  switch (_state) {
    case QS::Attack:
      attackTimer = attackCd;
      startClip(QS::WT_Attack, GameData::actAtk, 1.3f, ka_gong_Timer);
      break;
    case QS::BD_sk1_before:
      if (anim) anim->stop();
      bd_sk1_Timer = bd_sk1_CD;
      startClip(QS::WT_bd_sk1_before, "挥刀", -1, ka_bd1_Timer);
      break;
    // The balls fall out of the wind-up clip itself, so the wind-up state and WT_bdSkill1 share
    // one branch.
    case QS::WT_bd_sk1_before:
    case QS::WT_bdSkill1:
      if (clipMoment(ka_bd1_Timer, ka_bd1_CD, dt)) {
        castBd_1(ballsFor(skLv1));
      }
      endWithClip(QS::Idle);
      break;
    case QS::BD_skill2:
      bd_sk2_Timer = bd_sk2_CD;
      startClip(QS::WT_bdSkill2, "钢铁意志", 1.3f, ka_bd2_Timer);
      break;
    case QS::WT_bdSkill2:
      if (clipMoment(ka_bd2_Timer, ka_bd2_CD, dt)) {
        // The passive deals no damage: it only arms the flag, and the base acts on it later.
        ifBuffOn = true;  // the hero base's last stand below 20 %
        if (eng::SceneObject* fx = effectOnAnchor(8, {0, 0, -1})) fx->localScale = {1.2f, 1.2f, 1.2f};
      }
      endWithClip(QS::Waiting);
      break;
    case QS::WT_Attack:
      if (clipMoment(ka_gong_Timer, ka_gong_CD, dt, -18)) {
        DoItNow(true, 1);
        sound(27);
      }
      endWithClip(QS::Idle);
      break;
    default: break;
  }
}

void HeroCtrl::mainStep(float dt) {
  switch (_state) {
    case QS::Skill_2:
      mainSkillTimer = mainSkillCd;
      startClip(QS::WT_Skill_2, "回旋刀", 1.1f, ka_main_Timer);
      break;
    case QS::WT_Skill_2:
      if (clipMoment(ka_main_Timer, ka_mainCD, dt, -100)) {
        sound(22);
        DoItNow(true, 4);
        sound(28);
      }
      if (!clipOn()) endMainSkill();
      break;
    default: break;
  }
}
