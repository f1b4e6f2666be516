/*
 * Runs the little dragon, a helper that fights by itself for a limited time. Each frame it ages,
 * works its current state and then lets targeting choose a monster, move towards it and set the
 * next state, which is therefore worked one frame later. update() does nothing while isOnline is
 * false; resetIns() sets it and restarts the lifetime. Attacks are only announced through
 * OnDamagedHandler, so their effect depends on its listeners.
 */
#include "heroes/dragons/Xiaolong.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/director/SpawnManager.h"
#include "battle/director/battle_access.h"
#include "data/CommonSet.h"
#include "data/SingtonData.h"
#include "enemies/GuaiBase.h"
#include "engine/clip.h"
#include "engine/world.h"
#include "heroes/base/HeroBase.h"
#include "heroes/base/hero_targets.h"

namespace {
const char* const kFly = "待机和移动";
}

Xiaolong::Xiaolong() { herData = &SingtonData::getInstance().dataObj(GameData::HeroType::Xiaolong); }

void Xiaolong::start() {
  anim = obj().get<eng::ClipPlayer>();
  play(kFly, true, 1);
  _state = QS::Idle;
}

void Xiaolong::resetIns(int lv) {
  lifeTimer = 0;
  sklv = lv;
  isOnline = true;
  // Levels 1 and 2 live 17 seconds, level 3 and up 25.
  lifeCD = lv < 3 ? 17.0f : 25.0f;
}

void Xiaolong::doByMSG(int msgID) {
  // 6 and 7 have to arrive in pairs for the count to return to where it was; other messages are
  // ignored.
  if (msgID == 6) ++foucusCount;
  else if (msgID == 7) --foucusCount;
}

void Xiaolong::onDestroy() {
  // No stale entry stays behind on the director's off-field list.
  SpawnManager* sm = battle::spawnMgr();
  if (!sm) return;
  eng::SceneObject* self = &obj();
  std::erase_if(sm->heroListOffline, [self](const SpawnManager::HeroStruct& h) {
    eng::SceneObject* o = h.obj.get();
    // Also clears out entries of other heroes whose object no longer exists.
    return !o || o == self;
  });
}

void Xiaolong::DoItNow(bool flag, int skillId, int lv) {
  auto e = CommonSet::getNowArgs(skillId, ht, herData, damageRange, 10, obj().position(), isToRight,
                                 "英雄施放了技能" + std::to_string(skillId), lockHero);
  // Set afterwards because getNowArgs takes no level.
  e->skill_lv = lv;
  if (flag && !OnDamagedHandler.empty()) OnDamagedHandler.invoke(&obj(), e);
}

void Xiaolong::play(const char* clip, bool loop, float spd) {
  eng::ClipPlayer* a = anim.get();
  if (!a) return;
  // A negative speed leaves the player's current speed alone, as the idle state does with -1.
  if (spd >= 0) a->speed = spd;
  a->play(clip, loop);
}

// A clip that has finished does not count, even if it was the last one played.
bool Xiaolong::playing(const char* clip) const { return anim && anim->isPlaying() && anim->lastClip() == clip; }

void Xiaolong::face(Vector3 p) {
  heroDir = p - obj().position();
  facing();
}

void Xiaolong::clearLock() {
  lockHero.reset();
  ifLockTarget = false;
}

void Xiaolong::facing() {
  Vector3 p = obj().position();
  // Depth follows height: y 5 gives z -2.4 and y -5 gives z -3.6. It is recomputed whenever the
  // dragon turns and once per frame.
  p.z = p.y * 0.12f - 3;
  obj().setPosition(p);
  heroDir2D = {heroDir.x, heroDir.y};
  // With x exactly 0, as when the target is straight above, neither branch runs and the dragon
  // keeps its side.
  if (heroDir.x > 0) {
    isToRight = true;
    obj().localScale = {model_per, model_per, model_per};
  } else if (heroDir.x < 0) {
    isToRight = false;
    obj().localScale = {-model_per, model_per, model_per};
  }
}

void Xiaolong::update() {
  if (!isOnline) return;
  const float dt = eng::world().deltaTime();
  lifeTimer += dt;
  if (lifeTimer > lifeCD) {
    isOnline = false;
    clearLock();
    obj().destroy();  // the rest of this frame still runs
  }
  attackTimer -= dt;
  facing();
  stateWork(dt);
  if (_state != QS::SeletGo) targeting(dt);
}

void Xiaolong::stateWork(float dt) {
  switch (_state) {
    case QS::Idle:
      if (!playing(kFly)) {
        play(kFly, true, -1);
        canMove = true;
      }
      break;
    case QS::Move:
      // While the flying clip still loops, the state simply stays Move. That does not stop the
      // dragon, since targeting() does the actual stepping in both Move and Moving.
      if (playing(kFly)) break;
      if (!anim || !anim->isPlaying()) canMove = true;
      play(kFly, true, 0.29f);
      _state = QS::Moving;
      break;
    case QS::Attack:
      canMove = false;
      play(GameData::actAtk.c_str(), false, 1.1f);
      ka_gong_Timer = 0;
      // The cooldown counts from the start of the attack, so the clip's length is part of it.
      attackTimer = attackCd;
      _state = QS::WT_Attack;
      break;
    case QS::WT_Attack:
      if (HeroBase::clipMoment(ka_gong_Timer, ka_gong_CD, dt, -5)) {
        DoItNow(true, 1, sklv);
      }
      // A missing clip player counts as finished, so the state cannot hang.
      if (!anim || !anim->isPlaying()) {
        _state = QS::Idle;
        canMove = true;
      }
      break;
    default: break;
  }
}

void Xiaolong::lockNew() {
  // Candidates in view; those no other ally has chosen come first.
  const Vector3 p = obj().position();
  eng::SceneObject* free = nullptr;
  eng::SceneObject* taken = nullptr;
  float freeD = 100, takenD = 100;
  heroes::forEachMonster([&](eng::SceneObject& m, GuaiBase& g) {
    if (g._life_now <= 0 || g.ifDown || !CommonSet::inScene(m.position())) return true;
    const float d = CommonSet::GetDistance(p, m.position());
    if (d >= searchRange) return true;
    if (!g.ifBeLock && d < freeD) free = &m, freeD = d;
    if (g.ifBeLock && d < takenD) taken = &m, takenD = d;
    return true;
  });
  // A free monster at 6 is preferred to a chosen one at 2, as long as both are within searchRange.
  eng::SceneObject* pick = free ? free : taken;
  if (!pick) return;
  face(pick->position());
  // The same flag units::pickSpreadImpl reads and sets, so the little dragon and the other
  // shooters spread over different monsters.
  if (GuaiBase* g = pick->get<GuaiBase>()) g->ifBeLock = true;
  lockHero = pick;
  ifLockTarget = true;
}

void Xiaolong::targeting(float dt) {
  if (!ifLockTarget) {
    lockNew();
    return;
  }
  eng::SceneObject* t = lockHero.get();
  GuaiBase* g = t ? t->get<GuaiBase>() : nullptr;
  if (!g) {
    // If the target vanishes during an attack, the clip is allowed to finish. WT_Attack then falls
    // back to Idle, and the lock is dropped on that pass.
    if (_state != QS::WT_bd_sk1_before && _state != QS::WT_bdSkill1 && _state != QS::WT_bdSkill2 &&
        _state != QS::WT_Attack) {
      clearLock();
      _state = QS::Idle;
    }
    return;
  }
  const Vector3 p = obj().position(), tp = t->position();
  targetDistance = CommonSet::GetDistance(p, tp);
  inSeachRange = targetDistance < searchRange;
  if (g->_life_now <= 0 || g->ifDown || !CommonSet::inScene(tp) || !inSeachRange) {
    clearLock();
    _state = QS::Idle;
    return;
  }
  // Being in range is not enough to attack: the heights must also agree to within 0.05.
  const bool level = std::fabs(tp.y - p.y) < 0.05f;
  if (targetDistance < attackRange && level) {
    inAttackRange = true;
    if (_state == QS::WT_bdSkill1 || _state == QS::WT_Attack) return;
    if (attackTimer < 0) {
      _state = QS::Attack;
      face(tp);
    } else if (_state != QS::Idle) {
      _state = QS::Idle;
    }
    return;
  }
  // Besides the busy states, a running cooldown also stops the approach, so after an attack the
  // dragon hovers until attackTimer drops below 0.
  if (_state == QS::WT_bd_sk1_before || _state == QS::WT_bdSkill1 || _state == QS::WT_bdSkill2 ||
      _state == QS::WT_Attack || _state == QS::WT_SG || attackTimer >= 0)
    return;
  if (!CommonSet::inScene(tp)) return;
  canMove = false;
  if (_state != QS::Moving) _state = QS::Move;
  face(tp);
  // Inside attack range only the height is corrected. At (0,0) with a target at (2,1) and range 3,
  // the distance is about 2.24, so it aims for (0,1) and keeps its x.
  const Vector3 aim = targetDistance < attackRange ? Vector3{p.x, tp.y, p.z} : tp;
  const Vector2 to = heroes::moveTowards(obj().position().xy(), aim.xy(), speed * dt);
  // Keeps the z that face() has just set; facing() adapts it to the new height in the next frame.
  obj().setPosition({to.x, to.y, obj().position().z});
}
