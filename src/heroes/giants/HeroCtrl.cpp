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
      attackTimer = attackCd;
      startClip(QS::WT_Attack, GameData::actAtk, 1.3f, ka_gong_Timer);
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
