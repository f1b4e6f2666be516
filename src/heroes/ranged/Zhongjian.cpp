/*
 * Fills in the hooks of RangedHero with one hero's timings, clips and blows. The two halves meet
 * in jianqiZJ: onSkill with skill 1 refills this store, and onStrike spends one charge per strike
 * to send a wave along with the blow. The main skill runs in mainStep as two states, Skill_2 to
 * start the clip and timers and WT_Skill_2 to wait for the hit moment and the end of the clip.
 */
#include "heroes/ranged/Zhongjian.h"

#include <cmath>

#include "data/CommonSet.h"
#include "engine/clip.h"
#include "heroes/knight/Jianqi.h"
#include "heroes/base/unit_common.h"

Zhongjian::Zhongjian() : RangedHero(GameData::HeroType::Zhongjian) {
  attackRange = 1.5f;
  searchRange = 10;
  attackCd = 0.75f;
  ka_gong_CD = 0.5f;
  ka_bd2_CD = 0.83f;
  mainSkillCd = 4;
}

bool Zhongjian::isBusy(QS s) const {
  return s == QS::WT_bd_sk1_before || s == QS::WT_bdSkill1 || s == QS::WT_bdSkill2 || s == QS::WT_Attack;
}

// The states of isBusy without WT_Attack, so the two answers differ only during a plain strike.
bool Zhongjian::keepsInvalidLock(QS s) const {
  return s == QS::WT_bd_sk1_before || s == QS::WT_bdSkill1 || s == QS::WT_bdSkill2;
}

bool Zhongjian::inAttackPos(Vector3 endPos) const { return std::fabs(endPos.y - obj().position().y) < 0.1f; }

void Zhongjian::onLinedUp(eng::SceneObject* m) {
  if (isBusy(_state)) return;
  chooseAction(m, true);
}

void Zhongjian::idleStep() {
  eng::ClipPlayer* a = anim.get();
  if (a && !a->isPlaying()) a->speed = 1.1f;
  keepLooping("待机");
}

void Zhongjian::moveStep() {
  eng::ClipPlayer* a = anim.get();
  // A walk clip already running ends the call here, so it is not restarted each frame and _state
  // is left alone.
  if (a && a->isPlaying() && a->lastClip() == "移动") return;
  if (a && !a->isPlaying()) a->speed = 1.2f;
  if (a) a->play("移动", true);
  _state = QS::Moving;
}

// From level 4 on the result replaces the charges held and does not add to them: with 3 left,
// level 5 gives 4 and level 7 gives 8. Below 4 the charges held come back unchanged.
int Zhongjian::waveCharge(int lv, int current) {
  if (lv < 4) return current;
  return lv == 7 ? 8 : 4;
}

void Zhongjian::sendWave() {
  const bool right = isToRight;
  const Vector3 at = obj().position() + Vector3{right ? 0.2f : -0.2f, 0.4f, -0.3f};
  eng::SceneObject* w = units::effect(11, at, true);
  if (!w) return;
  w->name = "jianqi";
  w->localScale = {right ? 1.3f : -1.3f, 1.3f, 1.3f};
  if (auto* j = w->get<Jianqi>()) {
    // The sign runs against the facing, as the speed of this shot is reversed along x.
    j->speed = right ? -8 : 8;
    j->args = getNowArgs(1);
  }
  units::countShot(ht);
}

bool Zhongjian::stateStep(float) {
  if (_state != QS::Moving) return false;
  if (!ifLockTarget) _state = QS::Idle;
  return true;
}

RangedHero::Clip Zhongjian::skillClip(int skill) const {
  return skill == 1 ? Clip{"振奋人心", 1.75f} : Clip{"重斩", 1.4f};
}

void Zhongjian::startAttack() { startClip(QS::WT_Attack, "攻击", 1.4f, ka_gong_Timer); }

void Zhongjian::onStrike() {
  DoItNow(true, 1);
  if (jianqiZJ >= 1) {
    // Spent before the wave is made, so a strike whose effect can't be created still costs a
    // charge.
    --jianqiZJ;
    sendWave();
  }
  units::sound(27);
}

void Zhongjian::onSkill(int skill) {
  if (skill == 2) {
    DoItNow(true, 3, skLv2);
    return;
  }
  DoItNow(true, 2, skLv1);
  units::sound(32);
  jianqiZJ = waveCharge(skLv1, jianqiZJ);
}

void Zhongjian::mainStep(float dt) {
  switch (_state) {
    case QS::Skill_2:
      if (eng::ClipPlayer* a = anim.get()) a->speed = 1.1f;
      mainSkillTimer = mainSkillCd;
      if (eng::ClipPlayer* a = anim.get()) a->play("圣盾");
      ka_main_Timer = 0;
      // Set after the clip is started, because the wait state ends the skill as soon as clipOn()
      // is false.
      _state = QS::WT_Skill_2;
      break;
    case QS::WT_Skill_2:
      if (clipMoment(ka_main_Timer, ka_mainCD, dt, -100)) {
        units::sound(61);
        DoItNow(true, 4);
      }
      if (!clipOn()) endMainSkill();
      break;
    default:
      break;
  }
}
