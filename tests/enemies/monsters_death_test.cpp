// Death steps, rewards, the exploders' blast, counting a kill once, the save.
#include "battle/effects/cam_shake.h"
#include "heroes/base/HeroBase.h"
#include "monsters_fixture.h"
#include "platform/random.h"

namespace {
int coinsOnField() {
  int n = 0;
  eng::world().forEach([&](eng::SceneObject& o) {
    if (o.name == "sprite_zhao" && !o.destroyRequested()) ++n;
  });
  return n;
}
}  // namespace

TEST_F(MonsterWorld, DeathStepsPayEnergyAndEndWithTheClip) {
  setClip("slHuang", "死亡", 0.23f);  // ten frames at play speed 1.2
  const bool counts = routerKeepsCounts();
  auto* u = unit({3, 0, 0});
  auto g = spawn(GT::SlameHg, {5, 0, 0});
  step();
  if (counts) { ASSERT_EQ(count(u), 1); }
  const int energy = data().douNum;
  const int died = data().guaiDieNumWave;
  g->handle_damage(1000, false, {});
  step();
  EXPECT_EQ(g->deadStep, 2);
  EXPECT_EQ(data().douNum, energy + 3);
  EXPECT_EQ(g->anim->lastClip(), "死亡");
  if (counts) { EXPECT_EQ(count(u), 0); }
  step(9);
  ASSERT_TRUE(g);
  step();
  EXPECT_FALSE(g);  // gone once the clip has played
  EXPECT_EQ(data().douNum, energy + 3);
  EXPECT_LE(data().guaiDieNumWave, died + 1);  // removed from the live list once at most
}

TEST_F(MonsterWorld, DefenceLineRoundsDropNoCoins) {
  for (auto mode : {GameData::RoundMod::basic, GameData::RoundMod::fangxian}) {
    data().roundMod = mode;
    const int before = coinsOnField();
    auto g = spawn(GT::SlameHg, {5, 0, 0});
    g->handle_damage(1000, false, {});
    step();
    if (mode == GameData::RoundMod::fangxian) { EXPECT_EQ(coinsOnField(), before); } else { EXPECT_GE(coinsOnField(), before); }  // a coin when the effects are built
    g->obj().destroy();
    step();
  }
}

TEST_F(MonsterWorld, ExplodersBlowUpAfterTheirClip) {
  setClip("spider", "自爆", 0.12f);
  auto* shake = battle::shake();
  ASSERT_NE(shake, nullptr);
  auto g = spawn(GT::zhizhu_xiao, {5, 0, 0});
  g->aniType_death = "自爆";  // as its set-up names it
  unit({5.5f, 0, 0});
  shake->isshakeCamera = false;
  g->handle_damage(1000, false, {});
  step(3);
  EXPECT_TRUE(g);
  EXPECT_FALSE(shake->isshakeCamera);
  step(10);
  EXPECT_FALSE(g);
  EXPECT_TRUE(shake->isshakeCamera);
}

TEST_F(MonsterWorld, OrdinaryMonstersDoNotExplode) {
  auto* shake = battle::shake();
  auto g = spawn(GT::SlameHg, {5, 0, 0});
  shake->isshakeCamera = false;
  g->handle_damage(1000, false, {});
  step(120);
  EXPECT_FALSE(g);
  EXPECT_FALSE(shake->isshakeCamera);
}

TEST_F(MonsterWorld, AKillIsCountedOnce) {
  auto& sv = data().mysaveData;
  ASSERT_GE(sv.lsJobs.size(), 5u);
  ASSERT_GE(sv.lsScore.size(), 26u);
  const int task = sv.lsJobs[4].fishNum, ach = sv.lsScore[23].fishNum;
  const int energy = data().douNum;
  auto g = spawn(GT::SlameHg, {5, 0, 0}, 50);
  g->beDamaged(nullptr, hit(HT::ZhuShui, 1, 60, {}));
  g->beDamaged(nullptr, hit(HT::ZhuShui, 1, 60, {}));  // more hits on the dying monster
  g->tunshi();                                         // and a swallow by the same hit
  EXPECT_EQ(sv.lsJobs[4].fishNum, task + 1);
  EXPECT_EQ(sv.lsScore[23].fishNum, ach + 1);
  EXPECT_TRUE(data().saveDirty());
  step();
  EXPECT_FALSE(g);
  EXPECT_EQ(data().douNum, energy + 3);  // paid once, by the swallow
}

TEST_F(MonsterWorld, EveryLethalHitRollsTheKillBonusButTheKillCountsOnce) {
  // Hits on a monster already dying still give the killer's kind its chance
  // (24 in 100 each) of invulnerability.
  data().soFKilGod102 = true;
  auto* hb = unit({2, 0, 0}, HT::Qishi, true)->get<HeroBase>();
  plat::seedRandom(11);
  auto& task = data().mysaveData.lsJobs[4].fishNum;
  const int before = task;
  auto g = spawn(GT::SlameHg, {5, 0, 0}, 40);
  g->whoKill = HT::Qishi;
  int granted = 0;
  for (int i = 0; i < 40; ++i) {
    hb->isGod = false;
    g->handle_damage(50, false, {});
    if (hb->isGod) ++granted;
  }
  EXPECT_TRUE(g->dead);
  EXPECT_GT(granted, 1);  // more than the killing blow's own chance
  EXPECT_LT(granted, 40);
  EXPECT_EQ(task, before + 1);
}

TEST_F(MonsterWorld, SwallowDuringTheDeathClipPaysNothingMore) {
  setClip("slHuang", "死亡", 1.0f);
  auto g = spawn(GT::SlameHg, {5, 0, 0}, 50);
  g->handle_damage(100, false, {});
  step();
  const int energy = data().douNum;
  const int task = data().mysaveData.lsJobs[4].fishNum;
  g->tunshi();
  EXPECT_EQ(data().douNum, energy);
  EXPECT_EQ(data().mysaveData.lsJobs[4].fishNum, task);
  step();
  EXPECT_FALSE(g);
}

TEST_F(MonsterWorld, TheKillSurvivesASaveRoundTrip) {
  const int task = data().mysaveData.lsJobs[4].fishNum;
  const int ach = data().mysaveData.lsScore[25].fishNum;
  auto g = spawn(GT::SlameHg, {5, 0, 0}, 10);
  g->handle_damage(10, true, {});
  step();  // the step's end writes the save once
  EXPECT_FALSE(data().saveDirty());
  eng::resetWorld();
  SingtonData::destroyInstanceForTests();
  EXPECT_EQ(data().mysaveData.lsJobs[4].fishNum, task + 1);
  EXPECT_EQ(data().mysaveData.lsScore[25].fishNum, ach + 1);
}
