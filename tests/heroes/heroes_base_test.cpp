// Hero base: monster hits by kind, the amount rule, buffs and their undo,
// once-per-battle bonuses, the side effects of a death and the clip moment.
#include <algorithm>
#include <vector>

#include "hero_fixture.h"

namespace {
using GT = GameData::GuaiType;

EnemyArgsPtr hit(GT gt, int skill, int damage) {
  auto e = std::make_shared<EnemyAttackEventArgs>();
  e->gt = gt;
  e->skill_ID = skill;
  e->skill_damage = damage;
  return e;
}
}  // namespace

TEST_F(HeroWorld, MonsterHitsByKindGodAndSkill) {
  struct Case {
    GT gt;
    bool god;
    int skill;
    double lifeAfter;  // from 800, defence 0, hit 100
    bool imprisoned;
  };
  const Case cases[] = {
      {GT::SlameHg, false, 1, 700, false},   {GT::SlameHg, false, 2, 800, false},
      {GT::SlameHg, true, 1, 800, false},    {GT::HuoqiuHei, false, 1, 800, false},
      {GT::RedChao, false, 1, -800, false},  {GT::Sishen, false, 1, -800, false},
      {GT::Sishen, true, 1, 800, false},     {GT::RedChao, false, 2, 800, false},
      {GT::SishenGu, false, 1, 800, true},   {GT::SishenGu, false, 2, 800, false},
  };
  HeroBase* h = field(HT::Fashi, {0, 0, 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.gt) * 100 + c.skill * 10 + c.god);
    h->_life_begin = h->_life_now = 800;
    h->wfang = 0;
    h->dead = false;
    h->isOnline = true;
    h->isbeCtrl = false;
    h->lsBuff.clear();
    h->isGod = c.god;
    h->beDamaged(&spm->obj(), hit(c.gt, c.skill, 100));
    EXPECT_DOUBLE_EQ(h->_life_now, c.lifeAfter);
    EXPECT_EQ(h->isbeCtrl, c.imprisoned);
    EXPECT_EQ(h->dead, c.lifeAfter <= 0);
  }
  h->isGod = false;
  h->_life_now = 800;
  h->beDamaged(nullptr, hit(GT::SlameHg, 1, 100));  // no sender: dropped
  EXPECT_DOUBLE_EQ(h->_life_now, 800);
}

TEST_F(HeroWorld, AmountAgainstDefence) {
  HeroBase* h = field(HT::Fashi, {0, 0, 0});
  h->_life_begin = 1000;
  h->wfang = 15;
  struct Case {
    int damage;
    double lost;
  };
  for (Case c : {Case{10, 1}, Case{40, 25}, Case{15, 1}, Case{16, 1}, Case{0, 0}}) {
    h->_life_now = 500;
    h->handle_damage(c.damage);
    EXPECT_DOUBLE_EQ(500 - h->_life_now, c.lost) << c.damage;
  }
  h->_life_now = 995;
  h->handle_damage(-20);  // a heal tick stops at the maximum
  EXPECT_DOUBLE_EQ(h->_life_now, 1000);
  h->_life_begin = 0;  // a zero life from the tables
  h->_life_now = 5;
  h->handle_damage(0);
  EXPECT_EQ(h->life_per, 0);
}

TEST_F(HeroWorld, DefenceBuffRefreshAndExactUndo) {
  HeroBase* h = field(HT::Fashi, {0, 0, 0});
  h->wfang = 50;
  h->mfang = 33;
  h->addFang(0.2f, 10);
  EXPECT_EQ(h->wfang, 60);
  EXPECT_EQ(h->mfang, 39);
  auto buff3 = [&]() -> BuffBean* {
    for (auto& b : h->lsBuff)
      if (b.id == 3) return &b;
    return nullptr;
  };
  run(6);
  ASSERT_NE(buff3(), nullptr);
  EXPECT_GT(buff3()->timer, 5);
  h->addFang(0.2f, 10);  // refresh: timer restarts, defence rises once
  EXPECT_EQ(h->wfang, 60);
  EXPECT_FLOAT_EQ(buff3()->timer, 0);
  h->soFFang20();  // a bonus on top is kept when the buff ends
  EXPECT_EQ(h->wfang, 72);
  // It counts updates, not game time: 250 paused updates are 5 s of it,
  // while a buff on game time (invulnerability) holds.
  h->addGod();
  eng::world().setTimeScale(0);
  step(250);
  ASSERT_NE(buff3(), nullptr);
  EXPECT_NEAR(buff3()->timer, 5, 1e-3);
  for (auto& b : h->lsBuff) {
    if (b.id == 1) {
      EXPECT_FLOAT_EQ(b.timer, 0);
    }
  }
  eng::world().setTimeScale(1);
  run(4.9f);
  EXPECT_NE(buff3(), nullptr);
  run(0.2f);
  EXPECT_EQ(buff3(), nullptr);
  EXPECT_EQ(h->wfang, 62);  // 50 + 12 from the bonus: the buff's 10 taken back exactly
  EXPECT_EQ(h->mfang, 33 + 6 + 7 - 6);

  h->gong = 100;
  h->addGong(0.3f, 5);
  EXPECT_EQ(h->gong, 130);
  run(5.1f);
  EXPECT_EQ(h->gong, 100);
}

TEST_F(HeroWorld, AttackBonusOnDeathUndoneExactly) {
  data().soGDieG20 = true;
  HeroBase* a = field(HT::Fashi, {0, 0, 0});
  HeroBase* b = field(HT::Jujishou, {1, 0, 0});
  b->gong = 100;
  a->_life_now = 1;
  a->wfang = 0;
  const int energy = data().douNum;
  a->handle_damage(50);
  EXPECT_TRUE(a->dead);
  EXPECT_EQ(data().douNum, energy + 20);
  EXPECT_EQ(b->gong, 120);
  run(10.1f);
  EXPECT_EQ(b->gong, 100);
  a->handle_damage(50);     // a dead hero does not die twice
  EXPECT_EQ(data().douNum, energy + 20);
}

TEST_F(HeroWorld, SoldierDeathRaisesNoEnergy) {
  HeroBase* s = field(HT::Fashi, {0, 0, 0});
  s->obj().tag = GameData::heroTagBing;
  s->npt = GameData::NpcTp::bing;
  data().soAddhp50 = true;  // a soldier leaves the last stand to a hero
  const int energy = data().douNum;
  s->_life_now = 1;
  s->handle_damage(100);
  EXPECT_TRUE(s->dead);
  EXPECT_EQ(data().douNum, energy);
  EXPECT_TRUE(data().soAddhp50);
}

TEST_F(HeroWorld, OncePerBattleBonuses) {
  HeroBase* a = field(HT::Fashi, {0, 0, 0});
  HeroBase* b = field(HT::Jujishou, {1, 0, 0});
  for (HeroBase* h : {a, b}) {
    h->_life_begin = h->_life_now = 1000;
    h->wfang = 50;
  }
  // 302: the first hero to reach 0 stays at half; the next one dies.
  data().soAddhp50 = true;
  a->handle_damage(2000);
  EXPECT_FALSE(a->dead);
  EXPECT_DOUBLE_EQ(a->_life_now, 500);
  EXPECT_FALSE(data().soAddhp50);
  b->handle_damage(2000);
  EXPECT_TRUE(b->dead);

  // 201: the first fall under 20 % raises defence once, for that hero only.
  HeroBase* c = field(HT::Zhongjian, {2, 0, 0});
  HeroBase* d = field(HT::Yuangu, {3, 0, 0});
  for (HeroBase* h : {c, d}) {
    h->_life_begin = h->_life_now = 1000;
    h->wfang = 50;
  }
  data().soUpFang22 = true;
  c->handle_damage(900);
  EXPECT_EQ(c->wfang, 60);
  EXPECT_FALSE(data().soUpFang22);
  d->handle_damage(900);
  EXPECT_EQ(d->wfang, 50);

  // 203 after 201: the pending 201 is spent.
  data().soUpFang22 = true;
  d->soFFang20();
  EXPECT_FALSE(data().soUpFang22);
}

TEST_F(HeroWorld, InvulnerabilitySourcesKeepTheirOwnExpiry) {
  HeroBase* h = field(HT::Fashi, {0, 0, 0});
  h->addGod();  // buff 1: 3 s
  run(0.5f);
  data().mysaveData.zhongjianMsg.skill_3_lv = 4;
  h->todoByType(4, 1);  // shield: 0.5 x 4 + 1 = 3 s, to 3.5 s
  run(2.7f);
  EXPECT_TRUE(h->isGod);  // buff 1 has ended; the shield still holds
  run(0.4f);
  EXPECT_FALSE(h->isGod);
}

TEST_F(HeroWorld, BuffMarksAreWeakAndErased) {
  HeroBase* h = field(HT::Fashi, {0, 0, 0});
  eng::SceneObject* m = eng::world().create("buffEff");
  h->lsEffs.push_back(m->ref());
  BuffBean b;
  b.initOther(8, true, 1);
  h->handBuffs(b);
  EXPECT_TRUE(h->ifZuzhou);
  m->destroy();
  step();
  h->updateBuffs();
  for (auto& r : h->lsEffs) EXPECT_TRUE(bool(r));
  run(1.1f);
  EXPECT_FALSE(h->ifZuzhou);
}

// The strike inside a clip: once, on the step its timer passes the moment, then parked.
TEST(ClipMoment, FiresOnceOnTheStepThatPassesTheMoment) {
  struct Case {
    float moment, park;
    int firstStep;  // 1-based step of 0.02 s on which it fires
  };
  const Case cases[] = {
      {0.25f, -10, 13},   // 0.26 is the first timer past 0.25
      {0.0f, -10, 1},     // at the clip's first step
      {0.11f, -100, 6},
      {2.01f, 0, 101},    // parked at 0 it comes round again after the same time
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.moment);
    float t = 0;
    std::vector<int> fired;
    for (int step = 1; step <= 220; ++step)
      if (HeroBase::clipMoment(t, c.moment, 0.02f, c.park)) fired.push_back(step);
    ASSERT_FALSE(fired.empty());
    EXPECT_EQ(fired.front(), c.firstStep);
    if (c.park < 0) EXPECT_EQ(fired.size(), 1u);  // the clip is over long before the park runs out
    else EXPECT_EQ(fired.size(), 2u);
  }
  float t = 0;
  for (int i = 0; i < 13; ++i) HeroBase::clipMoment(t, 0.25f, 0.02f);
  EXPECT_FLOAT_EQ(t, HeroBase::kMomentParked);  // the default park
}

TEST_F(HeroWorld, LastStandIsForABlowTheHeroSurvives) {
  // Armed at skill level 7: a heal over time and 3 s of invulnerability when
  // life falls under 20 %. A blow that kills neither spends nor applies it.
  struct Case {
    const char* what;
    double lifeBefore;
    int damage;
    bool dies, fires;
  } cases[] = {
      {"survives under 20 %", 300, 200, false, true},
      {"killed", 100, 200, true, false},
      {"stays above 20 %", 900, 200, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HeroBase* h = field(HT::Fashi, {0, 0, 0});
    h->_life_begin = 1000;
    h->_life_now = c.lifeBefore;
    h->wfang = 0;
    h->dead = false;
    h->isOnline = true;
    h->isGod = false;
    h->lsBuff.clear();
    h->skLv2 = 7;
    h->ifBuffOn = true;
    h->handle_damage(c.damage);
    EXPECT_EQ(h->dead, c.dies);
    EXPECT_EQ(h->ifBuffOn, !c.fires);
    auto has = [&](int id) {
      return std::any_of(h->lsBuff.begin(), h->lsBuff.end(), [&](const BuffBean& b) { return b.id == id; });
    };
    EXPECT_EQ(has(2), c.fires);
    EXPECT_EQ(has(1), c.fires);
    EXPECT_EQ(h->isGod, c.fires);
  }
}
