// Crystal bonuses and skills: decoding, timers, damage values, shield refill,
// the ground wave, homing shots and chain lightning.
#include "battle/skills/DiboCtrl.h"
#include "battle/skills/ZhuiZong.h"
#include "battle/skills/dianBean.h"
#include "battle/skills/sjHuodan.h"
#include "data/SingtonData.h"
#include "skills_fixture.h"

namespace {

// Drives the crystal through bonus ids and casts, then reads the outcome from its flags and
// levels, from the projectiles in the world and from the recorded hits. An id given to doBySanone
// switches a skill on, and its timer fires as the world runs; calling a cast method directly skips
// that wait. Tables call enterQuiet before every row so that nothing carries over from the last
// one. Hits are counted per monster, and their records carry damage, skill id and level.
struct Decode {
  std::vector<int> ids;
  bool canBo, canLaser, canDan, canFeng;
  int level;  // of the last skill named
  float danCd, fengCd;
};

TEST_F(SkillWorld, DoBySanoneDecodesSkillIdsAndPeriods) {
  // For the skills here an id is a base plus the level: 142 is 140 at level 2, 164 is 160 at level
  // 4. The level can also shorten the period: 141 keeps danCd at 1.2 but 142 gives 0.8, and 164
  // cuts fengCd from 10 to 7. The last row holds ids that must leave all these values alone.
  const Decode table[] = {
      {{142}, false, false, true, false, 2, 0.8f, 10},
      {{142, 145}, false, false, true, false, 5, 0.8f, 10},
      {{141}, false, false, true, false, 1, 1.2f, 10},
      {{160}, false, false, false, true, 0, 1.2f, 10},
      {{164}, false, false, false, true, 4, 1.2f, 7},
      {{120}, true, false, false, false, 0, 1.2f, 10},
      {{133}, false, true, false, false, 3, 1.2f, 10},
      {{170, 99, 0, 306, 109, -5}, false, false, false, false, 0, 1.2f, 10},
  };
  for (const auto& c : table) {
    enterQuiet();
    // A later id of the same skill replaces the level and does not add to it: 142 then 145 ends at
    // 5, not 7.
    for (int id : c.ids) sj->doBySanone(id);
    SCOPED_TRACE(c.ids.front());
    EXPECT_EQ(sj->canBo, c.canBo);
    EXPECT_EQ(sj->canLaser, c.canLaser);
    EXPECT_EQ(sj->canDan, c.canDan);
    EXPECT_EQ(sj->canFeng, c.canFeng);
    EXPECT_FALSE(sj->canHuo || sj->canHdian);
    // A level is compared only for a skill that is on.
    if (c.canDan) {
      EXPECT_EQ(sj->danLv, c.level);
    }
    if (c.canFeng) {
      EXPECT_EQ(sj->fenglv, c.level);
    }
    if (c.canBo) {
      EXPECT_EQ(sj->boLv, c.level);
    }
    if (c.canLaser) {
      EXPECT_EQ(sj->laserLv, c.level);
    }
    EXPECT_FLOAT_EQ(sj->danCd, c.danCd);
    EXPECT_FLOAT_EQ(sj->fengCd, c.fengCd);
  }
}

TEST_F(SkillWorld, SingleBonusesSetTheirFlags) {
  enterQuiet();
  auto& sd = data();
  sj->doBySanone(206);
  EXPECT_TRUE(sd.soFJiansu);
  EXPECT_TRUE(sj->effJiasu->activeSelf());
  const std::pair<int, bool SingtonData::*> flags[] = {
      {104, &SingtonData::soGDieG20}, {201, &SingtonData::soUpFang22}, {204, &SingtonData::soFKilGod102},
      {302, &SingtonData::soAddhp50}, {303, &SingtonData::sohpPer105},  {304, &SingtonData::soDamHp105},
      {305, &SingtonData::soSjKill}};
  for (auto [id, flag] : flags) {
    // The whole list runs in one battle, so this also shows that no earlier id has set a later
    // flag.
    EXPECT_FALSE(sd.*flag) << id;
    sj->doBySanone(id);
    EXPECT_TRUE(sd.*flag) << id;
  }
}

TEST_F(SkillWorld, ThreeLivesBackNeverAboveTheMaximum) {
  // Columns are life and maximum before, then both after. 4 of 5 plus 3 would be 7 and stops at 5;
  // 2 of 6 becomes 5; 1 of 10 becomes 4. The maximum itself never moves.
  const int table[][4] = {{4, 5, 5, 5}, {2, 6, 5, 6}, {1, 10, 4, 10}};
  for (auto& c : table) {
    enterQuiet();
    sj->sj_life_now = c[0];
    sj->sj_life_begin = c[1];
    sj->doBySanone(301);
    EXPECT_EQ(sj->sj_life_now, c[2]);
    EXPECT_EQ(sj->sj_life_begin, c[3]);
  }
}

TEST_F(SkillWorld, HeroBonusesReachHeroesOnTheFieldOnly) {
  enterQuiet();
  auto* a = unit({0, 0, 0});
  unit({1, 0, 0}, GameData::NpcTp::bing, HT::Bing_jian);
  auto* b = unit({2, 0, 0}, GameData::NpcTp::hero, HT::Fashi);
  unit({3, 0, 0}, GameData::NpcTp::bing, HT::Bing_gong);
  auto* c = unit({4, 0, 0}, GameData::NpcTp::hero, HT::Yuangu);
  // This unit is made like the first one, which is listed, so only isOnline keeps it out.
  unit({5, 0, 0})->get<HeroBase>()->isOnline = false;
  auto hs = ShuijingManager::sanoneHeroes();
  ASSERT_EQ(hs.size(), 3u);
  // The heroes come back in the order they were placed, with the soldiers between them skipped.
  EXPECT_EQ(hs[0], a->get<HeroBase>());
  EXPECT_EQ(hs[1], b->get<HeroBase>());
  EXPECT_EQ(hs[2], c->get<HeroBase>());
}

TEST_F(SkillWorld, ShieldTakenTwiceAndRefilledEvery15s) {
  enterQuiet();
  sj->doBySanone(205);
  EXPECT_EQ(sj->soDunNum, 3);
  EXPECT_TRUE(sj->dunShuj->activeSelf());
  EXPECT_TRUE(data().soFDunSj);
  sj->soDunNum = 1;
  sj->doBySanone(205);
  // Taking the bonus again fills up to 3; adding would have given 4.
  EXPECT_EQ(sj->soDunNum, 3);
  sj->soDunNum = 0;
  // The spent shield is switched off by hand so that the refill has to show it again.
  sj->dunShuj->setActive(false);
  // 14.9 s and then 15.1 s lie on either side of the refill.
  run(14.9f);
  EXPECT_EQ(sj->soDunNum, 0);
  run(0.2f);
  EXPECT_EQ(sj->soDunNum, 3);
  EXPECT_TRUE(sj->dunShuj->activeSelf());
}

TEST_F(SkillWorld, DamageValuesWithAttack101) {
  // Wind level 5: 2.5 × 101 truncated.
  enterQuiet();
  auto* m = monster(crystalPos() + Vector3(3, 0, 0));
  sj->doBySanone(165);
  sj->castFeng();
  ASSERT_EQ(hitsOn(m), 1);
  EXPECT_EQ(records()[0]->skill_damage, 252);
  EXPECT_EQ(records()[0]->skill_ID, 7);
  EXPECT_EQ(records()[0]->sjskLv, 5);

  // Homing shots: level 4 one and a half times, level 5 half (integer halves).
  for (auto [id, dam] : {std::pair{144, 151}, std::pair{145, 50}, std::pair{142, 101}}) {
    enterQuiet();
    auto* t = monster(crystalPos() + Vector3(5, 0, 0));
    sj->doBySanone(id);
    sj->canDan = false;  // one cast only
    sj->castDan();
    run(0.32f);
    auto shots = all<ZhuiZong>();
    // At these levels one cast makes two shots, and the 0.32 s leaves time for both to appear.
    ASSERT_EQ(shots.size(), 2u) << id;
    for (auto* s : shots) {
      // With attack 101, level 4 gives 303 / 2 = 151, level 5 gives 101 / 2 = 50 and level 2 the
      // plain 101.
      EXPECT_EQ(s->args->skill_damage, dam);
      EXPECT_EQ(s->args->skill_ToRight, id != 142);
    }
    run(3);
    EXPECT_EQ(hitsOn(t), 2) << id;
  }
}

TEST_F(SkillWorld, SkillsFireOnTheirTimersAndStopAtTimeScaleZero) {
  enterQuiet();
  monster(crystalPos() + Vector3(6, 0, 0));
  sj->doBySanone(160);
  run(1.9f);
  EXPECT_TRUE(hits.empty());
  run(0.5f);  // first pulse 0.3 s after the series starts at 2 s
  EXPECT_EQ(records().size(), 0u);  // reach 4: the monster at 6 is out of it
  enterQuiet();
  auto* m = monster(crystalPos() + Vector3(3, 0, 0));
  sj->doBySanone(160);
  run(2.4f);
  EXPECT_EQ(hitsOn(m), 1);
  EXPECT_EQ(records().back()->sjskLv, 0);
  eng::world().setTimeScale(0);
  // Steps go on but game time stands still, so a timer counting frames would be caught here.
  step(200);
  EXPECT_EQ(hitsOn(m), 1);
  eng::world().setTimeScale(1);
  run(2);
  EXPECT_EQ(hitsOn(m), 3);
}

TEST_F(SkillWorld, GroundWaveStrikesEachMonsterOnce) {
  enterQuiet();
  Vector3 c = crystalPos();
  auto* a = monster(c + Vector3(4, 0, 0));
  auto* b = monster(c + Vector3(4.3f, 0.2f, 0));  // within 1 of the wave with a, in the same frame
  auto* far = monster(c + Vector3(9, 0, 0));
  sj->doBySanone(120);
  run(2.1f);
  auto waves = all<DiboCtrl>();
  // By 2.1 s exactly one wave may be out; a second would spoil the single hits expected below.
  ASSERT_EQ(waves.size(), 1u);
  EXPECT_FLOAT_EQ(waves[0]->obj().localScale.x, 1);  // level 0: template size
  run(1.5f);
  EXPECT_EQ(hitsOn(a), 1);
  EXPECT_EQ(hitsOn(b), 1);
  EXPECT_EQ(hitsOn(far), 1);
  for (auto& r : records()) {
    EXPECT_EQ(r->skill_ID, 3);
    EXPECT_EQ(r->sjskLv, 0);
  }
}

TEST_F(SkillWorld, DelayedGroundWaveWithoutTargetFliesStraight) {
  enterQuiet();
  // The monster stands off the axis, so a wave aimed at it is turned and can be told from a
  // straight one.
  auto* m = monster(crystalPos() + Vector3(8, 3, 0));
  // Level 3 sends three waves: the first at once, the others within the next 0.7 s.
  sj->doBySanone(123);
  sj->castBo();
  step();  // the first wave has turned towards its monster
  ASSERT_EQ(all<DiboCtrl>().size(), 1u);
  m->destroy();
  // Both the monster and the crystal's hold on it go, so the later waves start with no target.
  sj->targetObj = nullptr;
  run(0.7f);
  auto waves = all<DiboCtrl>();
  ASSERT_EQ(waves.size(), 3u);
  int straight = 0;
  for (auto* w : waves) {
    EXPECT_FLOAT_EQ(w->obj().localScale.x, 1.9f);
    // Adds 1 for a wave with neither target nor turn. The first wave keeps its turn, so two of the
    // three count.
    straight += w->targetObj.get() == nullptr && w->obj().rotationZ == 0;
  }
  EXPECT_EQ(straight, 2);
}

TEST_F(SkillWorld, HomingShotRetargetsWhenItsMonsterDies) {
  enterQuiet();
  auto* first = monster(crystalPos() + Vector3(10, 2, 0));
  auto* second = monster(crystalPos() + Vector3(6, -2, 0));
  sj->danLv = 0;
  sj->castDan();
  run(0.1f);
  auto shots = all<ZhuiZong>();
  ASSERT_EQ(shots.size(), 1u);
  // A ref can be tested after the steps below, whereas a plain pointer would dangle if the shot
  // were removed.
  auto shot = shots[0]->ref<ZhuiZong>();
  EXPECT_EQ(shot->targetObj.get(), first);
  // The monster stays in the world with no life left, so the shot must look at life and not just
  // at whether its target exists.
  first->get<GuaiCtrl>()->_life_now = 0;
  step(3);
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->targetObj.get(), second);
  EXPECT_EQ(shot->step, 1);
  run(3);
  EXPECT_EQ(hitsOn(first), 0);
  EXPECT_EQ(hitsOn(second), 1);
}

struct Chain {
  int level, candidates, struck;
};

TEST_F(SkillWorld, ChainLightningCountsByLevel) {
  // Struck is the smaller of the candidates and the level's limit: 3 at levels 0 and 1, 4 at level
  // 2, 5 at levels 3 and 5. Level 6 strikes none.
  const Chain table[] = {{0, 2, 2}, {0, 5, 3}, {1, 5, 3}, {2, 7, 4}, {3, 7, 5}, {5, 7, 5}, {5, 1, 1}, {6, 5, 0}};
  for (auto& c : table) {
    enterQuiet();
    std::vector<eng::SceneObject*> ms;
    // Neighbours stand about 1.12 apart, in a slanting row that starts 2 from the crystal.
    for (int i = 0; i < c.candidates; ++i) ms.push_back(monster(crystalPos() + Vector3(2.f + i, 0.5f * i, 0)));
    sj->laserLv = c.level;
    sj->castDian();
    // Packs the row into one number: level 2 with 7 candidates shows as 207.
    SCOPED_TRACE(c.level * 100 + c.candidates);
    EXPECT_EQ(int(hits.size()), c.struck);
    // Monsters beyond the limit have 0 hits, and a chain must not come back to one it has struck.
    for (auto* m : ms) EXPECT_LE(hitsOn(m), 1);
    for (auto& d : hits) {
      EXPECT_TRUE(d.direct);
      EXPECT_EQ(d.hit->sjskLv, c.level);
      EXPECT_EQ(d.hit->skill_ID, 4);
    }
    auto bolts = all<dianBean>();
    ASSERT_EQ(bolts.size(), 1u);
    // One link per struck monster, drawn from the muzzle.
    EXPECT_EQ(int(bolts[0]->lsSelPos.size()), c.struck);
  }
}

TEST_F(SkillWorld, ChainLightningSkipsDeadBurrowedFarAndOutsideMonsters) {
  enterQuiet();
  Vector3 c = crystalPos();
  monster(c + Vector3(2, 0, 0), 0);                                 // dead
  monster(c + Vector3(3, 0, 0))->get<GuaiCtrl>()->ifDown = true;    // burrowed
  monster({13, 0, 0});                                              // outside the battle field
  monster(c + Vector3(1, 9, 0));                                    // outside too
  sj->laserLv = 5;
  sj->castDian();
  EXPECT_TRUE(hits.empty());
  auto bolts = all<dianBean>();
  // The bolt object appears even with nothing to strike; it just holds no points and removes
  // itself within 2.1 s.
  ASSERT_EQ(bolts.size(), 1u);
  EXPECT_TRUE(bolts[0]->lsDianPos.empty());
  auto ref = bolts[0]->ref<dianBean>();
  run(2.1f);
  EXPECT_FALSE(ref);
}

TEST_F(SkillWorld, ChainLinkOfLength5IsThreeSegments) {
  enterQuiet();
  auto* o = eng::world().instantiate("sk_dian", {});
  auto* b = o->get<dianBean>();
  // The ends are 3 and 4 apart, so the length is 5 and the direction (0.6, 0.8). Three segments of
  // 5/3 start at x = 1, 2 and 3, each with scale (5/3) / 2 = 5/6.
  b->setPosLs({1, 1, 0}, {4, 5, 0}, 2);
  ASSERT_EQ(b->lsPosTem.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(b->lsPosTem[i].x, 1 + 0.6f * (5.f / 3) * i, 1e-4);
    EXPECT_NEAR(b->lsPosTem[i].y, 1 + 0.8f * (5.f / 3) * i, 1e-4);
    EXPECT_NEAR(b->lsSclTem[i], 5.f / 6, 1e-5);
    EXPECT_NEAR(b->lsDirTem[i].x, 0.6f, 1e-5);
  }
  // The lists are built anew on each call: a length of 1.9 leaves one segment, not four.
  b->setPosLs({0, 0, 0}, {1.9f, 0, 0}, 2);
  EXPECT_EQ(b->lsPosTem.size(), 1u);
}

TEST_F(SkillWorld, FireBallsFanOutAndStrikeTheFirstListedMonster) {
  enterQuiet();
  Vector3 muzzle = sj->shotDian->position() + Vector3(0.4f, -0.6f, 0);
  auto* second = monster(muzzle + Vector3(6, 0.1f, 0));
  auto* first = monster(muzzle + Vector3(6, -0.1f, 0));
  // The two stand equally far above and below the muzzle line, so list order alone decides. The
  // swap puts the one made last at the head.
  std::swap(spm().guaiStructList[0], spm().guaiStructList[1]);
  sj->doBySanone(113);
  sj->castHuo();
  EXPECT_EQ(all<sjHuodan>().size(), 5u);
  // Entering again clears the five balls of level 3, so level 1 can be counted as 3.
  enterQuiet();
  second = monster(muzzle + Vector3(6, 0.1f, 0));
  first = monster(muzzle + Vector3(6, -0.1f, 0));
  std::swap(spm().guaiStructList[0], spm().guaiStructList[1]);
  sj->doBySanone(111);
  sj->castHuo();
  EXPECT_EQ(all<sjHuodan>().size(), 3u);
  run(1);
  EXPECT_EQ(hitsOn(first), 1);
  EXPECT_EQ(hitsOn(second), 0);
  EXPECT_EQ(records()[0]->sjskLv, 1);
  EXPECT_EQ(records()[0]->skill_ID, 5);
}

TEST_F(SkillWorld, CounterKillShotFliesAtTheAttacker) {
  enterQuiet();
  auto* m = monster(crystalPos() + Vector3(4, 0, 0));
  // The target is handed in by the caller, and no bonus has to be taken first.
  sj->castKill(m);
  run(1);
  ASSERT_EQ(hitsOn(m), 1);
  EXPECT_EQ(records()[0]->skill_ID, 11);
}

}  // namespace
