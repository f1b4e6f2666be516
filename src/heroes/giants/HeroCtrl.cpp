#include "heroes/giants/HeroCtrl.h"

#include "engine/clip.h"
#include "engine/world.h"
#include "heroes/shots/tieqiu.h"

namespace {
const std::string kIdle = GameData::actIdel;
const std::string kWalk = "移动";
}  // namespace

HeroCtrl::HeroCtrl() {
  HeroInit();
  createAs(GameData::HeroType::Tiejuren);
}

void HeroCtrl::HeroInit() {
  speed = 3.5f;
  attackRange = 1.5f;
  searchRange = 10;
  ka_gong_CD = 0.45f;
  ka_bd1_CD = 0.25f;
  ka_bd2_CD = 0.16f;
  ka_mainCD = 0.3f;
  attackCd = 1;
}

void HeroCtrl::start() { startAs(GameData::HeroType::Tiejuren, kIdle); }

const HeroCycle::Rules& HeroCtrl::rules() const {
  static const Rules r = [] {
    Rules x;
    x.levelGap = 0.1f;
    x.firstWindUpKeeps = true;
    x.walkInSceneRect = true;
    x.skill1 = GameData::QishiState::BD_sk1_before;
    return x;
  }();
  return r;
}

const std::string& HeroCtrl::idleClip() const { return kIdle; }

void HeroCtrl::castBd_1(int n) { tieqiu::callDown(*this, n, 2, 10); }

void HeroCtrl::stateWork(float dt) {
  switch (_state) {
    case QS::SeletGo: seletGo(dt, kWalk, 0.9f); break;
    case QS::Idle:
      if (!clipOn()) {
        play(kIdle, true, 1.1f);
        canMove = true;
      } else if (!playing(kIdle)) {
        play(kIdle, true);
        canMove = true;
      }
      break;
    case QS::WT_SG:
      if (!playing(kIdle)) play(kIdle, true);
      break;
    case QS::Move:
      if (playing(kWalk)) break;
      play(kWalk, true, clipOn() ? -1.0f : 0.9f);
      canMove = true;
      _state = QS::Moving;
      break;
    case QS::Attack:
      canMove = false;
      play(GameData::actAtk, false, 1.3f);
      attackTimer = attackCd;
      ka_gong_Timer = 0;
      _state = QS::WT_Attack;
      break;
    case QS::BD_sk1_before:
      canMove = false;
      if (anim) anim->stop();
      play("挥刀", false);
      ka_bd1_Timer = 0;
      bd_sk1_Timer = bd_sk1_CD;
      _state = QS::WT_bd_sk1_before;
      break;
    case QS::WT_bd_sk1_before:
    case QS::WT_bdSkill1:
      ka_bd1_Timer += dt;
      if (ka_bd1_Timer > ka_bd1_CD) {
        ka_bd1_Timer = -10;
        castBd_1(ballsFor(skLv1));
      }
      if (!clipOn()) {
        _state = QS::Idle;
        canMove = true;
      }
      break;
    case QS::BD_skill2:
      canMove = false;
      play("钢铁意志", false, 1.3f);
      ka_bd2_Timer = 0;
      bd_sk2_Timer = bd_sk2_CD;
      _state = QS::WT_bdSkill2;
      break;
    case QS::WT_bdSkill2:
      ka_bd2_Timer += dt;
      if (ka_bd2_Timer > ka_bd2_CD) {
        ka_bd2_Timer = -10;
        ifBuffOn = true;  // the hero base's last stand below 20 %
        if (eng::SceneObject* fx = effectOnAnchor(8, {0, 0, -1})) fx->localScale = {1.2f, 1.2f, 1.2f};
      }
      if (!clipOn()) {
        canMove = true;
        _state = QS::Waiting;
      }
      break;
    case QS::WT_Attack:
      ka_gong_Timer += dt;
      if (ka_gong_Timer > ka_gong_CD) {
        DoItNow(true, 1);
        ka_gong_Timer = -18;
        sound(27);
      }
      if (!clipOn()) {
        _state = QS::Idle;
        canMove = true;
      }
      break;
    default: break;
  }
}

void HeroCtrl::mainStep(float dt) {
  switch (_state) {
    case QS::Skill_2:
      canMove = false;
      mainSkillTimer = mainSkillCd;
      play("回旋刀", false, 1.1f);
      ka_main_Timer = ka_main_Timer2 = 0;
      _state = QS::WT_Skill_2;
      break;
    case QS::WT_Skill_2:
      ka_main_Timer += dt;
      ka_main_Timer2 += dt;
      if (ka_main_Timer > ka_mainCD) {
        sound(22);
        DoItNow(true, 4);
        sound(28);
        ka_main_Timer = -100;
      }
      if (!clipOn()) {
        ka_main_Timer2 = -100;
        endMainSkill();
      }
      break;
    default: break;
  }
}
