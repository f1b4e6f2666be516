// Buffs on monsters: fixed-tick timers, slows, control, armour breaks.
#include "monsters_fixture.h"

namespace {
// Builds buffs that stay on the monster for goTime seconds; the fixed true makes them kept ones.
// One-off buffs pass false there and are set up by hand in the tests below.
BuffBean ins(int id, float goTime, bool add, bool per, float amount, float perTm = 0, int once = 0) {
  BuffBean b;
  b.initIns(id, true, goTime, add, per, amount, perTm, once);
  return b;
}
}  // namespace

// A step is 0.02 s. The ticks come 51 frames apart, so a tenth would fall on frame 510, after the
// buff's 10 s have ended on frame 500. Each takes 2% of the full 1000, a flat 20, leaving 820.
TEST_F(MonsterWorld, BurnTicksOnFrames51To459AndEndsOnFrame500) {
  auto g = spawn(GT::SlameHg, {5, 0, 0}, 1000);
  g->handBuffs(ins(18, 10, false, true, 0.02f, 1, 10));
  std::vector<int> ticks;
  int endedOn = 0;
  for (int frame = 1; frame <= 520; ++frame) {
    const double before = g->_life_now;
    step();
    if (g->_life_now < before) ticks.push_back(frame);
    if (!endedOn && g->lsBuff.empty()) endedOn = frame;
  }
  const std::vector<int> expected = {51, 102, 153, 204, 255, 306, 357, 408, 459};
  EXPECT_EQ(ticks, expected);
  EXPECT_EQ(endedOn, 500);
  EXPECT_DOUBLE_EQ(g->_life_now, 1000 - 9 * 20);
}

TEST_F(MonsterWorld, FixedTickTimersHoldWhileThePauseLasts) {
  auto g = spawn(GT::SlameHg, {5, 0, 0}, 1000);
  g->handBuffs(ins(18, 10, false, true, 0.02f, 1, 10));
  g->stun(1);
  eng::world().setTimeScale(0);
  step(200);
  ASSERT_EQ(g->lsBuff.size(), 2u);
  EXPECT_FLOAT_EQ(g->lsBuff[0].timer, 0);
  EXPECT_FLOAT_EQ(g->lsBuff[1].timer, 0);
  EXPECT_DOUBLE_EQ(g->_life_now, 1000);
  eng::world().setTimeScale(1);
  // The pause used up none of the interval: the first tick still needs its full 51 frames.
  step(51);
  EXPECT_DOUBLE_EQ(g->_life_now, 980);
}

TEST_F(MonsterWorld, SlowStackingTable) {
  struct Case {
    const char* what;
    BuffBean first, second;
    float speedAfterBoth;
  };
  BuffBean oneOff;
  // Applied once and never listed, so the flat slow that follows has nothing to give back: 2 * 0.5
  // - 0.4 = 0.6.
  oneOff.initIns(17, false, 0, false, true, 0.5f, 0, 0);
  // A new buff with the same id first undoes the old one, so from a base of 2 two percent slows of
  // 0.4 give 2 * 0.6 = 1.2, not 0.72.
  const Case cases[] = {
      {"flat replaced by flat: the first change is given back", ins(17, 5, false, false, 0.4f),
       ins(17, 5, false, false, 0.4f), 1.6f},
      {"percent replaced by percent: no stacking", ins(17, 5, false, true, 0.4f), ins(17, 5, false, true, 0.4f),
       1.2f},
      {"flat slow larger than the speed stops at 0", ins(17, 5, false, false, 0.4f),
       ins(17, 5, false, false, 2.5f), 0.0f},
      {"haste by percent", ins(17, 5, true, true, 0.5f), ins(17, 5, true, true, 0.25f), 2.5f},
      {"one-off halving, then a kept flat slow", oneOff, ins(17, 5, false, false, 0.4f), 0.6f},
  };
  for (const auto& c : cases) {
    auto g = spawn(GT::SlameHg, {5, 0, 0}, 1000);
    g->speed = g->speedStar = 2;
    g->handBuffs(c.first);
    g->handBuffs(c.second);
    EXPECT_NEAR(g->speed, c.speedAfterBoth, 1e-5) << c.what;
    EXPECT_EQ(g->lsBuff.size(), 1u) << c.what;
    step(251);  // 5 s of buff time
    EXPECT_TRUE(g->lsBuff.empty()) << c.what;
    // In the halving case, handing back the 0.4 would reach only 1; the end of the buff must
    // restore speedStar itself.
    EXPECT_FLOAT_EQ(g->speed, 2) << c.what;  // back to the base speed
    g->obj().destroy();
    step();
  }
}

TEST_F(MonsterWorld, FrozenBatDiesATenthOfASecondLater) {
  auto g = spawn(GT::Bianfu, {5, 0, 0}, 5000);
  g->ctrlBuff(5, 5);
  EXPECT_TRUE(g->lsBuff.empty());  // a bat keeps no freeze
  EXPECT_EQ(g->_state, GS::Waiting);
  step(4);
  EXPECT_FALSE(g->dead);
  step();
  EXPECT_TRUE(g->dead);
}

TEST_F(MonsterWorld, FreezeStopsTheClipsAndReturnsToIdle) {
  auto g = spawn(GT::SlameHg, {5, 0, 0}, 1000);
  g->ctrlBuff(5, 0.5f);
  EXPECT_FALSE(g->anim->isPlaying());
  EXPECT_EQ(g->lsBuff.size(), 1u);
  step(26);
  EXPECT_TRUE(g->lsBuff.empty());
  EXPECT_FALSE(g->isbeCtrl);
  EXPECT_NE(g->_state, GS::Waiting);  // back in the state machine
}

TEST_F(MonsterWorld, StunHoldsAWalkerInPlaceUntilItEnds) {
  auto g = spawn(GT::SlameHg, {5, 1, 0});
  g->speed = 2;
  // Five steps let the route be chosen first, so the slime is really walking when it is stunned.
  step(5);
  g->stun(1);
  const float x = g->obj().localPosition.x;
  // 45 steps are 0.9 s, still inside the stun; seven more make 1.04 s, just past it.
  step(45);
  EXPECT_FLOAT_EQ(g->obj().localPosition.x, x);
  EXPECT_TRUE(g->isbeCtrl);
  step(7);
  EXPECT_FALSE(g->isbeCtrl);
  step(5);
  EXPECT_LT(g->obj().localPosition.x, x);
}

TEST_F(MonsterWorld, FearDrivesTheMonsterAwayAtAFifthOfItsSpeed) {
  auto g = spawn(GT::SlameHg, {5, 1, 0});
  g->speed = 2;
  const float x = g->obj().localPosition.x;
  g->ctrlBuff(4, 1);
  step(10);
  // Away means +x here; ten frames at 2 * 0.2 cover 0.08 units.
  EXPECT_NEAR(g->obj().localPosition.x - x, 10 * 0.02f * 2 * 0.2f, 1e-4);
  EXPECT_TRUE(g->istoRight);
}

TEST_F(MonsterWorld, ArmourBreaksStackAndEachEndsWithItsMark) {
  auto g = spawn(GT::SlameHg, {5, 0, 0}, 1000);
  g->armourBreak();
  step(50);  // 1 s
  g->armourBreak();
  EXPECT_EQ(g->pojia, 2);
  const size_t marks = g->lsEffs.size();
  // Frame 151 is past 3 s for the first break but only 101 frames into the second, which runs out
  // by frame 201. Each break keeps its own timer; a new one does not extend the old.
  step(101);  // the first ends after 3 s
  EXPECT_EQ(g->pojia, 1);
  step(50);
  EXPECT_EQ(g->pojia, 0);
  EXPECT_TRUE(g->lsBuff.empty());
  EXPECT_TRUE(g->lsEffs.empty()) << marks << " marks were shown";
}

TEST_F(MonsterWorld, ValueOverTimeAndOneOffHitPoints) {
  auto g = spawn(GT::SlameHg, {5, 0, 0}, 1000);
  BuffBean heal;
  heal.initIns(11, false, 0, true, true, 50, 0, 0);  // one-off: the percent flag is not used
  g->_life_now = 500;
  g->handBuffs(heal);
  EXPECT_DOUBLE_EQ(g->_life_now, 550);
  EXPECT_TRUE(g->lsBuff.empty());
  g->handBuffs(ins(11, 10, false, true, 0.01f, 1, 10));
  step(51);
  EXPECT_DOUBLE_EQ(g->_life_now, 540);
}

TEST_F(MonsterWorld, ShieldBreakOnlyConcernsTheShieldGiant) {
  auto g = spawn(GT::SlameHg, {5, 0, 0}, 1000);
  g->shieldBreak();
  EXPECT_TRUE(g->lsBuff.empty());
  EXPECT_EQ(g->_life_now, 1000);
}
