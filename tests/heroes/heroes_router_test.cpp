// The router's answer tables by tag, which the monsters rely on.
#include "battle/director/HeroHandlMSG.h"
#include "hero_fixture.h"
#include "heroes/dragons/Xiaolong.h"
#include "heroes/units/cry_bing.h"

namespace {
struct Unit {
  eng::SceneObject* obj;
  HeroBase* hb;
  HeroHandlMSG* r;
};
// The seeded values differ from one another, so an answer shows which field it came from. The
// fractions in 99.9 and 25.7 are there because the router answers in whole numbers: the tables
// expect 99 and 25, so it cuts the fraction off, where rounding would give 100 and 26.
Unit makeUnit(const char* tag) {
  eng::SceneObject* o = eng::world().create(std::string("unit_") + tag);
  o->tag = tag;
  auto* hb = o->add<HeroBase>();
  hb->foucusCount_set = 3;
  hb->foucusCount = 1;
  hb->_life_now = 99.9;
  hb->mainSkillCd = 25.7f;
  hb->Selected = true;
  return {o, hb, o->add<HeroHandlMSG>()};
}
}  // namespace

TEST_F(HeroWorld, RouterReadsByTagAndCode) {
  struct Case {
    const char* tag;
    // Each column is the answer to one code: c1 is foucusCount_set, c2 foucusCount, c3 _life_now
    // and c5 mainSkillCd. A 0 here means the tag has no answer for that code, since makeUnit
    // leaves none of these fields at 0.
    int c1, c2, c3, c5;
    bool selected;
  };
  // Selected is true on each unit, so a false in the last column is decided by the tag and not by
  // the unit's state. Guiwu reports its numbers but not its selection; Cike and Bing report just
  // the two counts.
  const Case cases[] = {
      {"Qishi", 3, 1, 99, 25, true},     {"DiLong", 3, 1, 99, 25, true},   {"Tianlong", 3, 1, 99, 25, true},
      {"TieJuren", 3, 1, 99, 25, true},  {"Jujishou", 3, 1, 99, 25, true}, {"Fashi", 3, 1, 99, 25, true},
      {"Zhongjian", 3, 1, 99, 25, true}, {"Guiwu", 3, 1, 99, 25, false},   {"Cike", 3, 1, 0, 0, false},
      {"Bing", 3, 1, 0, 0, false},       {"Yuangu", 0, 0, 0, 0, false},    {"Molong", 0, 0, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    Unit u = makeUnit(c.tag);
    EXPECT_EQ(u.r->getHeroIns(1), c.c1);
    EXPECT_EQ(u.r->getHeroIns(2), c.c2);
    EXPECT_EQ(u.r->getHeroIns(3), c.c3);
    EXPECT_EQ(u.r->getHeroIns(5), c.c5);
    EXPECT_EQ(u.r->getHeroIns(4), 0);
    EXPECT_EQ(u.r->getHeroBollIns(1), c.selected);
    EXPECT_FALSE(u.r->getHeroBollIns(2));
  }
}

TEST_F(HeroWorld, RouterWritesAssignOrAdd) {
  struct Case {
    const char* tag;
    bool writes;
  };
  for (Case c : {Case{"Qishi", true}, Case{"Yuangu", true}, Case{"Bing", true}, Case{"Fashi", true},
                 Case{"Guiwu", false}, Case{"Cike", false}, Case{"shuijing", false}}) {
    SCOPED_TRACE(c.tag);
    Unit u = makeUnit(c.tag);
    // Starting from 5 separates assigning from adding: code 2 with -1 gives -1, where a sum would
    // give 4. Code 1 with 1 then gives -1 + 1 = 0, where an assignment would give 1. Code 3 leaves
    // the count alone for these tags.
    u.hb->foucusCount = 5;
    u.r->setHeroIns(2, -1);  // assigned, never summed
    EXPECT_EQ(u.hb->foucusCount, c.writes ? -1 : 5);
    u.r->setHeroIns(1, 1);  // added
    EXPECT_EQ(u.hb->foucusCount, c.writes ? 0 : 5);
    u.r->setHeroIns(3, 7);
    EXPECT_EQ(u.hb->foucusCount, c.writes ? 0 : 5);
  }
  // Yuangu keeps what was written and still reports 0.
  Unit y = makeUnit("Yuangu");
  y.r->setHeroIns(2, 1);
  EXPECT_EQ(y.hb->foucusCount, 1);
  EXPECT_EQ(y.r->getHeroIns(2), 0);
}

TEST_F(HeroWorld, RouterCommandsAndHits) {
  HeroBase* k = field(HT::Qishi, {0, 0, 0});
  auto* r = k->obj().get<HeroHandlMSG>();
  // Selecting first matters: without it the checks after code 5 could pass on a knight that was
  // never selected.
  k->seletHandle(true, false);
  ASSERT_TRUE(k->Selected);
  r->todoByMSG(5);
  EXPECT_FALSE(k->Selected);
  EXPECT_FALSE(k->taoquan->activeSelf());

  Unit soldier = makeUnit("Bing");
  soldier.r->todoByMSG(5);  // no route for soldiers
  EXPECT_TRUE(soldier.hb->Selected);

  auto e = std::make_shared<EnemyAttackEventArgs>();
  e->skill_ID = 1;
  e->skill_damage = 100;
  e->gt = GameData::GuaiType::SlameHg;
  // With wfang at 0 the whole skill_damage of 100 comes off the life, which makes the exact
  // comparison below possible.
  k->wfang = 0;
  const double before = k->_life_now;
  r->BeDam(nullptr, e);  // no sender: dropped
  EXPECT_DOUBLE_EQ(k->_life_now, before);
  r->BeDam(&spm->obj(), e);
  EXPECT_DOUBLE_EQ(k->_life_now, before - 100);

  // A hit on the crystal's router reaches the crystal, never a hero class.
  Unit crystalLike = makeUnit("shuijing");
  // A life of 50 is less than the hit of 100, so a hit that leaked through to this HeroBase would
  // be plain to see.
  crystalLike.hb->_life_now = 50;
  crystalLike.r->BeDam(&spm->obj(), e);
  EXPECT_DOUBLE_EQ(crystalLike.hb->_life_now, 50);

  // Support actions: 1 heals by level, other codes outside 1-4 nothing.
  k->_life_now = k->_life_begin * 0.5;
  // At level 6 the heal is worth 0.35 of _life_begin: 0.5 + 0.35 = 0.85. Starting from half life
  // leaves room for all of it.
  r->todoByType(1, 6);
  EXPECT_NEAR(k->_life_now, k->_life_begin * 0.85, 1e-6);
  r->todoByType(9, 6);
  EXPECT_NEAR(k->_life_now, k->_life_begin * 0.85, 1e-6);
}

// Monsters ask the router whether a unit of the field list still stands there.
TEST_F(HeroWorld, RouterTellsWhetherTheUnitIsOnTheField) {
  Unit u = makeUnit("Qishi");
  for (bool online : {true, false}) {
    u.hb->isOnline = online;
    EXPECT_EQ(u.r->onField(), online);
  }
  eng::SceneObject* d = eng::world().create("xiaolong");
  d->tag = GameData::heroTagXiaolong;
  // This object gets Xiaolong where makeUnit adds a plain HeroBase, so the router has to find
  // isOnline on the dragon's own component.
  auto* x = d->add<Xiaolong>();
  auto* dr = d->add<HeroHandlMSG>();
  for (bool online : {true, false}) {
    x->isOnline = online;
    EXPECT_EQ(dr->onField(), online);
  }
  // With no hero tag and no unit component there is nothing to ask, and the router then answers
  // true.
  eng::SceneObject* other = eng::world().create("turret");
  EXPECT_TRUE(other->add<HeroHandlMSG>()->onField());
}

TEST_F(HeroWorld, HeroLookupByTagTheKindOnlyChoosesTheClass) {
  eng::SceneObject* soldier = eng::world().create("bing");
  soldier->tag = GameData::heroTagBing;
  // The fallback rows need a live soldier tagged heroTagBing; its pointer is what they expect
  // back.
  auto* bing = soldier->add<cry_bing>();
  struct Case {
    HT kind;
    std::string tag;
    // Null is a valid result: the tag found an object, but that object lacks the class the kind
    // asks for.
    HeroBase* want;
  } cases[] = {
      {HT::Nobody, "Fashi", hero(HT::Fashi)},          // the tag alone selects
      {HT::Fashi, "Fashi", hero(HT::Fashi)},
      {HT::Fashi, "Qishi", hero(HT::Qishi)},            // the knight's check comes first
      {HT::Qishi, "Fashi", nullptr},                   // knight class, mage object
      {HT::Dilong, GameData::heroTagDilong, hero(HT::Dilong)},
      {HT::Bing_jian, "anything", bing},               // no hero: the soldier, by "Bing"
      {HT::Nobody, "Xiaolong", bing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tag) + " " + std::to_string(int(c.kind)));
    EXPECT_EQ(CommonSet::getHero(c.kind, c.tag), c.want);
  }
  // Molong has no object of its own: the knight's.
  EXPECT_EQ(CommonSet::heroObj(HT::Molong), CommonSet::heroObj(HT::Qishi));
  // Two null results would also compare equal above, so the knight's object must be shown to
  // exist.
  ASSERT_NE(CommonSet::heroObj(HT::Qishi), nullptr);
}
