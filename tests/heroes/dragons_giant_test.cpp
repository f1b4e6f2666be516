// The iron giant's balls and blade, Yuangu's flurry, meteors and leap.
#include <cmath>

#include "dragons_fixture.h"
#include "heroes/giants/HeroCtrl.h"
#include "heroes/giants/YuanguCtrl.h"
#include "heroes/shots/huixuandao.h"
#include "heroes/shots/tieqiu.h"

namespace {
class Giant : public DragonWorld {
 protected:
  // The cast is unchecked: T must be the class that belongs to ht. Long timers keep the hero from
  // acting unless the test tells it to.
  template <class T>
  T* fielded(HT ht, Vector3 p) {
    auto* h = static_cast<T*>(field(ht, p));
    h->bd_sk1_Timer = h->bd_sk2_Timer = h->attackTimer = 1000;
    listen(h);
    return h;
  }
};

TEST_F(Giant, BallAndMeteorCountsByLevel) {
  // Levels on both sides of each change: counts rise at 4, stay the same up to 6 and rise again at
  // 7.
  for (auto [lv, balls, meteors] : {std::tuple{3, 4, 3}, std::tuple{4, 5, 4}, std::tuple{6, 5, 4}, std::tuple{7, 6, 5}}) {
    EXPECT_EQ(HeroCtrl::ballsFor(lv), balls) << lv;
    EXPECT_EQ(YuanguCtrl::meteorsFor(lv), meteors) << lv;
  }
}

TEST_F(Giant, BallsFallHalfASecondApartOnAlternatingMonsters) {
  auto* g = fielded<HeroCtrl>(HT::Tiejuren, {0, 0, 0});
  GuaiCtrl* a = monster({3, 1, 0});
  GuaiCtrl* b = monster({4, -1, 0});
  // The cast needs a locked target. The locked monster gets the first ball and the other one the
  // second.
  g->lockHero = &a->obj();
  g->ifLockTarget = true;
  g->castBd_1(5);
  // Distinct landing points in the order they were first seen. With two monsters standing still,
  // five balls give two entries.
  std::vector<Vector3> ends;
  for (int i = 0; i < 5; ++i) {
    run(0.5f);
    auto balls = objectsNamed(tieqiu::kTemplate);
    for (auto* o : balls)
      if (o->get<tieqiu>()->speed == 10 && std::find(ends.begin(), ends.end(), o->get<tieqiu>()->endPos) == ends.end())
        ends.push_back(o->get<tieqiu>()->endPos);
    // landed balls are gone before the next one comes, so count creations
  }
  ASSERT_GE(ends.size(), 2u);
  // Landing points on the ground plane: the monsters' own depth is not the ball's.
  EXPECT_FLOAT_EQ(ends[0].x, a->obj().position().x);
  EXPECT_FLOAT_EQ(ends[0].y, a->obj().position().y);
  EXPECT_FLOAT_EQ(ends[1].x, b->obj().position().x);
  EXPECT_FLOAT_EQ(ends[1].y, b->obj().position().y);
  // Lets the last ball land. Five balls taking turns a, b, a, b, a make three hits and two.
  run(1.5f);
  EXPECT_EQ(hitsOn(a, 2), 3);
  EXPECT_EQ(hitsOn(b, 2), 2);
}

TEST_F(Giant, NoLockNoBalls) {
  auto* g = fielded<HeroCtrl>(HT::Tiejuren, {0, 0, 0});
  monster({3, 1, 0});
  // A monster is in reach but neither lockHero nor ifLockTarget is set. 3 s is longer than four
  // balls half a second apart would take.
  g->castBd_1(4);
  run(3);
  EXPECT_EQ(hitsWith(2), 0);
}

TEST_F(Giant, BallLandingHitsTheFirstTwoOfFourAndNeverMisses) {
  std::vector<GuaiCtrl*> gs;
  for (int i = 0; i < 4; ++i) gs.push_back(monster({2 + 0.2f * float(i), 0, 0}));
  eng::SceneObject* o = eng::world().instantiate(tieqiu::kTemplate, Vector3{2, 0, 0} + Vector3{-1.5f, 5.1f, -1.3f});
  auto* b = o->get<tieqiu>();
  // The ball starts about 5.5 from its end point, and one step at this speed covers 400 * 0.02 =
  // 8, so it would fly past if the move were not stopped at the end point.
  b->speed = 400;  // far more than one frame's distance: still lands on its point
  b->endPos = {2, 0, 0};
  b->args = CommonSet::getNowArgs(2, HT::Tiejuren, nullptr, 1, 50, {}, true, "", {});
  step(3);
  // All four stand within 0.6 of the landing point, so it is the limit of two that spares the
  // others, not the distance.
  EXPECT_EQ(hitsOn(gs[0], 2), 1);
  EXPECT_EQ(hitsOn(gs[1], 2), 1);
  EXPECT_EQ(hitsOn(gs[2], 2) + hitsOn(gs[3], 2), 0);
  EXPECT_EQ(count(tieqiu::kTemplate), 0);
}

TEST_F(Giant, BoxAttackHitsTheFirstThree) {
  auto* g = fielded<HeroCtrl>(HT::Tiejuren, {0, 0, 0});
  g->isToRight = true;
  std::vector<GuaiCtrl*> gs;
  for (int i = 0; i < 5; ++i) gs.push_back(monster({0.3f + 0.3f * float(i), 0, 0}));
  // Calls the attack's moment directly. The hits are checked without a step, so they must be
  // delivered within this call.
  g->DoItNow(true, 1);
  EXPECT_EQ(hitsWith(1), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(hitsOn(gs[size_t(i)], 1), 1);
}

TEST_F(Giant, BladeCutsEachOnceEndsAfter7AndAHalfDrawnAtUnitScale) {
  auto* g = fielded<HeroCtrl>(HT::Tiejuren, {-4, 0, 0});
  g->isToRight = true;
  GuaiCtrl* m = monster({-2, 0.6f, 0});
  g->DoItNow(true, 4);
  auto blades = objectsNamed("huixuan");
  ASSERT_EQ(blades.size(), 1u);
  // Compares the size alone, so a scale mirrored for the facing direction passes too.
  EXPECT_FLOAT_EQ(std::fabs(blades[0]->localScale.x), 1);
  // The blade removes itself, so it is followed by handle: a raw pointer would dangle after the
  // step that frees it.
  eng::Ref<eng::SceneObject> r = blades[0]->ref();
  const Vector3 start = r->position();
  float furthest = 0;
  for (int i = 0; i < 100 && r.alive(); ++i) {
    // Measured before each step, because after the last one there is no blade left to measure. The
    // loop allows 100 steps, or 2 s.
    furthest = CommonSet::GetDistance(r->position(), start);
    step();
  }
  EXPECT_FALSE(r.alive());
  EXPECT_NEAR(furthest, 7.5f, 0.3f);
  EXPECT_EQ(hitsOn(m, 4), 1);
}

TEST_F(Giant, YuanguFlurryTimingAndCap) {
  auto* y = fielded<YuanguCtrl>(HT::Yuangu, {0, 0, 0});
  y->_state = QS::BD_skill1;
  // Event times are world times, so the start is taken off to get times within the flurry.
  const double t0 = eng::world().time().time;
  run(2);
  std::vector<double> at;
  for (auto& r : raised)
    if (r.id == 2) at.push_back(r.at - t0);
  // At 0.27 s and then every 0.2 s, the fifth comes at 1.07 s. The 2 s run leaves room for more,
  // so a count of five shows the cap.
  ASSERT_EQ(at.size(), 5u);
  EXPECT_NEAR(at[0], 0.27, 0.03);
  for (size_t i = 1; i < at.size(); ++i) EXPECT_NEAR(at[i] - at[i - 1], 0.2, 0.03);
}

TEST_F(Giant, YuanguLeapLandings) {
  // Landing is 0.1 short of the monster: 3 gives 2.9 and 12 gives 11.9. With no monster, or with
  // the front one of the list destroyed before the cast, the hero comes down where it started,
  // even though another monster still stands.
  struct Case {
    std::vector<float> xs;
    bool dropFirst;
    float landX;  // NAN: where it started
  } cases[] = {{{3, 5, 12}, false, 2.9f}, {{12, 13}, false, 11.9f}, {{}, false, NAN}, {{12, 13}, true, NAN}};
  for (const Case& c : cases) {
    auto* y = fielded<YuanguCtrl>(HT::Yuangu, {-2, 0.5f, 0});
    y->attackTimer = 1000;
    for (float x : c.xs) monster({x, 0, 0});
    if (c.dropFirst) spm->guaiStructList.front().obj->destroy();
    y->doByMSG(4);
    run(1);
    EXPECT_TRUE(listed(y)) << "still one of the units on the field while parked";
    // One second in, the hero is parked far above the field, waiting to land.
    EXPECT_FLOAT_EQ(y->obj().position().y, 100);
    run(2.2f);
    // NAN equals nothing, itself included, so this case has to be told apart with isnan.
    if (std::isnan(c.landX)) {
      EXPECT_FLOAT_EQ(y->obj().position().x, -2);
      EXPECT_FLOAT_EQ(y->obj().position().y, 0.5f);
    } else {
      EXPECT_NEAR(y->obj().position().x, c.landX, 1e-4);
    }
    EXPECT_TRUE(listed(y));
    run(1);
    EXPECT_FALSE(y->isMainSking);
    quietField();
    // Events pile up across cases in the same fixture, so they are dropped before the next hero is
    // fielded.
    raised.clear();
  }
}
}  // namespace
