// Card spells and traps on the field.
#include <set>

#include "battle/effects/EffectManager.h"
#include "card_fixture.h"
#include "cards/csk_gunmu.h"
#include "cards/csk_luolei.h"
#include "cards/csk_majing.h"
#include "cards/csk_nai.h"
#include "cards/csk_qiang.h"
#include "data/CommonSet.h"
#include "enemies/GuaiCtrl.h"
#include "heroes/base/HeroBase.h"

using GT = GameData::GuaiType;
using HT = GameData::HeroType;

namespace {
// A monster that stays put and takes many hits.
eng::Ref<eng::SceneObject> sturdy(SpawnManager& sp, Vector3 at) {
  // A failed spawn gives an empty reference, which callers catch with ASSERT_TRUE or read through
  // life as -1. A reference rather than a pointer lets a test notice that the monster is gone.
  eng::SceneObject* m = sp.spawnMonster(GT::SlameHg, at);
  if (!m) return {};
  if (auto* g = m->get<GuaiCtrl>()) {
    g->_life_begin = g->_life_now = 1e7;
    g->speed = g->speed_set = g->moveSpeed = 0;
  }
  return m->ref();
}
// Returns -1 for an empty or dead reference, so cases without a monster can call it too.
double life(const eng::Ref<eng::SceneObject>& m) { return m ? m->get<GuaiCtrl>()->_life_now : -1; }
}  // namespace

// Monsters are cleared on every step, so the strikes have no target to follow. The first must land
// on the centre and the other three between 0.99 and 1.41 away from it.
TEST_F(CardWorld, ThunderStrikesFourTimesWithNothingNear) {
  enter("1-3");
  step();
  runQuiet(0.02f);
  const Vector3 centre{4, 0, -1};
  ui().castCardSk(12, centre);
  // Holds instance ids, so a strike that lives for many steps counts once and its position is
  // recorded when first seen.
  std::set<int> strikes;
  std::vector<Vector3> where;
  for (int i = 0; i < 400; ++i) {
    clearMonsters();
    for (csk_luolei* l : all<csk_luolei>())
      if (strikes.insert(l->obj().instanceId()).second) where.push_back(l->obj().position());
    step();
  }
  EXPECT_EQ(strikes.size(), 4u);
  EXPECT_TRUE(all<csk_luolei>().empty());
  ASSERT_EQ(where.size(), 4u);
  EXPECT_NEAR(CommonSet::GetDistance(where[0], centre), 0, 1e-4);
  for (size_t i = 1; i < where.size(); ++i) {
    const float d = CommonSet::GetDistance(where[i], centre);
    EXPECT_GE(d, 0.99f);
    EXPECT_LE(d, 1.41f);
  }
}

// The log starts at x 4.6, between the monster behind at 4 and the one ahead at 5.5. The far one
// shares the x of the one ahead but stands 3.5 higher.
TEST_F(CardWorld, TheLogHitsEachMonsterAheadOnce) {
  enter("1-3");
  step();
  runQuiet(0.02f);
  auto ahead = sturdy(spm(), {5.5f, -2.5f, 0});
  auto behind = sturdy(spm(), {4, -2.5f, 0});
  auto far = sturdy(spm(), {5.5f, 1.0f, 0});  // beyond the log's reach up and down
  ASSERT_TRUE(ahead && behind && far);
  step();
  const double a0 = life(ahead), b0 = life(behind), f0 = life(far);
  ui().castCardSk(14, {4.6f, -2.5f, 0});
  int drops = 0;
  double last = a0;
  for (int i = 0; i < 100; ++i) {
    // The three targets are passed as exceptions; otherwise the clearing would remove them along
    // with the round's own monsters.
    clearMonsters({ahead, behind, far});
    step();
    // Counts the steps in which life fell, whatever the damage, so a second hit on a later step
    // would make it 2.
    if (life(ahead) < last) ++drops;
    last = life(ahead);
  }
  EXPECT_EQ(drops, 1);
  EXPECT_EQ(life(behind), b0);
  EXPECT_EQ(life(far), f0);
  EXPECT_TRUE(all<csk_gunmu>().empty());  // rolled out of the scene
}

// The trap must still exist 0.3 s before fireBy and be gone 0.1 s after it: about 0.2 s and 0.6 s
// with a monster on it, 9.8 s and 10.2 s without.
TEST_F(CardWorld, TrapsFireOnAMonsterOrExpire) {
  struct Case { int card; bool monster; float fireBy; };
  const Case cases[] = {{18, true, 0.5f}, {19, true, 0.5f}, {18, false, 10.1f}, {19, false, 10.1f}};
  for (const Case& c : cases) {
    // Makes a distinct label for each case: card 18 with a monster reads 181, without one 180.
    SCOPED_TRACE(c.card * 10 + c.monster);
    enter("1-3");
    step();
    runQuiet(0.02f);
    const Vector3 at{6, -2, 0};
    eng::Ref<eng::SceneObject> m = c.monster ? sturdy(spm(), at) : eng::Ref<eng::SceneObject>();
    step();
    const double before = life(m);
    ui().castCardSk(c.card, at);
    step();
    auto* trap = eng::world().find(c.card == 18 ? "csk_majing" : "csk_dujing");
    ASSERT_NE(trap, nullptr);
    // The raw pointer can't be tested once the trap is destroyed, but the reference turns false.
    eng::Ref<eng::SceneObject> t = trap->ref();
    runQuiet(c.fireBy - 0.3f, {m});
    EXPECT_TRUE(t) << "too early";
    runQuiet(0.4f, {m});
    EXPECT_FALSE(t);
    if (c.monster) {
      EXPECT_LT(life(m), before);
      EXPECT_NE(eng::world().find(c.card == 18 ? "csk_mabibao" : "csk_dubao"), nullptr);
    }
  }
}

TEST_F(CardWorld, WallLastsLevelPlusFourSecondsAndSwallowsShotsAhead) {
  enter("1-3");
  step();
  // Level 3 gives 3 + 4 = 7 s. The wall is checked at about 6.9 s and again at about 7.3 s. The
  // level is set before the cast.
  data().sCardObj(15).lv = 3;
  ui().castCardSk(15, {2, 0, 0});
  step();
  eng::SceneObject* ahead = eng::world().create("shotAhead");
  ahead->localPosition = {2.5f, 1, 0};
  eng::SceneObject* behind = eng::world().create("shotBehind");
  behind->localPosition = {1.5f, 1, 0};
  // The shots stand half a unit either side of the wall at x 2, and both are entered in the shot
  // list, which must drop the one that dies.
  data().lsDanG.push_back(ahead->ref());
  data().lsDanG.push_back(behind->ref());
  eng::Ref<eng::SceneObject> a = ahead->ref(), b = behind->ref();
  auto wall = eng::world().find("csk_qiang")->ref();
  step(2);
  EXPECT_FALSE(a);
  EXPECT_TRUE(b);
  EXPECT_EQ(data().lsDanG.size(), 1u);  // the dead shot left the list
  run(6.8f);
  EXPECT_TRUE(wall);
  run(0.4f);
  EXPECT_FALSE(wall);
}

TEST_F(CardWorld, HealingRingHealsSoldiersUpToTheirMaximum) {
  enter("1-3");
  step();
  eng::SceneObject* s = spm().createBing(HT::Bing_jian);
  ASSERT_NE(s, nullptr);
  s->setPosition({1, 0, 0});
  step();
  HeroBase* hb = s->get<HeroBase>();
  ASSERT_NE(hb, nullptr);
  // Starts at half life, so healing shows within 1.1 s, and the later check can tell whether it
  // stops at the maximum.
  hb->_life_now = hb->_life_begin * 0.5;
  ui().castCardSk(11, {1.5f, 0, 0});
  run(1.1f);
  EXPECT_GT(hb->_life_now, hb->_life_begin * 0.55);
  run(9);
  EXPECT_LE(hb->_life_now, hb->_life_begin);
  EXPECT_TRUE(all<csk_nai>().empty());
}
