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

bool FashiCtrl::keepsInvalidLock(QS s) const { return s == QS::WT_bdSkill1 || s == QS::WT_bdSkill2; }

bool FashiCtrl::inAttackPos(Vector3 endPos) const {
  const float a = CommonSet::getAngle(obj().position(), endPos);
  return a > -60 && a < 60;
}

Vector3 FashiCtrl::getShotPos(int sk) const {
  const float sx = isToRight ? 1.f : -1.f;
  const Vector3 p = obj().position();
  if (sk == 1) return p + Vector3{0.7f * sx, 0.3f, 0};
  if (sk == 2) return p + Vector3{0.2f * sx, 0.9f, 0};
  return p;
}

bool FashiCtrl::stateStep(float dt) {
  switch (_state) {
    case QS::Attack:
      if (locked()) {
        play("攻击", false, 1.5f);
        ka_gong_Timer = 0;
        attackTimer = attackCd;
        _state = QS::WT_Attack;
      } else {
        _state = QS::Idle;
      }
      return true;
    case QS::WT_Attack:
      if (!locked()) {
        _state = QS::Idle;
        return true;
      }
      ka_gong_Timer += dt;
      if (ka_gong_Timer > ka_gong_CD) {
        DoItNow(true, 1);
        ka_gong_Timer = -15;
        castAttack();
      }
      if (clipEnded()) _state = QS::Idle;
      return true;
    case QS::BD_skill1:
      play("技能", false, 0.9f);
      ka_bd1_Timer = 0;
      bd_sk1_Timer = bd_sk1_CD;
      _state = QS::WT_bdSkill1;
      return true;
    case QS::WT_bdSkill1:
      ka_bd1_Timer += dt;
      if (ka_bd1_Timer > ka_bd1_CD) {
        ka_bd1_Timer = -10;
        DoItNow(true, 2);
        castBd_1(obj().position(), obj().position());
      }
      if (clipEnded()) _state = QS::Idle;
      return true;
    case QS::BD_skill2:
      play("技能", false, 1.1f);
      ka_bd2_Timer = 0;
      bd_sk2_Timer = bd_sk2_CD;
      _state = QS::WT_bdSkill2;
      return true;
    case QS::WT_bdSkill2:
      ka_bd2_Timer += dt;
      if (ka_bd2_Timer > ka_bd2_CD) {
        ka_bd2_Timer = -10;
        DoItNow(true, 3);
        castBd_2(obj().position());
      }
      if (clipEnded()) _state = QS::Waiting;
      return true;
    default:
      return false;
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
      ka_main_Timer += dt;
      if (ka_main_Timer > ka_mainCD) {
        ka_main_Timer = -100;
        castMain();
      }
      if (clipEnded()) {
        isMainSking = false;
        ifLockTarget = false;
        _state = QS::Idle;
      }
      break;
    default:
      break;
  }
}
