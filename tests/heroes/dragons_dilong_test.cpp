// The earth dragon: charge, mini dragons, the vortex, the walk back.
#include "dragons_fixture.h"
#include "heroes/dragons/DilongCtrl.h"

namespace {
class Dilong : public DragonWorld {
 protected:
  DilongCtrl* dl() { return static_cast<DilongCtrl*>(hero(HT::Dilong)); }
  // A dragon on the field that only charges when told.
  DilongCtrl* fielded(Vector3 p) {
    auto* d = static_cast<DilongCtrl*>(field(HT::Dilong, p));
    // Timers this long cannot run out during a test, so neither the passives nor the normal attack
    // adds hits of its own.
    d->bd_sk1_Timer = d->bd_sk2_Timer = d->attackTimer = 1000;
    listen(d);
    return d;
  }
  // Only sets the request: the direction, then the state. The next step takes it up and moves on
  // to WT_bdSkill2, so callers must step before they wait on that state.
  void charge(DilongCtrl* d, bool right) {
    d->heroDir = {right ? 1.0f : -1.0f, 0, 0};
    d->_state = QS::BD_skill2;
  }
};

TEST_F(Dilong, ChargeRunsItsLengthHitsEachMonsterOnceAndRaises31) {
  DilongCtrl* d = fielded({0, 0, 0});
  GuaiCtrl* a = monster({1.0f, 0.2f, 0});
  GuaiCtrl* b = monster({2.5f, -0.3f, 0});
  // Level with b but 1.5 off the line of the charge, so it must be missed.
  GuaiCtrl* far = monster({2.5f, 1.5f, 0});
  charge(d, true);
  step();
  // Bounds the wait, so a charge that never ends fails the checks instead of hanging the test.
  int frames = 0;
  while (d->_state == QS::WT_bdSkill2 && frames++ < 200) step();
  EXPECT_EQ(d->_state, QS::Idle);
  EXPECT_NEAR(d->obj().position().x, 4.5f, 0.5f);
  EXPECT_EQ(raisedCount(31), 1);
  EXPECT_EQ(hitsOn(a, 3), 1);
  EXPECT_EQ(hitsOn(b, 3), 1);
  EXPECT_EQ(hitsOn(far, 3), 0);
}

TEST_F(Dilong, ChargeOutOfTheFieldIsCutAndWalksBackWithout31) {
  const FatRect& r = warRect();
  // Only 1.5 short of the edge, while a full charge covers about 4.5, so it is bound to be cut.
  DilongCtrl* d = fielded({r.x2 - 1.5f, 0, 0});
  charge(d, true);
  for (int i = 0; i < 40 && d->_state != QS::SeletGo; ++i) step();
  ASSERT_EQ(d->_state, QS::SeletGo);
  EXPECT_EQ(raisedCount(31), 0);
  EXPECT_FLOAT_EQ(d->TogoThere.x, 9.5f);
  // Time for the walk back, and for a late 31 to show up if the cut charge had left one pending.
  run(3);
  EXPECT_EQ(raisedCount(31), 0);
  EXPECT_TRUE(CommonSet::inScene(d->obj().position()));
}

TEST_F(Dilong, WalksBackToFixedPointsAtItsOwnHeight) {
  // x 9.5 on the right, -5.5 on the left, its height kept; a height off the
  // field is brought inside, or it would stay out there.
  const FatRect& r = warRect();
  struct Case {
    Vector3 at;
    float x, y;
  } cases[] = {{{r.x2 + 1, 1.2f, 0}, 9.5f, 1.2f},
               {{r.x1 - 1, -2.0f, 0}, -5.5f, -2.0f},
               {{r.x1 - 1, r.y1 + 0.2f, 0}, -5.5f, r.y1 + 0.2f},
               {{2, r.y2 + 2, 0}, 9.5f, r.y2 - 0.5f}};
  // The last case is inside in x but above the field: it goes to the right-hand point, with its
  // height brought to 0.5 below the top edge. The third is only 0.2 inside the bottom edge and
  // keeps its height.
  for (const Case& c : cases) {
    DilongCtrl* d = fielded(c.at);
    step();
    EXPECT_EQ(d->_state, QS::SeletGo);
    EXPECT_FLOAT_EQ(d->TogoThere.x, c.x);
    EXPECT_FLOAT_EQ(d->TogoThere.y, c.y);
    EXPECT_TRUE(CommonSet::inScene(d->TogoThere));
    quietField();
  }
}

TEST_F(Dilong, MiniDragonCountFollowsTheSavedSecondSkill) {
  for (auto [lv, n] : {std::pair{3, 4}, std::pair{4, 8}}) {
    saved(HT::Dilong).skill_2_lv = lv;
    DilongCtrl* d = fielded({0, 0, 0});
    d->DoItNow(true, 31);
    run(0.05f);
    // Just after the start some are still to come: they appear one after another, not all
    // together.
    EXPECT_LT(count("mini_dl"), n);
    run(1.4f);
    EXPECT_EQ(count("mini_dl"), n) << "level " << lv;
    quietField();
    // Removes this level's dragons, so the 8 expected next are not counted on top of these 4.
    for (auto* o : objectsNamed("mini_dl")) o->destroy();
    step();
  }
}

TEST_F(Dilong, VortexPullsWithin6AndBurstsWithin4AroundThePointAhead) {
  const FatRect& r = warRect();
  DilongCtrl* d = fielded({r.x2 - 3.5f, 0, 0});  // the point 3 ahead lies near the edge
  d->isToRight = true;
  // 3 ahead of a dragon standing 3.5 from the edge. Distances are measured from here: 5.5 is
  // within the pull only, about 3.54 within both, and about 6.58 outside both.
  const float cx = r.x2 - 0.5f;
  GuaiCtrl* pullOnly = monster({cx - 5.5f, 0, 0});
  GuaiCtrl* both = monster({cx - 3.5f, 0.5f, 0});
  GuaiCtrl* outside = monster({cx - 6.5f, -1.0f, 0});
  d->doByMSG(4);
  run(4);
  // Skill id 4 marks the pull and 41 the burst.
  EXPECT_EQ(hitsOn(pullOnly, 4), 1);
  // The pull draws monsters towards the vortex: one drawn within the burst's 4 is burst too.
  const bool drawnIn = CommonSet::GetDistance(pullOnly->obj().position(), Vector3{cx, 0, 0}) <= 4.0f;
  EXPECT_EQ(hitsOn(pullOnly, 41), drawnIn ? 1 : 0);
  EXPECT_EQ(hitsOn(both, 4), 1);
  EXPECT_EQ(hitsOn(both, 41), 1);
  EXPECT_EQ(hitsOn(outside, 4) + hitsOn(outside, 41), 0);
  EXPECT_FALSE(d->isMainSking);
  EXPECT_EQ(count("xuanwo_fang") + count("xuanwo_shou") + count("xuanwo_bao"), 0);
}

TEST_F(Dilong, LockedPassivesParkTheirTimers) {
  DilongCtrl* d = fielded({0, 0, 0});
  d->canBd1 = d->canBd2 = false;
  // Both timers are already overdue, so an unlocked passive would be ready to go. Locked, they are
  // pushed far ahead instead, although a monster stands close by.
  d->bd_sk1_Timer = d->bd_sk2_Timer = -1;
  d->attackTimer = 5;
  monster({0.8f, 0, 0});
  run(0.2f);
  EXPECT_GT(d->bd_sk1_Timer, 900);
  EXPECT_GT(d->bd_sk2_Timer, 900);
}
}  // namespace
