/*
 * Drives one soldier from its placing to its death as a state machine stepped by update.
 * HeroInitByType loads the kind's numbers and card life before start runs; after that fieldStep
 * counts the timers down, plays the clip of the current state and then picks a target, walks to it
 * or starts a strike. The strike lands later, when the hit delay is over and handleAttack looks
 * the target up again. Once dead is set, deathStep takes over and works through deadStep until the
 * object is destroyed.
 */
#include "heroes/units/cry_bing.h"

#include <algorithm>
#include <cmath>

#include "battle/director/SpawnManager.h"
#include "battle/director/battle_access.h"
#include "data/CommonSet.h"
#include "data/SingtonData.h"
#include "enemies/GuaiBase.h"
#include "engine/clip.h"
#include "engine/world.h"
#include "heroes/shots/StraightShot.h"
#include "heroes/units/Zibao.h"
#include "heroes/shots/dan_fs.h"
#include "heroes/base/unit_common.h"

namespace {
using HT = GameData::HeroType;
using QS = GameData::QishiState;

struct KindRow {
  HT kind;
  int card;
  float speed, attackRange, searchRange, hitDelay;
};
// The archer and the mage have equal attack and search ranges, so a monster they keep locked is
// already in reach: the archer only moves up or down to its height, and the mage does not walk at
// all.
const KindRow kKinds[] = {
    {HT::Bing_jian, 1, 1.5f, 1.5f, 10, 0.45f},   {HT::Bing_juren, 6, 1.3f, 1.5f, 8, 0.45f},
    {HT::Bing_gong, 3, 1.3f, 14.5f, 14.5f, 0.45f}, {HT::Bing_qiang, 2, 1.6f, 1.5f, 10, 0.45f},
    {HT::Bing_yeman, 5, 1.6f, 1.5f, 8, 0.45f},   {HT::Bing_mofa, 4, 1.3f, 14.5f, 14.5f, 0.1f},
};
// Points into the static table, or is null for a kind without a row; HeroInitByType then leaves
// speed, ranges and hit delay as they were.
const KindRow* rowOf(HT kind) {
  for (auto& r : kKinds)
    if (r.kind == kind) return &r;
  return nullptr;
}
}  // namespace

cry_bing::cry_bing() {
  npt = GameData::NpcTp::bing;
  attackCd = 1;
  heroDir = {1, 0, 0};
  isOnline = true;
  bd_sk1_CD = 7;
  bd_sk2_CD = 10;
  mainSkillCd = 4;
}

int cry_bing::cardOf(HT kind) {
  const KindRow* r = rowOf(kind);
  return r ? r->card : 1;
}

void cry_bing::HeroInitByType(HT kind) {
  ht = kind;
  timeIdle = timeAtk = timeMove = timeDie = 0.9f;
  foucusCount = 0;
  foucusCount_set = kind == HT::Bing_qiang ? 0 : 1;
  attackCd = 1;
  if (const KindRow* r = rowOf(kind)) {
    speed = r->speed;
    attackRange = r->attackRange;
    searchRange = r->searchRange;
    ka_gong_CD = r->hitDelay;
  }
  _life_begin = _life_now = SingtonData::getInstance().card_Obj(cardOf(kind)).hp;
  life_per = 1;
  // Remembers the bar's scale for updateDir, so the bar must be wired to the unit before this
  // call.
  if (xuetiao) xueCaoPer = xuetiao->localScale;
  herScale = obj().localScale;
}

void cry_bing::start() {
  single = &SingtonData::getInstance();
  herScale = obj().localScale;
  herPos = obj().position();
  anim = obj().get<eng::ClipPlayer>();
  playLoop("待机");
  Selected = false;
  const double life = _life_begin;  // set from the card by HeroInitByType
  initByType(ht);
  // The card's life wins over whatever initByType sets; with no card life loaded, the value from
  // initByType stays.
  if (life > 0) _life_begin = _life_now = life;
  _state = QS::WT_SG;
  // The waiting state holds back walking for 0.7 s. The check inside spares a soldier that has
  // moved on by then, for instance by striking a monster already in reach.
  delay(0.7f, [this] {
    if (_state == QS::WT_SG) {
      clearLock();
      _state = QS::Idle;
    }
  });
}

void cry_bing::updateDir() {
  Vector3 p = obj().position();
  // Depth follows height, so y = -2 gives z = -0.24.
  p.z = 0.12f * p.y;
  herPos = p;
  obj().setPosition(p);
  heroDir2D = {heroDir.x, heroDir.y};
  // With no sideways direction the soldier keeps its last facing.
  if (heroDir.x == 0) return;
  const bool right = heroDir.x > 0;
  isToRight = right;
  herScale.x = right ? std::fabs(herScale.x) : -std::fabs(herScale.x);
  obj().localScale = herScale;
  if (xuetiao && hong) {
    // The bar takes the same sign as the body, so under a mirrored parent the two flips cancel
    // out.
    xueCaoPer.x = right ? std::fabs(xueCaoPer.x) : -std::fabs(xueCaoPer.x);
    xuetiao->localScale = xueCaoPer;
  }
}

void cry_bing::doByMSG(int msgID) {
  switch (msgID) {
    case 4:
      if (mainSkillTimer < 0) {
        isMainSking = true;
        _state = QS::Skill_2;
      }
      break;
    case 5: Selected = false; break;
    case 6: ++foucusCount; break;
    case 7: foucusCount = std::max(0, foucusCount - 1); break;
    default: break;
  }
}

void cry_bing::playLoop(const char* clip) {
  if (eng::ClipPlayer* a = anim.get()) {
    a->speed = timeIdle;
    a->play(clip, true);
  }
}

// Arrows fly level, and melee soldiers also strike only at their own height: a monster 0.04 higher
// will do, one 0.06 higher will not. The mage's bolt homes in, so height does not matter.
bool cry_bing::inAttackPos(Vector3 point) const {
  if (ht == HT::Bing_mofa) return true;
  return std::fabs(point.y - obj().position().y) < 0.05f;
}

void cry_bing::MoveToPoint2D(float spd, float dt, Vector3 point) {
  Vector3 p = obj().position();
  // The goal keeps the soldier's own z; updateDir derives depth from the new y on the next frame.
  Vector3 to{point.x, point.y, p.z};
  obj().setPosition(units::moveTowards(p, to, spd * dt));
}

void cry_bing::MovetoAttackPos(float spd, float dt, Vector3 point) {
  Vector3 p = obj().position();
  MoveToPoint2D(spd, dt, {p.x, point.y, p.z});
}

void cry_bing::update() {
  if (dead) {
    deathStep();
    return;
  }
  if (isOnline) fieldStep(units::dt());
}

void cry_bing::deathStep() {
  eng::ClipPlayer* a = anim.get();
  if (deadStep == 1) {
    canMove = false;
    // Leaves the director's hero list at the first death step, before the death clip has played.
    if (SpawnManager* sm = battle::spawnMgr()) sm->reMoveHeroLs(obj().instanceId());
    if (ht == HT::Bing_juren) units::sound2(27);
    if (ht == HT::Bing_yeman) {
      // The blast hurts as one soldier hit: the barbarian card's attack.
      if (eng::SceneObject* b = units::effect(28, obj().position()))
        if (Zibao* z = b->get<Zibao>()) z->args = getNowArgs(1);
      // The barbarian has no death clip of its own, as the blast object replaces it. Step 5
      // matches no branch, so nothing here runs twice.
      obj().destroy();
      deadStep = 5;
      return;
    }
    if (a) {
      a->speed = timeDie;
      a->play("死亡");
    }
    deadStep = 2;
  } else if (deadStep == 2) {
    if (a && a->isPlaying()) return;
    obj().destroy();
    deadStep = 5;
  }
}

void cry_bing::fieldStep(float dt) {
  attackTimer -= dt;
  bd_sk2_Timer -= dt;
  bd_sk1_Timer -= dt;
  mainSkillTimer -= dt;
  updateDir();
  updateBuffs();  // a soldier's marks run out as a hero's do
  if (isMainSking) return;
  eng::ClipPlayer* a = anim.get();
  switch (_state) {
    case QS::Idle:
      if (a && !(a->isPlaying() && a->lastClip() == "待机")) {
        playLoop("待机");
        canMove = true;
      }
      break;
    case QS::Move:
      // If the walk clip is already running the state stays Move, which does no harm because the
      // walking code below accepts Move and Moving alike.
      if (a && a->isPlaying() && a->lastClip() == "移动") break;
      if (a && !a->isPlaying()) canMove = true;
      if (a) {
        a->speed = timeMove;
        a->play("移动", true);
      }
      _state = QS::Moving;
      break;
    case QS::Attack:
      canMove = false;
      if (a) {
        // The 0.8 s clip at speed 1.5 lasts about 0.53 s, so the longest hit delay, 0.45 s, still
        // falls inside it.
        a->speed = 1.5f;
        a->play("攻击");
      }
      ka_gong_Timer = 0;
      attackTimer = 1;
      _state = QS::WT_Attack;
      break;
    case QS::WT_Attack:
      if (clipMoment(ka_gong_Timer, ka_gong_CD, dt, -15)) {
        handleAttack(ht);
      }
      // handleAttack may have dropped the target and gone to Idle already, hence the second look
      // at the state before the end of the clip is handled.
      if (_state == QS::WT_Attack && (!a || !a->isPlaying())) {
        _state = QS::Idle;
        canMove = true;
      }
      break;
    default:
      break;
  }
  if (dead || _state == QS::SeletGo) return;

  // A target chosen in this frame is acted on in the next one.
  if (!ifLockTarget) {
    chooseTarget();
    return;
  }
  eng::SceneObject* m = units::live(lockHero);
  if (!m) {
    // During a strike the lock is left alone; handleAttack or the end of the clip ends that state
    // first.
    if (_state != QS::WT_Attack) {
      _state = QS::Idle;
      clearLock();
      foucusCount = std::max(0, foucusCount - 1);  // never below 0
    }
    return;
  }
  GuaiBase* g = m->get<GuaiBase>();
  const Vector3 mp = m->position();
  targetDistance = CommonSet::GetDistance(obj().position(), mp);
  // Uses the same limit as chooseTarget, so a monster at exactly searchRange is neither picked nor
  // kept. Going to Idle here also cancels a strike whose hit has not landed yet.
  if (!g || g->_life_now <= 0 || g->ifDown || !CommonSet::inScene(mp) || targetDistance >= searchRange) {
    clearLock();
    _state = QS::Idle;
    return;
  }
  const bool ready = _state != QS::WT_SG && _state != QS::WT_Attack && attackTimer < 0;
  if (targetDistance < attackRange && inAttackPos(mp)) {
    inAttackRange = true;
    if (_state != QS::WT_Attack && attackTimer < 0) {
      face(mp);
      _state = QS::Attack;
    }
  } else if (ready) {
    canMove = false;
    if (_state != QS::Moving) _state = QS::Move;
    face(mp);
    // In reach but not level, only the height is closed: with range 1.5 and a monster 1.2 away but
    // 0.3 higher, the soldier moves straight up. Further away it heads for the monster itself.
    if (targetDistance < attackRange) MovetoAttackPos(speed, dt, mp);
    else MoveToPoint2D(speed, dt, mp);
  }
}

void cry_bing::chooseTarget() {
  lsnoLk.clear();
  lslock.clear();
  lsInEye.clear();
  const Vector3 me = obj().position();
  // The three lists fill up as pickSpread runs the filter. The GuaiBase lookup inside has no null
  // check, so targetable must admit only monsters that have one.
  eng::SceneObject* pick = units::pickSpread(me, [&](eng::SceneObject* m) {
    if (!units::targetable(m)) return false;
    if (CommonSet::GetDistance(me, m->position()) >= searchRange || !CommonSet::inScene(m->position())) return false;
    lsInEye.push_back(m);
    (m->get<GuaiBase>()->ifBeLock ? lslock : lsnoLk).push_back(m);
    return true;
  });
  if (!pick) return;
  face(pick->position());
  lockHero = pick;
  ifLockTarget = true;
}

void cry_bing::handleAttack(HT kind) {
  // The hit delay has passed since the strike began, so the target may have died or vanished
  // meanwhile.
  eng::SceneObject* m = units::live(lockHero);
  GuaiBase* g = units::guai(m);
  if (!m || !g || g->dead) {
    clearLock();
    _state = QS::Idle;
    return;
  }
  const bool listed = units::inMonsterList(m);
  const Vector3 p = obj().position();
  const float sx = isToRight ? 1.f : -1.f;
  switch (kind) {
    case HT::Bing_jian:
    case HT::Bing_qiang:
      units::sound2(5);
      if (listed) units::hit(&obj(), m, getNowArgs(1));
      break;
    case HT::Bing_juren:
    case HT::Bing_yeman:
      units::sound2(11);
      if (listed) units::hit(&obj(), m, getNowArgs(1));
      break;
    case HT::Bing_gong:
      if (!listed) break;
      if (eng::SceneObject* s = units::effect(21, p + Vector3{sx, 0.3f, 0})) {
        units::sound(35);
        if (dan_gong* d = s->get<dan_gong>()) d->initSet(8, {sx, 0}, getNowArgs(1));
        units::countShot(kind);
      }
      break;
    case HT::Bing_mofa:
      if (!listed) break;
      if (eng::SceneObject* s = units::effect(22, p + Vector3{0.5f * sx, 0.6f, 0})) {
        if (dan_fs* d = s->get<dan_fs>()) {
          // The bolt gets its target and record right after creation, as its template sets
          // neither.
          d->targetObj = lockHero;
          d->args = getNowArgs(1);
        }
        units::countShot(kind);
      }
      break;
    default:
      break;
  }
}
