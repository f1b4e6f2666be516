// Casters, exploders, the slime split, the bosses, reapers and the burrower.
#include <algorithm>

#include "data/CommonSet.h"
#include "enemies/projectiles/danAddHP.h"
#include "enemies/projectiles/dan_fengmo.h"
#include "platform/random.h"
#include "special_fixture.h"

namespace {
ShuijingManager& crystal() { return *battle::crystal(); }
}  // namespace

TEST_F(SpecialWorld, DanmuJumpsToTheOtherHalf) {
  // Each band's ends are both reached: the ranges are inclusive.
  struct Case {
    float y, lo, hi;
  } cases[] = {{1.6f, -3.0f, -0.1f}, {0.5f, -3.0f, -1.6f}, {0.0f, 1.5f, 2.9f}, {-1.5f, 0.0f, 2.9f}};
  plat::seedRandom(7);
  auto g = make(GT::Danmu, {10, 0, 0});
  for (const Case& c : cases) {
    float lo = 99, hi = -99;
    for (int i = 0; i < 400; ++i) {
      g->obj().localPosition = {10, c.y, 0};
      g->endPostion = {10, c.y, 0};
      g->danmuJump();
      const float y = g->obj().localPosition.y;
      lo = std::min(lo, y);
      hi = std::max(hi, y);
      EXPECT_FLOAT_EQ(g->endPostion.y, y);  // stays at its post
      EXPECT_FLOAT_EQ(g->obj().localPosition.x, 10);
    }
    EXPECT_NEAR(lo, c.lo, 1e-4f) << c.y;
    EXPECT_NEAR(hi, c.hi, 1e-4f) << c.y;
  }
}

TEST_F(SpecialWorld, SuperSlimeSplitsPastTheLineThenBelowHalf) {
  auto g = make(GT::SlameRed_sup, {data().bornRect.x1 - 1, 0, 0});
  g->speed = 0;
  g->_life_now = g->_life_begin * 0.4;  // wounded before the line: waits for it
  step(5);
  EXPECT_EQ(g->rengCont, 2);
  EXPECT_EQ(monstersOf(GT::SlameHg_xiao), 0);
  g->obj().localPosition.x = data().bornRect.x1 - 2.5f;
  g->endPostion = g->obj().localPosition + Vector3{-5, 0, 0};
  step();
  EXPECT_EQ(g->rengCont, 1);
  ASSERT_TRUE(until([&] { return monstersOf(GT::SlameHg_xiao) == 2; }, 3) >= 0);
  EXPECT_EQ(monstersOf(GT::SlameRed_xiao), 0);  // red ones split into yellow small slimes
  // Still below half: the second split comes once the first clip is over.
  ASSERT_TRUE(until([&] { return g->rengCont == 0; }, 3) >= 0);
  ASSERT_TRUE(until([&] { return monstersOf(GT::SlameHg_xiao) == 4; }, 3) >= 0);
  step(200);
  EXPECT_EQ(monstersOf(GT::SlameHg_xiao), 4);  // two splits, never more
}

TEST_F(SpecialWorld, BombBatBlastHitsUnitsButNotTheCrystal) {
  crystal().sj_life_now = 50;
  const Vector3 cp = crystal().obj().position();
  auto* u = unit(cp + Vector3{1.2f, 0, 0});
  auto g = make(GT::BianfuShi, cp + Vector3{0.5f, 0, 0});
  g->herGong = 10;
  const double before = lifeOf(u);
  ASSERT_TRUE(until([&] { return !g; }, 6) >= 0);
  EXPECT_LT(lifeOf(u), before);
  EXPECT_EQ(crystal().sj_life_now, 50);
}

TEST_F(SpecialWorld, BombWaitsInAnEmptyLane) {
  auto g = make(GT::BianfuShi, {6, 3, 0});
  step(200);
  ASSERT_TRUE(g);
  EXPECT_FALSE(g->ifBooming);
  unit({6.5f, 3, 0});
  step();
  EXPECT_TRUE(g->ifBooming);
  EXPECT_EQ(g->_state, GS::ShiBoming);
}

TEST_F(SpecialWorld, HealerFiresOnlyAtAWoundedMonsterOfAnotherKind) {
  auto healer = make(GT::HuomoXue, {8, 0, 0});
  auto other = make(GT::HuomoXue, {8, 1, 0});
  other->_life_now = 10;  // wounded, but of the healer's own kind
  healer->fireFirstSkill();
  step();
  EXPECT_EQ(live<danAddHP>(), 0);
  auto slime = make(GT::SlameHg, {4, 0, 0});
  slime->_life_now = slime->_life_begin / 2;
  healer->fireFirstSkill();
  step();
  EXPECT_EQ(live<danAddHP>(), 1);
}

TEST_F(SpecialWorld, RollerBlastsAtTheFuseEndAndAgainAfterItsDeathClip) {
  crystal().sj_life_now = 50;
  const Vector3 cp = crystal().obj().position();
  auto g = make(GT::Huoqiu, cp + Vector3{3, 0, 0});
  ASSERT_TRUE(until([&] { return g->_state == GS::HuoBoming; }, 10) >= 0);
  EXPECT_TRUE(g->lockHero.get() == &crystal().obj());
  ASSERT_TRUE(until([&] { return g->dead; }, 3) >= 0);
  EXPECT_EQ(crystal().sj_life_now, 49);
  ASSERT_TRUE(until([&] { return !g; }, 4) >= 0);
  EXPECT_EQ(crystal().sj_life_now, 48);
}

TEST_F(SpecialWorld, BlastNextToTheCrystalGoesToTheLockedTarget) {
  // Next to the crystal a blast strikes the locked target wherever it stands,
  // then the units within 2; nobody is struck twice by one blast. The bat's
  // bomb never asks about the crystal.
  enum Lock { kCrystal, kFarUnit, kNearUnit };
  struct Case {
    const char* name;
    float blastX;  // from the crystal
    Lock lock;
    bool nearCrystal;
    int crystalHits, lockedHits;
  } cases[] = {
      {"locked crystal in reach", 1.5f, kCrystal, true, 1, 0},
      {"locked crystal out of reach", 3.0f, kCrystal, true, 0, 0},
      {"far locked unit, crystal in reach", 1.5f, kFarUnit, true, 0, 1},
      {"far locked unit, crystal out of reach", 3.0f, kFarUnit, true, 0, 0},
      {"locked unit inside the blast", 1.5f, kNearUnit, true, 0, 1},
      {"bomb beside a locked crystal", 1.5f, kCrystal, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clearField();
    crystal().sj_life_now = 50;
    const Vector3 cp = crystal().obj().position();
    const Vector3 at = cp + Vector3{c.blastX, 0, 0};
    auto* bystander = unit(at + Vector3{1, 0, 0});
    auto* far = unit(cp + Vector3{8, 2, 0});
    auto* near = unit(at + Vector3{-0.5f, 0.3f, 0});
    auto g = make(GT::Huoqiu, at);
    g->herGong = 10;
    g->lockHero = c.lock == kCrystal ? &crystal().obj() : c.lock == kFarUnit ? far : near;
    auto* locked = g->lockHero.get();
    const double one = lifeOf(bystander), lockedBefore = c.lock == kCrystal ? 0 : lifeOf(locked);
    g->fuseBlast(at, c.nearCrystal);
    const double perHit = one - lifeOf(bystander);
    ASSERT_GT(perHit, 0);  // the bystander stands in every blast
    EXPECT_EQ(50 - crystal().sj_life_now, c.crystalHits);
    if (c.lock != kCrystal) {
      EXPECT_NEAR((lockedBefore - lifeOf(locked)) / perHit, c.lockedHits, 1e-6);
    }
  }
}

TEST_F(SpecialWorld, BossZuandiCycle) {
  setClip("bossZuan", "钻出地面", 0.7f);       // 0.5 s at speed 1.4
  setClip("bossZuan", "弹幕三连射", 1.1f);     // 1 s at speed 1.1
  setClip("bossZuan", "钻入地面", 0.55f);      // 0.5 s
  setClip("bossZuan", "地下召唤小蜘蛛", 0.66f);  // 0.6 s: outlasts the summon moment
  const FatRect r = data().zuanBsRect;
  auto g = make(GT::BossZuandi, {(r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2, 0});
  ASSERT_EQ(std::string(templOf(GT::BossZuandi)), "bossZuan");
  g->speed = 0;
  // Untargetable until the first surfacing, 3 s after entering the area.
  const float up = until([&] { return !g->ifDown; }, 6);
  EXPECT_NEAR(up, 3.0f + 0.5f, 0.1f);
  // Three rings of ten, 0.3 s apart, from 0.3 s into the skill clip.
  float t0 = 0;
  std::vector<float> rings;
  int seen = live<dan_fengmo>(), made = 0;
  for (; t0 < 1.5f; t0 += eng::Time::kStep) {
    step();
    const int n = live<dan_fengmo>();
    // Blades that leave the scene go; only new ones count.
    if (n > seen) {
      rings.push_back(t0);
      EXPECT_EQ(n - seen, 10);
      made += n - seen;
    }
    seen = n;
  }
  ASSERT_EQ(rings.size(), 3u);
  EXPECT_NEAR(rings[0], 0.3f, 0.06f);
  EXPECT_NEAR(rings[1], 0.6f, 0.06f);
  EXPECT_NEAR(rings[2], 0.9f, 0.06f);
  EXPECT_EQ(made, 30);
  // Burrows 2 s after surfacing, summons underground every 2 s of travel.
  const float down = until([&] { return g->ifDown; }, 3);
  EXPECT_NEAR(t0 + down, 2.0f + 0.5f, 0.1f);
  const int spiders = monstersOf(GT::zhizhu_xiao);
  const float s1 = until([&] { return g->stepAct == 41; }, 4);
  EXPECT_NEAR(s1, 2.0f, 0.1f);
  step(60);  // the six come over 0.5 s from 0.5 s into the clip
  EXPECT_EQ(monstersOf(GT::zhizhu_xiao), spiders + 6);
  // Resurfaces 8 s after the last surfacing.
  const float again = until([&] { return g->stepAct == 11; }, 8);
  EXPECT_NEAR(t0 + down + s1 + 1.2f + again, 8.0f, 0.1f);
}

TEST_F(SpecialWorld, ZuanToKeepsItsDistanceAndEndsOnATinyArea) {
  plat::seedRandom(3);
  const FatRect r = data().zuanBsRect;
  auto g = make(GT::BossZuandi, {(r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2, 0});
  for (int i = 0; i < 200; ++i) {
    const Vector3 p = g->getZuanTo();
    EXPECT_GT(CommonSet::GetDistance(p, g->obj().localPosition), 3.0f);
    EXPECT_TRUE(CommonSet::ifInFatRect(p, r));
  }
  data().zuanBsRect.setValu(4, 4.5f, 0, 0.5f);  // no point 3 away exists
  g->obj().localPosition = {4.2f, 0.2f, 0};
  const Vector3 p = g->getZuanTo();
  EXPECT_TRUE(CommonSet::ifInFatRect(p, data().zuanBsRect));
  data().zuanBsRect.setValu(4, 4, 0, 0);  // degenerate
  (void)g->getZuanTo();
  data().zuanBsRect = r;
}

TEST_F(SpecialWorld, WindBossSkillsOnlyAgainstUnitsItIsNotLinedUpWith) {
  // The crystal: melee only.
  crystal().sj_life_now = 50;
  const Vector3 cp = crystal().obj().position();
  auto boss = make(GT::BossFenmo, cp + Vector3{1.2f, 0, 0});
  boss->lockHero = &crystal().obj();
  boss->ifLockTarget = true;
  for (int i = 0; i < 300; ++i) {
    step();
    ASSERT_NE(boss->_state, GS::WT_Skill_1);
    ASSERT_NE(boss->_state, GS::WT_Skill_2);
  }
  EXPECT_LT(crystal().sj_life_now, 50);
  boss->obj().destroy();
  step();
  // A unit off its line: Skill_1 first, then Skill_2.
  auto* u = unit({2, 1, 0});
  u->get<HeroBase>()->isGod = true;  // stays to be aimed at
  auto b2 = make(GT::BossFenmo, {5, 0, 0});
  b2->speed = 0;
  std::vector<GS> skills;
  for (int i = 0; i < 300 && skills.size() < 2; ++i) {
    const GS before = b2->_state;
    step();
    if (b2->_state != before && (b2->_state == GS::WT_Skill_1 || b2->_state == GS::WT_Skill_2))
      skills.push_back(b2->_state);
  }
  ASSERT_TRUE(b2->lockHero.get() == u) << (b2->lockHero ? b2->lockHero->name : std::string("none")) << " state " << int(b2->_state);
  ASSERT_EQ(skills.size(), 2u);
  EXPECT_EQ(skills[0], GS::WT_Skill_1);
  EXPECT_EQ(skills[1], GS::WT_Skill_2);
}

TEST_F(SpecialWorld, ReaperWithoutTargetStaysParkedAndLosesAVanishingTarget) {
  crystal().sj_life_now = 0;  // no lives: nobody to mark
  auto g = make(GT::Sishen, {8, 0, 0});
  run(4);
  EXPECT_EQ(g->_state, GS::Waiting);
  EXPECT_FLOAT_EQ(g->obj().localPosition.x, 1000);
  EXPECT_FALSE(g->lockHero);
  // A hero marked, then gone before the 2 s are over: it stays parked.
  auto* h = unit({0, 0, 0}, HT::Qishi, true);
  ASSERT_TRUE(until([&] { return bool(g->lockHero); }, 6) >= 0);
  h->destroy();
  run(3);
  EXPECT_EQ(g->_state, GS::Waiting);
  EXPECT_FLOAT_EQ(g->obj().localPosition.x, 1000);
}

TEST_F(SpecialWorld, ReaperStrikesBesideItsTarget) {
  auto* h = unit({0, 0, 0}, HT::Qishi, true);
  auto g = make(GT::Sishen, {8, 0, 0});
  g->herGong = 10;
  ASSERT_TRUE(until([&] { return g->_state == GS::WT_shAtk; }, 8) >= 0);
  // Beside the unit (which may have walked meanwhile).
  EXPECT_NEAR(g->obj().localPosition.x, h->position().x + 1.0f, 1e-3f);
  const double before = lifeOf(h);
  eng::Ref<eng::SceneObject> hr = h->ref();
  ASSERT_TRUE(until([&] { return g->_state == GS::Idle; }, 3) >= 0);
  // The scythe may take the unit outright; either way it cost life.
  if (hr) {
    EXPECT_LT(lifeOf(hr.get()), before);
  }
  ASSERT_TRUE(until([&] { return g->_state == GS::Waiting; }, 4) >= 0);
  EXPECT_FLOAT_EQ(g->obj().localPosition.x, 1000);
}

TEST_F(SpecialWorld, LaserStripReachesFarLeftOnly) {
  struct Case {
    Vector3 off;  // unit position from the strip's anchor
    bool hit;
  } cases[] = {{{-6, 0, 0}, true}, {{-3, 0, 0}, true}, {{-3, 1.31f, 0}, false}, {{0.4f, 0, 0}, false}};
  for (const Case& c : cases) {
    auto g = make(GT::ZuandiLaser, {30, 0, 0});
    g->_state = GS::Waiting;
    g->herGong = 10;
    const Vector3 anchor = g->guadian->position() + Vector3{-0.7f, 0.2f, 0};
    auto* u = unit(anchor + c.off);
    const double before = lifeOf(u);
    g->laserStrike();
    EXPECT_EQ(lifeOf(u) < before, c.hit) << c.off.x << "," << c.off.y;
    g->obj().destroy();
    u->destroy();
    spm().heroListOnline.clear();
    step();
  }
}

TEST_F(SpecialWorld, BurrowerTravelsToTheCrystalAndResetsOutsideTheArea) {
  crystal().sj_life_now = 50;
  const Vector3 cp = crystal().obj().position();
  auto g = make(GT::Zuandi, {data().warRect.x2 + 1, cp.y + 1.5f, 0});
  g->speed = 4;
  EXPECT_TRUE(g->ifDown);
  ASSERT_TRUE(until([&] { return g->stepAct == 1; }, 8) >= 0);
  EXPECT_EQ(g->luxian, 2);
  EXPECT_TRUE(g->ifDown);
  ASSERT_TRUE(until([&] { return g->stepAct == 4 || g->stepAct == 5; }, 12) >= 0);
  ASSERT_TRUE(until([&] { return !g->ifDown; }, 3) >= 0);
  ASSERT_TRUE(until([&] { return crystal().sj_life_now < 50; }, 4) >= 0);
  // Knocked out of the battle area while above ground: back to the start.
  g->obj().localPosition = {data().warRect.x2 + 2, 0, 0};
  step();
  EXPECT_TRUE(g->ifDown);
  EXPECT_EQ(g->stepAct, 0);
  EXPECT_FALSE(g->ifLockTarget);
}

TEST_F(SpecialWorld, BurrowerSurfacingBesideTheCrystalStrikesIt) {
  crystal().sj_life_now = 50;
  const Vector3 cp = crystal().obj().position();
  auto g = make(GT::Zuandi, cp + Vector3{0.5f, 0, 0});
  g->speed = 0;
  g->stepAct = 1;
  g->luxian = 2;
  g->endPostion = cp + Vector3{5, 0, 0};  // far from its route point: only the search finds the crystal
  ASSERT_TRUE(until([&] { return g->stepAct == 5; }, 1) >= 0);
  ASSERT_TRUE(until([&] { return g->stepAct == 53; }, 3) >= 0);
  ASSERT_TRUE(until([&] { return crystal().sj_life_now < 50; }, 2) >= 0);
}
