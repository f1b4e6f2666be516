// Target searches by attack kind, engagement counts, the hit record.
#include "battle/director/battle_names.h"
#include "heroes/base/HeroBase.h"
#include "monsters_fixture.h"

namespace {
// Checks which object getTarget returns for each kind of monster, and what the search leaves
// behind on the unit it picks. Each test spawns a monster with an attack kind number, places units
// around it and reads the returned object, the unit's engagement count or the monster's own
// fields. The table rows give unit offsets from a monster at x 6, and routerKeepsCounts decides
// what the engaged-unit rows expect. The later tests cover the hit record, the attack line, the
// healer's search and letting a target go.
struct SearchCase {
  const char* what;
  GT gt;
  int gong;
  float dx, dy;  // unit offset from the monster
  int count;     // attacker count set on the unit (-99: leave it)
  bool dead;
  bool found;
};
}  // namespace

TEST_F(MonsterWorld, RectangleSearchTable) {
  // Rows marked !counts expect an engaged unit to be refused only when counts are kept; otherwise
  // the same unit must be found.
  const bool counts = routerKeepsCounts();
  const SearchCase cases[] = {
      {"slime, unit ahead", GT::SlameHg, 1, -1.0f, 0, -99, false, true},
      {"slime, unit at the far edge", GT::SlameHg, 1, -2.49f, 0, -99, false, true},
      {"slime, unit past the far edge", GT::SlameHg, 1, -2.51f, 0, -99, false, false},
      {"slime, unit 2 behind (the box ends there)", GT::SlameHg, 1, 2.0f, 0, -99, false, true},
      {"slime, unit 2.01 behind", GT::SlameHg, 1, 2.01f, 0, -99, false, false},
      {"slime, unit 0.8 off the line", GT::SlameHg, 1, -1.0f, 0.8f, -99, false, false},
      {"slime, dead unit", GT::SlameHg, 1, -1.0f, 0, -99, true, false},
      {"slime, unit already engaged", GT::SlameHg, 1, -1.0f, 0, 1, false, !counts},
      {"slime, unit let go", GT::SlameHg, 1, -1.0f, 0, -1, false, true},
      {"bat never targets", GT::Bianfu, 1, -1.0f, 0, -99, false, false},
      {"nest never targets", GT::RedChao, 5, -1.0f, 0, -99, false, false},
      {"shield giant, box from its own x", GT::FengJuRen_dun, 1, 0.5f, 0, -99, false, false},
      {"shield giant, unit ahead", GT::FengJuRen_dun, 1, -1.0f, 0, -99, false, true},
      {"wind boss, unit engaged once", GT::BossFenmo, 1, -1.0f, 1.4f, 1, false, true},
      {"wind boss, unit engaged twice", GT::BossFenmo, 1, -1.0f, 0, 2, false, !counts},
      {"roller takes a dead unit", GT::Huoqiu, 3, -1.0f, 0, -99, true, true},
      {"roller takes an engaged unit", GT::Huoqiu, 3, -1.0f, 0, 1, false, true},
      {"burrower reaches 4 ahead of its box", GT::ZuandiGai, 9, -1.9f, 0, -99, false, true},
      {"exploding bat has no search", GT::BianfuShi, 4, -1.0f, 0, -99, false, false},
  };
  for (const auto& c : cases) {
    auto g = spawn(c.gt, {6, 0, 0}, 100, c.gong);
    if (c.gt == GT::BossFenmo) g->searchRange = 6.5f;
    // An offset of -2.49 puts the unit at x 3.51, just inside the slime's reach, and -2.51 puts it
    // at 3.49, just outside.
    auto* u = unit({6 + c.dx, c.dy, 0});
    u->get<cry_bing>()->dead = c.dead;
    if (c.count != -99) setCount(u, c.count);
    eng::SceneObject* t = g->getTarget();
    EXPECT_EQ(t != nullptr, c.found) << c.what;
    // The let-go row starts at -1 and must end at 1, where adding would give 0; the wind boss row
    // starts at 1 and must stay 1. The burrower, attack kind 9, is left out of this check.
    if (t && counts && c.gong != 9) { EXPECT_EQ(count(u), 1) << c.what; }  // assigned, not added
    g->obj().destroy();
    u->destroy();
    // Destroyed units stay listed for a while, so the list is emptied by hand and one step taken,
    // or the next row could meet this row's unit.
    spm().heroListOnline.clear();
    step();
  }
}

TEST_F(MonsterWorld, NearestCandidateWinsAndTiesGoByListOrder) {
  auto g = spawn(GT::SlameHg, {6, 0, 0});
  // Listed first but 2 away, against about 1.04 for a and b, so list order alone would wrongly
  // return it.
  auto* far = unit({4.0f, 0, 0});
  auto* a = unit({5.0f, 0.3f, 0});
  auto* b = unit({5.0f, -0.3f, 0});  // as near as a, later in the list
  EXPECT_EQ(g->getTarget(), a);
  (void)far;
  (void)b;
}

TEST_F(MonsterWorld, SearchesSkipUnitsThatAreGone) {
  auto g = spawn(GT::SlameHg, {6, 0, 0});
  auto* gone = unit({5.5f, 0, 0});
  auto* stays = unit({4.5f, 0, 0});
  gone->destroy();  // still listed until the director drops it
  EXPECT_EQ(g->getTarget(), stays);
  auto ranged = spawn(GT::Danmu, {6, 0, 0}, 100, 2);
  // Repeated so that a pick which varies between calls has to miss the gone unit every time.
  for (int i = 0; i < 20; ++i) EXPECT_NE(ranged->getTarget(), gone);
}

TEST_F(MonsterWorld, ReaperFallsBackFromHeroesToSoldiersToTheCrystal) {
  auto g = spawn(GT::Sishen, {6, 0, 0}, 100, 7);
  auto* cr = battle::crystal();
  EXPECT_EQ(g->getTarget(), &cr->obj());  // nobody on the field
  auto* soldier = unit({0, 0, 0});
  EXPECT_EQ(g->getTarget(), soldier);
  // The hero is about 6.32 away and the soldier 6, so the hero wins by rank and not by distance.
  auto* hero = unit({0, 2, 0}, HT::Qishi, true);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(g->getTarget(), hero);
  hero->get<cry_bing>()->isMainSking = true;  // a hero mid-skill is passed over
  EXPECT_EQ(g->getTarget(), soldier);
  // The hero is still mid-skill, so with the soldier dead no unit is left to choose.
  soldier->get<cry_bing>()->dead = true;
  EXPECT_EQ(g->getTarget(), &cr->obj());
  cr->sj_life_now = 0;
  EXPECT_EQ(g->getTarget(), nullptr);
}

TEST_F(MonsterWorld, BurrowerPrefersTheCrystalInItsStrip) {
  auto* cr = battle::crystal();
  const Vector3 c = cr->obj().position();
  auto g = spawn(GT::ZuandiGai, {c.x + 0.5f, c.y + 0.3f, 0}, 100, 9);
  // The unit is 0.1 from the burrower, the crystal about 0.58.
  unit({c.x + 0.4f, c.y + 0.3f, 0});  // nearer, still passed over
  EXPECT_EQ(g->getTarget(), &cr->obj());
  g->obj().localPosition = {c.x + 0.5f, c.y + 0.45f, 0};  // 0.45 off the crystal's line
  // Only the crystal is ruled out: the unit is now 0.15 off the burrower's line and may be
  // returned instead.
  EXPECT_NE(g->getTarget(), &cr->obj());
}

TEST_F(MonsterWorld, RangedSearchNeedsTheSceneAndTakesTheCrystalWhenAlone) {
  auto g = spawn(GT::Danmu, {6, 0, 0}, 100, 2);
  EXPECT_EQ(g->getTarget(), &battle::crystal()->obj());
  // One unit past the right edge of the battle area the search gives null, although the crystal is
  // still there.
  g->obj().localPosition = {data().warRect.x2 + 1, 0, 0};
  EXPECT_EQ(g->getTarget(), nullptr);
}

TEST_F(MonsterWorld, HitRecordDescribesTheMonster) {
  auto g = spawn(GT::SlameHg, {6, 0, 0});
  g->herGong = 17;
  g->isMagic = true;
  // A direction with x 0 counts as facing left; 0.1 is enough to count as right.
  g->guaiDir = {0, 0, 0};
  auto r = g->getNowArgs(1);
  EXPECT_EQ(r->skill_ID, 1);
  EXPECT_EQ(r->gt, GT::SlameHg);
  EXPECT_EQ(r->skill_damage, 17);
  EXPECT_FLOAT_EQ(r->skill_range, 2.0f);
  EXPECT_FALSE(r->skill_ToRight);
  EXPECT_TRUE(r->ifMagic);
  EXPECT_EQ(r->whoShot.get(), &g->obj());
  EXPECT_EQ(r->message, std::string(battle::guaiTypeName(GT::SlameHg)) + "英雄施放了技能1");
  g->guaiDir = {0.1f, 0, 0};
  EXPECT_TRUE(g->getNowArgs(2)->skill_ToRight);
}

TEST_F(MonsterWorld, AttackPositionNeedsTheLineExceptForCasters) {
  auto g = spawn(GT::SlameHg, {6, 0, 0});
  EXPECT_TRUE(g->inAttackPos({0, 0.049f, 0}));
  // The limit is exclusive: 0.049 off the line passes and 0.05 does not. Attack kind 2 skips the
  // test, so even 3 passes.
  EXPECT_FALSE(g->inAttackPos({0, 0.05f, 0}));
  g->_gongType = 2;
  EXPECT_TRUE(g->inAttackPos({0, 3, 0}));
}

TEST_F(MonsterWorld, WoundedMonsterOfAnotherKindForTheHealer) {
  auto healer = spawn(GT::HuomoXue, {6, 0, 0}, 100, 2);
  auto same = spawn(GT::HuomoXue, {6, 1, 0});
  auto other = spawn(GT::SlameHg, {6, 2, 0});
  same->_life_now = 10;
  healer->_life_now = 10;
  // Both wounded monsters are of the healer's kind, itself included, so neither is offered.
  EXPECT_EQ(healer->getNoHp(), nullptr);
  other->_life_now = 99;
  EXPECT_EQ(healer->getNoHp(), &other->obj());
}

TEST_F(MonsterWorld, WalkerLetsGoOfAUnitThatLeavesItsReach) {
  const bool counts = routerKeepsCounts();
  auto* u = unit({5, 0, 0});
  auto g = spawn(GT::SlameHg, {6, 0, 0});
  step();
  ASSERT_EQ(g->lockHero.get(), u);
  u->localPosition = {5, 2, 0};  // steps out of the reach rectangle
  step();
  EXPECT_FALSE(g->ifLockTarget);
  EXPECT_FLOAT_EQ(g->guaiDir.x, 1);
  // Letting go writes -1 and not 0; the table's let-go row shows that such a unit can be targeted
  // again.
  if (counts) { EXPECT_EQ(count(u), -1); }
}
