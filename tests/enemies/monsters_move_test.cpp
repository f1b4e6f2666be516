// Lanes, the route delay, knock-back flights, the clip state machine, facing.
#include "engine/app.h"
#include "data/CommonSet.h"
#include "monsters_fixture.h"

TEST_F(MonsterWorld, LaneChoiceByKindAndHeight) {
  struct Case {
    GT gt;
    int gong;
    float y;
    int luxian;
    Vector3 end;  // z is the monster's own
  };
  const float x2 = data().warRect.x2;
  const Case cases[] = {
      {GT::SlameHg, 1, 2.31f, 1, {1.5f, 2.31f}}, {GT::SlameHg, 1, 2.3f, 2, {-0.5f, 2.3f}},
      {GT::SlameHg, 1, 0.01f, 2, {-0.5f, 0.01f}}, {GT::SlameHg, 1, 0.0f, 3, {1.5f, 0.0f}},
      {GT::SlameHg, 1, -2.0f, 3, {1.5f, -2.0f}},  {GT::Zuandi, 9, 3.0f, 1, {1.5f, 3.0f}},
      {GT::ZuandiGai, 9, 3.0f, 7, {1, 0}},         {GT::Danmu, 2, 1.0f, 1, {x2 - 1, 1.0f}},
      {GT::Huoqiu, 3, 1.0f, 2, {0, 1.0f}},         {GT::BossZuandi, 8, 1.0f, 7, {0, 0}},
      {GT::BianfuShi, 4, 1.0f, 7, {1, 0}},
  };
  for (const auto& c : cases) {
    auto g = spawn(c.gt, {8, c.y, 0}, 100, c.gong);
    g->luxian = 7;  // kinds that keep their stage leave this alone
    g->setByLuxian();
    EXPECT_EQ(g->luxian, c.luxian) << int(c.gt) << " y " << c.y;
    EXPECT_FLOAT_EQ(g->endPostion.x, c.end.x) << int(c.gt) << " y " << c.y;
    EXPECT_FLOAT_EQ(g->endPostion.y, c.end.y) << int(c.gt) << " y " << c.y;
    g->obj().destroy();
    step();
  }
}

TEST_F(MonsterWorld, RouteIsChosenATenthOfASecondAfterTheStart) {
  auto g = spawn(GT::SlameHg, {8, 1, 0});
  EXPECT_EQ(g->endPostion, Vector3{});  // heads for the origin meanwhile
  step(4);
  EXPECT_EQ(g->luxian, 0);
  step(1);
  EXPECT_EQ(g->luxian, 2);
  EXPECT_FLOAT_EQ(g->endPostion.x, -0.5f);
}

TEST_F(MonsterWorld, FlightPresetsLandOnTheirStep) {
  // Frame of landing (counted from the frame after the hit) and the x
  // travelled, for a hop to +x from rest.
  struct Case {
    const char* name;
    void (GuaiCtrl::*preset)(int);
    int landFrame;
    float dx;
  };
  const Case cases[] = {
      {"small hop", &GuaiCtrl::jitui_xt, 11, 0.72f},   {"big hop", &GuaiCtrl::jitui_dt, 15, 1.848f},
      {"up", &GuaiCtrl::jitui_up, 14, 0.0f},           {"steep hop", &GuaiCtrl::jitui_xxt, 8, 0.784f},
      {"low hop", &GuaiCtrl::jitui_xxxt, 10, 0.468f},  {"push", &GuaiCtrl::jitui_heng, 16, 2.28f},
      {"knock-up", &GuaiCtrl::jifei_dt, 19, 6.624f},   {"slime split", &GuaiCtrl::feiSlm_dt, 22, 9.072f},
      {"slime split 2", &GuaiCtrl::feiSlm_dt2, 20, 7.6f},
  };
  for (const auto& c : cases) {
    auto g = spawn(GT::SlameHg, {2, 0, 0});
    step(6);  // route chosen
    const Vector3 start = g->obj().localPosition;
    g->lastPos = start;
    ((*g).*c.preset)(1);
    step(c.landFrame - 1);
    EXPECT_TRUE(g->isbeFei) << c.name;
    step();
    EXPECT_FALSE(g->isbeFei) << c.name;
    EXPECT_NEAR(g->obj().localPosition.x - start.x, c.dx, 1e-3) << c.name;
    g->obj().destroy();
    step();
  }
}

TEST_F(MonsterWorld, KindsThatCannotFlyDropTheFlightInOneFrame) {
  for (GT gt : {GT::FengJuRen, GT::FengJuRen_dun, GT::RedChao, GT::Zuandi, GT::BossFenmo, GT::BossZuandi}) {
    auto g = spawn(gt, {2, 0, 0});
    const Vector3 start = g->obj().localPosition;
    g->lastPos = start;
    g->jitui_dt(1);
    step();
    EXPECT_FALSE(g->isbeFei) << int(gt);
    EXPECT_FLOAT_EQ(g->obj().localPosition.x, start.x) << int(gt);
    g->obj().destroy();
    step();
  }
}

TEST_F(MonsterWorld, AttackClipStartedBeforeAKnockBackStillLands) {
  setClip("slHuang", "攻击", 0.2f);
  auto* u = unit({1.0f, 0, 0});
  auto g = spawn(GT::SlameHg, {2.0f, 0, 0});
  step();  // locks the unit
  ASSERT_TRUE(g->ifLockTarget);
  ASSERT_EQ(g->lockHero.get(), u);
  step(2);  // attack requested, clip running
  ASSERT_EQ(g->_state, GS::WT_Attack);
  g->lastPos = g->obj().localPosition;
  g->jitui_dt(1);  // flies off to +x mid-clip
  auto* hb = u->get<cry_bing>();
  const double lifeBefore = hb->_life_now;
  int frames = 0;
  while (g->_state == GS::WT_Attack && frames < 60) {
    step();
    ++frames;
  }
  EXPECT_EQ(g->_state, GS::Idle);
  EXPECT_TRUE(g->isbeFei);  // still in the air when the clip ended
  EXPECT_LE(frames, 11);   // the 0.2 s clip, not the 15-frame flight, decides
  // With the hero side built the strike reaches the unit through its router.
  if (hb->_life_now != lifeBefore) { EXPECT_LT(hb->_life_now, lifeBefore); }
}

TEST_F(MonsterWorld, WalkerFollowsItsLaneToTheCrystalAndLocksIt) {
  auto g = spawn(GT::SlameHg, {3, 1, 0});
  g->speed = 3;
  auto* cr = battle::crystal();
  for (int i = 0; i < 400 && !g->ifLockTarget; ++i) step();
  ASSERT_TRUE(g->ifLockTarget);
  EXPECT_EQ(g->lockHero.get(), &cr->obj());
  EXPECT_LT(CommonSet::GetDistance(g->obj().localPosition, cr->obj().position()), g->attackRange + 1);
  EXPECT_FALSE(g->istoRight);  // walked towards -x
}

TEST_F(MonsterWorld, LaneWithoutItsTurretFallsBackToTheCrystalLane) {
  auto g = spawn(GT::SlameHg, {3, 3, 0});
  step(5);
  ASSERT_EQ(g->luxian, 1);
  g->obj().localPosition = {1.5f, 3, 0};  // at the lane's route point, no turret built
  step();
  EXPECT_EQ(g->luxian, 2);
  step();
  EXPECT_FLOAT_EQ(g->endPostion.x, battle::crystal()->obj().position().x + g->attackRange);
}

TEST_F(MonsterWorld, FacingFollowsTheLookDirectionAndHoldsAtZero) {
  auto g = spawn(GT::SlameHg, {3, 1, 0});
  g->model_per = 1.3f;
  g->guaiDir = {-1, 0, 0};
  g->upDir();
  EXPECT_TRUE(g->istoRight);
  EXPECT_FLOAT_EQ(g->obj().localScale.x, -1.3f);
  EXPECT_FLOAT_EQ(g->xuetiao->localScale.x, -g->xueCao_per);
  g->guaiDir = {0, 1, 0};
  g->upDir();
  EXPECT_TRUE(g->istoRight);
  EXPECT_FLOAT_EQ(g->obj().localPosition.z, 1 * 0.15f + 0.1f);
}

TEST_F(MonsterWorld, DumpListsLiveMonstersWithTheirState) {
  auto g = spawn(GT::SlameHg, {5, 1, 0}, 120);
  g->speed = 1;
  g->stun(2);
  step(3);
  auto j = plat::Json::parse(eng::dumpWorld(eng::world()));
  const auto& ms = j["battle"]["monsters"];
  ASSERT_EQ(ms.size(), 1u);
  EXPECT_EQ(ms[0]["kind"], "SlameHg");
  EXPECT_EQ(ms[0]["maxLife"], 120.0);
  EXPECT_EQ(ms[0]["buffs"], plat::Json::array({1}));
  EXPECT_TRUE(ms[0]["state"].is_string());
}

// Knock-backs end inside the battle rectangle, where units can reach the
// monster; one already outside is not thrown further out.
TEST_F(MonsterWorld, KnockBacksStayInsideTheBattleRectangle) {
  const FatRect r = data().warRect;
  struct Case { const char* name; void (GuaiCtrl::*preset)(int); float x, maxX; };
  const Case cases[] = {
      {"knock-up near the edge", &GuaiCtrl::jifei_dt, r.x2 - 3, r.x2 - 0.5f},
      {"slime split near the edge", &GuaiCtrl::feiSlm_dt, r.x2 - 3, r.x2 - 0.5f},
      {"push from outside", &GuaiCtrl::jitui_heng, r.x2 + 1, r.x2 + 1},
  };
  for (const auto& c : cases) {
    auto g = spawn(GT::SlameHg, {c.x, 0, 0});
    step(6);
    g->lastPos = g->obj().localPosition;
    ((*g).*c.preset)(1);
    for (int i = 0; i < 100 && g->isbeFei; ++i) step();
    EXPECT_FALSE(g->isbeFei) << c.name;
    EXPECT_LE(g->obj().localPosition.x, c.maxX + 1e-4f) << c.name;
    g->obj().destroy();
    step();
  }
}

// With no unit left on the field a healer that never attacks walks to the
// crystal and strikes it; a shelled burrower placed off the field walks in.
TEST_F(MonsterWorld, NoUnitLeftSendsTheWaitingKindsToTheCrystal) {
  auto* cr = battle::crystal();
  const int lives = cr->sj_life_now;
  auto healer = spawn(GT::HuomoXue, {11, 0, 0}, 100, 2);
  healer->speed = 1.5f;
  auto shell = spawn(GT::ZuandiGai, {data().warRect.x2 + 1, 1, 0}, 100, 9);
  shell->speed = 1.5f;
  for (int i = 0; i < 2000 && cr->sj_life_now == lives; ++i) step();
  EXPECT_LT(cr->sj_life_now, lives);
  EXPECT_TRUE(CommonSet::inScene(shell->obj().localPosition));
}

TEST_F(MonsterWorld, ShelledBurrowerOffTheFieldWalksIn) {
  unit({-3, 0, 0});  // a unit on the field: the burrower only stands
  auto shell = spawn(GT::ZuandiGai, {data().warRect.x2 + 1, 1, 0}, 100, 9);
  shell->speed = 1.5f;
  step(200);
  const Vector3 p = shell->obj().localPosition;
  EXPECT_TRUE(CommonSet::inScene(p)) << p.x;
  step(50);
  EXPECT_FLOAT_EQ(shell->obj().localPosition.x, p.x);  // and then stands
}
