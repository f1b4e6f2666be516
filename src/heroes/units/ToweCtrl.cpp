/*
 * Runs a tower: every gong_cd seconds update() calls castAttack(), which picks a monster through
 * getTar() and sends the shot that belongs to the tower's type. start() has to come first, as it
 * loads the period, the card and the attack value by type. Each shot carries a record from
 * getNowArgs() with that attack value as its damage.
 */
#include "heroes/units/ToweCtrl.h"

#include "battle/director/battle_names.h"
#include "battle/skills/zidan_crystl.h"
#include "data/CommonSet.h"
#include "data/SingtonData.h"
#include "enemies/GuaiBase.h"
#include "heroes/shots/StraightShot.h"
#include "heroes/shots/danPao.h"
#include "heroes/base/unit_common.h"

namespace {
using TT = GameData::TowerType;
}

void ToweCtrl::kindValues(TT t, float& period, bool& magic, int& card) {
  switch (t) {
    case TT::jianta: period = 0.4f, magic = false, card = 7; break;
    case TT::mofata: period = 1, magic = true, card = 9; break;
    case TT::liannu: period = 0.3f, magic = false, card = 8; break;
    case TT::tongtian: period = 1.5f, magic = true, card = 10; break;
    // A type not listed gets usable values here, but castAttack() has no shot for it.
    default: period = 1, magic = false, card = 7; break;
  }
}

void ToweCtrl::start() {
  kindValues(tt, gong_cd, isMagic, cdID);
  gong = SingtonData::getInstance().card_Obj(cdID).atk;
  gongRange = 20;
  gongtimer = 0;
}

void ToweCtrl::update() {
  gongtimer += units::dt();
  if (gongtimer > gong_cd) {
    // Reset whether or not a shot follows, so a tower that finds no target waits a full period
    // before it looks again. Time beyond the period is dropped, not carried over.
    gongtimer = 0;
    castAttack();
  }
}

eng::SceneObject* ToweCtrl::getTar() {
  // The lists are filled by the filter below as it accepts monsters, so they describe this search
  // only.
  lsnoLk.clear();
  lslock.clear();
  lsInEye.clear();
  const Vector3 me = obj().position();
  // Burrowed monsters are aimed at too (the shot then does nothing); dying
  // ones are left out, a shot at them is wasted for certain.
  eng::SceneObject* t = units::pickSpread(me, [&](eng::SceneObject* m) {
    if (!units::alive(m)) return false;
    if (CommonSet::GetDistance(me, m->position()) >= gongRange || !CommonSet::inScene(m->position())) return false;
    lsInEye.push_back(m);
    (m->get<GuaiBase>()->ifBeLock ? lslock : lsnoLk).push_back(m);
    return true;
  });
  // With nobody in reach targetObj keeps the earlier monster; callers must go by the returned
  // pointer, which is null then.
  if (t) targetObj = t;
  return t;
}

// Uses istoRight as it stands, so a tower that turns must update it before calling. A null target
// gives an empty reference.
std::shared_ptr<AttackEventArgs> ToweCtrl::getNowArgs(int ski_Id, eng::SceneObject* traget, int dam) {
  std::string msg = std::string(battle::heroTypeName(ht)) + "英雄施放了技能" + std::to_string(ski_Id);
  return std::make_shared<AttackEventArgs>(ski_Id, ht, nullptr, 0.f, dam, obj().position(), istoRight, msg,
                                           traget ? traget->ref() : eng::ObjRef());
}

void ToweCtrl::castAttack() {
  eng::SceneObject* t = getTar();
  if (!t) return;
  const Vector3 at = obj().position() - Vector3{0, 0, 0.5f};
  switch (tt) {
    case TT::jianta:
      units::sound2(26);
      if (eng::SceneObject* s = units::effect(66, at)) {
        if (auto* d = s->get<danTa>()) {
          // Measured from the shot's own position, since that is where its flight begins.
          d->_dir = CommonSet::getDir(s->position(), t->position());
          d->args = getNowArgs(1, t, gong);
        }
        units::countShot(ht);
      }
      break;
    case TT::mofata:
      if (eng::SceneObject* s = units::effect(15, at + Vector3{0, 1, 0})) {
        if (auto* z = s->get<zidan_crystl>()) {
          // This shot is given the monster itself, not a direction.
          z->targetObj = t;
          z->isMagic = true;
          z->args = getNowArgs(3, t, gong);
        }
        units::countShot(ht);
      }
      break;
    case TT::liannu:
      units::sound2(24);
      if (eng::SceneObject* s = units::effect(67, at)) {
        // Direction and side are stored before the record is made, because getNowArgs() reads
        // istoRight.
        _dir = CommonSet::getDir(s->position(), t->position());
        istoRight = _dir.x > 0;
        if (auto* d = s->get<danTa>()) {
          d->_dir = _dir;
          d->args = getNowArgs(2, t, gong);
        }
        units::countShot(ht);
      }
      // Stands outside the effect test: without a new shot the tower turns along the last
      // direction it had, and a zero one leaves it as it is.
      if (_dir.x != 0 || _dir.y != 0) {
        xuanzh = CommonSet::VectorAngle360({0, -1}, _dir);
        obj().rotationZ = xuanzh;
      }
      break;
    case TT::tongtian:
      units::sound2(10);
      if (eng::SceneObject* s = units::effect(68, at + Vector3{0, 1, 0})) {
        if (auto* p = s->get<danPao>()) {
          // A copy of the place where the monster stands now, so the shell won't follow it.
          p->destination = t->position();
          p->isMagic = true;
          p->args = getNowArgs(4, t, gong);
        }
        units::countShot(ht);
      }
      break;
    default:
      break;
  }
}
