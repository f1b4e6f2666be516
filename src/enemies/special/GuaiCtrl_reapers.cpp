// Reapers (kind 7: the laser burrower and the death reaper) that wait off
// the field and strike beside a victim, and the burrower (kind 9) that
// travels underground and surfaces to attack.
#include <algorithm>

#include "battle/effects/AudioManager.h"
#include "battle/records/BuffBean.h"
#include "battle/effects/EffectManager.h"
#include "data/CommonSet.h"
#include "data/SingtonData.h"
#include "enemies/special/special_common.h"
#include "heroes/base/HeroBase.h"
#include "platform/log.h"

namespace {
using GT = GameData::GuaiType;
using GS = GameData::GuaiState;
using special::clipEnded;
using special::dt;
using special::isCrystal;
using special::loopClip;
using special::playOnce;

// Where stateReaper puts the laser burrower between strikes.
const Vector3 kParked{1000, 0, 0};

// Open-interval overlap: boxes that only touch do not meet. (A test on
// corners alone misses a unit standing across the middle of the strip.)
bool overlaps(const FatRect& a, const FatRect& b) {
  // Both axes must overlap. For x spans 0..4 and 1..2 the test is 1 < 2, a meeting; for 0..2 and
  // 2..3 it is 2 < 2, none. A box whose x1 exceeds its x2 meets nothing.
  return std::max(a.x1, b.x1) < std::min(a.x2, b.x2) && std::max(a.y1, b.y1) < std::min(a.y2, b.y2);
}
}  // namespace

// ---- reapers ----

void GuaiCtrl::updateReaper() {
  // The two kinds treat a failed search differently. ZuandiLaser refills its timer only when it
  // finds a target, so it searches again on each call until one turns up. Sishen refills first and
  // so waits a full skillCd after finding nobody.
  if (_gt == GT::ZuandiLaser) {
    skillTimer -= dt();
    if (skillTimer < 0)
      if (eng::SceneObject* t = getTarget()) {
        lockHero = t;
        _state = GS::sishenOn;
        skillTimer = skillCd;
      }
    return;
  }
  if (_gt != GT::Sishen || skillTimer >= 0) return;
  skillTimer = skillCd;
  eng::SceneObject* t = getTarget();
  lockHero = t;
  if (!t) {
    plat::logDebug("死神锁敌告死  无人锁定");
    return;
  }
  // The mark goes on the victim at once and the strike follows 2 seconds later through castGaosi,
  // which gives the player time to see who is chosen.
  BuffBean mark;
  mark.initOther(5, true, 2);
  // The mark goes to the crystal or a hero; for a monster id 5 would be a freeze.
  if (isCrystal(t)) {
    if (auto* cr = t->get<ShuijingManager>()) cr->handBuffs(mark);
  } else if (auto* hb = t->get<HeroBase>()) {
    hb->handBuffs(mark);
  }
  castGaosi();
}

void GuaiCtrl::castGaosi() {
  // lockHero is read when the delay runs out, not when it is set. A victim that is gone by then
  // cancels this strike, and the next one waits for skillTimer.
  delay(2.0f, [this] {
    if (liveUnit(lockHero)) _state = GS::sishenOn;
  });
}

void GuaiCtrl::laserStrike() {
  eng::SceneObject* g = guadian.get();
  // The beam starts at guadian when there is one, otherwise at the monster itself, so a monster
  // without that anchor can still strike.
  const Vector3 a = (g ? g->position() : obj().position()) + Vector3{-0.7f, 0.2f, 0};
  const FatRect strip = CommonSet::getLsRect(a);
  auto args = getNowArgs(1);
  // Units count as boxes of 0.8 by 0.8 around their position, so one whose centre lies just
  // outside the strip is still hit.
  auto inStrip = [&](eng::SceneObject* o) { return overlaps(CommonSet::getArect(o->position(), 0.8f, 0.8f), strip); };
  if (auto* cr = crystalNow(); cr && inStrip(&cr->obj())) hitUnit(&cr->obj(), &obj(), args);
  SpawnManager* sp = spm.get();
  if (!sp) return;
  for (auto& h : sp->heroListOnline)
    if (eng::SceneObject* u = liveUnit(h.obj); u && inStrip(u)) hitUnit(u, &obj(), args);
}

// Both kinds share the appearance beside the victim and part after WT_shOn. The laser goes lsXu,
// WT_lsxu, WT_lsShing, WT_shOut and ends parked in Waiting; Sishen goes sishenAtk, WT_shAtk and
// ends in Idle where it struck.
void GuaiCtrl::stateReaper() {
  eng::ClipPlayer* a = anim.get();
  const bool laser = _gt == GT::ZuandiLaser;
  switch (_state) {
    case GS::sishenOn: {
      eng::SceneObject* t = liveUnit(lockHero);
      // With the victim gone the state stays as it is and is tried again on each pass, until
      // updateReaper locks somebody else.
      if (!t) break;
      obj().localPosition = t->position() + Vector3{laser ? 1.5f : 1.0f, 0, 0};
      playOnce(a, aniType_yes);
      _state = GS::WT_shOn;
      break;
    }
    case GS::WT_shOn:
      if (!clipEnded(a)) break;
      // The laser burrower counts as above ground only once its appearing clip has ended.
      if (laser) ifDown = false;
      _state = laser ? GS::lsXu : GS::sishenAtk;
      break;
    case GS::lsXu:
      playOnce(a, aniType_skill);
      kaAtkTimer = 0;
      _state = GS::WT_lsxu;
      break;
    case GS::WT_lsxu:
      if (!clipEnded(a)) break;
      loopClip(a, aniType_attack);
      atkTimer = 0;
      if (auto* em = effMager.get())
        if (auto* fx = em->getEff2(14); fx && guadian) {
          fx->setParent(guadian.get(), false);
          fx->localPosition = {-0.3f, 0.2f, -1};
        }
      kaSkTimer = 0;
      _state = GS::WT_lsShing;
      break;
    case GS::WT_lsShing:
      atkTimer += dt();
      kaSkTimer += dt();
      if (kaSkTimer > 1) {
        // One strike per beam: the count would need 11 more seconds to pass 1 again, while the
        // beam ends when atkTimer passes 1.7.
        kaSkTimer = -10;
        laserStrike();
      }
      if (atkTimer > 1.7f) {
        playOnce(a, aniType_not);
        _state = GS::WT_shOut;
      }
      break;
    case GS::sishenAtk:
      if (a) a->speed = time_attack;
      playOnce(a, aniType_attack);
      kaAtkTimer = 0;
      _state = GS::WT_shAtk;
      break;
    case GS::WT_shAtk:
      kaAtkTimer += dt();
      if (kaAtkTimer > 0.4f) {
        // Same device as in the beam, for one hit per swing. The attack clip has to outlast 0.4
        // seconds, since the end of the clip leaves this state whether or not the hit has been
        // dealt.
        kaAtkTimer = -10;
        if (auto* au = audio_m.get()) au->playEff2(4);
        if (eng::SceneObject* t = liveUnit(lockHero)) {
          // The crystal is struck without a range test. Other victims must still be in range at
          // this moment, so a hero who has moved away since the reaper appeared is missed.
          if (isCrystal(t)) {
            if (auto* cr = t->get<ShuijingManager>()) cr->beDamaged(&obj(), getNowArgs(1));
          } else if (CommonSet::ifInRange(t->position(), obj().localPosition, false, GameData::RangeType::juxing,
                                          1.5f, 0.8f)) {
            if (auto* hb = t->get<HeroBase>()) hb->beDamaged(&obj(), getNowArgs(1));
            else hitUnit(t, &obj(), getNowArgs(1));
          }
        }
      }
      if (clipEnded(a)) {
        kaSkTimer = 0;
        _state = GS::Idle;
      }
      break;
    case GS::WT_shOut:
      if (!clipEnded(a)) break;
      obj().localPosition = kParked;
      _state = GS::Waiting;
      break;
    default:
      break;
  }
}

// ---- the burrower ----

// It stands where it was placed, but never where no unit can reach it: one
// outside the battle rectangle walks in to its nearest inside point first.
void GuaiCtrl::standInField() {
  // Clamps the position to the battle rectangle shrunk by 0.5 on each side and walks there. With x
  // from -8 to 8, a monster at 9 heads for 7.5. The rectangle must be at least 1 wide and high,
  // because std::clamp needs its lower bound not to exceed the upper.
  if (!sington) sington = &SingtonData::getInstance();
  const FatRect& r = sington->warRect;
  const Vector3 pos = obj().localPosition;
  const float m = 0.5f;
  const Vector3 inside{std::clamp(pos.x, r.x1 + m, r.x2 - m), std::clamp(pos.y, r.y1 + m, r.y2 - m), pos.z};
  if (CommonSet::GetDistance(pos, inside) < 0.01f) {
    // Only a walk is ended here; any other state is left to run its course.
    if (_state == GS::Move || _state == GS::Moving) _state = GS::Idle;
    return;
  }
  if (_state != GS::Moving) _state = GS::Move;
  // The fallback speed brings in a monster whose own speed is zero or less; without it such a one
  // would stay out of reach.
  MovePoints(speed > 0 ? speed : 0.5f, dt(), inside);
  guaiDir = obj().localPosition - inside;
}

// For Zuandi stepAct is the real state and ifDown chooses which of the two switches reads it.
// Underground, 0 and 1 travel, 4 and 41 surface for the crystal, 5 and 51 for a target met on the
// way. Above ground, 42 to 44 repeat the crystal attack and 52 to 55 attack and dig in again.
void GuaiCtrl::updateBurrower() {
  if (_gt == GT::ZuandiGai) {
    standInField();  // the shell-backed one only stands
    return;
  }
  if (_gt != GT::Zuandi) return;
  if (!sington) sington = &SingtonData::getInstance();
  // Set on each call so the shared states do not interfere: stateCaster has no case for
  // AutoMoving.
  _state = GS::AutoMoving;
  eng::ClipPlayer* a = anim.get();
  const float t = dt();
  const Vector3 pos = obj().localPosition;
  // The bar shows only above ground. Its active flag equalling ifDown means it is in the wrong
  // state, so setActive is called only on a change.
  if (auto* b = xuetiao.get(); b && b->activeSelf() == ifDown) b->setActive(!ifDown);
  auto walk = [&] {
    loopClip(a, aniType_move);
    MovePoints(speed, t, endPostion);
    guaiDir = obj().localPosition - endPostion;
  };
  auto lockOn = [this](eng::SceneObject* o) {
    lockHero = o;
    ifLockTarget = true;
  };
  if (ifDown) {
    switch (stepAct) {
      case 0:
        // No victim is sought before the monster has entered the battle rectangle.
        if (ifLockTarget) break;
        walk();
        if (CommonSet::ifInFatRect(obj().localPosition, sington->warRect)) {
          luxian = 2;
          stepAct = 1;
        }
        break;
      case 1: {
        if (ifLockTarget) break;
        walk();
        // This point is reached twice. The first arrival, with luxian 2, sets a new goal
        // attackRange to the right of the crystal and marks it with 11; the second, at that goal,
        // locks the crystal and surfaces.
        if (CommonSet::GetDistance(obj().localPosition, endPostion) < 0.2f) {
          ShuijingManager* cr = crystalNow();
          if (cr && luxian == 11) {
            lockOn(&cr->obj());
            stepAct = 4;
          } else if (cr) {
            endPostion = cr->obj().position() + Vector3{attackRange, 0.2f, 0};
            luxian = 11;
          } else {
            loopClip(a, aniType_idle);
            stepAct = 10;
          }
        }
        // A step chosen just above must stand; searching now could replace the crystal lock with
        // another target.
        if (stepAct != 1) break;
        if (eng::SceneObject* tg = getTarget()) {
          guaiDir = obj().localPosition - tg->position();
          plat::logDebug("SLLLLLLLLLLLLLLL", tg->name);
          lockOn(tg);
          stepAct = 5;
        }
        break;
      }
      case 4:
        playOnce(a, aniType_yes);
        stepAct = 41;
        break;
      case 41:
        if (clipEnded(a)) {
          // ifDown and stepAct change together: steps 42 and 52 exist only in the switch for above
          // ground.
          ifDown = false;
          stepAct = 42;
        }
        break;
      case 5:
        playOnce(a, aniType_yes);
        atkTimer = 0;
        stepAct = 51;
        break;
      case 51:
        if (clipEnded(a)) {
          ifDown = false;
          stepAct = 52;
        }
        break;
      default:
        break;  // 10: idle underground
    }
    return;
  }
  if (!CommonSet::ifInFatRect(pos, sington->warRect)) {
    // Thrown out of the battle area: back underground, from the start.
    ifLockTarget = false;
    ifDown = true;
    stepAct = 0;
    return;
  }
  eng::SceneObject* tg = liveUnit(lockHero);
  switch (stepAct) {
    case 42:
      if (tg) guaiDir = pos - tg->position();
      playOnce(a, aniType_skill);
      atkTimer = 0;
      kaAtkTimer = 0;
      stepAct = 43;
      break;
    case 43: {
      atkTimer += t;
      if (atkTimer > 0.4f) {
        atkTimer = -10;
        if (auto* au = audio_m.get()) au->playEff2(14);
        // The range is tested at the moment of the hit, so being locked is not enough to be
        // struck.
        if (tg && CommonSet::ifInRange(tg->position(), pos, istoRight, GameData::RangeType::juxing, attackRange * 1.5f,
                                       1.2f))
          hitUnit(tg, &obj(), getNowArgs(1));
      }
      if (!clipEnded(a)) break;
      kaAtkTimer = 0;
      auto* cr = tg ? tg->get<ShuijingManager>() : nullptr;
      // The attack repeats while the target lives, and for the crystal while its life is not 0.
      // Otherwise the monster stays above ground in step 10, which has no case there and so only
      // idles.
      if (tg && !(isCrystal(tg) && cr && cr->sj_life_now == 0)) {
        stepAct = 44;
      } else {
        loopClip(a, aniType_idle);
        stepAct = 10;
      }
      break;
    }
    case 44:
      loopClip(a, aniType_idle);
      kaAtkTimer += t;
      if (kaAtkTimer > 0.5f) {
        kaAtkTimer = 0;
        stepAct = 42;
      }
      break;
    case 52:
      if (tg) {
        guaiDir = pos - tg->position();
        upDir();
      }
      playOnce(a, aniType_attack);
      atkTimer = 0;
      stepAct = 53;
      break;
    case 53:
      atkTimer += t;
      if (atkTimer > 0.4f) {
        atkTimer = -10;
        if (auto* au = audio_m.get()) au->playEff2(14);
        // A lost, dead or missed target releases the lock here, and that is how the end of the
        // clip learns to dig in rather than swing again.
        if (!tg) {
          unlockTarget();
        } else if (isCrystal(tg)) {
          // Surfaced beside the crystal: it is struck as on the crystal approach.
          auto* cr = tg->get<ShuijingManager>();
          if (cr && cr->sj_life_now > 0) hitUnit(tg, &obj(), getNowArgs(1));
          else unlockTarget();
        } else {
          auto* hb = tg->get<HeroBase>();
          const bool hits = unitOnline(tg) && (!hb || hb->_life_now > 0) &&
                            CommonSet::ifInRange(tg->position(), pos + Vector3{2, 0, 0}, false,
                                                 GameData::RangeType::juxing, 4, 0.8f);
          if (hits && hb) hb->beDamaged(&obj(), getNowArgs(1));
          else if (hits) hitUnit(tg, &obj(), getNowArgs(1));
          else unlockTarget();
        }
      }
      // The victim is looked up again because the hit above may have killed it since tg was read.
      if (clipEnded(a)) stepAct = ifLockTarget && liveUnit(lockHero) ? 52 : 54;
      break;
    case 54:
      playOnce(a, aniType_not);
      // The lock must be gone before step 1 resumes, where a set ifLockTarget stops both the walk
      // and the search.
      unlockTarget();
      stepAct = 55;
      break;
    case 55:
      if (clipEnded(a)) {
        ifDown = true;
        // Resumes at 1 rather than 0, with luxian and endPostion kept, so an approach to the
        // crystal continues where it broke off.
        stepAct = 1;
      }
      break;
    default:
      break;
  }
}
