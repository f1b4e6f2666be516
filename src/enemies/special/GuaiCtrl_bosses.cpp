// The two bosses: the wind boss (a walker with two ranged skills) and the
// burrowing boss with its underground cycle, bullet rings and spiders.
#include <algorithm>
#include <cmath>

#include "battle/effects/AudioManager.h"
#include "battle/director/battle_access.h"
#include "battle/skills/zidan_crystl_shared.h"
#include "data/CommonSet.h"
#include "data/SingtonData.h"
#include "enemies/projectiles/dan_fengmo.h"
#include "enemies/special/special_common.h"
#include "platform/log.h"

namespace {
using GT = GameData::GuaiType;
using GS = GameData::GuaiState;
using special::dt;
using special::clipEnded;
using special::loopClip;
using special::playOnce;

constexpr int kZuanToTries = 200;  // draws before the corner fallback
}  // namespace

// ---- the wind boss ----

void GuaiCtrl::updateFenmo() {
  // The order matters: a locked target is dealt with first, then a running skill clip blocks the
  // rest, then getTarget() may lock a new unit, and only after that does the boss walk its route.
  // A lock taken here is acted on in the next call.
  const float t = dt();
  const Vector3 pos = obj().localPosition;
  const bool inSkill = _state == GS::WT_Skill_1 || _state == GS::WT_Skill_2;
  auto toMove = [this] {
    if (_state != GS::Moving) _state = GS::Move;
  };
  auto attackTimer = [&] {
    if (atkTimer <= 0) {
      atkTimer = attackCd;
      // atkTimer also restarts when it runs out during WT_Attack, so that turn passes without a
      // second attack being requested.
      if (_state != GS::WT_Attack) _state = GS::Attack;
    } else {
      atkTimer -= t;
    }
  };
  if (ifLockTarget) {
    eng::SceneObject* tg = liveUnit(lockHero);
    if (!tg || !CommonSet::inScene(pos)) {
      unlockTarget();
      return;
    }
    if (tg->tag == GameData::tagShuij) {
      // Against the crystal and the turrets only the melee attack.
      if (auto* cr = tg->get<ShuijingManager>(); cr && cr->sj_life_now == 0) unlockTarget();
      attackTimer();
      return;
    }
    if (tg->tag == GameData::tagFushui) {
      attackTimer();
      return;
    }
    if (!unitOnline(tg)) {
      unlockTarget();
      return;
    }
    const Vector3 tp = tg->position();
    const bool reach = CommonSet::ifInRange(tp, pos + Vector3{searchRange, 0, 0}, false, GameData::RangeType::juxing,
                                            2 * searchRange, 1.5f);
    if (reach) {
      guaiDir = pos - tp;
      targetDistance = CommonSet::GetDistance(pos, tp);
      inAttackRange = targetDistance < attackRange;
      // The first match wins: melee when in range and well placed, then a skill already running,
      // then Skill_1, then Skill_2. With both skill timers below 0, Skill_1 goes first.
      if (inAttackRange && inAttackPos(tp)) {
        attackTimer();
      } else if (inSkill) {
        // the skill clip runs on
      } else if (skillTimer < 0) {
        _state = GS::Skill_1;
      } else if (skillTimer2 < 0) {
        _state = GS::Skill_2;
      } else {
        toMove();
        if (inAttackRange) MovetoAttackPos(speed, t, tp);
        else MovePoints(speed, t, tp);
      }
    } else if (!inSkill) {
      _state = GS::Move;
      MovePoints(speed, t, endPostion);
      setUnitIns(tg, -1);
      unlockTarget();
      guaiDir = {1, 0, 0};
    }
    return;
  }
  if (inSkill) return;
  if (eng::SceneObject* tg = getTarget()) {
    lockHero = tg;
    ifLockTarget = true;
    guaiDir = pos - tg->position();
    return;
  }
  // Once within 0.2 of endPostion, the code below either locks what stands there or moves
  // endPostion on.
  if (CommonSet::GetDistance(pos, endPostion) > 0.2f) {
    toMove();
    MovePoints(speed, t, endPostion);
    guaiDir = obj().localPosition - endPostion;
    return;
  }
  if (!sington) sington = &SingtonData::getInstance();
  auto lockOn = [this](eng::SceneObject* o) {
    lockHero = o;
    ifLockTarget = true;
  };
  if (luxian == 1 || luxian == 3) {
    eng::SceneObject* ta = liveUnit(luxian == 1 ? sington->ta1 : sington->ta2);
    if (!ta) {
      luxian = 2;
      return;
    }
    const Vector3 tp = ta->position();
    // The end point lies 0.4 across and 0.2 up or down from ta, 0.45 away, so arriving within 0.2
    // of it leaves the boss at most 0.65 off in the plane, inside the limit of 1.
    if (CommonSet::GetDistance(pos, tp) < 1) lockOn(ta);
    else endPostion = tp + Vector3{0.4f, luxian == 1 ? 0.2f : -0.2f, 0};
  } else if (luxian == 2) {
    ShuijingManager* cr = crystalNow();
    if (!cr || cr->sj_life_now < 1) return;
    const Vector3 cp = cr->obj().position();
    // The offset here is 1.4 and 0.1, so attackRange has to exceed about 1.6 for the lock to be
    // certain on arrival.
    if (CommonSet::GetDistance(pos, cp) < attackRange) lockOn(&cr->obj());
    else endPostion = cp + Vector3{1.4f, 0.1f, 0};
  }
}

// The melee hit lands on a timer inside the clip, not at its end.
void GuaiCtrl::fenmoAttackClip() {
  kaAtkTimer += dt();
  if (kaAtkTimer > kaAtkCD) {
    // From -5 the timer needs more than 5 s to fire again, so a shorter clip strikes once.
    kaAtkTimer = -5;
    castAttack(&obj(), getNowArgs(1));
    if (auto* au = audio_m.get()) au->playEff2(17);
  }
  if (clipEnded(anim.get())) _state = GS::Idle;
}

// ---- the burrowing boss ----

void GuaiCtrl::updateBossZuandi() {
  if (!sington) sington = &SingtonData::getInstance();
  const float t = dt();
  const Vector3 pos = obj().localPosition;
  eng::ClipPlayer* a = anim.get();
  auto bar = [this](bool shown) {
    if (auto* b = xuetiao.get(); b && b->activeSelf() != shown) b->setActive(shown);
  };
  auto walk = [&] {
    MovePoints(speed, t, endPostion);
    guaiDir = obj().localPosition - endPostion;
  };
  // Outside zuanBsRect the boss just walks to endPostion; tempTimer and stepAct stand still, so
  // the cycle advances only inside.
  if (!CommonSet::ifInFatRect(pos, sington->zuanBsRect)) {
    bar(false);
    if (_state != GS::Moving) _state = GS::Move;
    walk();
    return;
  }
  _state = GS::AutoMoving;
  tempTimer += t;
  // stepAct holds the place in the cycle and ifDown says which half may run: 0, 1, 11 below
  // ground, then 6, 61, 10, 9, 91 above, then 31 below with detours to 41, and back to 1. Steps 1,
  // 6 and 9 start a clip and pass on at once; 11, 61 and 91 wait for it to end.
  if (ifDown) {
    bar(false);
    switch (stepAct) {
      case 0:
        loopClip(a, aniType_move);
        walk();
        if (tempTimer > 3) {
          plat::logDebug("ssssssssuuuuuuuuuu 入场结束 ", stepAct);
          stepAct = 1;
        }
        break;
      case 1:
        plat::logDebug("ssssssssuuuuuuuuuu 钻出 ", 1);
        if (a) a->speed = 1.4f;
        playOnce(a, aniType_yes);
        stepAct = 11;
        break;
      case 11:
        if (clipEnded(a)) {
          plat::logDebug("ssssssssuuuuuuuuuu 钻出结束 ", stepAct);
          tempTimer = 0;
          ifDown = false;
          if (a) a->speed = 1.1f;
          stepAct = 6;
        }
        break;
      case 31:
        atkTimer += t;
        loopClip(a, aniType_move);
        walk();
        // tempTimer was last cleared on surfacing, so the 8 s include the time above ground: if
        // the dive ended at 4 s, about 4 s remain. This test precedes the spider test and wins
        // when both are due.
        if (tempTimer > 8) {
          tempTimer = 0;
          stepAct = 1;
        } else if (atkTimer > 2) {
          plat::logDebug("ssssssssuuuuuuuuuu  放蜘蛛", stepAct);
          atkTimer = 0;
          kaSkTimer = 0;
          playOnce(a, aniType_skill3);
          stepAct = 41;
        }
        break;
      case 41:
        kaSkTimer += t;
        if (kaSkTimer > 0.5f) {
          if (auto* au = audio_m.get()) au->playEff2(13);
          if (auto* sp = spm.get()) sp->BosszhaoSpider(obj().localPosition);
          kaSkTimer = -5;
        }
        if (clipEnded(a)) {
          atkTimer = 0;
          plat::logDebug("ssssssssuuuuuuuuuu  放完蜘蛛", stepAct);
          loopClip(a, aniType_move);
          stepAct = 31;
        }
        break;
      default:
        break;
    }
    return;
  }
  bar(true);
  switch (stepAct) {
    case 6:
      plat::logDebug("ssssssssuuuuuuuuuu 地上 释放技能 ", 6);
      kaSkTimer = 0;
      playOnce(a, aniType_skill);
      stepAct = 61;
      break;
    case 61:
      kaSkTimer += t;
      if (kaSkTimer > 0.3f) {
        // A ring spaces its blades 36° apart, so offsets of 0, 12 and 24 put the later rings into
        // the gaps: together 30 directions, 12° apart.
        castDanmu(0, 0);
        castDanmu(12, 0.3f);
        castDanmu(24, 0.6f);
        kaSkTimer = -5;
      }
      if (clipEnded(a)) {
        plat::logDebug("ssssssssuuuuuuuuuu   弹幕三连射", stepAct);
        // Step 10 is left through the check below the switch once tempTimer passes 2; after a
        // longer volley clip that happens in this same frame.
        stepAct = 10;
      }
      break;
    case 10:
      if (a && !a->isPlaying()) {
        plat::logDebug("ssssssssuuuuuuuuuu 待机 ", stepAct);
        a->play(aniType_idle, true);
      }
      break;
    case 9:
      plat::logDebug("ssssssssuuuuuuuuuu 钻入 ", 9);
      playOnce(a, aniType_not);
      stepAct = 91;
      break;
    case 91:
      if (clipEnded(a)) {
        plat::logDebug("ssssssssuuuuuuuuuu 钻入完 ", stepAct);
        ifDown = true;
        endPostion = getZuanTo();
        loopClip(a, aniType_move);
        stepAct = 31;
      }
      break;
    default:
      break;
  }
  // Not in the frame it went under: step 31 must stand, or it never travels.
  if (!ifDown && tempTimer > 2 && stepAct != 61 && stepAct != 91 && stepAct != 11) stepAct = 9;
}

void GuaiCtrl::castDanmu(int angl, float tm) {
  // Position, facing and attack record are read when the delay fires, not when it is queued.
  delay(tm, [this, angl] { fireDanmuRing(angl); });
}

void GuaiCtrl::fireDanmuRing(int angl) {
  if (auto* au = battle::sound()) au->playEff2(12);
  auto args = getNowArgs(1);
  Vector3 at = obj().localPosition + Vector3{istoRight ? 0.5f : -0.5f, 2, 0};
  at.z -= 2;
  auto& data = SingtonData::getInstance();
  for (int k = 0; k < 10; ++k) {
    auto* o = skillfx::effect2(26, "gp_fengmo", at);
    auto* b = skillfx::ensure<dan_fengmo>(o);
    if (!b) continue;
    b->speed = 2;
    b->args = args;
    // For k = 3 and angl = 12 this is 120°.
    b->_dir = CommonSet::AngleToDir(36.0f * float(k) + float(angl));
    data.addDanG(o->ref());
  }
}

// A random point of the boss area more than 3 from the boss. A small area
// may hold no such point: after a bounded number of draws the farthest
// corner point of the drawing grid is taken instead.
Vector3 GuaiCtrl::getZuanTo() {
  if (!sington) sington = &SingtonData::getInstance();
  const FatRect r = sington->zuanBsRect;
  // The grid is in whole tenths, kept inside the edges: x1 = 2 and x2 = 6 give 21 and 59, and as
  // getRandInt leaves out its upper bound, x runs from 2.1 to 5.8.
  const int xlo = int(r.x1 * 10 + 1), xhi = int(r.x2 * 10 - 1);
  const int ylo = int(r.y1 * 10 + 1), yhi = int(r.y2 * 10 - 1);
  const Vector3 self = obj().localPosition;
  for (int i = 0; i < kZuanToTries; ++i) {
    const Vector3 p{float(CommonSet::getRandInt(xlo, xhi)) * 0.1f, float(CommonSet::getRandInt(ylo, yhi)) * 0.1f, 0};
    if (CommonSet::GetDistance(p, self) > 3) return p;
  }
  Vector3 best{float(xlo) * 0.1f, float(ylo) * 0.1f, 0};
  // The farthest spot of a rectangle from a given point is a corner, so four candidates are
  // enough. xhi - 1 is the highest value a draw can give, and max keeps it from falling under xlo
  // in a very narrow area.
  for (int xi : {xlo, std::max(xlo, xhi - 1)})
    for (int yi : {ylo, std::max(ylo, yhi - 1)}) {
      const Vector3 p{float(xi) * 0.1f, float(yi) * 0.1f, 0};
      if (CommonSet::GetDistance(p, self) > CommonSet::GetDistance(best, self)) best = p;
    }
  return best;
}
