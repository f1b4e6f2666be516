// The knight's cycle: decision priority, clip moments, target retention, the
// walk back into the field, the main skill and the bench taps.
#include "hero_fixture.h"
#include "heroes/knight/QishiXuetiao.h"

namespace {
double firstAt(const std::vector<Raised>& r, int id) {
  for (auto& e : r)
    if (e.id == id) return e.at;
  return -1;
}
}  // namespace

TEST_F(HeroWorld, KnightPrefersSwordWaveThenChargeThenStrike) {
  QishiCtrl* k = static_cast<QishiCtrl*>(field(HT::Qishi, {0, 0, 0}));
  listen(k);
  eng::Ref<GuaiCtrl> m = monster({1.0f, 0, 0})->ref<GuaiCtrl>();
  k->bd_sk1_Timer = k->bd_sk2_Timer = k->attackTimer = -1;
  step(2);  // lock, then decide
  EXPECT_TRUE(k->ifLockTarget);
  EXPECT_EQ(k->_state, QS::BD_skill2);
  k->bd_sk1_Timer = k->attackTimer = 10;  // only the wave in this phase
  step();
  ASSERT_EQ(k->_state, QS::WT_bdSkill2);
  const double clipStart = eng::world().time().time;
  run(1.3f);
  EXPECT_NEAR(firstAt(raised, 2) - clipStart, 0.76, 0.021);  // the sword wave
  // Back in position (the wave knocked the monster back): the charge comes next.
  k->obj().setPosition({0, 0, 0});
  ASSERT_TRUE(m);
  m->obj().setPosition({1.0f, 0, 0});
  k->bd_sk2_Timer = 5;
  k->bd_sk1_Timer = -1;
  raised.clear();
  int guard = 0;
  while (k->_state != QS::WT_bdSkill1 && guard++ < 200) step();
  ASSERT_EQ(k->_state, QS::WT_bdSkill1);
  const double chargeStart = eng::world().time().time;
  const Vector3 from = k->obj().position();
  guard = 0;
  while (k->_state == QS::WT_bdSkill1 && guard++ < 200) step();
  EXPECT_NEAR(firstAt(raised, 3) - chargeStart, 0.45, 0.021);
  EXPECT_NEAR(CommonSet::GetDistance(k->obj().position(), from), 4.5, 0.45);  // 20 units a second
  EXPECT_EQ(k->_state, QS::Idle);  // skill 1 level 6 or less: no follow-up

  // With both passives cooling down, the basic strike; its hit 0.25 s in.
  k->obj().setPosition({0, 0, 0});
  if (m) m->obj().setPosition({1.0f, 0, 0});
  k->bd_sk1_Timer = k->bd_sk2_Timer = 10;
  k->attackTimer = -1;
  guard = 0;
  while (k->_state != QS::WT_Attack && guard++ < 200) step();
  ASSERT_EQ(k->_state, QS::WT_Attack);
  EXPECT_EQ(k->atkNum, 1);
  run(0.24f);
  EXPECT_GT(k->ka_gong_Timer, 0);
  run(0.04f);
  EXPECT_LT(k->ka_gong_Timer, -9);  // struck, and parked for the rest of the clip
}

TEST_F(HeroWorld, KnightFollowUpAtChargeLevelSeven) {
  QishiCtrl* k = static_cast<QishiCtrl*>(field(HT::Qishi, {0, 0, 0}));
  listen(k);
  monster({1.0f, 0, 0});
  k->skLv1 = 7;
  k->bd_sk2_Timer = 10;
  k->bd_sk1_Timer = k->attackTimer = -1;
  int guard = 0;
  while (k->_state != QS::Qs_hold && guard++ < 300) step();
  ASSERT_EQ(k->_state, QS::Qs_hold);
  const double holdStart = eng::world().time().time;
  run(1.5f);
  EXPECT_NEAR(firstAt(raised, 6) - holdStart, 0.72, 0.03);
  EXPECT_FALSE(k->isMainSking);
}

TEST_F(HeroWorld, KnightKeepsItsTargetAndDropsItWhenLost) {
  QishiCtrl* k = static_cast<QishiCtrl*>(field(HT::Qishi, {0, 0, 0}));
  GuaiCtrl* far = monster({1.2f, 0, 0});
  k->bd_sk1_Timer = k->bd_sk2_Timer = 10;
  k->attackTimer = 5;  // on cooldown: it stays where it is
  step(3);
  EXPECT_TRUE(k->ifLockTarget);
  EXPECT_FLOAT_EQ(k->obj().position().x, 0);
  GuaiCtrl* near = monster({0.5f, 0, 0});
  step(3);
  EXPECT_EQ(k->lockHero.get(), &far->obj());  // keeps the first lock
  far->_life_now = 0;
  step();
  EXPECT_FALSE(k->ifLockTarget);
  EXPECT_EQ(k->_state, QS::Idle);
  step();
  EXPECT_EQ(k->lockHero.get(), &near->obj());
  near->ifDown = true;
  step();
  EXPECT_FALSE(k->ifLockTarget);
}

TEST_F(HeroWorld, KnightWalksBackIntoTheField) {
  QishiCtrl* k = static_cast<QishiCtrl*>(field(HT::Qishi, {0, 0, 0}));
  const FatRect r = data().warRect;
  k->obj().setPosition({r.x2 + 0.4f, r.y2 + 0.3f, 0});
  step();
  EXPECT_EQ(k->_state, QS::SeletGo);
  EXPECT_FLOAT_EQ(k->TogoThere.x, r.x2 - 0.5f);
  EXPECT_FLOAT_EQ(k->TogoThere.y, r.y2 - 0.5f);
  run(2);
  EXPECT_TRUE(CommonSet::inScene(k->obj().position()));
  EXPECT_EQ(k->_state, QS::Idle);
  // Only the height outside: x stays.
  k->obj().setPosition({1, r.y1 - 0.2f, 0});
  step();
  EXPECT_FLOAT_EQ(k->TogoThere.x, 1);
  EXPECT_FLOAT_EQ(k->TogoThere.y, r.y1 + 0.5f);
}

TEST_F(HeroWorld, KnightMainSkillLeapsOntoTheLeftmostMonster) {
  QishiCtrl* k = static_cast<QishiCtrl*>(field(HT::Qishi, {-3, 0, 0}));
  listen(k);
  monster({5, 1, 0});
  monster({3, -1, 0});
  monster({-20, 0, 0});  // outside the field: not a landing spot
  k->doByMSG(4);
  EXPECT_TRUE(k->isGod);
  EXPECT_EQ(k->_state, QS::Skill_1);
  int guard = 0;
  while (k->_state != QS::Skill_2 && guard++ < 200) step();
  EXPECT_NEAR(k->obj().position().x, 2.8, 1e-4);
  EXPECT_NEAR(k->obj().position().y, -1, 1e-4);
  run(2);
  EXPECT_NE(firstAt(raised, 4), -1);
  EXPECT_FALSE(k->isMainSking);
  EXPECT_FALSE(k->isGod);
}

TEST_F(HeroWorld, BenchedKnightTapsCheckGoldUnlockAndPresence) {
  QishiCtrl* k = knight();
  ASSERT_FALSE(k->isOnline);
  // The dragons' own objects, benched too, where a tap can reach them.
  struct Case {
    HT kind;
    const char* name;
    int price;
    GameData::RoundMod mode;
  } cases[] = {
      {HT::Dilong, "dilong", 80, GameData::RoundMod::basic},
      {HT::Tianlong, "tianlong", 100, GameData::RoundMod::basic},
      {HT::Dilong, "dilong", 0, GameData::RoundMod::fangxian},  // free in a defence line
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    quietField();
    data().roundMod = c.mode;
    eng::SceneObject* dragon = &hero(c.kind)->obj();
    ASSERT_EQ(dragon->name, c.name);
    dragon->setPosition({2, -2, 0});
    data().zhaoGold = c.price + 5;
    data().s_dataObj(c.kind).unLock = false;
    tapWorld({2, -2, 0});
    EXPECT_EQ(data().zhaoGold, c.price + 5);  // locked: nothing
    data().s_dataObj(c.kind).unLock = true;
    if (c.price > 0) {
      data().zhaoGold = c.price - 1;
      tapWorld({2, -2, 0});
      EXPECT_EQ(data().zhaoGold, c.price - 1);  // too little: nothing
      data().zhaoGold = c.price + 5;
    }
    tapWorld({2, -2, 0});
    EXPECT_EQ(data().zhaoGold, 5);
    run(1.4f);
    EXPECT_TRUE(hero(c.kind)->isOnline);
  }
  data().roundMod = GameData::RoundMod::basic;

  // Bench regeneration: 15 a second, never above the maximum.
  k->_life_now = k->_life_begin - 20;
  run(1.05f);
  EXPECT_DOUBLE_EQ(k->_life_now, k->_life_begin - 5);
  run(1.05f);
  EXPECT_DOUBLE_EQ(k->_life_now, k->_life_begin);
}

TEST_F(HeroWorld, KnightsLifeBarStaysAboveItUnturned) {
  QishiCtrl* k = static_cast<QishiCtrl*>(field(HT::Qishi, {0, 0, 0}));
  eng::SceneObject* bar = k->xuetiao.get();
  ASSERT_NE(bar, nullptr);
  auto* follower = bar->get<QishiXuetiao>();
  ASSERT_NE(follower, nullptr);
  EXPECT_EQ(follower->Head.get(), &k->obj());
  struct Case {
    Vector3 at;
    float turn;
  } cases[] = {{{2, -1, 0}, 0}, {{-3, 1.5f, 0}, 40}, {{4, 0.5f, 0}, -90}};
  for (const Case& c : cases) {
    k->obj().setPosition(c.at);
    k->obj().rotationZ = c.turn;
    step();
    const Vector3 want = k->obj().position() + Vector3{0, 0.9f, 0};
    EXPECT_NEAR(bar->position().x, want.x, 1e-4) << c.turn;
    EXPECT_NEAR(bar->position().y, want.y, 1e-4) << c.turn;
    EXPECT_NEAR(bar->rotationZ + k->obj().rotationZ, 0, 1e-4) << c.turn;  // drawn unturned
  }
  k->obj().rotationZ = 0;
}
