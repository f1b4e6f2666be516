/*
 * Runs the frame cycle shared by the ranged heroes and calls the derived class for whatever
 * differs. The state's step comes first in update, then upkeep looks after the lock and sets the
 * state that the next frame acts on. Derived classes must report their clip-bound states through
 * isBusy, since upkeep may replace any other.
 */
#include "heroes/ranged/RangedHero.h"

#include "battle/director/HeroHandlMSG.h"
#include "data/CommonSet.h"
#include "enemies/GuaiBase.h"
#include "engine/clip.h"
#include "engine/world.h"
#include "heroes/base/unit_common.h"

// Runs before the derived constructor's body, so ranges and cooldowns assigned there replace
// these.
RangedHero::RangedHero(GameData::HeroType kind) {
  ht = kind;
  attackCd = 0.6f;
  mainSkillCd = 4;
  heroDir = {1, 0, 0};
  heroDir2D = {1, 0};
  isOnline = true;
}

void RangedHero::start() {
  startAs(ht, "待机");
  setShown(changeHero, false);
  firstFrame();
}

// The flag alone is not enough: upkeep leaves it set when the monster's object vanishes during a
// busy state.
bool RangedHero::locked() const { return ifLockTarget && units::live(lockHero); }

// Starts the clip only when it has stopped or another was played last; replaying it on each frame
// would hold it at its beginning.
void RangedHero::keepLooping(const std::string& clip) {
  eng::ClipPlayer* a = anim.get();
  if (a && (!a->isPlaying() || a->lastClip() != clip)) a->play(clip, true);
}

void RangedHero::MoveToPoint2D(float spe, float deltaTime, Vector3 thisPos) {
  Vector3 p = obj().position();
  obj().setPosition(units::moveTowards(p, {thisPos.x, thisPos.y, p.z}, spe * deltaTime));
}

// Keeps x and closes only the height difference, which brings the target's angle towards the
// horizontal.
void RangedHero::MovetoAttackPos(float spe, float deltaTime, Vector3 endPos) {
  Vector3 p = obj().position();
  MoveToPoint2D(spe, deltaTime, {p.x, endPos.y, p.z});
}

void RangedHero::update() {
  const float dt = units::dt();
  // Counts down before the bench check, so the main skill also recharges off the field. The other
  // cooldowns run only while online.
  mainSkillTimer -= dt;
  if (!isOnline) {
    if (dead) deathSteps(deathClipSpeed());
    else if (!clipOn()) play("待机", true, anim ? anim->speed : 1);
    return;
  }
  attackTimer -= dt;
  bd_sk2_Timer -= dt;
  bd_sk1_Timer -= dt;
  updateDir();
  updateBuffs();
  if (isbeCtrl) {
    // A control ends any clip-bound step: back to Idle so nothing waits on a
    // clip that will never end.
    if (isBusy(_state)) _state = QS::Idle;
    keepLooping("待机");
    return;
  }
  if (isbeFei) return;
  if (isMainSking) {
    mainStep(dt);
    return;
  }
  handClick();
  if (!stateStep(dt) && !actionStep(dt)) {
    switch (_state) {
      case QS::SeletGo: {
        // The chosen walk takes priority over fighting: the lock is cleared on each step and
        // upkeep is skipped until arrival. With attackTimer held at 0, the next frame's tick makes
        // the attack ready.
        clearLock();
        attackTimer = 0;
        eng::ClipPlayer* a = anim.get();
        if (a && a->lastClip() != "移动") play("移动", true, walkClipSpeed());
        const Vector3 p = obj().position();
        if (CommonSet::GetDistance(p, TogoThere) > 0.1f) {
          MoveToPoint2D(speed, dt, TogoThere);
        } else {
          _state = QS::WT_SG;
          startLook();
        }
        break;
      }
      case QS::Idle: idleStep(); break;
      case QS::WT_SG: keepLooping("待机"); break;
      case QS::Move: moveStep(); break;
      default: break;
    }
  }
  if (!dead && _state != QS::SeletGo) upkeep(dt);
}

bool RangedHero::actionStep(float dt) {
  const bool lockLost = attackNeedsLock() && !locked();
  switch (_state) {
    case QS::Attack:
      if (lockLost) {
        _state = QS::Idle;
        return true;
      }
      attackTimer = attackCd;
      startAttack();
      return true;
    case QS::WT_Attack:
      if (lockLost) {
        _state = QS::Idle;
        return true;
      }
      // The strike is tested before the clip's end, so a frame that reaches both still strikes.
      if (clipMoment(ka_gong_Timer, ka_gong_CD, dt, -15)) onStrike();
      endWithClip(QS::Idle);
      return true;
    case QS::BD_skill1: skillStep(1, true, dt); return true;
    case QS::WT_bdSkill1: skillStep(1, false, dt); return true;
    case QS::BD_skill2: skillStep(2, true, dt); return true;
    case QS::WT_bdSkill2: skillStep(2, false, dt); return true;
    default: return false;
  }
}

// The cooldown starts with the clip, not at its end, so a skill cut short has still used it.
void RangedHero::skillStep(int skill, bool starting, float dt) {
  const bool first = skill == 1;
  float& moment = first ? ka_bd1_Timer : ka_bd2_Timer;
  if (starting) {
    (first ? bd_sk1_Timer : bd_sk2_Timer) = first ? bd_sk1_CD : bd_sk2_CD;
    startClip(first ? QS::WT_bdSkill1 : QS::WT_bdSkill2, skillClip(skill).name, skillClip(skill).speed, moment);
    return;
  }
  if (clipMoment(moment, first ? ka_bd1_CD : ka_bd2_CD, dt)) onSkill(skill);
  // After the second the state has no work of its own: the targeting moves on from it.
  endWithClip(first ? QS::Idle : QS::Waiting);
}

void RangedHero::idleStep() { keepLooping("待机"); }

void RangedHero::moveStep() {
  eng::ClipPlayer* a = anim.get();
  if (a && a->isPlaying() && a->lastClip() == "移动") return;
  play("移动", true, 0.29f);
  _state = QS::Moving;
}

// Without a lock it only looks for one; acting on the new target waits for the next frame. Locking
// needs a distance below searchRange and dropping needs at least that, so no distance satisfies
// both.
void RangedHero::upkeep(float dt) {
  const Vector3 me = obj().position();
  if (!ifLockTarget) {
    eng::SceneObject* best = nullptr;
    float bestD = 100;
    for (eng::SceneObject* m : units::monsters()) {
      GuaiBase* g = m->get<GuaiBase>();
      if (!g || g->_life_now <= 0 || g->ifDown || !CommonSet::inScene(m->position())) continue;
      float d = CommonSet::GetDistance(me, m->position());
      if (d < bestD) best = m, bestD = d;
    }
    if (best && bestD < searchRange) {
      face(best->position());
      lockHero = best;
      ifLockTarget = true;
    }
    return;
  }
  eng::SceneObject* m = units::live(lockHero);
  if (!m) {
    // A busy state plays on after its target's object is gone, and the lock is cleared once it
    // ends.
    if (!isBusy(_state)) {
      clearLock();
      _state = QS::Idle;
    }
    return;
  }
  GuaiBase* g = m->get<GuaiBase>();
  const Vector3 mp = m->position();
  const float d = CommonSet::GetDistance(me, mp);
  const bool invalid = !g || g->_life_now <= 0 || g->ifDown || !CommonSet::inScene(mp);
  if ((invalid && !keepsInvalidLock(_state)) || d >= searchRange) {
    clearLock();
    _state = QS::Idle;
    return;
  }
  if (d < attackRange && inAttackPos(mp)) {
    onLinedUp(m);
    return;
  }
  // A hero sent to a spot holds it, and nobody walks until the attack cooldown has run out.
  if (_state == QS::WT_SG || isBusy(_state) || attackTimer >= 0) return;
  if (!CommonSet::inScene(mp)) return;
  if (_state != QS::Moving) _state = QS::Move;
  face(mp);
  // Near enough but at too steep an angle: only the height needs correcting.
  if (d < attackRange) MovetoAttackPos(speed, dt, mp);
  else MoveToPoint2D(speed, dt, mp);
}

void RangedHero::onLinedUp(eng::SceneObject* m) {
  // Refreshed even while busy, so a clip in progress has the target's latest place.
  lockPos = m->position();
  if (isBusy(_state)) return;
  chooseAction(m, false);
}

// Makes one decision per frame. With both skills locked and all timers ready, the first frame sets
// skill 1's timer to 1000, the second does the same for skill 2, and the third attacks.
void RangedHero::chooseAction(eng::SceneObject* m, bool faceForSkill1) {
  const Vector3 mp = m->position();
  if (bd_sk1_Timer < 0) {
    if (canBd1) {
      if (faceForSkill1) face(mp);
      _state = QS::BD_skill1;
    } else {
      bd_sk1_Timer = 1000;  // a locked skill is not tried again this battle
    }
  } else if (bd_sk2_Timer < 0) {
    face(mp);
    if (canBd2) _state = QS::BD_skill2;
    else bd_sk2_Timer = 1000;
  } else if (attackTimer < 0) {
    _state = QS::Attack;
    face(mp);
  } else if (_state != QS::Idle) {
    _state = QS::Idle;
  }
}
