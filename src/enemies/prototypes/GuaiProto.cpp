/*
 * Runs a reduced monster from one Kind table: awake() fixes the end point, start() finds the hero
 * and the health bar, and update() drives clips, flight and behaviour in that order. The parts
 * talk through _state: behave() and takeLife() request a state, and runClipStates() turns it into
 * a clip and a follow-up state on the next update. beDamaged() takes the hits, which either start
 * a flight or cost life. Once dead is set, update() just waits for the death clip and destroys the
 * owner.
 */
#include "enemies/prototypes/GuaiProto.h"

#include <cmath>

#include "battle/director/SpawnManager.h"
#include "battle/hud/UIManager.h"
#include "battle/director/battle_access.h"
#include "engine/clip.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "heroes/base/HeroBase.h"
#include "platform/log.h"
#include "platform/random.h"

namespace {
float dist2D(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }
}  // namespace

std::string GuaiProto::tagOfHero(int which) {
  static const char* tags[] = {"Qishi", "TieJuren", "DiLong", "TianLong", "Cike", "Zhongjian", "Yuangu", "Guiwu"};
  return which >= 1 && which <= 8 ? tags[which - 1] : "";
}

void GuaiProto::awake() {
  speed = kind_.speed;
  // l counts from 1 and has to be set before this runs; outside 1 to 8 the tag is empty.
  heroTag = tagOfHero(l);
  // A random point on the arc beside the crystal.
  Vector3 c = kind_.endOffset;
  if (auto* sj = eng::world().find("shuijing")) {
    Vector3 p = sj->position();
    c = {p.x + c.x, p.y + c.y, p.z + c.z};
  }
  // y is drawn in thousandths within 1 of the centre height, and x follows the right side of a
  // circle of radius r. For the bat, r = 1.5 and dy = 1 give sqrt(1.25) = 1.118, so x = c.x -
  // 0.382; dy = 0 gives c.x itself.
  float y = float(plat::randomRange(int(c.y * 1000) - 1000, int(c.y * 1000) + 1000)) / 1000;
  float r = kind_.endRadius, dy = c.y - y;
  endPostion = {c.x - r + std::sqrt(std::fmax(0.f, r * r - dy * dy)), y, y};
}

void GuaiProto::start() {
  if (auto* q = eng::world().findWithTag(heroTag)) qsObj = q->ref();
  if (auto* a = owner()->get<eng::ClipPlayer>()) anim = a->ref<eng::ClipPlayer>();
  _state = 0;
  if (auto* bar = xuetiao.get(); bar && !bar->children().empty()) {
    eng::SceneObject* fill = bar->children().front();
    hong = fill->ref();
    auto* sr = fill->get<eng::SpriteRenderer>();
    hongLenth = (sr ? sr->size.x * std::fabs(fill->lossyScale().x) : 0) * xueCao_per;
  }
}

bool GuaiProto::clipPlaying() const {
  auto* a = anim.get();
  return a && a->isPlaying();
}

void GuaiProto::play(const std::string& clip, bool loop, float clipSpeed) {
  if (auto* a = anim.get()) {
    a->speed = clipSpeed;
    a->play(clip, loop);
  }
}

void GuaiProto::update() {
  float dt = eng::world().time().deltaTime;
  if (dead) {
    if (_state == kind_.deadState && !clipPlaying()) eng::world().destroy(owner());
    return;
  }
  Vector3& p = owner()->localPosition;
  p.z = owner()->position().y * 0.1f;  // depth
  if (kind_.barScale > 0) xueCao_per = kind_.barScale;
  float m = kind_.modelScale;
  if (guaiDir.x != 0) {
    float s = guaiDir.x > 0 ? 1.f : -1.f;
    owner()->localScale = {s * m, m, m};
    if (auto* bar = xuetiao.get()) bar->localScale = {s * xueCao_per, 0.3f, 0.3f};
  }
  runClipStates();
  if (dead) return;
  if (isFlying) {
    fly(dt);
    if (kind_.stopsWhileFlying) return;
  }
  behave(dt);
}

void GuaiProto::runClipStates() {
  // One branch runs per update: for the centaur, 4 starts the attack clip and becomes 28, and 28
  // falls back to 0 when the clip ends. Numbers differ by kind (9 is death for the centaur, skill
  // done for the bat), so compare with kind_. State 2 has no branch and lets the walking clip
  // loop.
  auto* a = anim.get();
  auto& st = _state;
  if (st == 0) {
    if (a && (a->lastClip() != kind_.idleClip || !a->isPlaying())) play(kind_.idleClip, true, a->speed);
  } else if (st == 1) {
    play("移动", true, plat::randomRange(0.949f, 1.048f));
    st = 2;
  } else if (st == 4) {
    play("攻击", false, 1.8f);
    st = kind_.attackDone;
  } else if (st == kind_.skillState) {
    play("技能", false, 1.5f);
    plat::logDebug("skill clip ", owner()->name);
    plat::logDebug("skill state ", st);
    st = kind_.skillDone;
  } else if (st == kind_.deathState) {
    play("死亡", false, 1.8f);
    releaseKnight();
    if (auto* sp = battle::spawnMgr()) sp->removeDeathGuai(owner());
    if (auto* u = battle::ui()) u->updateNum(2);
    dead = true;
    st = kind_.deadState;
  } else if (st == kind_.skillDone) {
    if (!clipPlaying()) {
      if (a) a->speed = 0.7f;
      st = 0;
    }
  } else if (st == kind_.attackDone) {
    if (!clipPlaying()) st = 0;
  }
}

void GuaiProto::fly(float dt) {
  auto& in = eng::world().input();
  // The engine reports key presses only: a Space press counts as its release.
  if (in.getKeyDown(eng::Key::Space)) {
    timeD = 0;
    moveSpeed = moveSpeed_set;
    speed_a = speed_a_set;
    xSpeed = moveSpeed_set;
  }
  moveSpeed += speed_a * dt;
  Vector3& p = owner()->localPosition;
  // lastPos.y is the launch height and serves as the ground that ends the flight.
  if (owner()->position().y < lastPos.y) {
    moveSpeed = speed_a = xSpeed = 0;
    isFlying = false;
    return;
  }
  timeD += dt;
  // 57.29578 turns degrees into radians. For the centaur's jitui() at rotation 0, the launch speed
  // 44 gives 44 * sin 22° = 16.5, times 0.14 about 2.3 units per second upward; at -600 the speed
  // reaches zero after 0.073 s and then turns downward.
  ySpeed = moveSpeed * std::sin((owner()->rotationZ + angl) / 57.29578f);
  p.x += xSpeed * dt * jitui_per;
  p.y += jitui_per * ySpeed * dt;
}

void GuaiProto::walkTo(Vector3 goal, float dt) {
  // State 2 is left alone so that the walking clip isn't restarted every frame; another state is
  // cut short.
  if (_state != 2) _state = 1;
  Vector3 p = owner()->position();
  float d = dist2D(p, goal), step = speed * dt;
  Vector3 to = d <= step || d == 0 ? Vector3{goal.x, goal.y, p.z}
                                   : Vector3{p.x + (goal.x - p.x) / d * step, p.y + (goal.y - p.y) / d * step, p.z};
  owner()->setPosition(to);
}

void GuaiProto::countdown(float dt) {
  // timePlus starts at 0, so the first attack comes at once. If it runs out while an attack clip
  // still plays, that turn passes without a new attack.
  if (timePlus <= 0) {
    timePlus = attackCd;
    if (_state != kind_.attackDone) _state = 4;
  } else {
    timePlus -= dt;
  }
}

void GuaiProto::releaseKnight() {
  // Pairs with ++foucusCount in behave(): call it while ifLockTarget and lockHero still stand, or
  // the knight's place stays taken.
  if (!ifLockTarget) return;
  if (auto* h = lockHero ? lockHero->get<HeroBase>() : nullptr) --h->foucusCount;
}

void GuaiProto::behave(float dt) {
  Vector3 p = owner()->position();
  if (!kind_.locks) {
    if (dist2D(p, endPostion) > kind_.arriveDistance) walkTo(endPostion, dt);
    else countdown(dt);
    return;
  }
  if (ifLockTarget) {
    auto* target = lockHero.get();
    if (!target) {  // the knight left: walk on
      ifLockTarget = false;
      guaiDir = {1, 0, 0};
      return;
    }
    if (auto* q = qsObj.get()) {
      Vector3 qp = q->position();
      guaiDir = {p.x - qp.x, p.y - qp.y, p.z - qp.z};
    }
    float d = dist2D(p, target->position());
    if (d >= searchRange) {
      walkTo(endPostion, dt);
      releaseKnight();
      ifLockTarget = false;
      lockHero = {};
      guaiDir = {1, 0, 0};
    } else if (d >= attackRange) {
      walkTo(target->position(), dt);
    } else {
      countdown(dt);
    }
    return;
  }
  auto* q = qsObj.get();
  if (q && dist2D(p, q->position()) < searchRange) {
    if (q->tag != "Qishi") return;  // any other hero: it stands
    auto* knight = q->get<HeroBase>();
    // With three already counted, the next one walks on to its end point and idles there.
    if (knight && knight->foucusCount < 3) {
      ++knight->foucusCount;
      lockHero = q->ref();
      ifLockTarget = true;
      Vector3 qp = q->position();
      guaiDir = {p.x - qp.x, p.y - qp.y, p.z - qp.z};
    } else if (dist2D(p, endPostion) > kind_.arriveDistance) {
      walkTo(endPostion, dt);
    } else {
      _state = 0;
    }
    return;
  }
  if (dist2D(p, endPostion) > kind_.arriveDistance) walkTo(endPostion, dt);
  else countdown(dt);
}

void GuaiProto::startFlight(float an, float per, float sp, float a) {
  angl = an;
  jitui_per = per;
  moveSpeed = sp;
  speed_a = a;
  lastPos = owner()->position();
  isFlying = true;
}

void GuaiProto::jifei() { startFlight(kind_.jifeiAngl, kind_.jifeiPer, kind_.jifeiSpeed, kind_.jifeiA); }
void GuaiProto::jitui() { startFlight(kind_.jituiAngl, kind_.jituiPer, kind_.jituiSpeed, kind_.jituiA); }

void GuaiProto::takeLife(double amount) {
  // An object without a health bar loses no life.
  if (!xuetiao) return;
  double before = life_per;
  _life_now -= amount;
  if (_life_now < 0) _life_now = 0;
  life_per = _life_begin > 0 ? _life_now / _life_begin : 0;
  life_per_delt = before - life_per;
  if (auto* f = hong.get()) {
    f->localScale = {float(life_per), 1, 1};
    // A hit of 267 from 1000 leaves life_per at 0.733 and a delta of 0.267. Shifting left by 0.48
    // of the lost length keeps the left end of a centred fill nearly still.
    f->localPosition.x += float(-0.48 * hongLenth * life_per_delt);
  }
  if (_life_now <= 0) _state = kind_.deathState;
}

void GuaiProto::beDamaged(eng::SceneObject*, const AttackArgsPtr& e) {
  // A prototype already dying takes no further hits (no second removal).
  if (!e || dead || _life_now <= 0) return;
  using HT = GameData::HeroType;
  int sk = e->skill_ID;
  // From full life, four hits of 267 kill (1068), or six of 167 (1002). The knight's skills 2 and
  // 3 throw the monster without costing life.
  switch (e->hType) {
    case HT::Qishi:
      if (sk == 3) jitui();
      else if (sk == 2) jifei();
      else if (sk == 1) takeLife(267);
      break;
    case HT::Dilong:
    case HT::Tiejuren:
    case HT::Guiwu:
    case HT::Yuangu:
      if (sk == 1) takeLife(167);
      break;
    default:
      break;
  }
}
