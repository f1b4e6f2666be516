/*
 * Runs the frame of the heroes that share one cycle: timers and buffs first, then the main skill
 * or tap handling, then the work of the current state, and targeting last. The state in _state
 * links these steps: targeting picks a chase, a passive or a strike, and the next frame's
 * walkStates or stateWork carries it out. The numbers and clips come from the profile chosen at
 * construction.
 */
#include "heroes/base/HeroCycle.h"

#include <cmath>

#include "battle/effects/AudioManager.h"
#include "battle/director/SpawnManager.h"
#include "battle/director/battle_access.h"
#include "data/CommonSet.h"
#include "data/SingtonData.h"
#include "enemies/GuaiBase.h"
#include "engine/clip.h"
#include "engine/world.h"
#include "heroes/base/hero_targets.h"

HeroCycle::HeroCycle(GameData::HeroType kind) : profile_(&profileOf(kind)) {
  const Profile& p = *profile_;
  speed = p.speed;
  attackRange = p.attackRange;
  searchRange = p.searchRange;
  ka_gong_CD = p.strikeAt;
  ka_bd1_CD = p.skill1At;
  ka_bd2_CD = p.skill2At;
  ka_mainCD = p.mainAt;
  attackCd = p.attackCd;
  ht = kind;
  ifCanLooking = true;
  ifAdaptPos = false;
  foucusCount = 0;
  mainSkillTimer = 0;
  dead = false;
  isMainSking = false;
  heroDir = {1, 0, 0};
  heroDir2D = {1, 0};
  ifLockTarget = false;
  lockHero.reset();
  isOnline = true;  // the director benches it right after creating it
  // The cooldowns are still the template's here; the first passives wait only for those.
  bd_sk1_Timer = bd_sk1_CD;
  bd_sk2_Timer = bd_sk2_CD;
}

void HeroCycle::start() { startAs(ht, idleClip()); }

void HeroCycle::doByMSG(int msgID) {
  if (msgID != 4) {
    HeroBase::doByMSG(msgID);
    return;
  }
  isMainSking = true;
  _state = profile_->mainSkill;
}

void HeroCycle::update() {
  const float dt = eng::world().deltaTime();
  // This one cooldown also runs while the hero is benched or dead; the three below wait until it
  // is online.
  mainSkillTimer -= dt;
  if (isOnline) {
    attackTimer -= dt;
    bd_sk2_Timer -= dt;
    bd_sk1_Timer -= dt;
    updateDir();
    updateBuffs();
    if (!isOnline) return;  // a buff tick ended it
    // A controlled hero idles and a flying one is left as it is; neither takes taps or acts,
    // though the cooldowns above have already run.
    if (isbeCtrl) {
      if (!playing(idleClip())) play(idleClip(), true);
      return;
    }
    if (isbeFei) return;
    if (isMainSking) {
      mainStep(dt);
      return;
    }
    beforeTaps();
    handClick();
    if (!walkStates(dt)) stateWork(dt);
    // isOnline is asked again because a swap tapped in handClick benches the hero in mid-frame. A
    // move order skips targeting so that a chase cannot replace it.
    if (!dead && _state != QS::SeletGo && isOnline) targeting(dt);
  } else if (dead) {
    deathSteps(profile_->deathClipSpeed);
  } else if (anim && !anim->isPlaying()) {
    play(idleClip(), true);
  }
}

void HeroCycle::stepTo(float spd, float dt, Vector3 p) {
  const Vector3 at = obj().position();
  const Vector2 to = heroes::moveTowards(at.xy(), p.xy(), spd * dt);
  obj().setPosition({to.x, to.y, at.z});
}

void HeroCycle::seletGo(float dt, const std::string& clip, float clipSpeed) {
  canMove = false;
  clearLock();
  // Held at 0 during the walk, so the next frame's countdown takes it below 0 and the attack is
  // ready once the walk is over.
  attackTimer = 0;
  if (lastClip() != clip) play(clip, true, clipSpeed);
  // Within 0.1 of the point counts as arrived. The hero then waits in WT_SG until startLook frees
  // it, or goes straight to Idle when ifAdaptPos is set.
  if (CommonSet::GetDistance(obj().position(), TogoThere) > 0.1f) {
    stepTo(speed, dt, TogoThere);
    updateDir();
  } else if (ifAdaptPos) {
    clearLock();
    _state = QS::Idle;
    ifAdaptPos = false;
  } else {
    _state = QS::WT_SG;
    startLook();
  }
}

bool HeroCycle::walkStates(float dt) {
  const Profile& p = *profile_;
  switch (_state) {
    case QS::SeletGo: seletGo(dt, p.walkClip, p.orderWalkSpeed); return true;
    case QS::Idle:
      if (!playing(p.idleClip)) {
        // Over a playing clip, -1 keeps the player's speed; the profile's fresh speed applies only
        // when nothing was playing.
        play(p.idleClip, true, clipOn() ? -1 : p.idleFreshSpeed);
        canMove = true;
      }
      return true;
    case QS::WT_SG:
      if (!playing(p.idleClip)) play(p.idleClip, true);
      return true;
    case QS::Move: {
      if (playing(p.walkClip)) return true;
      const bool over = clipOn();
      play(p.walkClip, true, over ? p.chaseOverSpeed : p.chaseFreshSpeed);
      if (!over || p.chaseOverFrees) canMove = true;
      _state = QS::Moving;
      return true;
    }
    // States not handled here, Moving among them, go on to stateWork.
    default: return false;
  }
}

void HeroCycle::sound(int id) const {
  if (auto* a = battle::sound()) a->playEffct(id);
}

void HeroCycle::sound2(int id) const {
  if (auto* a = battle::sound()) a->playEff2(id);
}

void HeroCycle::targeting(float dt) {
  const Rules& r = rules();
  const Vector3 p = obj().position();
  // The frame that finds a target only locks it; chasing and striking start on a later frame.
  if (!ifLockTarget) {
    float d = 0;
    eng::SceneObject* best = heroes::nearestMonster(p, d);
    if (!best) return;
    targetDistance = d;
    inSeachRange = d < searchRange;
    inAttackRange = d < attackRange;
    if (d < searchRange) {
      face(best->position());
      lockHero = best;
      ifLockTarget = true;
    }
    return;
  }
  const auto s = _state;
  auto in = [s](std::initializer_list<QS> l) {
    for (QS q : l)
      if (q == s) return true;
    return false;
  };
  eng::SceneObject* t = lockHero.get();
  GuaiBase* g = t ? t->get<GuaiBase>() : nullptr;
  if (!g) {
    // When the target's object is gone, an action already under way keeps its state so that it can
    // finish; other states fall back to Idle.
    if (!in({QS::WT_bd_sk1_before, QS::WT_bdSkill1, QS::WT_bdSkill2, QS::WT_Attack})) {
      clearLock();
      _state = QS::Idle;
    }
    return;
  }
  const Vector3 tp = t->position();
  targetDistance = CommonSet::GetDistance(p, tp);
  inSeachRange = targetDistance < searchRange;
  const bool keeps = in({QS::WT_bdSkill1, QS::WT_bdSkill2}) || (r.firstWindUpKeeps && s == QS::WT_bd_sk1_before);
  const bool gone = g->_life_now <= 0 || g->ifDown;
  const bool outside = !CommonSet::inScene(tp);
  // A dead target 4 away is kept during WT_bdSkill1, but at 12 with a search range of 10 it is
  // dropped, since the range test has no exception.
  if (((gone || outside) && !keeps) || (outside && r.dropOutsideAlways) || !inSeachRange) {
    clearLock();
    _state = QS::Idle;
    return;
  }
  const bool level = std::fabs(tp.y - p.y) < r.levelGap;
  const bool mayMove = !in({QS::WT_SG, QS::WT_bd_sk1_before, QS::WT_bdSkill1, QS::WT_bdSkill2, QS::WT_Attack}) &&
                       attackTimer < 0;
  if (targetDistance >= attackRange) {
    const bool region = r.walkInSceneRect ? CommonSet::allInScene(tp) : CommonSet::inScene(tp);
    if (!mayMove || !region) return;
    canMove = false;
    if (_state != QS::Moving) _state = QS::Move;
    face(tp);
    stepTo(speed, dt, tp);
    return;
  }
  // In range but not level: the step changes only y. With a gap of 0.05, a target 0.3 higher makes
  // the hero climb at its own x before it may strike.
  if (!level) {
    if (!mayMove || !CommonSet::inScene(tp)) return;
    canMove = false;
    if (_state != QS::Moving) _state = QS::Move;
    face(tp);
    stepTo(speed, dt, {p.x, tp.y, p.z});
    return;
  }
  inAttackRange = true;
  if (in({QS::WT_bd_sk1_before, QS::WT_bdSkill1, QS::WT_bdSkill2, QS::WT_Attack})) return;
  // The first passive comes before the second, and both before the plain attack. A passive that is
  // not allowed yet has its timer set to 1000, so it stops blocking the choices after it.
  if (bd_sk1_Timer < 0) {
    face(tp);
    if (canBd1) _state = r.skill1;
    else bd_sk1_Timer = 1000;
  } else if (bd_sk2_Timer < 0) {
    face(tp);
    if (canBd2) _state = QS::BD_skill2;
    else bd_sk2_Timer = 1000;
  } else if (attackTimer < 0) {
    _state = QS::Attack;
    face(tp);
  } else if (_state != QS::Idle) {
    // Nothing is ready, so a chase that has just come within reach ends here too.
    _state = QS::Idle;
  }
}
