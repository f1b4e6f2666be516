#include "heroes/dragons/TianlongCtrl.h"

#include "battle/effects/EffectManager.h"
#include "battle/director/battle_access.h"
#include "data/SingtonData.h"
#include "engine/clip.h"
#include "engine/world.h"

namespace {
// One clip serves for hovering and flying.
const std::string kFly = "待机和移动";
}  // namespace

TianlongCtrl::TianlongCtrl() {
  HeroInit();
  createAs(GameData::HeroType::Tianlong);
}

void TianlongCtrl::HeroInit() {
  speed = 3.5f;
  attackRange = 10;
  searchRange = 10;
  ka_gong_CD = 0.25f;
  ka_bd1_CD = 0.65f;
  ka_bd2_CD = 0.76f;
  ka_mainCD = 1.5f;
  attackCd = 0.8f;
}

void TianlongCtrl::start() {
  startAs(GameData::HeroType::Tianlong, kFly);
  if (!shot_zui) shot_zui = obj().find("shot_zui");
  setShown(changeHero, false);
  if (SingtonData::getInstance().roundMod == GameData::RoundMod::fangxian) {
    setShown(zhaogShow1, false);
    setShown(zhaogShow2, false);
  }
}

const HeroCycle::Rules& TianlongCtrl::rules() const {
  static const Rules r;
  return r;
}

const std::string& TianlongCtrl::idleClip() const { return kFly; }

void TianlongCtrl::flash() {
  EffectManager* em = battle::effects();
  eng::SceneObject* m = shot_zui.get();
  if (em) em->showEffect(m ? m->position() : obj().position(), 2);
}

void TianlongCtrl::stateWork(float dt) {
  switch (_state) {
    case QS::SeletGo: seletGo(dt, kFly, -1); break;
    case QS::Idle:
      if (!playing(kFly)) {
        play(kFly, true);
        canMove = true;
      }
      break;
    case QS::WT_SG:
      if (!playing(kFly)) play(kFly, true);
      break;
    case QS::Move:
      if (playing(kFly)) break;
      if (!clipOn()) canMove = true;
      play(kFly, true);
      _state = QS::Moving;
      break;
    case QS::Attack:
      canMove = false;
      play(GameData::actAtk, false);
      ka_gong_Timer = 0;
      attackTimer = attackCd;
      _state = QS::WT_Attack;
      break;
    case QS::BD_skill1:
      canMove = false;
      clearLock();
      play("龙吼", false);
      ka_bd1_Timer = 0;
      bd_sk1_Timer = bd_sk1_CD;
      _state = QS::WT_bdSkill1;
      break;
    case QS::BD_skill2:
      canMove = false;
      play("召唤小龙", false);
      ka_bd2_Timer = 0;
      bd_sk2_Timer = bd_sk2_CD;
      _state = QS::WT_bdSkill2;
      break;
    case QS::WT_bdSkill1:
      ka_bd1_Timer += dt;
      if (ka_bd1_Timer > ka_bd1_CD) {
        ka_bd1_Timer = -10;
        DoItNow(true, 2, skLv1);
        flash();
        sound(19);
      }
      if (!clipOn()) {
        _state = QS::Idle;
        canMove = true;
      }
      break;
    case QS::WT_bdSkill2:
      ka_bd2_Timer += dt;
      if (ka_bd2_Timer > ka_bd2_CD) {
        ka_bd2_Timer = -10;
        DoItNow(true, 3, skLv2);
        flash();
      }
      if (!clipOn()) {
        canMove = true;
        _state = QS::Waiting;  // no work of its own: targeting moves on from it
      }
      break;
    case QS::WT_Attack:
      ka_gong_Timer += dt;
      if (ka_gong_Timer > ka_gong_CD) {
        sound(43);
        DoItNow(true, 1);
        ka_gong_Timer = -5;
      }
      if (!clipOn()) {
        _state = QS::Idle;
        canMove = true;
      }
      break;
    default: break;
  }
}

void TianlongCtrl::mainStep(float dt) {
  switch (_state) {
    case QS::Skill_1:
      canMove = false;
      play("落地大招", false, 1);
      ka_main_Timer = 0;
      _state = QS::WT_Skill_1;
      break;
    case QS::WT_Skill_1:
      ka_main_Timer += dt;
      if (ka_main_Timer > ka_mainCD) {
        ka_main_Timer = -100;
        DoItNow(true, 4, skLv3);
        sound(36);
      }
      if (!clipOn()) endMainSkill();
      break;
    default: endMainSkill(); break;
  }
}
