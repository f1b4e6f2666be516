// Monster and boss projectiles: hit shapes, once-only hits, landing, the boss
// blade's box, the falling swords, the healer's shot and the burst.
#include "../battle/skills_fixture.h"
#include "data/CommonSet.h"
#include "data/SingtonData.h"
#include "enemies/projectiles/DanDantou.h"
#include "enemies/projectiles/FbossDan.h"
#include "enemies/projectiles/dan_danmu.h"
#include "enemies/projectiles/dan_fengmo.h"
#include "enemies/projectiles/danAddHP.h"
#include "enemies/projectiles/danSanhua.h"
#include "enemies/projectiles/danTegong.h"
#include "enemies/projectiles/enemy_shots.h"
#include "enemies/projectiles/fBossDimian.h"
#include "enemies/projectiles/fBossJian.h"
#include "engine/world.h"

namespace {

// Launches projectiles from templates or through the enemyshots functions, steps the world and
// counts the hits recorded on each object. rec supplies the hit record a projectile carries, and
// make places a template and returns its component, whose speed and direction most tests set
// before the first step. Many projectiles remove themselves, so the tests keep a ref beside the
// raw pointer and read the end of a flight from the ref turning empty.
class Shots : public SkillWorld {
 protected:
  void SetUp() override {
    SkillWorld::SetUp();
    enterQuiet();
  }
  // Tests vary only the skill number and the monster kind; the rest of the record is the same
  // throughout.
  EnemyArgsPtr rec(int skill = 1, GT gt = GT::FengMo) {
    return std::make_shared<EnemyAttackEventArgs>(skill, gt, Vector3{}, 2.f, 30, false, false, "", nullptr, nullptr);
  }
  // The template must carry a T, because callers use the returned pointer at once without checking
  // it.
  template <class T>
  T* make(const char* templ, Vector3 pos) {
    return eng::world().instantiate(templ, pos)->get<T>();
  }
};

TEST_F(Shots, WindBladePiercesAndStrikesEachOnce) {
  Vector3 c = crystalPos();
  auto* a = unit(c + Vector3(2, 0, 0));
  auto* b = unit(c + Vector3(3, 0.3f, 0));
  auto* d = unit(c + Vector3(4, -0.3f, 0));
  auto* blade = make<dan_fengmo>("gp_fengmo", c + Vector3(6, 0, 0));
  blade->speed = 7;
  blade->_dir = {-1, 0};
  blade->args = rec();
  auto ref = blade->ref<dan_fengmo>();
  run(0.44f);
  // Counts of exactly 1 matter here: the blade flies on through what it strikes and must not
  // strike it again on a later step.
  EXPECT_EQ(hitsOn(a), 1);
  EXPECT_EQ(hitsOn(b), 1);
  EXPECT_EQ(hitsOn(d), 1);
  EXPECT_EQ(hitsOn(sj->owner()), 1);
  EXPECT_TRUE(ref);  // flies on until it leaves the scene
  run(1);
  EXPECT_FALSE(ref);
}

// The units share one x and stand 0.1 to either side of the line, so the bullet reaches both on
// the same step. It has to finish striking everything in reach before it goes.
TEST_F(Shots, BarrageBulletStrikesBothUnitsInOneFrameThenGoes) {
  auto* a = unit({2, 0.1f, 0});
  auto* b = unit({2, -0.1f, 0});
  auto* bullet = make<dan_danmu>("gp_danmu", {4, 0, 0});
  bullet->speed = 7;
  bullet->_dir = {-1, 0};
  bullet->args = rec();
  auto ref = bullet->ref<dan_danmu>();
  run(0.5f);
  EXPECT_EQ(hitsOn(a), 1);
  EXPECT_EQ(hitsOn(b), 1);
  EXPECT_FALSE(ref);
  // 15.4 units a second at 170°, 180°, 190°.
  eng::world().create("healer")->add<GuaiCtrl>()->setEnabled(false);
  auto* shooter = monster({8, 0, 0}, 100, GT::Danmu);
  enemyshots::fireDanmu(*shooter->get<GuaiCtrl>());
  auto bullets = all<dan_danmu>();
  ASSERT_EQ(bullets.size(), 3u);
  step();
  for (auto* u : bullets) {
    // A bullet starts 0.5 to the left of the shooter. The straight one then covers 15.4 * 0.02 =
    // 0.308 in one step and stands at 7.192; the slanted ones cover about 0.303 in x.
    EXPECT_NEAR(u->obj().position().x, 8 - 0.5f + u->_dir.x * 15.4f * 0.02f, 1e-4);
    EXPECT_NEAR(u->_dir.length(), 1, 1e-5);
  }
  EXPECT_EQ(data().lsDanG.size(), 3u);
}

TEST_F(Shots, ShellLandingStrikesWithin2) {
  for (auto [off, struck] : {std::pair{1.9f, 1}, std::pair{2.1f, 0}}) {
    // Each pass enters the scene afresh, so hits and objects from the first distance don't reach
    // the second.
    enterQuiet();
    auto* u = unit(crystalPos() + Vector3(off, 0, 0) + Vector3(0, 2, 0));
    auto* shell = make<DanDantou>("gp_dantou", crystalPos() + Vector3(off, 0, 0));
    shell->args = rec();
    step();  // started in flight
    // Forces the landing without flying the arc. It comes after the first step, which puts the
    // shell in flight, and the next step then does the strike.
    shell->state = 2;
    step();
    EXPECT_EQ(hitsOn(sj->owner()), struck) << off;
    EXPECT_EQ(hitsOn(u), 0);
  }
}

TEST_F(Shots, ShellFliesItsArcAndRemovesItsRing) {
  auto* shooter = monster({10, 0, 0}, 100, GT::DanmuTou);
  auto* o = enemyshots::fireDantou(*shooter->get<GuaiCtrl>());
  ASSERT_NE(o, nullptr);
  auto shell = o->get<DanDantou>()->ref<DanDantou>();
  auto ring = shell->qan;
  ASSERT_TRUE(ring);
  // Saved now because the ring is gone by the time the landing point is compared with it.
  float ringX = ring->position().x;
  Vector3 launch = shell->lastPos;
  EXPECT_NEAR(launch.x - ringX, shell->lent, 1e-4);
  int frames = 0;
  float landedX = 0;
  while (shell && frames < 200) {
    // Read before each step, since the shell can't be asked once it has gone. The last value is
    // therefore from just before its final step, which the tolerance of 1.2 allows for.
    landedX = shell->obj().position().x;
    step();
    ++frames;
  }
  EXPECT_FALSE(ring);
  EXPECT_NEAR(landedX, ringX, 1.2f);
  EXPECT_LT(frames, 90);
}

TEST_F(Shots, BossBladeBoxTable) {
  auto* blade = make<FbossDan>("gp_bossdan", {0, 0, 0});
  blade->_dir = {-1, 0};
  struct Row { Vector3 unit; bool in; };
  // The box mostly trails the blade: it ends between 0.4 and 0.6 ahead and between 1.9 and 2.1
  // behind, and reaches between 1.1 and 1.3 to the side. Flying right mirrors it in x.
  const Row left[] = {{{-0.4f, 0, 0}, true}, {{-0.6f, 0, 0}, false}, {{1.9f, 0, 0}, true},
                      {{2.1f, 0, 0}, false}, {{0, 1.1f, 0}, true},   {{0, 1.3f, 0}, false}};
  for (auto& r : left) EXPECT_EQ(blade->inBox({0, 0, 0}, r.unit), r.in) << r.unit.x << "," << r.unit.y;
  blade->_dir = {1, 0};
  const Row right[] = {{{0.4f, 0, 0}, true}, {{0.6f, 0, 0}, false}, {{-1.9f, 0, 0}, true}, {{-2.1f, 0, 0}, false}};
  for (auto& r : right) EXPECT_EQ(blade->inBox({0, 0, 0}, r.unit), r.in) << r.unit.x;
}

TEST_F(Shots, BossBladeStrikesEachUnitOnceAndStopsAtTheCrystal) {
  auto* u = unit(crystalPos() + Vector3(3, 0.5f, 0));
  auto* blade = make<FbossDan>("gp_bossdan", crystalPos() + Vector3(7, 0, 0));
  blade->_dir = {-1, 0};
  blade->speed = 7;
  blade->args = rec();
  auto ref = blade->ref<FbossDan>();
  run(1);
  EXPECT_EQ(hitsOn(u), 1);
  EXPECT_EQ(hitsOn(sj->owner()), 1);
  EXPECT_FALSE(ref);
}

TEST_F(Shots, FallingSwordsFollowTheirWarnings) {
  // The soldier is nearer to the sword's start than the hero, so only the preference for heroes
  // can make the hero the target.
  auto* soldier = unit({2, 0, 0}, GameData::NpcTp::bing, HT::Bing_jian);
  auto* hero = unit({4, -1, 0});
  auto* sword = make<fBossJian>("gp_bossjian", {3, 9.9f, 0});
  sword->speed = 7;
  sword->args = rec(2, GT::BossFenmo);
  auto ref = sword->ref<fBossJian>();
  step(2);
  EXPECT_EQ(ref->step, 1);
  EXPECT_EQ(ref->tar.get(), hero);  // a hero is preferred to a soldier
  auto countFalling = [&] { return all<fBossDimian>().size(); };
  EXPECT_EQ(countFalling(), 1u);
  // Moved after the first mark was made, so the first sword still comes down at x 4 while later
  // marks follow the hero to x 5.
  hero->setPosition({5, -1, 0});
  run(1);
  // By now the second sword is out. If the first has not struck yet both are counted, giving 2; if
  // it has, it is gone and only the second remains.
  EXPECT_EQ(countFalling(), 1u + (hitsOn(hero) == 0 ? 1u : 0u));
  run(3);
  // Three swords, each landing on the mark made where the hero stood then.
  EXPECT_EQ(hitsOn(hero), 3);
  EXPECT_EQ(hitsOn(soldier), 0);
  for (auto& d : hits) {
    ASSERT_TRUE(d.enemyHit);
    // The carried record has skill 2, yet the units must receive skill 1.
    EXPECT_EQ(d.enemyHit->skill_ID, 1);  // units take the swords as ordinary hits
  }
  run(1.2f);
  EXPECT_FALSE(ref);
}

TEST_F(Shots, FallingSwordAimsAtASoldierOnlyWithoutHeroes) {
  auto* soldier = unit({2, 0, 0}, GameData::NpcTp::bing, HT::Bing_jian);
  auto* sword = make<fBossJian>("gp_bossjian", {3, 9.9f, 0});
  sword->speed = 7;
  step(2);
  EXPECT_EQ(sword->tar.get(), soldier);
}

TEST_F(Shots, FallingSwordsMarkWhereAVanishedTargetLastStood) {
  // The soldier aimed at is gone before the later warnings: they mark the
  // spot it last stood on, and a unit standing there takes those swords.
  auto* soldier = unit({2, 0, 0}, GameData::NpcTp::bing, HT::Bing_jian);
  auto* sword = make<fBossJian>("gp_bossjian", {3, 9.9f, 0});
  sword->speed = 7;
  sword->args = rec(2, GT::BossFenmo);
  step(2);
  ASSERT_EQ(sword->tar.get(), soldier);
  soldier->destroy();
  // Lets the removal take effect before another unit is put on the same spot.
  step();
  auto* bystander = unit({2, 0, 0});
  run(4);
  // This includes the first sword, whose mark was made while the soldier was still there.
  EXPECT_EQ(hitsOn(bystander), 3);  // all three on the one spot
}

TEST_F(Shots, FallingSwordKeepsItsMarkWhenTheCircleIsGone) {
  auto* u = unit({2, 0, 0});
  auto* crystalNear = sj->owner();
  auto* circle = eng::world().instantiate("gp_quan", {2, 0, 2});
  auto* s = make<fBossDimian>("gp_dimian", {2, 8, 0});
  s->quan = circle->ref();
  s->speed = 5;
  s->args = rec(2, GT::BossFenmo);
  step();
  // The sword has had one step with its circle, and from then on must land by what it kept itself.
  circle->destroy();
  run(1);
  EXPECT_EQ(hitsOn(u), 1);
  EXPECT_EQ(hitsOn(crystalNear), 0);
}

TEST_F(Shots, HealerShotSkipsItsOwnKind) {
  auto* own = monster({3, 0, 0}, 100, GT::HuomoXue);
  auto* other = monster({1, 0, 0}, 100, GT::SlameHg);
  // Wounded on purpose: the shot passing it by then comes from its kind and not from full life.
  own->get<GuaiCtrl>()->_life_now = 50;
  auto* shot = make<danAddHP>("gp_addhp", {5, 0, 0});
  shot->args = rec(1, GT::HuomoXue);
  shot->target = other->ref();
  shot->_dir = {-1, 0};
  auto ref = shot->ref<danAddHP>();
  step(12);  // passes the healer's own kind at x 3
  EXPECT_TRUE(ref);
  // Being left of 2.5 proves that the shot went past x 3 and was not merely still on its way
  // there.
  EXPECT_LT(ref->obj().position().x, 2.5f);
  run(0.5f);
  EXPECT_FALSE(ref);  // healed the other kind and went
  // A target that dies removes the shot without healing.
  auto* shot2 = make<danAddHP>("gp_addhp", {5, 0, 0});
  shot2->args = rec(1, GT::HuomoXue);
  shot2->target = other->ref();
  shot2->_dir = {-1, 0};
  auto ref2 = shot2->ref<danAddHP>();
  // The shot starts 4 away from its target, so its removal within two steps comes from the
  // target's death and not from arrival.
  other->get<GuaiCtrl>()->_life_now = 0;
  step(2);
  EXPECT_FALSE(ref2);
}

TEST_F(Shots, BurstFiresEightBladesAndRemovesItself) {
  auto* burst = make<danSanhua>("gp_sanhua", {0, 0, 0});
  burst->args = rec();
  auto ref = burst->ref<danSanhua>();
  run(0.18f);
  EXPECT_TRUE(all<dan_fengmo>().empty());
  // The blades must appear between 0.18 and 0.24 s, all eight together.
  run(0.06f);
  auto blades = all<dan_fengmo>();
  ASSERT_EQ(blades.size(), 8u);
  for (int k = 0; k < 8; ++k) {
    Vector2 d = CommonSet::AngleToDir(45.f * k);
    int same = 0;
    // Compares every blade with each angle, so the order of the list doesn't matter. Eight blades
    // with exactly one match for each of eight angles leave no gap and no double.
    for (auto* b : blades) same += std::abs(b->_dir.x - d.x) < 1e-4f && std::abs(b->_dir.y - d.y) < 1e-4f;
    EXPECT_EQ(same, 1) << k * 45;
    EXPECT_FLOAT_EQ(blades[k]->speed, 5);
  }
  EXPECT_EQ(data().lsDanG.size(), 8u);
  run(1.2f);
  EXPECT_FALSE(ref);
}

TEST_F(Shots, CrystalBoltIgnoresUnits) {
  // Stands right on the bolt's path, halfway to the crystal, so a bolt that could strike units
  // would have to strike this one.
  auto* u = unit(crystalPos() + Vector3(2, 0, 0));
  auto* bolt = make<danTegong>("gp_tegong", crystalPos() + Vector3(4, 0, 0));
  bolt->speed = 7;
  bolt->_dir = {-1, 0};
  bolt->args = rec();
  auto ref = bolt->ref<danTegong>();
  run(0.5f);
  EXPECT_EQ(hitsOn(u), 0);
  EXPECT_EQ(hitsOn(sj->owner()), 1);
  EXPECT_FALSE(ref);
}

TEST_F(Shots, ProjectilesStopAtTimeScaleZero) {
  auto* blade = make<dan_fengmo>("gp_fengmo", {4, 0, 0});
  blade->speed = 7;
  blade->_dir = {-1, 0};
  // One step at normal speed starts the blade, so the frozen steps test a projectile already in
  // flight.
  step();
  float x = blade->obj().position().x;
  eng::world().setTimeScale(0);
  step(50);
  EXPECT_FLOAT_EQ(blade->obj().position().x, x);
  // The scale is set on the world and not on the blade, so it is put back before the test ends.
  eng::world().setTimeScale(1);
}

}  // namespace
