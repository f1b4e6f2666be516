// The stand-alone monster prototypes and the waypoint walker, carried by
// plain objects in a real Battle2.
#include <memory>

#include "../battle/battle_fixture.h"
#include "battle/records/AttackEventArgs.h"
#include "enemies/prototypes/BianfuCtrl.h"
#include "enemies/prototypes/RenmaAMove.h"
#include "enemies/prototypes/YanmoMove.h"
#include "engine/clip.h"
#include "heroes/base/HeroBase.h"

// Drives the monster prototypes and YanmoMove by stepping the world and reading their public
// state. SetUp enters a scene and leaves one object tagged as the knight, which the centaurs lock
// on to. make builds a carrier object with a clip player, the prototype and, unless told
// otherwise, a health bar; hit builds the record that tests pass to beDamaged.
class Prototypes : public BattleWorld {
 protected:
  eng::SceneObject* knight = nullptr;
  void SetUp() override {
    BattleWorld::SetUp();
    enter("1-2");
    // The prototypes look the knight up by tag: only this test's knight answers.
    for (auto* o : eng::world().findAllWithTag("Qishi")) o->tag = "Untagged";
    // Created after the loop above, which would otherwise take the tag off this knight too.
    knight = eng::world().create("knight");
    knight->tag = "Qishi";
    knight->localPosition = {-3, 0, 0};
    knight->add<HeroBase>();
  }
  template <class T>
  T* make(eng::Vec3 at, bool withBar = true) {
    auto* o = eng::world().create("proto");
    o->localPosition = at;
    o->add<eng::ClipPlayer>();
    auto* p = o->add<T>();
    // Without a bar xuetiao stays unset, and the damage test relies on that to show that such a
    // prototype loses no life.
    if (withBar) {
      auto* bar = eng::world().create("xuetiao", o);
      eng::world().create("hong", bar);
      p->xuetiao = bar->ref();
    }
    return p;
  }
  // Carries no damage figure: the life lost follows from the attacker type and skill number alone.
  static AttackArgsPtr hit(GameData::HeroType ht, int skill) {
    auto a = std::make_shared<AttackEventArgs>();
    a->hType = ht;
    a->skill_ID = skill;
    return a;
  }
};

TEST_F(Prototypes, CentaurAttacksWithoutHittingAndReturnsToIdle) {
  auto* c = make<RenmaAMove>({-2.5f, 0, 0});  // within reach of the knight
  step(2);
  ASSERT_TRUE(c->ifLockTarget);
  auto* hb = knight->get<HeroBase>();
  EXPECT_EQ(hb->foucusCount, 1);
  double life = hb->_life_now;
  bool attacked = false, idleAgain = false;
  for (int i = 0; i < 200; ++i) {
    step();
    attacked |= c->_state == 28;
    // Counts idle only once state 28 has been seen, since the centaur may also be idle before its
    // attack.
    idleAgain |= attacked && c->_state == 0;
  }
  EXPECT_TRUE(attacked);
  EXPECT_TRUE(idleAgain);
  EXPECT_EQ(hb->_life_now, life);
}

TEST_F(Prototypes, FourthCentaurWalksOnToItsEndPoint) {
  RenmaAMove* c[4];
  for (int i = 0; i < 4; ++i) c[i] = make<RenmaAMove>({-2.5f, 0.1f * float(i), 0});
  step(2);
  // All four start close to the knight, at y 0, 0.1, 0.2 and 0.3, but only three may engage it;
  // the last one made is left over.
  EXPECT_EQ(knight->get<HeroBase>()->foucusCount, 3);
  int locked = 0;
  for (auto* p : c) locked += p->ifLockTarget;
  EXPECT_EQ(locked, 3);
  EXPECT_FALSE(c[3]->ifLockTarget);
  eng::Vec3 end = c[3]->endPostion;
  run(6);
  EXPECT_NEAR(c[3]->owner()->position().x, end.x, 0.11f);
  EXPECT_NEAR(c[3]->owner()->position().y, end.y, 0.11f);
}

TEST_F(Prototypes, FixedDamageByAttackerAndDeath) {
  using HT = GameData::HeroType;
  struct Case { HT ht; int skill; double left; };
  // Life starts at 1000, so the knight's skill 1 takes 267 and Dilong or Guiwu take 167. The
  // knight's skill 2 takes nothing but sends the centaur flying, and Cike's skill 1 does neither.
  for (const Case& k : {Case{HT::Qishi, 1, 733}, Case{HT::Dilong, 1, 833}, Case{HT::Guiwu, 1, 833},
                        Case{HT::Qishi, 2, 1000}, Case{HT::Cike, 1, 1000}}) {
    auto* c = make<RenmaAMove>({5, 0, 0});
    step();
    c->beDamaged(nullptr, hit(k.ht, k.skill));
    EXPECT_EQ(c->_life_now, k.left) << int(k.ht) << "/" << k.skill;
    EXPECT_EQ(c->isFlying, k.skill == 2 && k.ht == HT::Qishi);
  }
  auto* bat = make<BianfuCtrl>({5, 0, 0});
  auto* noBar = make<BianfuCtrl>({5, 1, 0}, false);
  step();
  noBar->beDamaged(nullptr, hit(HT::Qishi, 1));
  EXPECT_EQ(noBar->_life_now, 1000);  // no health bar, no damage
  // Taken while the bat exists; the bat pointer must not be used once the object has been removed.
  eng::Ref<eng::SceneObject> batObj = bat->owner()->ref();
  for (int i = 0; i < 4; ++i) bat->beDamaged(nullptr, hit(HT::Qishi, 1));
  EXPECT_EQ(bat->_life_now, 0);
  step();
  EXPECT_TRUE(bat->dead);
  EXPECT_EQ(bat->_state, 12);
  bat->beDamaged(nullptr, hit(HT::Qishi, 1));  // a hit on the dying bat changes nothing
  EXPECT_EQ(bat->_state, 12);
  run(3);  // the death clip ends, the bat goes
  EXPECT_FALSE(batObj);
}

TEST_F(Prototypes, KnockBackFlightLandsBackOnItsLine) {
  auto* c = make<RenmaAMove>({5, 0, 0});
  step();
  c->jifei();
  EXPECT_TRUE(c->isFlying);
  float top = 0;
  for (int i = 0; i < 200 && c->isFlying; ++i) {
    step();
    top = std::max(top, c->owner()->position().y);
  }
  // The loop also ends after 200 steps, so this tells a landing from a flight that never finished.
  EXPECT_FALSE(c->isFlying);
  EXPECT_GT(top, 0.5f);
  EXPECT_LT(c->owner()->position().y, 0.1f);
}

TEST_F(Prototypes, YanmoStopsForGoodAtTheLastPoint) {
  auto* o = eng::world().create("yanmo");
  auto* y = o->add<YanmoMove>();
  step();
  // 16 units at 0.05 a step need 320 steps; 800 leave ample room for any route.
  for (int i = 0; i < 400 * 2; ++i) step();  // the longest route is about 16 units at 0.05 a step
  EXPECT_EQ(y->index, 2);
  EXPECT_FLOAT_EQ(o->position().x, -2.6f);
  EXPECT_FLOAT_EQ(o->position().y, 0.5f);
  // Two more seconds show that the walker neither starts its route again nor drifts from the last
  // point.
  run(2);
  EXPECT_FLOAT_EQ(o->position().x, -2.6f);
  EXPECT_FLOAT_EQ(o->position().y, 0.5f);
}
