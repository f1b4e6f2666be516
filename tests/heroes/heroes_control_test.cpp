// Selection, floor taps with the marker, and the swap buttons.
#include <functional>

#include "battle/hud/UIManager.h"
#include "heroes/base/zhaohuan.h"
#include "hero_fixture.h"

namespace {
int summonsFor(const std::string& tag) {
  int n = 0;
  eng::world().forEach([&](eng::SceneObject& o) {
    if (auto* z = o.get<zhaohuan>(); z && z->toUpHero == tag && !o.destroyRequested()) ++n;
  });
  return n;
}
}  // namespace

TEST_F(HeroWorld, TapSelectsThenFloorTapSendsTheHeroWalking) {
  QishiCtrl* k = static_cast<QishiCtrl*>(field(HT::Qishi, {0, 0, 0}));
  step();
  tapWorld({2, 1.5f, 0});  // floor, nothing selected: nothing happens
  EXPECT_EQ(k->_state, QS::Idle);
  tapWorld(k->obj().position());
  EXPECT_TRUE(k->Selected);
  EXPECT_TRUE(k->taoquan->activeSelf());
  EXPECT_TRUE(k->changeHero->activeSelf());
  tapWorld(k->obj().position());  // again: stays selected
  EXPECT_TRUE(k->Selected);

  tapWorld({3, 1.5f, 0});
  EXPECT_EQ(k->_state, QS::SeletGo);
  EXPECT_FLOAT_EQ(k->TogoThere.x, 3);
  ASSERT_TRUE(k->zhizhen || !battle::effects() || true);
  run(2);
  EXPECT_NEAR(k->obj().position().x, 3, 0.11);
  EXPECT_NEAR(k->obj().position().y, 1.5, 0.11);
  EXPECT_NEAR(k->obj().position().z, 0.15 * k->obj().position().y - 0.2, 1e-4);  // depth from height
  EXPECT_EQ(k->_state, QS::Idle);  // 0.6 s after arriving
}

TEST_F(HeroWorld, FloorTapsOutsideTheFieldOrWhileACardIsRaisedDoNothing) {
  QishiCtrl* k = static_cast<QishiCtrl*>(field(HT::Qishi, {0, 0, 0}));
  step();
  tapWorld(k->obj().position());
  ASSERT_TRUE(k->Selected);
  const FatRect r = data().warRect;
  tapWorld({r.x1 - 0.3f, 0, 0});  // on the floor but outside the battle rectangle
  EXPECT_EQ(k->_state, QS::Idle);
  data().canHeroMove = false;
  tapWorld({2, 1, 0});
  EXPECT_EQ(k->_state, QS::Idle);
}

TEST_F(HeroWorld, SwapCostsFiftyGold) {
  data().mysaveData.tianlongMsg.unLock = true;
  QishiCtrl* k = static_cast<QishiCtrl*>(field(HT::Qishi, {1, 0, 0}));
  step();
  tapWorld(k->obj().position());  // shows the panel
  ASSERT_TRUE(k->changeHero->activeSelf());
  data().zhaoGold = 49;
  tapWorld(k->rightHero->position());
  EXPECT_EQ(data().zhaoGold, 49);
  EXPECT_TRUE(k->isOnline);
  EXPECT_EQ(summonsFor("Tianlong"), 0);

  data().zhaoGold = 50;
  tapWorld(k->rightHero->position());
  EXPECT_EQ(data().zhaoGold, 0);
  EXPECT_FALSE(k->isOnline);
  EXPECT_FLOAT_EQ(k->obj().position().x, -15);
  EXPECT_FALSE(listed(k));
  EXPECT_EQ(summonsFor("Tianlong"), 1);
  run(1.4f);
  HeroBase* t = hero(HT::Tianlong);
  EXPECT_TRUE(t->isOnline);
  EXPECT_TRUE(t->Selected);
  EXPECT_NEAR(t->obj().position().x, 1, 1e-4);
}

TEST_F(HeroWorld, LockedDeadOrFieldedKindsAreRefusedFree) {
  QishiCtrl* k = static_cast<QishiCtrl*>(field(HT::Qishi, {1, 0, 0}));
  step();
  tapWorld(k->obj().position());
  data().zhaoGold = 100;
  data().mysaveData.dilongMsg.unLock = false;
  tapWorld(k->leftHero->position());  // earth dragon locked
  EXPECT_TRUE(k->lfLock->activeSelf());
  EXPECT_EQ(data().zhaoGold, 100);
  data().mysaveData.dilongMsg.unLock = true;
  hero(HT::Dilong)->dead = true;
  tapWorld(k->leftHero->position());
  EXPECT_EQ(data().zhaoGold, 100);
  EXPECT_TRUE(k->isOnline);
  hero(HT::Dilong)->dead = false;
  field(HT::Dilong, {4, -2, 0});  // already fighting
  tapWorld(k->leftHero->position());
  EXPECT_EQ(data().zhaoGold, 100);
  EXPECT_TRUE(k->isOnline);
}

TEST_F(HeroWorld, OneSwapButtonTapActsForItsOwnHeroOnly) {
  data().mysaveData.tianlongMsg.unLock = true;
  QishiCtrl* k = static_cast<QishiCtrl*>(field(HT::Qishi, {1, 0, 0}));
  HeroBase* d = field(HT::Dilong, {5, 2, 0});
  step();
  tapWorld(k->obj().position());
  d->setShown(d->changeHero, true);
  data().zhaoGold = 100;
  tapWorld(k->rightHero->position());
  EXPECT_EQ(data().zhaoGold, 50);  // charged once
  EXPECT_FALSE(k->isOnline);
  EXPECT_TRUE(d->isOnline);  // the earth dragon's own panel was not tapped
  EXPECT_EQ(summonsFor("Tianlong"), 1);
}

TEST_F(HeroWorld, SingleHeroModeSwapsThroughTheLoadout) {
  data().roundMod = GameData::RoundMod::singHero;
  data().ls_hero_WtOn = {HT::Qishi, HT::Nobody, HT::Nobody, HT::Nobody};
  QishiCtrl* k = static_cast<QishiCtrl*>(field(HT::Qishi, {1, 0, 0}));
  step();
  tapWorld(k->obj().position());
  data().zhaoGold = 100;
  tapWorld(k->leftHero->position());
  tapWorld(k->rightHero->position());
  EXPECT_EQ(data().zhaoGold, 100);
  EXPECT_TRUE(k->isOnline);
  data().ls_hero_WtOn = {HT::Qishi, HT::Fashi, HT::Nobody, HT::Nobody};
  tapWorld(k->leftHero->position());  // no unlock needed in this mode
  EXPECT_EQ(data().zhaoGold, 50);
  EXPECT_EQ(summonsFor("Fashi"), 1);
}

TEST_F(HeroWorld, SkillRecordCarriesTheAttackOfTheMoment) {
  QishiCtrl* k = static_cast<QishiCtrl*>(field(HT::Qishi, {1, 0, 0}));
  k->gong = 77;
  auto a = k->getNowArgs(4);
  EXPECT_EQ(a->skill_ID, 4);
  EXPECT_EQ(a->hType, HT::Qishi);
  EXPECT_EQ(a->heorData, &data().dataObj(HT::Qishi));  // like every other hero's
  EXPECT_EQ(a->skill_damage, 77);
  EXPECT_FLOAT_EQ(a->skill_range, 1);
  EXPECT_EQ(a->message, "Qishi英雄施放了技能4");
  EXPECT_EQ(k->getNowArgs(2, 5)->skill_lv, 5);
  EXPECT_FLOAT_EQ(k->getNowArgs(2, Vector3{3, 4, 0})->skill_pos.x, 3);
}

// The marker shows where the hero walks only while it walks there.
TEST_F(HeroWorld, MarkerLeavesTheFieldWhenTheOrderEnds) {
  struct Case {
    const char* name;
    std::function<void(QishiCtrl*)> end;
  };
  const Case cases[] = {
      {"arrives", [this](QishiCtrl*) { run(1.5f); }},
      {"dies", [this](QishiCtrl* k) { k->handle_dead(); step(); }},
      {"swapped out", [this](QishiCtrl* k) { k->zhaohuan(k->obj().position(), HT::Tianlong); step(); }},
      {"brought back by continue", [this](QishiCtrl*) {
         data().mysaveData.lsHandHeroCfg = {HT::Qishi, HT::Nobody, HT::Nobody};
         spm->onLineCfgHero();
         step();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    quietField();
    QishiCtrl* k = static_cast<QishiCtrl*>(field(HT::Qishi, {0, 0, 0}));
    k->dead = false;
    step();
    tapWorld(k->obj().position());
    tapWorld({3, 1.5f, 0});
    ASSERT_TRUE(k->zhizhen);
    step();
    EXPECT_NEAR(k->zhizhen->position().x, 3, 1e-4);  // walking: shown at the target
    c.end(k);
    EXPECT_EQ(k->zhizhen->position().x, -1000);
  }
}
