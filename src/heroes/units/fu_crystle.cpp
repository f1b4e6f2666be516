/*
 * Runs the turret's fire, life pips and burst. While lifeStep is 0, update counts up to a random
 * period and castAttack sends a bolt at the chosen monster. beDamaged takes one life and one pip
 * per hit; the last life sets lifeStep to 1, after which update no longer fires, starts the burst
 * and destroys the turret when the clip is over.
 */
#include "heroes/units/fu_crystle.h"

#include "battle/director/battle_names.h"
#include "battle/skills/zidan_crystl.h"
#include "data/CommonSet.h"
#include "enemies/GuaiBase.h"
#include "engine/clip.h"
#include "engine/world.h"
#include "heroes/base/unit_common.h"

// The upper bound is not drawn: 19 gives 1.9 s and 24 gives 2.4 s.
float fu_crystle::drawPeriod() { return CommonSet::getRandInt(19, 25) * 0.1f; }

void fu_crystle::start() {
  anim = obj().get<eng::ClipPlayer>();
  if (eng::ClipPlayer* a = anim.get()) a->play("待机", true);
  Vector3 p = obj().position();
  p.z = (p.y - 0.1f) * 0.1f;
  obj().setPosition(p);
  gong_cd = drawPeriod();
  lifeStep = 0;
  gongRange = 20;
  deltLenth = 0.3f;
  // Must be set before initHpImg, which places the pips from it: five pips 0.3 apart from -0.6 end
  // at +0.6, centred over the turret.
  hpMidPos = p + Vector3{-0.6f, 1.4f, -1};
  initHpImg(sj_life_now);
}

void fu_crystle::initHpImg(int hpNum) {
  eng::World& w = eng::world();
  for (int i = 0; i < hpNum; ++i) {
    eng::SceneObject* pip = w.hasTemplate(hpPrefab) ? w.instantiate(hpPrefab) : w.create("hp");
    pip->setParent(&obj(), false);
    pip->setPosition(hpMidPos + Vector3{deltLenth * float(i), 0, 0});
    hpList.push_back(pip->ref());
  }
}

void fu_crystle::upHpImgs() {
  if (hpList.empty()) return;
  if (eng::SceneObject* pip = hpList.back().get()) pip->destroy();
  hpList.pop_back();
}

void fu_crystle::beDamaged(eng::SceneObject*, const EnemyArgsPtr&) {
  // Hits during the burst are ignored, so life stays at 0 and the burst starts once.
  if (sj_life_now <= 0) return;
  --sj_life_now;
  ++hits;
  upHpImgs();
  if (sj_life_now == 0) lifeStep = 1;
}

std::shared_ptr<AttackEventArgs> fu_crystle::getNowArgs(int ski_Id, eng::SceneObject* traget) {
  std::string msg = std::string(battle::heroTypeName(ht)) + "英雄施放了技能" + std::to_string(ski_Id);
  return std::make_shared<AttackEventArgs>(ski_Id, ht, nullptr, 0.f, 10, obj().position(), true, msg,
                                           traget ? traget->ref() : eng::ObjRef());
}

void fu_crystle::update() {
  gongtimer += units::dt();
  eng::ClipPlayer* a = anim.get();
  if (lifeStep == 1) {
    if (a) a->play("爆炸");
    units::shakeBig();
    units::sound(13);
    lifeStep = 2;
  } else if (lifeStep == 2) {
    if (!a || !a->isPlaying()) obj().destroy();
  } else if (gongtimer > gong_cd) {
    gongtimer = 0;
    castAttack();
  }
}

void fu_crystle::castAttack() {
  // Drawn before the search, so a turret that finds no target also waits a full new period before
  // it tries again.
  gong_cd = drawPeriod();
  lsInEye.clear();
  lsnoLk.clear();
  lslock.clear();
  const Vector3 me = obj().position();
  eng::SceneObject* t = nullptr;
  if (!units::monsters().empty()) {
    t = units::pickSpread(me, [&](eng::SceneObject* m) {
      if (!units::alive(m)) return false;  // burrowed ones too, as towers
      if (CommonSet::GetDistance(me, m->position()) >= gongRange || !CommonSet::inScene(m->position()))
        return false;
      lsInEye.push_back(m);
      (m->get<GuaiBase>()->ifBeLock ? lslock : lsnoLk).push_back(m);
      return true;
    });
    if (!t) return;
    targetObj = t;
  } else {
    // With the field empty only a previous target that still lives is shot at.
    t = units::live(targetObj);
    if (!units::alive(t)) return;
  }
  if (eng::SceneObject* s = units::effect(isMagic ? 15 : 29, me + Vector3{0, 0, 0.1f})) {
    if (auto* z = s->get<zidan_crystl>()) {
      z->targetObj = t;
      z->isMagic = isMagic;
      z->args = getNowArgs(1, t);
    }
    units::countShot(ht);
  }
}
