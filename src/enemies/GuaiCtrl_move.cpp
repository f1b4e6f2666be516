// The per-frame driver of a monster: order of the frame, death steps,
// knock-back flight, the clip state machine, melee walkers and their lanes.
#include <algorithm>
#include <cmath>

#include "battle/effects/AudioManager.h"
#include "battle/effects/EffectManager.h"
#include "battle/hud/GoldFly.h"
#include "battle/crystal/ShuijingManager.h"
#include "battle/director/SpawnManager.h"
#include "battle/hud/UIManager.h"
#include "battle/director/battle_access.h"
#include "battle/effects/cam_shake.h"
#include "data/CommonSet.h"
#include "data/SingtonData.h"
#include "enemies/GuaiCtrl.h"
#include "enemies/monster_templates.h"
#include "engine/clip.h"
#include "engine/world.h"

namespace {
using GT = GameData::GuaiType;
using GS = GameData::GuaiState;
using FT = GameData::JifeiType;
constexpr float kPi = 3.1415927f;

float dtNow() { return eng::world().deltaTime(); }
float sinDeg(float d) { return std::sin(d * kPi / 180.0f); }
float cosDeg(float d) { return std::cos(d * kPi / 180.0f); }
}  // namespace

// Hands over to initStart, which can then also be called directly to set the monster back to its
// first state.
void GuaiCtrl::start() { initStart(); }

// Caches the battle services and clears the target. None of these lookups is checked here, so the
// code that uses the handles tests each one first.
void GuaiCtrl::initStart() {
  lockHero.reset();
  rengCont = 2;
  _dir = getRandDir();
  sington = &SingtonData::getInstance();
  audio_m = battle::sound();
  spm = battle::spawnMgr();
  effMager = battle::effects();
  uim = battle::ui();
  anim = obj().get<eng::ClipPlayer>();
  _state = GS::Idle;
  delayLuxian();
}

// The route is worked out from wherever the monster stands 0.1 s later, so a position set during
// that time still counts.
void GuaiCtrl::delayLuxian() {
  delay(0.1f, [this] { setByLuxian(); });
}

// ---- the frame ----

void GuaiCtrl::update() {
  // Facing and depth are refreshed before anything else, even for a dead monster, so the death
  // clip is drawn with the right side and z.
  upDir();
  if (ifDown) hideLifeBar(xuetiao.get());  // underground: the bar shows again when it comes up
  if (dead) {
    updateDeath();
    return;
  }
  const float dt = dtNow();
  // Only these kinds count their skill timers down here. A timer runs on below zero until
  // updateState starts the skill and refills it from skillCd or skillCd2.
  const int k = int(_gt);
  if (_gt == GT::BossFenmo) {
    skillTimer -= dt;
    skillTimer2 -= dt;
  } else if (_gt == GT::RedChao || (k >= 39 && k <= 43)) {
    skillTimer -= dt;
  }
  // Clips and buffs advance even while the monster is thrown or held. Only the movement and
  // targeting in updateByKind are blocked by isbeFei and isbeCtrl. A flight that lands in this
  // frame has cleared isbeFei, so the monster acts again at once.
  updateState();
  updateBuffs();
  if (isbeFei) {
    if (!canFly()) {
      isbeFei = false;
      return;
    }
    updateFlight();
  }
  if (isbeCtrl || isbeFei) return;
  updateByKind();
}

// Kinds listed here ignore knock-back: update clears their flight flag and drops the rest of that
// frame.
bool GuaiCtrl::canFly() const {
  switch (_gt) {
    case GT::FengJuRen: case GT::FengJuRen_dun: case GT::RedChao: case GT::Zuandi:
    case GT::BossFenmo: case GT::BossSlm: case GT::BossZuandi:
      return false;
    default:
      return true;
  }
}

void GuaiCtrl::updateByKind() {
  // Casters and the idle burrower hurt nobody once the field is empty: like
  // every walker they then take the crystal lane, so the round still ends.
  const bool onlyWaits = _gongType == 2 || (_gongType == 9 && _gt == GT::ZuandiGai);
  // goForCrystal returns false when there is no crystal with life left, and the monster then goes
  // on with its normal kind logic below.
  if (onlyWaits && noUnitToFight() && goForCrystal()) return;
  switch (_gongType) {
    case 1:
      if (_gt == GT::BossFenmo) updateSpecialKind();
      else updateMelee();
      break;
    case 2: case 3: case 4: case 5: case 7: case 8: case 9:
      updateSpecialKind();  // casters, exploders, nest, reapers, bosses, burrowers
      break;
    default:
      break;  // kind 6 does nothing
  }
}

// ---- death steps ----

void GuaiCtrl::updateDeath() {
  if (deadStep == 1) {
    if (auto* a = anim.get()) {
      a->speed = 1.2f;
      a->play(aniType_death, false);
    }
    if (!sington) sington = &SingtonData::getInstance();
    sington->douNum += 3;
    SpawnManager* sp = spm.get();
    if (sp)
      for (auto& h : sp->heroListOnline)
        if (auto* u = liveUnit(h.obj)) setUnitIns(u, 0);
    // In the fangxian mode no coin is created. Otherwise the coin appears where the monster died
    // and carries priceZhao as its price.
    if (sington->roundMod != GameData::RoundMod::fangxian) {
      if (auto* em = effMager.get())
        if (auto* coin = em->getEffct(27)) {
          coin->setPosition(obj().localPosition);
          if (auto* gf = coin->get<GoldFly>()) gf->price = priceZhao;
        }
    }
    if (auto* u = uim.get()) u->updateNum(2);
    // The spawn manager is told when the death clip starts, not when it ends, so the object
    // outlives this call by the length of the clip.
    if (sp) sp->removeDeathGuai(&obj());
    deadStep = 2;
    return;
  }
  if (deadStep != 2 || obj().destroyRequested()) return;
  // Without a clip player there is nothing to wait for, and the monster is destroyed in the first
  // frame of step 2.
  if (auto* a = anim.get(); a && a->isPlaying()) return;
  explodeAtEnd();
  obj().destroy();
}

// Only four kinds blow up at the end of their death clip; the others leave here with no effect,
// sound or shake. The blast itself does not depend on the effect or sound manager being there.
void GuaiCtrl::explodeAtEnd() {
  const GT k = _gt;
  if (k != GT::zhizhu_xiao && k != GT::Huoqiu && k != GT::HuoqiuJu && k != GT::HuoqiuHei) return;
  const Vector3 pos = obj().localPosition;
  if (auto* em = effMager.get()) {
    eng::SceneObject* fx = k == GT::HuoqiuHei ? em->getEff2(15) : em->getEff2(3);
    if (fx) {
      if (k == GT::HuoqiuJu) {
        fx->localScale = fx->localScale * 2;
        fx->setPosition(pos + Vector3{0, 1, 0});
      } else {
        fx->setPosition(pos);
      }
    }
  }
  if (auto* au = audio_m.get()) {
    if (k == GT::zhizhu_xiao) au->playEff2(28);
    else au->playEffct(8);
  }
  fuseBlast(pos, true);
  if (auto* sh = battle::shake()) sh->shake_xiao();
}

// ---- knock-back flight ----

void GuaiCtrl::landFlight() {
  moveSpeed = 0;
  speed_a = 0;
  xSpeed = 0;
  isbeFei = false;
}

void GuaiCtrl::updateFlight() {
  if (!sington) sington = &SingtonData::getInstance();
  const Vector3 before = obj().localPosition;
  flightStep();
  // A knock-back never carries a monster out of the battle rectangle (where
  // no unit could reach it): it stops at the edge, or where it started when
  // it was already outside.
  auto& p = obj().localPosition;
  const FatRect& r = sington->warRect;
  const float m = 0.5f;
  // The limit is the edge less 0.5, or the starting x if that lies further out. With x2 = 8 a push
  // from 7 to 7.8 stops at 7.5, while a monster at 9 may not go beyond 9 but can still move
  // inwards.
  p.x = std::min(p.x, std::max(before.x, r.x2 - m));
  p.x = std::max(p.x, std::min(before.x, r.x1 + m));
  // Only the slanted push is limited in y. The jumps must be free to sink 0.1 below lastPos.y,
  // since that is how flightStep knows they have landed.
  if (feiType == FT::xietui) {
    p.y = std::min(p.y, std::max(before.y, r.y2 - m));
    p.y = std::max(p.y, std::min(before.y, r.y1 + m));
  }
}

void GuaiCtrl::flightStep() {
  const float dt = dtNow();
  auto& p = obj().localPosition;
  // This looks at the position left by the previous frame. A jump therefore lands one frame after
  // it has sunk more than 0.1 below lastPos.y.
  const bool landed = p.y < lastPos.y - 0.1f;
  const float rot = obj().rotationZ;
  switch (feiType) {
    case FT::up:
    case FT::xiaotiao:
    case FT::datiao:
    case FT::slmFei:
      // A negative speed_a slows the rise and then turns moveSpeed negative, which makes the
      // monster fall: 5 with speed_a -10 reaches zero after 0.5 s.
      moveSpeed += speed_a * dt;
      if (landed) {
        landFlight();
        // The flight may have ended at another height, so the lane is chosen again from the new y.
        if (feiType == FT::slmFei) setByLuxian();
        return;
      }
      timeD += dt;
      // datiao and slmFei take the cosine, the others the sine, so the same angle means different
      // things. With rotation 0 and angl 90 the sine gives full vertical speed and the cosine
      // almost none.
      ySpeed = feiType == FT::datiao || feiType == FT::slmFei ? moveSpeed * cosDeg(rot + angl)
                                                             : moveSpeed * sinDeg(rot + angl);
      if (feiType != FT::up) p.x += xSpeed * dt * jitui_per;
      p.y += jitui_per * ySpeed * dt;
      break;
    case FT::hengtui:
      xSpeed += speed_a * dt;
      // A level push has no landing height and ends when its speed is used up: xSpeed 6 with
      // speed_a -12 lasts half a second.
      if (xSpeed <= 0) {
        landFlight();
        return;
      }
      timeD += dt;
      p.x += xSpeed * dt * jitui_per;
      break;
    case FT::xietui:
      moveSpeed += speed_a * dt;
      // moveSpeed is the speed along feiDir, so both axes slow down together and the path stays
      // straight until it reaches zero.
      if (moveSpeed <= 0) {
        landFlight();
        return;
      }
      xSpeed = feiDir.x * moveSpeed;
      ySpeed = feiDir.y * moveSpeed;
      p.x += xSpeed * dt * jitui_per;
      p.y += ySpeed * dt * jitui_per;
      p.z += ySpeed * dt * jitui_per;
      break;
    case FT::xiaotiao_yun:
      moveSpeed += speed_a * dt;
      if (landed) {
        // The flag stays set; the landing work runs once.
        if (speed_a == 0 && moveSpeed == 0 && xSpeed == 0) return;
        moveSpeed = speed_a = xSpeed = 0;
        delay(5.0f, [this] { changeToCtrl(); });
        if (auto* g = guadian.get()) {
          // Whatever hung on guadian is destroyed first, so the new effect does not pile up on
          // older ones.
          for (auto& ch : g->children()) ch->destroy();
          if (auto* em = effMager.get())
            if (auto* fx = em->getEffct(2)) {
              fx->setParent(g, false);
              fx->localPosition = {0, 0, 0};
            }
        }
        return;
      }
      timeD += dt;
      ySpeed = moveSpeed * sinDeg(rot + angl);
      p.x += xSpeed * dt * jitui_per;
      p.y += jitui_per * ySpeed * dt;
      break;
  }
}

// ---- clip state machine ----

void GuaiCtrl::updateState() {
  eng::ClipPlayer* a = anim.get();
  if (!a) return;
  const float dt = dtNow();
  // Read before the switch starts any clip, so it speaks of the clip from earlier frames. A WT_
  // state first sees it one frame after its clip was started.
  const bool ended = !a->isPlaying();
  switch (_state) {
    case GS::Idle:
      a->speed = time_idle;
      if (!(a->isPlaying() && a->lastClip() == aniType_idle)) a->play(aniType_idle, true);
      if (_gt == GT::Sishen) {
        kaSkTimer += dt;
        if (kaSkTimer > 1.5f) {
          // After 1.5 s of idling the vanish clip starts. Going back to -10 means another 11.5 s
          // of idling before the next one, unless something resets the timer sooner.
          kaSkTimer = -10;
          a->play(aniType_not, false);
          _state = GS::WT_shOut;
        }
      }
      break;
    case GS::Move:
      a->speed = time_idle;
      // Moving has no case in this switch, so the looped clip runs on until another state is set.
      // Move also stays as it is once the right clip is playing, which avoids restarting it every
      // frame.
      if (a->isPlaying() && a->lastClip() == aniType_move) break;
      if (a->isPlaying()) {
        a->play(aniType_move, true);
        _state = GS::Moving;
      } else {
        a->play(aniType_move, true);
      }
      break;
    case GS::Attack:
      a->speed = time_attack;
      a->play(aniType_attack, false);
      kaAtkTimer = 0;
      _state = GS::WT_Attack;
      break;
    case GS::Before:
      a->speed = 1.7f;
      a->play(aniType_not, false);
      kaSkTimer = 0;
      _state = GS::WT_before;
      break;
    case GS::Before2:
      a->speed = 1.7f;
      a->play(aniType_yes, false);
      kaSkTimer = 0;
      _state = GS::WT_before2;
      break;
    case GS::Skill_1:
      a->speed = time_attack;
      a->play(aniType_skill, false);
      kaSkTimer = 0;
      // The cooldown starts with the cast, not with its end, so the length of the clip is part of
      // it.
      skillTimer = skillCd;
      _state = GS::WT_Skill_1;
      break;
    case GS::Skill_2:
      a->speed = 1.1f;
      a->play(aniType_skill2, false);
      kaSkTimer2 = 0;
      skillTimer2 = skillCd2;
      _state = GS::WT_Skill_2;
      break;
    case GS::WT_before:
      updateStateSpecial();
      if (ended) {
        // These three kinds only play the first clip and return to Idle. The others go on through
        // Before2 to Skill_1.
        const bool back = _gt == GT::RedChao || _gt == GT::Sishen || _gt == GT::SishenGu;
        _state = back ? GS::Idle : GS::Before2;
      }
      break;
    case GS::WT_before2: {
      const float before = kaSkTimer;
      kaSkTimer += dt;
      // Comparing the timer before and after the step makes this fire once: 0.09 to 0.11 crosses
      // the mark, 0.11 to 0.13 does not.
      if (before <= 0.1f && kaSkTimer > 0.1f) updateStateSpecial();  // the height jump
      if (ended) _state = GS::Skill_1;
      break;
    }
    case GS::WT_Skill_1:
      kaSkTimer += dt;
      if (kaSkTimer > kaSkCD) {
        // The skill goes off once, kaSkCD seconds into the clip. At -100 the timer would need over
        // 100 s more to fire again, and Skill_1 sets it back to 0 for the next cast.
        kaSkTimer = -100;
        fireFirstSkill();
      }
      if (ended) _state = GS::Idle;
      break;
    case GS::WT_Skill_2:
      kaSkTimer2 += dt;
      if (kaSkTimer2 > kaSkCD2) {
        kaSkTimer2 = -100;
        fireSecondSkill();
      }
      if (ended) _state = GS::Idle;
      break;
    case GS::WT_Attack:
      if (_gt == GT::BossFenmo) {
        updateStateSpecial();
      } else if (ended) {
        // Ordinary monsters strike when the attack clip ends, so one that leaves WT_Attack earlier
        // does not deal this hit.
        castAttack(&obj(), getNowArgs(1));
        _state = GS::Idle;
      }
      break;
    case GS::lsXu: case GS::WT_lsxu: case GS::WT_lsShing: case GS::sishenOn: case GS::WT_shOn:
    case GS::WT_shOut: case GS::sishenAtk: case GS::WT_shAtk: case GS::HuoZhui: case GS::HuoBoming:
    case GS::ShiBoming: case GS::Waiting:
      updateStateSpecial();
      break;
    default:
      break;
  }
}

// ---- melee walkers (attack kind 1) ----

void GuaiCtrl::updateMelee() {
  const float dt = dtNow();
  auto unlock = [this] {
    ifLockTarget = false;
    lockHero.reset();
  };
  auto toMove = [this] {
    if (_state != GS::Moving) _state = GS::Move;
  };
  Vector3 pos = obj().localPosition;
  if (ifLockTarget) {
    if (_state == GS::WT_Skill_1) return;
    eng::SceneObject* t = liveUnit(lockHero);
    if (!t || !CommonSet::inScene(pos)) {
      unlock();
      return;
    }
    // Targets with these tags are struck without a range test. nextRoutePoint locks the tower or
    // crystal only when the walker is already near it.
    bool strike = t->tag == GameData::tagShuij || t->tag == GameData::tagFushui;
    if (!strike) {
      if (!unitOnline(t)) {
        unlock();
        return;
      }
      const Vector3 tp = t->position();
      // The search area is measured from a point 1.5 to the right of the monster, while the attack
      // distance below uses its real position.
      const bool reach = CommonSet::ifInRange(_gt, tp, pos + Vector3{1.5f, 0, 0}, false,
                                              GameData::RangeType::juxing, searchRange, 0.8f);
      if (reach) {
        guaiDir = pos - tp;
        targetDistance = CommonSet::GetDistance(pos, tp);
        inAttackRange = targetDistance < attackRange;
        if (inAttackRange && inAttackPos(tp)) {
          strike = true;
        } else if (inAttackRange) {
          toMove();
          // Close enough but not lined up: only y is corrected, and the strike waits until
          // inAttackPos agrees.
          MovetoAttackPos(speed, dt, tp);
        } else {
          toMove();
          MovePoints(speed, dt, tp);
        }
      } else {
        // The target has left the search area, so the walker heads back to its lane, gives up its
        // place on that unit and drops the lock.
        _state = GS::Move;
        MovePoints(speed, dt, endPostion);
        setUnitIns(t, -1);
        unlock();
        guaiDir = {1, 0, 0};
      }
    }
    if (strike) {
      // The timer runs only while the walker is in a position to strike; it stands still during a
      // chase. A clip still in progress is not restarted, though the timer is refilled.
      if (atkTimer <= 0) {
        atkTimer = attackCd;
        if (_state != GS::WT_Attack) _state = GS::Attack;
      } else {
        atkTimer -= dt;
      }
    }
  } else {
    if (_state == GS::WT_Skill_1) return;
    eng::SceneObject* t = getTarget();
    lockHero = t;
    if (t) {
      ifLockTarget = true;
      guaiDir = pos - t->position();
      return;
    }
    if (CommonSet::GetDistance(pos, endPostion) > 0.2f) {
      toMove();
      MovePoints(speed, dt, endPostion);
      // MovePoints has just changed the position, so it is read again before the facing and the
      // throw test use it.
      pos = obj().localPosition;
      guaiDir = pos - endPostion;
      if (_gt == GT::BianfuTou && !ifTou && pos.x < touLent) {
        castTou(pos);
        ifTou = true;
      }
    } else {
      nextRoutePoint();
    }
  }
  splitCheck();
}

// Called once the walker is within 0.2 of endPostion. It either locks the building there or sets
// the next point. If the tower is gone, only luxian changes; the walker is still at its old end
// point, so the next frame comes back here and picks the crystal.
void GuaiCtrl::nextRoutePoint() {
  const Vector3 pos = obj().localPosition;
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
    if (CommonSet::GetDistance(pos, tp) < 1) lockOn(ta);
    else endPostion = tp + Vector3{0.4f, luxian == 1 ? 0.2f : -0.2f, 0};
  } else if (luxian == 2) {
    ShuijingManager* cr = crystalNow();
    if (!cr || cr->sj_life_now <= 0) return;
    const Vector3 cp = cr->obj().position();
    if (CommonSet::GetDistance(pos, cp) < attackRange + 1) lockOn(&cr->obj());
    else endPostion = cp + Vector3{attackRange, 0.2f, 0};
  }
}

// Without a spawn manager the answer is false, so monsters keep their normal behaviour rather than
// leaving for the crystal.
bool GuaiCtrl::noUnitToFight() {
  SpawnManager* sp = spm.get();
  if (!sp) return false;
  for (auto& h : sp->heroListOnline) {
    eng::SceneObject* u = liveUnit(h.obj);
    if (u && !unitDead(u) && unitOnline(u)) return false;
  }
  return true;
}

// Returns true when it has used up the frame, whether by walking, waiting or striking, and the
// caller must then do nothing more.
bool GuaiCtrl::goForCrystal() {
  ShuijingManager* cr = crystalNow();
  if (!cr || cr->sj_life_now <= 0) return false;
  const float dt = dtNow();
  const Vector3 cp = cr->obj().position();
  const Vector3 pos = obj().localPosition;
  luxian = 2;
  lockHero = cr->obj().ref();
  // The reach comes from attackRange: a caster with 14.1 strikes from up to 15.1 away, while
  // ZuandiGai with 1.5 has to come within 2.5.
  if (CommonSet::GetDistance(pos, cp) > attackRange + 1) {
    endPostion = cp + Vector3{attackRange, 0.2f, 0};
    if (_state != GS::Moving) _state = GS::Move;
    MovePoints(speed, dt, endPostion);
    guaiDir = obj().localPosition - endPostion;
    return true;
  }
  guaiDir = pos - cp;
  if (atkTimer > 0) {
    atkTimer -= dt;
    return true;
  }
  atkTimer = attackCd;
  hitUnit(&cr->obj(), &obj(), getNowArgs(1));
  if (_state != GS::WT_Attack) _state = GS::Attack;
  return true;
}

// ---- route choice ----

void GuaiCtrl::setByLuxian() {
  sington = &SingtonData::getInstance();
  const Vector3 p = obj().localPosition;
  auto lane = [&] {
    // Height picks the lane: y = 3 gives 1, y = 1 gives 2, and y = 0 or below gives 3. The end
    // point keeps the same y, so the walker first goes straight along its lane.
    luxian = p.y > 2.3f ? 1 : p.y > 0 ? 2 : 3;
    endPostion = luxian == 2 ? Vector3{-0.5f, p.y, p.z} : Vector3{1.5f, p.y, p.z};
  };
  switch (_gongType) {
    case 1:
      lane();
      break;
    case 9:
      if (_gt == GT::Zuandi) lane();
      else endPostion = {1, 0, 0};
      break;
    case 2:
      luxian = 1;
      endPostion = {sington->warRect.x2 - 1, p.y, p.z};
      break;
    case 3:
      luxian = 2;
      endPostion = {0, p.y, p.z};
      break;
    case 5:
      endPostion = getChaoPos();
      break;
    case 8:
      endPostion = {0, 0, 0};
      break;
    default:
      endPostion = {1, 0, 0};
      break;
  }
}

// ---- movement and facing ----

void GuaiCtrl::upDir() {
  auto& o = obj();
  // Depth follows height, so y = 2 gives z = 0.4. This replaces the z of 0 that stepTowards
  // returns.
  o.localPosition.z = o.localPosition.y * 0.15f + 0.1f;
  // guaiDir points from the target to the monster, so a positive x means the target is on the
  // left. At exactly 0 the last facing is kept.
  if (guaiDir.x > 0) {
    istoRight = false;
    o.localScale = {model_per, model_per, model_per};
  } else if (guaiDir.x < 0) {
    istoRight = true;
    o.localScale = {-model_per, model_per, model_per};
  }
  auto* bar = xuetiao.get();
  if (bar && hong) bar->localScale = {istoRight ? -xueCao_per : xueCao_per, xueCao_per_y, 0.3f};
}

namespace {
Vector3 stepTowards(Vector3 from, Vector3 to, float maxStep) {
  const float dx = to.x - from.x, dy = to.y - from.y;
  const float d = std::sqrt(dx * dx + dy * dy);
  // The last step lands exactly on the target instead of passing it, and the tiny-distance test
  // avoids dividing by zero. From (0, 0) to (3, 4) with a step of 1 the result is (0.6, 0.8).
  if (d <= maxStep || d < 1e-9f) return {to.x, to.y, 0};
  return {from.x + dx / d * maxStep, from.y + dy / d * maxStep, 0};
}
}  // namespace

void GuaiCtrl::MovePoints(float spe, float _deltaTime, Vector3 togoThere) {
  obj().localPosition = stepTowards(obj().localPosition, togoThere, spe * _deltaTime);
  upDir();
}

void GuaiCtrl::MovetoAttackPos(float spe, float deltaTime, Vector3 endPos_) {
  const Vector3 p = obj().localPosition;
  // Using its own x as the goal makes this a purely vertical step.
  obj().localPosition = stepTowards(p, {p.x, endPos_.y, 0}, spe * deltaTime);
}

void GuaiCtrl::MoveToPoint2D(float spe, float deltaTime, Vector3 thisPos) {
  obj().localPosition = stepTowards(obj().localPosition, thisPos, spe * deltaTime);
}

void GuaiCtrl::MoveByVector2d(float sped, Vector2 dir) {
  // dir is not normalised, so its length scales the speed as well.
  obj().setPosition(obj().position() + Vector3{dir.x, dir.y, 0} * (sped * dtNow() * 0.2f));
}

void GuaiCtrl::MoveByVector2d2(float sped, Vector2 dir) {
  obj().setPosition(obj().position() + Vector3{dir.x, dir.y, 0} * (sped * dtNow() * 0.0f));
}

// The two parts are drawn separately, so the length varies and can even be zero.
Vector2 GuaiCtrl::getRandDir() {
  const int a = CommonSet::getRandInt(-99, 99);
  const int b = CommonSet::getRandInt(-99, 99);
  return {float(a) / 100.0f, float(b) / 100.0f};
}

// Tenths of a unit: draws of 65 and -7 give the point (6.5, -0.7).
Vector3 GuaiCtrl::getChaoPos() {
  const int x = CommonSet::getRandInt(50, 80);
  const int y = CommonSet::getRandInt(-21, 21);
  return {float(x) / 10.0f, float(y) / 10.0f, 0};
}
