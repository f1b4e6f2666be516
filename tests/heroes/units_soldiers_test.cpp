// Soldiers: target spreading, line-up rules, the arrow, the barbarian's blast.
#include "heroes/shots/StraightShot.h"
#include "heroes/units/cry_bing.h"
#include "units_fixture.h"

namespace {
class Soldiers : public UnitWorld {
 protected:
  // The kind must be applied after the template is made, since HeroInitByType fills in the values
  // for it. No step is run here, unlike in the heroes' fixture, so the caller decides when the
  // soldier first acts.
  cry_bing* soldier(HT kind, Vector3 p) {
    cry_bing* b = make<cry_bing>(SpawnManager::soldierTemplate(kind), p);
    b->ht = kind;
    b->HeroInitByType(kind);
    SpawnManager::HeroStruct e;
    e.setValue(b->obj().ref(), kind);
    spm->heroListOnline.push_back(e);
    return b;
  }
};
}  // namespace

TEST_F(Soldiers, KindValuesComeFromTheTableAndTheCard) {
  const float speeds[] = {1.5f, 1.3f, 1.3f, 1.6f, 1.6f, 1.3f};
  const float ranges[] = {1.5f, 1.5f, 14.5f, 1.5f, 1.5f, 14.5f};
  // Kinds 15 to 20 index the arrays as k - 15, so the long range of 14.5 belongs to kinds 17 and
  // 20. Kind 20 is also the one with the short ka_gong_CD.
  for (int k = 15; k <= 20; ++k) {
    cry_bing* b = soldier(HT(k), {0, float(k - 17), 0});
    EXPECT_FLOAT_EQ(b->speed, speeds[k - 15]) << k;
    EXPECT_FLOAT_EQ(b->attackRange, ranges[k - 15]) << k;
    EXPECT_FLOAT_EQ(b->ka_gong_CD, k == 20 ? 0.1f : 0.45f) << k;
    EXPECT_EQ(b->_life_begin, SingtonData::getInstance().card_Obj(cry_bing::cardOf(HT(k))).hp) << k;
  }
}

TEST_F(Soldiers, TwoArchersSpreadOverThreeMonsters) {
  GuaiBase* far = monster({8, 0, 0});
  GuaiBase* near = monster({4, 0, 0});
  GuaiBase* mid = monster({6, 0, 0});
  cry_bing* a1 = soldier(HT::Bing_gong, {0, 0, 0});
  // The first archer must choose before the second exists: its lock marks the monster at 4 as
  // taken, so the second goes on to the one at 6.
  step();
  cry_bing* a2 = soldier(HT::Bing_gong, {0, 0, 0});
  step();
  EXPECT_EQ(a1->lockHero.get(), &near->obj());
  EXPECT_EQ(a2->lockHero.get(), &mid->obj());
  EXPECT_FALSE(far->ifBeLock);
  // Everything chosen: a third takes the nearest chosen one.
  far->ifBeLock = true;
  cry_bing* a3 = soldier(HT::Bing_gong, {0, 0, 0});
  step();
  EXPECT_EQ(a3->lockHero.get(), &near->obj());
}

TEST_F(Soldiers, ArcherLinesUpFirstMageShootsAtAnyHeight) {
  monster({5, 1, 0});
  cry_bing* archer = soldier(HT::Bing_gong, {0, 0, 0});
  run(1.0f);
  // The monster is 1 higher than the archer, which climbs before shooting. No arrow exists after
  // one second, and x has not changed.
  EXPECT_EQ(count("eff_dan_gong"), 0);
  EXPECT_NEAR(archer->obj().position().x, 0, 1e-4);
  EXPECT_GT(archer->obj().position().y, 0.2f);  // moved vertically only
  run(2.0f);
  EXPECT_GT(units::tally()[HT::Bing_gong].fired, 0);

  GuaiBase* m2 = monster({-1, 3.5f, 0});
  cry_bing* mage = soldier(HT::Bing_mofa, {-1, -5 + 1.5f, 0});
  // Either monster is well above the mage, by 4.5 or 7, yet it fires within 0.3 seconds and keeps
  // its height.
  mage->searchRange = mage->attackRange = 14.5f;
  const Vector3 before = mage->obj().position();
  run(0.3f);
  EXPECT_EQ(mage->lockHero.get() == nullptr, false);
  EXPECT_GT(units::tally()[HT::Bing_mofa].fired, 0);
  EXPECT_NEAR(mage->obj().position().y, before.y, 1e-4);
  (void)m2;
}

TEST_F(Soldiers, ArrowHitsTheFirstListedMonsterWithinHalfAUnit) {
  // Both within 0.5 after the first move (0.352): the listed one is hit, not the nearer.
  GuaiBase* listedFirst = monster({1.35f, 0.4f, 0});
  GuaiBase* nearer = monster({1.35f, 0, 0});
  GuaiBase* edge = monster({3, 0.5f, 0});  // exactly 0.5 from the path
  auto* arrow = make<dan_gong>("eff_dan_gong", {1, 0, 0});
  // Speed, direction and attack data must be in place before the first step. That step takes the
  // arrow to x = 1.352, about 0.4 from the first monster and almost on top of the second.
  arrow->initSet(8, {1, 0}, std::make_shared<AttackEventArgs>());
  run(0.5f);
  EXPECT_EQ(hitsOn(listedFirst), 1);
  EXPECT_EQ(hitsOn(nearer), 0);
  EXPECT_EQ(hitsOn(edge), 0);
  EXPECT_EQ(count("eff_dan_gong"), 0);
}

TEST_F(Soldiers, ArrowLeavesAtTheSceneEdge) {
  auto* arrow = make<dan_gong>("eff_dan_gong", {10, 0, 0});
  arrow->initSet(8, {1, 0}, std::make_shared<AttackEventArgs>());
  run(1.0f);
  EXPECT_EQ(count("eff_dan_gong"), 0);
  // No hits shows that the arrow went because of the edge and not by striking something.
  EXPECT_TRUE(hits.empty());
}

TEST_F(Soldiers, BarbarianBlastHitsWithinThreeAsASoldierHit) {
  GuaiBase* close = monster({2.5f, 0, 0}, 100);
  GuaiBase* out = monster({3.5f, 0, 0}, 100);
  cry_bing* b = soldier(HT::Bing_yeman, {0, 0, 0});
  step();
  // The soldier may be destroyed in the next step, so it is watched through a Ref, which tests
  // false once the object is gone; the raw pointer must not be used after that.
  eng::Ref<eng::SceneObject> body = b->obj().ref();
  b->handle_damage(100000);
  step();
  // Gone, or on its way out.
  EXPECT_TRUE(!body || !body->activeInHierarchy() || count("bing_yeman") == 0);
  run(1.0f);  // the blast clip ends
  // An assertion that stops the test is needed here, because hits.back() on an empty list is
  // undefined.
  ASSERT_EQ(hitsOn(close), 1);
  EXPECT_EQ(hitsOn(out), 0);
  EXPECT_EQ(hits.back().skill, 1);  // the monster applies the barbarian card's attack
  EXPECT_EQ(hits.back().ht, HT::Bing_yeman);
  EXPECT_EQ(count("eff_zibao"), 0);
}

TEST_F(Soldiers, AttackerCountNeverBelowZero) {
  GuaiBase* m = monster({1, 0, 0});
  cry_bing* s = soldier(HT::Bing_jian, {0, 0, 0});
  step();
  ASSERT_TRUE(s->ifLockTarget);
  // The count is forced to 0 while a lock is held, so releasing that lock would take it to -1
  // without a lower bound.
  s->foucusCount = 0;
  m->obj().destroy();
  // The list is emptied along with the monster, so the soldier cannot lock on again and hide the
  // result.
  spm->guaiStructList.clear();
  step(3);
  EXPECT_EQ(s->foucusCount, 0);
  s->doByMSG(7);
  EXPECT_EQ(s->foucusCount, 0);
}

TEST_F(Soldiers, SwordWaitsForItsAttackBeforeWalking) {
  monster({3, 0, 0});
  cry_bing* s = soldier(HT::Bing_jian, {0, 0, 0});
  // The monster at 3 is beyond the sword's range of 1.5, so the soldier has to walk. With 0.5 on
  // the timer it still stands at 0.3 seconds and has moved by 0.8.
  s->attackTimer = 0.5f;
  step();
  run(0.3f);
  EXPECT_NEAR(s->obj().position().x, 0, 1e-4);
  run(0.5f);
  EXPECT_GT(s->obj().position().x, 0.1f);
}

TEST_F(Soldiers, ImprisonmentRunsOutAsOnAHero) {
  cry_bing* b = soldier(HT::Bing_jian, {0, 0, 0});
  // The soldier helper lists the unit but does not set isOnline, so the test does.
  b->isOnline = true;
  step();
  BuffBean bf;
  // The last argument is the duration in seconds: control holds at 1.9 and has ended by 2.1, when
  // the buff has also left the list.
  bf.initOther(6, true, 2);
  b->handBuffs(bf);
  EXPECT_TRUE(b->isbeCtrl);
  run(1.9f);
  EXPECT_TRUE(b->isbeCtrl);
  run(0.2f);
  EXPECT_FALSE(b->isbeCtrl);
  EXPECT_TRUE(b->lsBuff.empty());
}
