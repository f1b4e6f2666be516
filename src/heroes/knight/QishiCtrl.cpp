/*
 * Runs the knight: on the field he locks the nearest monster, walks to it, lines up with its row
 * and strikes; on the bench he answers clicks that bring a hero on. update picks the branch, and
 * fieldStep goes through cooldowns, buffs, control effects, the main skill, the pull back into the
 * field, state actions and then targeting, where an earlier stage can end the frame. targeting
 * chooses a state such as Attack, and stateActions carries it out on the next frame. While
 * isMainSking is set, mainSkillStep replaces both.
 */
#include "heroes/knight/QishiCtrl.h"

#include <algorithm>
#include <cmath>

#include "battle/effects/AudioManager.h"
#include "battle/director/SpawnManager.h"
#include "battle/hud/UIManager.h"
#include "battle/director/battle_access.h"
#include "data/CommonSet.h"
#include "data/SingtonData.h"
#include "enemies/GuaiBase.h"
#include "engine/clip.h"
#include "engine/physics.h"
#include "engine/world.h"

namespace {
using QS = GameData::QishiState;
using HT = GameData::HeroType;

void sound(int id) {
  if (auto* a = battle::sound()) a->playEffct(id);
}

// A monster the knight may lock or strike: alive, above ground, in the field.
GuaiBase* usable(const SpawnManager::GuaiStruct& g) {
  eng::SceneObject* o = g.obj.get();
  // An object already marked for destruction is turned away before its components are asked for,
  // so callers may use g.obj freely once this returns non-null.
  GuaiBase* gb = o && !o->destroyRequested() ? o->get<GuaiBase>() : nullptr;
  if (!gb || gb->_life_now <= 0 || gb->ifDown || !CommonSet::inScene(o->position())) return nullptr;
  return gb;
}
}  // namespace

QishiCtrl::QishiCtrl() {
  ht = HT::Qishi;
  isOnline = true;  // the director benches it right after creating it
}

void QishiCtrl::start() {
  startAs(HT::Qishi, GameData::actIdel);
  setShown(changeHero, false);
  seletHandle(true, false);
  HeroInit();
}

// Both passive timers start at a full cooldown, so the knight arrives with neither skill ready.
// They count down in fieldStep and a skill becomes ready below 0.
void QishiCtrl::HeroInit() {
  foucusCount = 0;
  foucusCount_set = 3;
  attackCd = 0.6f;
  isGod = false;
  mainSkillTimer = 0;
  heroDir = {1, 0, 0};
  baoji = 8;
  canBd1 = canBd2 = true;
  bd_sk1_Timer = bd_sk1_CD;
  bd_sk2_Timer = bd_sk2_CD;
}

// Message 4 takes effect at once, whatever state the knight is in: the flag sends the next
// fieldStep to mainSkillStep, which starts from Skill_1. Messages 7 and 8 must come in pairs, or
// foucusCount drifts.
void QishiCtrl::doByMSG(int msgID) {
  switch (msgID) {
    case 4:
      isMainSking = true;
      setGod(GodSrc::mainSkill, true);  // invulnerable for the whole main skill
      mainSkillTimer = mainSkillCd;
      _state = QS::Skill_1;
      break;
    case 5:
      Selected = false;
      setShown(taoquan, false);
      break;
    case 6: seletHandle(true, true); break;
    case 7: ++foucusCount; break;
    case 8: --foucusCount; break;
    default: break;
  }
}

// The argument is ignored; the heal equals gong and stops at full life. With 90 of 100 life and
// gong 25 the result is 100.
void QishiCtrl::addHpByMain(int) {
  effectOnAnchor(8, {0, 0, -2});
  _life_now = std::min(_life_begin, _life_now + gong);
  handle_damage(0);
}

bool QishiCtrl::busy() const {
  return _state == QS::WT_bd_sk1_before || _state == QS::WT_qsHold || committed();
}

// States whose action is already under way. targeting lets them finish even when the target has
// died, while busy adds the wind-up and the guard, which only bar new attacks and walking.
bool QishiCtrl::committed() const {
  return _state == QS::WT_bdSkill1 || _state == QS::WT_bdSkill2 || _state == QS::WT_Attack;
}

// Moves in a straight line and keeps z. From (0, 0) towards (3, 4) with a step of 1 it reaches
// (0.6, 0.8). When the step covers the rest it lands exactly on the point, which prevents
// overshoot and also avoids dividing by a zero distance.
void QishiCtrl::MoveToPoint2D(float spd, float dt, Vector3 point) {
  Vector3 p = obj().position();
  Vector2 d = point.xy() - p.xy();
  const float len = d.length(), stepLen = spd * dt;
  Vector2 to = len <= stepLen ? point.xy() : p.xy() + d * (stepLen / len);
  obj().setPosition({to.x, to.y, p.z});
}

// Passes the knight's own x as the goal, so this walk is purely vertical.
void QishiCtrl::MovetoAttackPos(float spd, float dt, Vector3 point) {
  MoveToPoint2D(spd, dt, {obj().position().x, point.y, 0});
  updateDir();
}

bool QishiCtrl::inAttackPos(Vector3 point) const { return std::fabs(obj().position().y - point.y) < 0.05f; }

void QishiCtrl::update() {
  const float dt = eng::world().deltaTime();
  if (isOnline) {
    fieldStep(dt);
  } else if (dead) {
    deathSteps(0.9f);
  } else {
    benchStep();
  }
}

// The cooldowns run before the early returns, so they keep falling while the knight is held,
// thrown or in his main skill.
void QishiCtrl::fieldStep(float dt) {
  attackTimer -= dt;
  bd_sk2_Timer -= dt;
  bd_sk1_Timer -= dt;
  updateDir();
  updateBuffs();
  if (!isOnline) return;  // a buff tick ended it
  if (isbeCtrl) {
    if (!playing(GameData::actIdel)) play(GameData::actIdel, true, 1);
    return;
  }
  if (isbeFei) return;
  if (isMainSking) {
    mainSkillStep(dt);
    return;
  }
  const Vector3 p = obj().position();
  // The dash is exempt because it may carry him past the edge; he is brought back once it is over.
  if (!CommonSet::inScene(p) && _state != QS::WT_bdSkill1) {
    // Back to 0.5 inside the nearer edge, in height as well as along x.
    const FatRect& r = SingtonData::getInstance().warRect;
    Vector3 t = p;
    // The sign of x picks the edge, which relies on the field lying on both sides of 0. With x2 at
    // 8, a knight at x 9 is sent to 7.5; a y still inside the field and more than 0.5 from its
    // edges is kept.
    if (p.x <= r.x1 || p.x >= r.x2) t.x = p.x > 0 ? r.x2 - 0.5f : r.x1 + 0.5f;
    if (p.y <= r.y1 || p.y >= r.y2) t.y = std::clamp(p.y, r.y1 + 0.5f, r.y2 - 0.5f);
    TogoThere = t;
    face(t);
    clearLock();
    _state = QS::SeletGo;
    // Makes the walk end in Idle, ready to fight, instead of WT_SG, where an ordered walk ends.
    ifAdaptPos = true;
  }
  handClick();
  if (stateActions(dt)) return;
  if (_state == QS::SeletGo || _state == QS::WT_qsHold || _state == QS::WT_bdSkill1) return;
  targeting(dt);
}

void QishiCtrl::mainSkillStep(float dt) {
  switch (_state) {
    case QS::Skill_1:
      canMove = false;
      play("技能1", false, 1.1f);
      _state = QS::WT_Skill_1;
      return;
    // Once the first clip is over he jumps 0.2 to the left of the leftmost usable monster: one at
    // x 3 puts him at 2.8. With none he stays put, and the second stage plays all the same.
    case QS::WT_Skill_1: {
      if (anim && anim->isPlaying()) return;
      if (anim) anim->speed = 0.7f;
      eng::SceneObject* left = nullptr;
      float minX = 100;
      if (SpawnManager* sm = battle::spawnMgr())
        for (auto& g : sm->guaiStructList)
          if (usable(g) && g.obj->position().x < minX) {
            minX = g.obj->position().x;
            left = g.obj.get();
          }
      if (left) {
        Vector3 lp = left->position();
        obj().setPosition({lp.x - 0.2f, lp.y, lp.z});
      }
      _state = QS::Skill_2;
      return;
    }
    case QS::Skill_2:
      canMove = false;
      play("技能2", false, 0.72f);
      ka_main_Timer = ka_main_Timer2 = 0;
      _state = QS::WT_Skill_2;
      sound(3);
      return;
    case QS::WT_Skill_2:
      ka_main_Timer2 += dt;
      if (clipMoment(ka_main_Timer, ka_mainCD, dt)) {
        DoItNow(true, 4);
        sound(28);
      }
      // The stage ends with the clip or once ka_main_Timer2 passes twice ka_mainCD, whichever
      // comes first, so a long clip cannot hold him here.
      if (anim && anim->isPlaying() && ka_main_Timer2 <= 2 * ka_mainCD) return;
      finishMain();
      return;
    case QS::Qs_hold:
      canMove = false;
      play("原力守护", false, 1.1f);
      _state = QS::WT_qsHold;
      return;
    // Reached from the dash at high levels, not from message 4; the dash has already set kahoTimer
    // to 0.
    case QS::WT_qsHold:
      if (clipMoment(kahoTimer, 0.7f, dt, -100)) {
        DoItNow(true, 6);
      }
      if (anim && anim->isPlaying()) return;
      finishMain();
      return;
    // A state that does not belong to the skill closes it, so isMainSking and the invulnerability
    // cannot stay on for good.
    default:
      finishMain();
  }
}

void QishiCtrl::finishMain() {
  endMainSkill();
  setGod(GodSrc::mainSkill, false);
}

// Returns true when an action has just begun or changed over, which makes fieldStep skip targeting
// for that frame; otherwise a fresh state could be replaced at once.
bool QishiCtrl::stateActions(float dt) {
  switch (_state) {
    case QS::SeletGo: {
      canMove = false;
      clearLock();
      attackTimer = 0;
      if (!anim || anim->lastClip() != "移动") play("移动", true, 0.5f);
      if (CommonSet::GetDistance(obj().position(), TogoThere) > 0.1f) {
        MoveToPoint2D(speed, dt, TogoThere);
        updateDir();
      } else if (ifAdaptPos) {
        clearLock();
        _state = QS::Idle;
        ifAdaptPos = false;
      } else {
        _state = QS::WT_SG;
        startLook();
      }
      return false;
    }
    case QS::Idle:
      isMainSking = false;
      if (!playing(GameData::actIdel)) {
        play(GameData::actIdel, true, 1);
        canMove = true;
      }
      return false;
    case QS::WT_SG:
      if (!playing(GameData::actIdel)) play(GameData::actIdel, true, 1);
      return false;
    case QS::Move:
      if (!playing("移动")) {
        play("移动", true, 0.29f);
        canMove = true;
      }
      _state = QS::Moving;
      return false;
    case QS::Moving:
      if (!ifLockTarget) _state = QS::Idle;
      return false;
    case QS::Attack:
      canMove = false;
      play(GameData::actAtk, false, 1.3f);
      tmAtk = 0;
      attackTimer = attackCd;
      _state = QS::WT_Attack;
      sound(2);
      return true;
    case QS::BD_sk1_before:
      isMainSking = false;
      canMove = false;
      clearLock();
      play("技能1", false, 1.5f);
      bd_sk1_Timer = bd_sk1_CD;
      _state = QS::WT_bd_sk1_before;
      return false;
    case QS::WT_bd_sk1_before:
      if (!anim || !anim->isPlaying()) {
        clearLock();
        _state = QS::BD_skill1;
      }
      return false;
    case QS::BD_skill1:
      clearLock();
      tuci_start = obj().position();
      // The direction is fixed here, so the dash runs straight even if heroDir changes on the way.
      isRtTu = heroDir.x > 0;
      canTuci = false;
      bd_sk1_Timer = bd_sk1_CD;
      startClip(QS::WT_bdSkill1, "冲刺", 1.2f, ka_bd1_Timer);
      return true;
    case QS::WT_bdSkill1:
      if (clipMoment(ka_bd1_Timer, ka_bd1_CD, dt, -100)) {
        DoItNow(true, 3);
        canTuci = true;
        sound(34);
      }
      if (canTuci) {
        const Vector3 p = obj().position();
        // The goal lies 20 ahead of the current place and moves along with him, so it only gives a
        // direction; tuciLen decides where the dash stops. At speed 3 and 0.02 s a frame covers
        // 0.3.
        MoveToPoint2D(5 * speed, dt, p + Vector3{isRtTu ? 20.0f : -20.0f, 0, 0});
        if (CommonSet::GetDistance(obj().position(), tuci_start) > tuciLen) {
          canTuci = false;
          if (anim) anim->stop();
          // From level 7 the dash runs on into the guard. Setting isMainSking hands the next
          // frames to mainSkillStep, the only place that plays Qs_hold.
          if (skLv1 > 6) {
            isMainSking = true;
            kahoTimer = 0;
            _state = QS::Qs_hold;
            return true;
          }
          _state = QS::Idle;
        }
      }
      return false;
    case QS::BD_skill2:
      bd_sk2_Timer = bd_sk2_CD;
      startClip(QS::WT_bdSkill2, "剑气斩", 1.3f, ka_bd2_Timer);
      return true;
    case QS::WT_bdSkill2:
      if (clipMoment(ka_bd2_Timer, ka_bd2_CD, dt)) {
        DoItNow(true, 2);
        sound(1);
      }
      endWithClip(QS::Idle);
      return false;
    case QS::WT_Attack:
      tmAtk += dt;
      if (clipMoment(ka_gong_Timer, ka_gong_CD, dt)) {
        damOneEnem(lockHero.get(), getNowArgs(1));
      }
      if (!anim || !anim->isPlaying()) {
        tmAtk = 0;
        _state = QS::Idle;
        canMove = true;
      }
      return false;
    default:
      return false;
  }
}

// Without a lock it only picks the nearest usable monster within searchRange, the earlier in the
// list on a tie, and acts from the next frame. With one it checks in turn that the target still
// counts, that it is within attackRange and that it shares his row, and only then chooses an
// action.
void QishiCtrl::targeting(float dt) {
  SpawnManager* sm = battle::spawnMgr();
  const Vector3 p = obj().position();
  if (!ifLockTarget) {
    if (!sm || sm->guaiStructList.empty()) return;
    eng::SceneObject* best = nullptr;
    float bestD = 0;
    for (auto& g : sm->guaiStructList) {
      if (!usable(g)) continue;
      const float d = CommonSet::GetDistance(p, g.obj->position());
      if (!best || d < bestD) best = g.obj.get(), bestD = d;
    }
    if (!best || bestD >= searchRange) return;
    face(best->position());
    lockHero = best;
    ifLockTarget = true;
    return;
  }
  eng::SceneObject* t = lockHero.get();
  GuaiBase* g = t ? t->get<GuaiBase>() : nullptr;
  if (!g) {
    if (!busy()) {
      clearLock();
      _state = QS::Idle;
    }
    return;
  }
  const Vector3 tp = t->position();
  const bool lost = g->_life_now <= 0 || g->dead || g->ifDown || !CommonSet::inScene(tp);
  targetDistance = CommonSet::GetDistance(p, tp);
  inSeachRange = targetDistance < searchRange;
  // A dead or sunken target does not break an action under way, but one beyond searchRange drops
  // the lock even then.
  if ((lost && !committed()) || !inSeachRange) {
    clearLock();
    _state = QS::Idle;
    return;
  }
  // Also keeps him standing while attackTimer has not run out, and at a spot he was ordered to.
  const bool mayWalk = !busy() && _state != QS::WT_SG && attackTimer < 0 && CommonSet::inScene(tp);
  if (targetDistance >= attackRange) {
    if (mayWalk) {
      canMove = false;
      if (_state != QS::Moving) _state = QS::Move;
      face(tp);
      MoveToPoint2D(speed, dt, tp);
    }
    return;
  }
  if (!inAttackPos(tp)) {
    if (mayWalk) {
      if (_state != QS::Moving) _state = QS::Move;
      face(tp);
      MovetoAttackPos(speed, dt, tp);
    }
    return;
  }
  inAttackRange = true;
  if (busy()) return;
  // Order gives priority: with all three ready he uses the second passive, then the first, then
  // the normal attack. A timer at exactly 0 is not ready yet.
  if (bd_sk2_Timer < 0) {
    bd_sk2_Timer = bd_sk2_CD;
    face(tp);
    _state = QS::BD_skill2;
  } else if (bd_sk1_Timer < 0) {
    bd_sk1_Timer = bd_sk1_CD;
    face(tp);
    _state = QS::BD_skill1;
  } else if (attackTimer < 0) {
    ka_gong_Timer = 0;
    attackTimer = attackCd;
    face(tp);
    ++atkNum;
    _state = QS::Attack;
  } else {
    _state = QS::Idle;
  }
}

void QishiCtrl::benchStep() {
  // Starts the idle clip again at whatever speed the player last had.
  if (anim && !anim->isPlaying()) play(GameData::actIdel, true, anim->speed);
  eng::Input& in = eng::world().input();
  if (in.getMouseButtonDown(0)) {
    eng::SceneObject* hit = eng::raycastPoint(CommonSet::pointerWorldPos().xy());
    if (hit && hit->tag == obj().tag) {
      if (!isShown(changeHero)) {
        setShown(changeHero, true);
        HideChanBtn();
      }
      // Selected is tested before seletHandle, so the selection action runs only on the click that
      // newly selects him.
      if (!Selected) DoItNow(true, 5);
      seletHandle(true, false);
    } else if (hit && hit->name == "dilong") {
      benchSwap(HT::Dilong, 80);
    } else if (hit && hit->name == "tianlong") {
      benchSwap(HT::Tianlong, 100);
    }
  }
  offAddHp();
}

void QishiCtrl::benchSwap(HT kind, int price) {
  // Only a hero the player owns, present in this battle and free to come on.
  if (!SingtonData::getInstance().s_dataObj(kind).unLock || !canSwapTo(kind)) return;
  SingtonData& sd = SingtonData::getInstance();
  // In fangxian mode the swap is free. Otherwise gold is taken only after the checks above: with
  // 90 gold a price of 80 leaves 10, while a price of 100 shows the notice and changes nothing.
  if (sd.roundMod != GameData::RoundMod::fangxian) {
    if (sd.zhaoGold < price) {
      if (UIManager* ui = battle::ui()) ui->showBuzu();
      return;
    }
    sd.zhaoGold -= price;
  }
  zhaohuan(obj().position(), kind);
}
