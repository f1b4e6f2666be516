// Towers, the lobbed shell and the crystal turrets.
#include <cmath>
#include <set>

#include "battle/skills/zidan_crystl.h"
#include "heroes/units/ToweCtrl.h"
#include "heroes/shots/danPao.h"
#include "enemies/EneBeDam.h"
#include "enemies/GuaiCtrl.h"
#include "heroes/base/unit_common.h"
#include "heroes/units/fu_crystle.h"
#include "units_fixture.h"

using TT = GameData::TowerType;

// The monsters are made out of distance order, so picking them in list order would fail. From x =
// -4 they stand 10, 7 and 13 away.
TEST_F(UnitWorld, ArrowTowerSpreadsItsShots) {
  GuaiBase* a = monster({6, 0, 0});
  GuaiBase* b = monster({3, 0, 0});
  GuaiBase* c = monster({9, 0, 0});
  auto* t = make<ToweCtrl>("eff_62", {-4, 0, 0});
  step();
  EXPECT_FLOAT_EQ(t->gong_cd, 0.4f);
  // Each call marks its pick as chosen, so the order of these calls matters: 7 away first, then
  // 10, then 13.
  ASSERT_EQ(t->getTar(), &b->obj());
  EXPECT_EQ(t->getTar(), &a->obj());
  EXPECT_EQ(t->getTar(), &c->obj());
  EXPECT_EQ(t->getTar(), &b->obj());  // all chosen: the nearest again
}

TEST_F(UnitWorld, TowersAndTurretsAimAtBuriedMonstersButNotDeadOnes) {
  // Neither asks whether a monster is underground; a dying one is left out.
  for (bool turret : {false, true}) {
    SCOPED_TRACE(turret ? "turret" : "tower");
    // Drops the tower pass's monsters, which would otherwise still be candidates for the turret.
    spm->guaiStructList.clear();
    // The dead monster is the nearest at 5, the buried one is next at 6 and the plain one is 11
    // away. Choosing by distance alone would give the first, skipping buried ones the last.
    GuaiBase* dead = monster({1, 0, 0}, 0);
    GuaiBase* buried = monster({2, 0, 0});
    buried->ifDown = true;
    monster({7, 0, 0});
    eng::SceneObject* aimed = nullptr;
    if (turret) {
      auto* f = eng::world().create("ta")->add<fu_crystle>();
      f->obj().setPosition({-4, 0, 0});
      step();
      f->castAttack();
      aimed = f->targetObj.get();
    } else {
      auto* t = make<ToweCtrl>("eff_62", {-4, 0, 0});
      step();
      aimed = t->getTar();
    }
    EXPECT_EQ(aimed, &buried->obj());
    EXPECT_NE(aimed, &dead->obj());
  }
}

TEST_F(UnitWorld, CrossbowTurnsToItsTarget) {
  struct Case {
    Vector3 monster;
    float angle;
  };
  // Zero points down and the angle grows counterclockwise: the direction's angle from +x plus 90,
  // so straight up is 90 + 90 = 180.
  const Case cases[] = {{{4, 0, 0}, 90}, {{0, 3, 0}, 180}, {{-4, 0, 0}, 270}};
  for (const Case& c : cases) {
    spm->guaiStructList.clear();
    monster(c.monster);
    auto* t = make<ToweCtrl>("eff_63", {0, 0, 0});
    step();
    t->castAttack();
    EXPECT_NEAR(t->obj().rotationZ, c.angle, 0.01f) << c.monster.x << "," << c.monster.y;
    // A target straight above has x = 0 and counts as not to the right.
    EXPECT_EQ(t->istoRight, c.monster.x > 0);
  }
  // The last case's monster at x = -4 is still listed, so this tower has a target and yet must not
  // turn.
  auto* arrowTower = make<ToweCtrl>("eff_62", {0, 0, 0});
  step();
  arrowTower->castAttack();
  EXPECT_EQ(arrowTower->obj().rotationZ, 0);
}

TEST_F(UnitWorld, ShellRisesThenLandsOnItsPointAtAnyStepLength) {
  for (float scale : {1.f, 5.f, 25.f}) {
    hits.clear();
    spm->guaiStructList.clear();
    // Measured from the landing point at x = 6, this one is 0.5 away and the other 2.6.
    GuaiBase* inBlast = monster({5.5f, 0, 0});
    GuaiBase* outside = monster({8.6f, 0, 0});
    // Undoes the previous pass's scale, so each shell is created and given its destination at
    // scale 1.
    eng::world().setTimeScale(1);
    auto* p = make<danPao>("eff_68", {0, 0, 0});
    p->destination = {6, 0, 0};
    p->args = std::make_shared<AttackEventArgs>();
    eng::world().setTimeScale(scale);
    run(0.5f);
    EXPECT_TRUE(hits.empty()) << scale;  // still rising
    run(2.0f);
    EXPECT_EQ(hitsOn(inBlast), 1) << scale;
    EXPECT_EQ(hitsOn(outside), 0) << scale;
    EXPECT_EQ(count("eff_68"), 0) << scale;
  }
}

TEST_F(UnitWorld, TurretBurstsAtItsFifthHit) {
  auto* f = eng::world().create("ta")->add<fu_crystle>();
  step();
  ASSERT_EQ(f->hpList.size(), 5u);
  const float lastX = f->hpList.back()->position().x;
  f->beDamaged(nullptr, nullptr);
  step();
  ASSERT_EQ(f->hpList.size(), 4u);
  EXPECT_LT(f->hpList.back()->position().x, lastX);  // the rightmost pip went first
  // One hit above and four here empty the five pips; the sixth call must change neither the life
  // nor the hit count.
  for (int i = 0; i < 4; ++i) f->beDamaged(nullptr, nullptr);
  f->beDamaged(nullptr, nullptr);  // past zero: ignored
  EXPECT_EQ(f->sj_life_now, 0);
  EXPECT_EQ(f->hits, 5);
  // Taken while the turret still exists: after the run, f may no longer be followed, but the
  // reference can still be asked.
  eng::Ref<eng::SceneObject> ref = f->obj().ref();
  run(2.0f);
  EXPECT_FALSE(ref);  // a destroyed turret reads as absent
}

TEST_F(UnitWorld, TurretPeriodIsDrawnFromNineteenToTwentyFourTenths) {
  std::set<int> seen;
  // Rounding keeps a product just under a whole number from being cut to the tenth below.
  // Comparing whole sets catches a missing value as well as one out of range.
  for (int i = 0; i < 300; ++i) seen.insert(int(std::lround(fu_crystle::drawPeriod() * 10)));
  EXPECT_EQ(seen, (std::set<int>{19, 20, 21, 22, 23, 24}));
}

TEST_F(UnitWorld, TurretFiresTheBoltOfItsKindAndNotAtADeadTarget) {
  GuaiBase* m = monster({5, 0, 0});
  auto* f = eng::world().create("ta")->add<fu_crystle>();
  f->isMagic = false;
  step();
  f->castAttack();
  EXPECT_EQ(count("dan_feijian"), 1);
  EXPECT_EQ(f->targetObj.get(), &m->obj());
  m->_life_now = 0;
  // With the list empty there is no replacement, so the turret is left with the dead monster it
  // aimed at before.
  spm->guaiStructList.clear();
  f->castAttack();
  EXPECT_EQ(count("dan_feijian"), 1);
  f->isMagic = true;
  monster({4, 1, 0});
  f->castAttack();
  EXPECT_EQ(count("dan_crystl"), 1);
}

TEST_F(UnitWorld, TurretBoltHitsCountInTheShotTally) {
  // The bolt homes on a monster with its own behaviour (kind 6 does nothing).
  eng::SceneObject* o = eng::world().create("guai");
  o->localPosition = {3, 0, 0};
  auto* g = o->add<GuaiCtrl>();
  o->add<EneBeDam>();
  // Enough life that the bolt cannot kill the monster before the tally is read.
  g->_life_begin = g->_life_now = 1e9;
  g->_gongType = 6;
  SpawnManager::GuaiStruct e;
  e.setValue(o->ref(), GameData::GuaiType::SlameHg);
  spm->guaiStructList.push_back(e);
  auto* f = eng::world().create("ta")->add<fu_crystle>();
  f->isMagic = false;
  step();
  units::tally().clear();
  f->castAttack();
  // The step limit keeps a bolt that never lands from hanging the test.
  for (int i = 0; i < 200 && count("dan_feijian") > 0; ++i) step();
  const units::ShotCount c = units::tally()[f->ht];
  EXPECT_EQ(c.fired, 1);
  EXPECT_EQ(c.hits, 1);
}
