/*
 * Supplies the mage's shots and heal through the hooks that RangedHero::update calls as its states
 * and clips advance. The attack and the big bolt need a live lockHero, while each barrage bolt
 * draws a target of its own. A shot is counted once its effect object exists.
 */
#include "heroes/ranged/FashiCtrl.h"

#include "battle/director/HeroHandlMSG.h"
#include "data/CommonSet.h"
#include "engine/clip.h"
#include "heroes/shots/dan_fs.h"
#include "heroes/base/unit_common.h"

FashiCtrl::FashiCtrl() : RangedHero(GameData::HeroType::Fashi) {
  attackRange = 11.5f;
  searchRange = 12;
  attackCd = 1;
  mainSkillCd = 3;
}

void FashiCtrl::firstFrame() {
  // The mage starts counted as engaged with one monster.
  if (auto* r = obj().get<HeroHandlMSG>()) r->setHeroIns(1, 1);
}

bool FashiCtrl::isBusy(QS s) const {
  return s == QS::WT_bd_sk1_before || s == QS::WT_bdSkill1 || s == QS::WT_bdSkill2 || s == QS::WT_Attack;
}

// castBd_2 tests ifLockTarget at the bolt's moment, and upkeep returns to Idle when it drops a
// lock, so a target dying mid-clip must not clear it. Leaving searchRange still does.
bool FashiCtrl::keepsInvalidLock(QS s) const { return s == QS::WT_bdSkill1 || s == QS::WT_bdSkill2; }

bool FashiCtrl::inAttackPos(Vector3 endPos) const {
  const float a = CommonSet::getAngle(obj().position(), endPos);
  return a > -60 && a < 60;
}

// The x offset mirrors with the facing, the y offset does not. At (5, 2) facing left, kind 1 gives
// (4.3, 2.3) and kind 2 gives (4.8, 2.9).
Vector3 FashiCtrl::getShotPos(int sk) const {
  const float sx = isToRight ? 1.f : -1.f;
  const Vector3 p = obj().position();
  if (sk == 1) return p + Vector3{0.7f * sx, 0.3f, 0};
  if (sk == 2) return p + Vector3{0.2f * sx, 0.9f, 0};
  return p;
}

RangedHero::Clip FashiCtrl::skillClip(int skill) const { return {"技能", skill == 1 ? 0.9f : 1.1f}; }

void FashiCtrl::startAttack() { startClip(QS::WT_Attack, "攻击", 1.5f, ka_gong_Timer); }

void FashiCtrl::onStrike() {
  DoItNow(true, 1);
  castAttack();
}

void FashiCtrl::onSkill(int skill) {
  if (skill == 1) {
    DoItNow(true, 2);
    castBd_1(obj().position(), obj().position());
  } else {
    DoItNow(true, 3);
    castBd_2(obj().position());
  }
}

void FashiCtrl::castAttack() {
  units::sound(18);
  eng::SceneObject* m = units::live(lockHero);
  if (!m) return;
  eng::SceneObject* s = units::effect(17, getShotPos(1));
  if (!s) return;
  if (auto* b = s->get<dan_fs>()) {
    b->targetObj = m;
    b->args = getNowArgs(1);
  }
  units::countShot(ht);
}

// Queues five separate shots, the last after 0.6 s. Each finds its target and start point when it
// fires, so both positions passed in are ignored.
void FashiCtrl::castBd_1(Vector3, Vector3) {
  for (float t : kBarrageDelays) shot(t);
}

void FashiCtrl::shot(float tim) {
  delay(tim, [this] {
    // A mage that died or left the field fires nothing more.
    if (!isOnline || dead) return;
    eng::SceneObject* m = getRandTarget();
    if (!m) return;
    units::sound(18);
    eng::SceneObject* s = units::effect(18, getShotPos(2));
    if (!s) return;
    if (auto* b = s->get<dan_fs_sk>()) {
      b->targetObj = m;
      b->args = getNowArgs(2);
    }
    units::countShot(ht);
  });
}

// Tests one random draw against angle and field, then falls back to the first monster untested, so
// only an empty list gives null. The index needs getRandInt to leave out its upper bound.
eng::SceneObject* FashiCtrl::getRandTarget() {
  std::vector<eng::SceneObject*> list = units::monsters();
  if (list.empty()) return nullptr;
  eng::SceneObject* m = list[CommonSet::getRandInt(0, int(list.size()))];
  if (inAttackPos(m->position()) && CommonSet::allInScene(m->position())) return m;
  return list.front();
}

void FashiCtrl::castBd_2(Vector3) {
  eng::SceneObject* m = units::live(lockHero);
  if (!ifLockTarget || !m) return;
  eng::SceneObject* s = units::effect(36, getShotPos(2));
  if (!s) return;
  if (auto* b = s->get<dan_fs_sk2>()) {
    // Takes the position at the cast, not the monster, so the end point does not follow a target
    // that walks on.
    b->Endpos = m->position();
    b->args = getNowArgs(3);
  }
  units::countShot(ht);
}

void FashiCtrl::castMain() {
  units::sound(32);
  DoItNow(true, 4, skLv3);
}

void FashiCtrl::mainStep(float dt) {
  switch (_state) {
    case QS::Skill_2:
      mainSkillTimer = mainSkillCd;
      play("技能", false, 1.1f);
      ka_main_Timer = 0;
      units::sound(31);
      _state = QS::WT_Skill_2;
      break;
    case QS::WT_Skill_2:
      if (clipMoment(ka_main_Timer, ka_mainCD, dt, -100)) {
        castMain();
      }
      if (!clipOn()) endMainSkill();
      break;
    default:
      break;
  }
}
