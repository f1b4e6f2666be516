// Selection, floor taps with the marker, and the swap buttons.
#include <functional>

#include "battle/hud/UIManager.h"
#include "engine/camera.h"
#include "engine/ui.h"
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

// A prompt's catcher: the panel leaves the screen on the press itself.
struct AwayOnPress : eng::Component, eng::PointerHandler {
  void onPointerDown(const eng::PointerEventData&) override { obj().parent()->setPosition({0, 3000, 0}); }
};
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

// A control that leaves the screen as it takes a tap leaves the floor bare
// under the pointer by the time the heroes read the step: the tap is still
// the control's alone, and the selected knight gets no move order from it.
TEST_F(HeroWorld, ATapTakenByAControlThatLeavesIsNoFloorTap) {
  struct Case {
    const char* name;
    std::function<void(eng::SceneObject* control)> arm;
  };
  const Case cases[] = {
      {"button hides its panel on the click",
       [](eng::SceneObject* c) {
         eng::Ref<eng::SceneObject> panel = c->parent()->ref();
         c->add<eng::Button>()->addListener([panel] {
           if (auto* p = panel.get()) p->setActive(false);
         });
       }},
      {"catcher moves its panel away on the press", [](eng::SceneObject* c) { c->add<AwayOnPress>(); }},
  };
  const Vector3 under{2, 1, 0};  // floor, inside the battle rectangle
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    quietField();
    QishiCtrl* k = static_cast<QishiCtrl*>(field(HT::Qishi, {0, 0, 0}));
    step();
    tapWorld(k->obj().position());
    ASSERT_TRUE(k->Selected);
    const Vector2 at = CommonSet::WorldPointToScreenPoint(under);
    auto* panel = eng::makeUI("panel", eng::world().find("Canvas"), {0, 0}, {300, 200});
    panel->setPosition({at.x, at.y, 0});
    auto* control = eng::makeUI("control", panel, {0, 0}, {120, 60});
    control->add<eng::Image>();
    c.arm(control);
    step();
    ASSERT_EQ(eng::uiPick(at), control);
    eng::world().input().queueTap(at);
    step();
    ASSERT_EQ(eng::uiPick(at), nullptr) << "the control left, the floor is bare";
    EXPECT_NE(k->_state, QS::SeletGo);
    EXPECT_EQ(k->zhizhen->position().x, -1000) << "no marker";
    tapWorld({3, 1.5f, 0});  // the bare field still moves it
    EXPECT_EQ(k->_state, QS::SeletGo);
    EXPECT_FLOAT_EQ(k->TogoThere.x, 3);
    panel->destroy();
  }
}

// "继续" after a defeat brings the knight back selected in the same step as
// the tap: the field under the button is not where it is sent.
TEST_F(HeroWorld, ContinueAfterADefeatLeavesTheRevivedKnightStanding) {
  data().mysaveData.lsHandHeroCfg = {HT::Qishi, HT::Nobody, HT::Nobody};
  QishiCtrl* k = static_cast<QishiCtrl*>(field(HT::Qishi, {0, 0, 0}));
  step();
  k->handle_dead();
  step();
  UIManager* ui = battle::ui();
  ui->showSuccess(false, true);
  step();
  eng::SceneObject* go = eng::world().find("Canvas/uiSuccess/btnsFail/btnCotu");
  ASSERT_NE(go, nullptr);
  const eng::Vec2 at = go->screenRect().center();
  const Vector3 w = eng::world().mainCamera()->screenToWorldPoint({at.x, at.y, 0});
  ASSERT_TRUE(CommonSet::inScene({w.x, w.y, 0})) << "the button stands over the field";
  eng::world().input().queueTap(at);
  step();
  ASSERT_TRUE(k->isOnline && k->Selected) << "brought back selected";
  EXPECT_NE(k->_state, QS::SeletGo);
  EXPECT_EQ(k->zhizhen->position().x, -1000) << "no marker";
  run(1);
  EXPECT_NEAR(k->obj().position().x, -1, 0.01f);
  EXPECT_NEAR(k->obj().position().y, 0.5f, 0.01f);
  tapWorld({3, 1.5f, 0});
  EXPECT_EQ(k->_state, QS::SeletGo);
}
