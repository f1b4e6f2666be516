// Casters (kind 2), rollers (kind 3), the dropped bomb (kind 4) and the
// spider nest (kind 5), with the states they own.
#include <cmath>

#include "battle/effects/AudioManager.h"
#include "battle/effects/EffectManager.h"
#include "battle/director/battle_access.h"
#include "battle/effects/cam_shake.h"
#include "data/CommonSet.h"
#include "data/SingtonData.h"
#include "enemies/special/special_common.h"
#include "platform/log.h"

namespace {
using GT = GameData::GuaiType;
using GS = GameData::GuaiState;
using special::dt;

// Moving is left alone and any other state becomes Move, so a walk under way is not started afresh
// each frame. guaiDir is taken after the step and points from the destination back to the monster,
// the sign used for it throughout these kinds.
void walkTo(GuaiCtrl& g, Vector3 to) {
  if (g._state != GS::Moving) g._state = GS::Move;
  g.MovePoints(g.speed, dt(), to);
  g.guaiDir = g.obj().localPosition - to;
}
}  // namespace

// ---- casters ----

void GuaiCtrl::casterCastTest() {
  // lockHero is overwritten even when no target is found, so an old lock does not outlive a failed
  // search. A cast already waiting in WT_Skill_1 is not restarted.
  eng::SceneObject* t = getTarget();
  lockHero = t;
  if (t && _state != GS::WT_Skill_1) _state = GS::Skill_1;
}

// Runs in two phases: while more than 0.5 from endPostion the caster only gets to its post, and
// once there skillTimer decides when the next cast begins. This method only picks the state;
// stateCaster and fireFirstSkill carry out what follows.
void GuaiCtrl::updateCaster() {
  const Vector3 pos = obj().localPosition;
  const float d = CommonSet::GetDistance(pos, endPostion);
  if (d > 0.5f) {
    if (_gt != GT::SishenGu) {
      walkTo(*this, endPostion);
      return;
    }
    // The reaper's servant does not walk: it appears at its post.
    if (skillTimer < -1) {
      // Refilling the timer on arrival makes the first cast wait a full skillCd instead of
      // following the appearance at once.
      skillTimer = skillCd;
      obj().localPosition = endPostion;
      if (auto* a = anim.get(); a && a->lastClip() != aniType_yes) {
        a->speed = time_idle;
        a->play(aniType_yes, false);
      }
      _state = GS::WT_before;
    }
    return;
  }
  switch (_gt) {
    case GT::FengMo:
      // ifNahan keeps the sound from starting again on each later frame at the post.
      if (!ifNahan) {
        if (auto* au = audio_m.get()) au->playEffct(40);
        ifNahan = true;
      }
      if (skillTimer <= 0) {
        // The timer is drawn again before the target search, so a search that finds nobody costs a
        // whole wait and is not repeated on the next frame.
        skillTimer = float(CommonSet::getRandInt(5, 8));
        danNum = 0;
        casterCastTest();
      } else {
        skillTimer -= dt();
      }
      break;
    case GT::Danmu:
    case GT::DanmuTou:
      if (skillTimer <= 0) {
        skillTimer = _gt == GT::Danmu ? 2.0f : 1.5f;
        danNum = 0;
        // Danmu and DanmuTou need no target here: they go through Before, and the jump itself
        // happens when stateCaster meets WT_before2.
        if (_state != GS::WT_before) _state = GS::Before;
      } else {
        skillTimer -= dt();
      }
      break;
    case GT::SishenGu:
    case GT::HuomoFire:
      // Unlike the FengMo and Danmu branches, this one and the two below only read and refill
      // skillTimer; they do not count it down here.
      if (skillTimer <= 0) {
        skillTimer = float(CommonSet::getRandInt(5, 8));
        casterCastTest();
      }
      break;
    case GT::HuomoGong:
      if (skillTimer <= 0) {
        skillTimer = float(CommonSet::getRandInt(7, 9));
        danNum = 0;
        lockHero = getTarget();
        if (lockHero) {
          // atkTimer is cleared because stateCaster counts it up in Waiting and moves to Skill_1
          // after 3 seconds. The effect placed over the crystal is the warning shown in that time.
          atkTimer = 0;
          if (auto* em = effMager.get())
            if (auto* fx = em->getEff2(21))
              if (auto* cr = crystalNow()) fx->setPosition(cr->obj().position() + Vector3{0, 1, -8});
          _state = GS::Waiting;
        }
      }
      break;
    case GT::HuomoXue:
      if (skillTimer <= 0) {
        skillTimer = 4;
        // No target is locked for this kind: fireFirstSkill hands its shot the result of getNoHp()
        // instead.
        if (_state != GS::WT_Skill_1) _state = GS::Skill_1;
      }
      break;
    default:
      break;
  }
}

// Danmu and DanmuTou jump from the upper half to the lower and back, so the
// same post shoots along another line.
void GuaiCtrl::danmuJump() {
  Vector3 p = obj().localPosition;
  // Works in tenths, cut toward zero. A y of -2.0 gives -20 and a new y from 0 up to about 3; a y
  // of 1.2 gives 12 and a new y of -1.5 or lower. A y of 0.05 becomes 0 and counts as the lower
  // half.
  const int a = int(p.y * 10);
  int r;
  if (a <= -15) r = CommonSet::getRandInt(0, 30);
  else if (a <= 0) r = CommonSet::getRandInt(15, 30);
  else if (a <= 15) r = CommonSet::getRandInt(-30, -15);  // -30..-16
  else r = CommonSet::getRandInt(-30, 0);  // -30..-1
  p.y = float(r) * 0.1f;
  p.z = float(r) * 0.1f;
  obj().localPosition = p;
  // The post moves with the jump; otherwise updateCaster would find the monster away from
  // endPostion and walk it back to its old height.
  endPostion.y = p.y;
}

// ---- rollers ----

void GuaiCtrl::updateRoller() {
  // Picks a victim once and hands over to stateCaster through HuoZhui. With no unit to chase it
  // walks to endPostion and, within 1.2 of it, takes the crystal instead.
  if (ifLockTarget) return;  // the state machine rolls
  const Vector3 pos = obj().localPosition;
  eng::SceneObject* t = getTarget();
  if (!t) {
    if (CommonSet::GetDistance(pos, endPostion) > 1.2f) {
      walkTo(*this, endPostion);
      return;
    }
    ShuijingManager* cr = crystalNow();
    if (!cr) return;
    t = &cr->obj();
  }
  lockHero = t;
  ifLockTarget = true;
  guaiDir = pos - t->position();
  _state = GS::HuoZhui;
}

// Both fuses end here, and a unit at a distance of exactly 2 is spared. The struck list also
// guards against the same object appearing twice in heroListOnline.
void GuaiCtrl::fuseBlast(Vector3 pos, bool nearCrystal) {
  auto args = getNowArgs(1);
  // Next to the crystal the blast goes to the locked target, wherever it
  // stands; then every unit close by. A unit struck as the locked target is
  // not struck again by the same blast.
  std::vector<eng::SceneObject*> struck;
  if (nearCrystal)
    if (auto* cr = crystalNow(); cr && CommonSet::GetDistance(cr->obj().position(), pos) < 2)
      if (eng::SceneObject* t = castAttack(&obj(), args)) struck.push_back(t);
  SpawnManager* sp = spm.get();
  if (!sp) return;
  for (auto& h : sp->heroListOnline) {
    eng::SceneObject* u = liveUnit(h.obj);
    if (!u || CommonSet::GetDistance(u->position(), pos) >= 2) continue;
    if (std::find(struck.begin(), struck.end(), u) != struck.end()) continue;
    struck.push_back(u);
    hitUnit(u, &obj(), args);
  }
}

// ---- states of kinds 2 to 5 ----

void GuaiCtrl::stateCaster() {
  // Runs the timed states that the update methods above set. skillTimer and atkTimer are shared
  // with those methods and mean different things by state: a cooldown there, a fuse or a delay
  // here.
  eng::ClipPlayer* a = anim.get();
  const Vector3 pos = obj().localPosition;
  switch (_state) {
    case GS::WT_before:
      if (_gt == GT::RedChao) {
        atkTimer += dt();
        if (atkTimer > 0.5f) {
          // Dropping to -5 makes the shake happen once per arrival; staying in this state it would
          // take another 5.5 seconds to reach the limit again.
          atkTimer = -5;
          if (auto* sh = battle::shake()) sh->shake();
          plat::logDebug("巢穴真zzzzzzzzzzzzzzz ");
        }
      }
      break;
    case GS::WT_before2:
      if (_gt == GT::Danmu || _gt == GT::DanmuTou) danmuJump();
      break;
    case GS::HuoZhui: {
      eng::SceneObject* t = liveUnit(lockHero);
      if (!t) {
        // Clearing the flag is enough to recover: updateRoller stops returning early and chooses a
        // new victim on its next call.
        ifLockTarget = false;
        break;
      }
      if (CommonSet::GetDistance(pos, t->position()) > 1.2f) {
        MovePoints(speed, dt(), t->position());
        break;
      }
      // From here skillTimer is the fuse, so it has to start from zero; HuoBoming goes off once it
      // passes 2 seconds.
      skillTimer = 0;
      if (a && a->lastClip() != aniType_attack) {
        a->speed = 0.7f;
        a->play(aniType_attack, true);
      }
      if (auto* em = effMager.get())
        if (auto* fx = em->getEff2(1); fx && gd_xia) {
          fx->setParent(gd_xia.get(), false);
          fx->localPosition = {0, 0, 2};
        }
      _state = GS::HuoBoming;
      break;
    }
    case GS::HuoBoming:
      skillTimer += dt();
      if (skillTimer > 2) {
        // The roller takes its whole starting life as damage. pos was copied at the top of the
        // method, so the effect and the blast still use the place where it stood.
        handle_damage(float(_life_begin), true, pos + Vector3{1, 0, 0});
        if (auto* em = effMager.get())
          if (auto* fx = em->getEff2(3)) fx->setPosition(pos);
        if (auto* au = audio_m.get()) au->playEffct(8);
        fuseBlast(pos, true);
        if (auto* sh = battle::shake()) sh->shake_xiao();
      }
      break;
    case GS::ShiBoming:
      if (a && a->lastClip() != aniType_skill) {
        a->speed = 1.2f;
        a->play(aniType_skill, true);
      }
      skillTimer += dt();
      if (skillTimer > 1.5f) {
        if (auto* em = effMager.get())
          if (auto* fx = em->getEff2(3)) fx->setPosition(pos);
        if (auto* au = audio_m.get()) au->playEffct(8);
        fuseBlast(pos, false);  // the bat's bomb spares the crystal
        if (auto* sh = battle::shake()) sh->shake();
        handle_damage(float(_life_begin), true, pos + Vector3{1, 0, 0});
      }
      break;
    case GS::Waiting:
      if (_gt == GT::HuomoGong) {
        atkTimer += dt();
        if (atkTimer > 3) _state = GS::Skill_1;
      }
      break;
    default:
      break;
  }
}

// ---- the dropped bomb ----

void GuaiCtrl::updateBomb() {
  // The first live unit inside attackRange lights the fuse, and ifBooming then stops the scan so
  // the fuse is not lit twice. stateCaster finishes the job in ShiBoming.
  if (ifBooming) return;
  SpawnManager* sp = spm.get();
  if (!sp) return;
  const Vector3 pos = obj().localPosition;
  for (auto& h : sp->heroListOnline) {
    eng::SceneObject* u = liveUnit(h.obj);
    if (!u || CommonSet::GetDistance(u->position(), pos) >= attackRange) continue;
    if (auto* em = effMager.get())
      if (auto* fx = em->getEff2(1); fx && gd_xia) {
        fx->setParent(gd_xia.get(), false);
        fx->localPosition = {0, 0, 2};
      }
    _state = GS::ShiBoming;
    ifBooming = true;
    return;
  }
}

// ---- the nest ----

void GuaiCtrl::updateNest() {
  const Vector3 pos = obj().localPosition;
  if (CommonSet::GetDistance(pos, endPostion) > 0.2f) {
    // The nest appears at its post rather than walking. The 3 seconds set here delay its first
    // skill, and atkTimer starts from zero to time the shake in WT_before.
    if (skillTimer < -1) {
      skillTimer = 3;
      obj().localPosition = endPostion;
      if (auto* a = anim.get(); a && a->lastClip() != aniType_yes) {
        atkTimer = 0;
        a->play(aniType_yes, false);
      }
      _state = GS::WT_before;
    }
    return;
  }
  if (skillTimer <= 0) {
    skillTimer = float(CommonSet::getRandInt(5, 7));
    if (_state != GS::WT_Skill_1) _state = GS::Skill_1;
  }
}
