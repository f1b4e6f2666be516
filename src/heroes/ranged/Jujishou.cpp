/*
 * Fires the sniper's shots and steps its two longer sequences, the lock shot and the volley.
 * RangedHero::update calls stateStep before the shared states, and mainStep in place of them
 * during the main skill. The lock shot passes its monster and crosshair from castLock to castBd_2
 * through lockTar, zhunxing and zhunxPos. The volley works through lists filled once at its start,
 * taking the front entry for each shot.
 */
#include "heroes/ranged/Jujishou.h"

#include "data/CommonSet.h"
#include "enemies/GuaiBase.h"
#include "engine/clip.h"
#include "heroes/shots/StraightShot.h"
#include "heroes/shots/juji_lei.h"
#include "heroes/base/unit_common.h"
#include "heroes/shots/zhunxing.h"

Jujishou::Jujishou() : RangedHero(GameData::HeroType::Jujishou) {
  attackRange = 10.5f;
  searchRange = 11;
  attackCd = 0.6f;
  mainSkillCd = 4;
}

void Jujishou::firstFrame() {
  lsTarget.clear();
  lsNoGoll.clear();
  lsNoGollAngle.clear();
  mainTarCount = 4;
}

// While one of these holds, upkeep neither walks nor picks a new action, and a control effect
// resets it to Idle. A new state that waits on a clip or timer belongs here, or the next lined-up
// frame would overwrite it.
bool Jujishou::isBusy(QS s) const {
  return s == QS::WT_bdSkill1 || s == QS::WT_bdSkill2 || s == QS::WT_JJLock || s == QS::WT_Attack;
}

Vector3 Jujishou::muzzle() const {
  eng::SceneObject* m = shot.get();
  return m ? m->position() : obj().position();
}

bool Jujishou::inAttackPos(Vector3 endPos) const {
  const float a = CommonSet::getAngle(muzzle(), endPos);
  return a > -35 && a < 35;
}

// Angles are measured against the horizontal on the facing side, so up and down swap when facing
// left: -10 plays the 15° down clip to the right and the 15° up clip to the left. The -35 limit
// matches the lower bound of inAttackPos.
const char* Jujishou::aimClip(bool toright, float a) {
  if (a > 22) return toright ? "普攻_上30度" : "普攻_下30度";
  if (a > 7) return toright ? "普攻_上15度" : "普攻_下15度";
  if (a > -7) return "普攻_0度";
  if (a > -22) return toright ? "普攻_下15度" : "普攻_上15度";
  if (a > -35) return toright ? "普攻_下30度" : "普攻_上30度";
  return "";
}

bool Jujishou::aniPlay(bool toright, float ang) {
  const char* clip = aimClip(toright, ang);
  if (!*clip) return false;
  if (eng::ClipPlayer* a = anim.get()) a->play(clip);
  return true;
}

RangedHero::Clip Jujishou::skillClip(int) const { return {"投掷手雷", 0.9f}; }

// Aims by lockPos, which onLinedUp refreshes before it chooses the attack. The speed is set on the
// player first because aniPlay passes only the clip name.
void Jujishou::startAttack() {
  if (eng::ClipPlayer* a = anim.get()) a->speed = 1.5f;
  aniPlay(isToRight, CommonSet::getAngle(obj().position(), lockPos));
  ka_gong_Timer = 0;
  _state = QS::WT_Attack;
}

void Jujishou::onStrike() {
  DoItNow(true, 1);
  castAttack();
}

// Only skill 1 arrives here: stateStep handles both skill 2 states and returns true, so actionStep
// never sees them.
void Jujishou::onSkill(int) {
  DoItNow(true, 2);
  castBd_1(obj().position(), obj().position());
}

// The lock shot (skill 2) is the sniper's own: a crosshair, 2 s, then the shot.
bool Jujishou::stateStep(float dt) {
  switch (_state) {
    case QS::BD_skill2:
      play("待机", true, 1.1f);
      ka_bd2_Timer = 0;
      bd_sk2_Timer = bd_sk2_CD;
      castLock();
      _state = QS::WT_JJLock;
      return true;
    case QS::WT_JJLock: {
      keepLooping("待机");
      if (clipMoment(ka_bd2_Timer, 2, dt, 0)) {
        // The crosshair's current place decides the aim clip; zhunxPos stands in once the
        // crosshair object is gone.
        eng::SceneObject* z = units::live(zhunxing);
        const Vector3 aim = z ? z->position() : zhunxPos;
        if (eng::ClipPlayer* a = anim.get()) a->speed = 1.5f;
        aniPlay(isToRight, CommonSet::getAngle(obj().position(), aim));
        _state = QS::WT_bdSkill2;
      }
      return true;
    }
    case QS::WT_bdSkill2:
      if (clipMoment(ka_bd2_Timer, ka_bd2_CD, dt)) castBd_2();
      if (!clipOn()) {
        _state = QS::Idle;
        // Set a second time, so the full bd_sk2_CD counts from the end of the shot's clip and not
        // from the start of the lock.
        bd_sk2_Timer = bd_sk2_CD;
      }
      return true;
    default:
      return false;
  }
}

void Jujishou::castAttack() {
  eng::SceneObject* m = units::live(lockHero);
  if (!m) return;
  units::sound(5);
  eng::SceneObject* s = units::effect(9, muzzle());
  if (!s) return;
  if (auto* d = s->get<juji_dan>()) {
    d->speed = 8;
    // The direction is fixed here from the bullet's own start point, so it is not updated when the
    // monster moves.
    d->_dir = CommonSet::getDir(s->position(), m->position());
    d->args = getNowArgs(1, s->position());
  }
  units::countShot(ht);
}

// The level decides how many mines are thrown: one flat below level 2, a low and a high one from 2
// to 6, all three from 7. Each mine is created and counted by itself, so one failed effect does
// not stop the rest.
void Jujishou::castBd_1(Vector3 starPos, Vector3) {
  units::sound(7);
  enum Throw { flat, high, low };
  std::vector<Throw> throws;
  if (skLv1 >= 7) throws = {flat, high, low};
  else if (skLv1 >= 2) throws = {low, high};
  else throws = {flat};
  for (Throw t : throws) {
    eng::SceneObject* o = units::effect(12, starPos);
    if (!o) continue;
    if (auto* l = o->get<juji_lei>()) {
      l->args = getNowArgs(2, skLv1);
      if (t == flat) l->jitui_xt(isToRight);
      else if (t == high) l->jitui_up(isToRight);
      else l->jitui_down(isToRight);
    }
    units::countShot(ht);
  }
}

// Takes the first living monster in list order that lies within the aim angle. It need be neither
// the nearest nor lockHero, and its distance is not checked.
eng::SceneObject* Jujishou::getLockTar() {
  for (eng::SceneObject* m : units::monsters()) {
    GuaiBase* g = m->get<GuaiBase>();
    if (g && g->_life_now > 0 && inAttackPos(m->position())) return m;
  }
  return nullptr;
}

void Jujishou::castLock() {
  eng::SceneObject* z = units::effect(57, obj().position());
  zhunxing = z;
  eng::SceneObject* m = getLockTar();
  lockTar = m;
  if (!m) return;
  units::sound(51);
  const Vector3 p = m->position();
  const Vector3 at{p.x, p.y, -2};
  if (z) {
    z->setPosition(at);
    // The member zhunxing hides the class of the same name inside this class, so the type needs
    // the leading ::.
    if (auto* zx = z->get<::zhunxing>()) zx->lockTar = m;
  }
  face(at);
  zhunxPos = at;
}

void Jujishou::castBd_2() {
  units::sound(52);
  eng::SceneObject* s = units::effect(56, muzzle());
  if (!s) return;
  eng::SceneObject* t = units::live(lockTar);
  // Aims at where the locked monster is now, not where it stood when the lock began; if it is
  // gone, the point stored by castLock is used.
  const Vector3 aim = t ? t->position() : zhunxPos;
  if (auto* c = s->get<juji_chuan>()) {
    c->speed = 7;
    c->_dir = CommonSet::getDir(s->position(), aim);
    c->args = getNowArgs(3, s->position());
  }
  units::countShot(ht);
}

// Stores positions, not monsters, so a shot still has its aim point if the monster dies during the
// volley.
void Jujishou::setTargetList() {
  lsTarget.clear();
  const Vector3 me = obj().position();
  for (eng::SceneObject* m : units::monsters()) {
    if (int(lsTarget.size()) >= mainTarCount) break;
    const Vector3 p = m->position();
    const bool ahead = isToRight ? p.x > me.x : p.x < me.x;
    if (!ahead || !inAttackPos(p)) continue;
    if (isToRight && !CommonSet::allInScene(p)) continue;
    lsTarget.push_back(p);
  }
  ifMainHasTarget = !lsTarget.empty();
  // Repeats the found points in order until there are mainTarCount: with 4 wanted, A B C becomes A
  // B C A, and A B becomes A B A B.
  for (size_t i = 0; ifMainHasTarget && int(lsTarget.size()) < mainTarCount; ++i) lsTarget.push_back(lsTarget[i]);
}

// Each pair holds the flight direction in degrees and the matching aim angle for aimClip. Facing
// left, 170 goes with -10, which plays the 15° up clip. The two lists must stay the same length,
// as mainStep erases their fronts together.
void Jujishou::setNoGollList() {
  lsNoGoll.clear();
  lsNoGollAngle.clear();
  const float right[4][2] = {{20, 20}, {10, 10}, {350, -10}, {340, -20}};
  const float left[4][2] = {{160, -20}, {170, -10}, {190, 10}, {200, 20}};
  for (auto& r : isToRight ? right : left) {
    lsNoGoll.push_back(CommonSet::AngleToDir(r[0]));
    lsNoGollAngle.push_back(r[1]);
  }
}

void Jujishou::castMain(Vector2 dirSet) {
  units::sound(5);
  eng::SceneObject* s = units::effect(11, muzzle());
  if (!s) return;
  if (auto* c = s->get<juji_chuan>()) {
    c->speed = 8;
    c->_dir = dirSet;
    c->args = getNowArgs(4, s->position());
  }
  units::countShot(ht);
}

// Skill_2 builds the list, Skill_1 starts the aim clip for the front entry, and WT_Skill_1 fires,
// waits for the clip to end and drops that entry. The last two repeat until the list is empty, so
// four entries give four clips and four shots.
void Jujishou::mainStep(float dt) {
  switch (_state) {
    case QS::Skill_2:
      units::sound(6);
      if (eng::ClipPlayer* a = anim.get()) a->speed = 1.1f;
      mainSkillTimer = mainSkillCd;
      ifMainHasTarget = false;
      setTargetList();
      if (!ifMainHasTarget) setNoGollList();
      _state = QS::Skill_1;
      break;
    case QS::Skill_1: {
      bool started = false;
      if (ifMainHasTarget) {
        if (lsTarget.empty()) break;
        started = aniPlay(isToRight, CommonSet::getAngle(obj().position(), lsTarget.front()));
      } else if (!lsNoGollAngle.empty()) {
        started = aniPlay(isToRight, lsNoGollAngle.front());
      }
      // No aim clip for this angle: end the old clip so the volley goes on.
      if (!started)
        if (eng::ClipPlayer* a = anim.get()) a->stop();
      ka_main_Timer = 0;
      mainShotFired = false;
      _state = QS::WT_Skill_1;
      break;
    }
    case QS::WT_Skill_1: {
      // Called either at the clip's moment or when the clip ends before it; mainShotFired keeps
      // the second call from firing the same entry again.
      auto fire = [&] {
        if (ifMainHasTarget && !lsTarget.empty()) castMain(CommonSet::getDir(obj().position(), lsTarget.front()));
        else if (!ifMainHasTarget && !lsNoGoll.empty()) castMain(lsNoGoll.front());
        mainShotFired = true;
        ka_main_Timer = -100;
      };
      if (clipMoment(ka_main_Timer, ka_mainCD, dt, -100) && !mainShotFired) fire();
      if (clipOn()) break;
      if (!mainShotFired) fire();  // each aim point gets its shot before it goes
      if (ifMainHasTarget && !lsTarget.empty()) {
        lsTarget.erase(lsTarget.begin());
      } else if (!lsNoGoll.empty()) {
        lsNoGoll.erase(lsNoGoll.begin());
        lsNoGollAngle.erase(lsNoGollAngle.begin());
      }
      // ifMainHasTarget stays true after the last aim point is erased, which keeps a targeted
      // volley from running on into the fan.
      if (!lsTarget.empty() || (!ifMainHasTarget && !lsNoGoll.empty())) {
        _state = QS::Skill_1;
      } else {
        endMainSkill();
        lsTarget.clear();
      }
      break;
    }
    case QS::WT_Skill_2:
      if (clipMoment(ka_main_Timer, ka_mainCD, dt, -100)) {
        DoItNow(true, 4);
      }
      if (!clipOn()) endMainSkill();
      break;
    default:
      // Nothing else runs while casting; an unknown state would hold it for ever.
      break;
  }
}
