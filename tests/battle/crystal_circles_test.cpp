// The summoning circles: menus, prices in order, shortages, the empty
// loadout entry, and turrets built 1.5 s after the tap.
#include "crystal_fixture.h"
#include "data/CommonSet.h"
#include "data/SingtonData.h"
#include "engine/ui.h"
#include "heroes/base/HeroBase.h"
#include "heroes/units/fu_crystle.h"

using HT = GameData::HeroType;

namespace {
// Gives "?" when the object or its text is missing, so a wrong path fails as a readable mismatch
// against the wanted price instead of crashing on a null pointer.
std::string textOf(eng::SceneObject* o) {
  auto* t = o ? o->getInChildren<eng::Text>(true) : nullptr;
  return t ? t->text : "?";
}
}  // namespace

class Circles : public CrystalWorld {
 protected:
  // The loadout and the locks are written after enter(), on top of whatever setting up the round
  // left there. Circle n offers entry n of the loadout, counted from 0: circle 1 gives Fashi and
  // circle 2 gives Tiejuren, while Qishi in entry 0 belongs to neither.
  void SetUp() override {
    CrystalWorld::SetUp();
    enter("1-12");
    step();
    data().ls_hero_WtOn = {HT::Qishi, HT::Fashi, HT::Tiejuren, HT::Nobody};
    data().lockZhen1 = data().lockZhen2 = data().lockZhen3 = data().lockZhen4 = false;
  }
  // The first tap opens the circle's menu and the second picks its hero. tapWorld steps the world
  // once per tap, so the menu is already open when the second tap is handled.
  void summon(int circle) {
    const std::string n = std::to_string(circle);
    tapWorld("shuijing/fazhen" + n);
    tapWorld("shuijing/fazhen" + n + "/youquan" + n + "/hero_" + n);
  }
};

// The price follows the order of summoning: 200 - 40 leaves 160 after the first hero, and 160 -
// 100 leaves 60 after the second.
TEST_F(Circles, HeroPricesInOrder) {
  data().zhaoGold = 200;
  tapWorld("shuijing/fazhen1");
  EXPECT_TRUE(active("shuijing/fazhen1/youquan1"));
  EXPECT_EQ(textOf(find("shuijing/fazhen1/youquan1")), "40");
  tapWorld("shuijing/fazhen1/youquan1/hero_1");
  EXPECT_EQ(data().zhaoGold, 160);
  EXPECT_TRUE(sj().ifZhaoOneHero);
  // The used circle is checked one step after the purchase, not in the step that handled the tap.
  step();
  EXPECT_FALSE(active("shuijing/fazhen1"));
  tapWorld("shuijing/fazhen2");
  EXPECT_EQ(textOf(find("shuijing/fazhen2/youquan2")), "100");
  tapWorld("shuijing/fazhen2/youquan2/hero_2");
  EXPECT_EQ(data().zhaoGold, 60);
}

// The tap brings the loadout hero onto the field through the summon effect.
TEST_F(Circles, HeroEntrySummonsTheLoadoutHero) {
  data().zhaoGold = 200;
  // Asks for a live object as well as the kind, because a list entry can outlast the object its
  // ref points to.
  auto online = [&](HT kind) {
    for (auto& h : spm().heroListOnline)
      if (h.heroType == kind && h.obj) return true;
    return false;
  };
  ASSERT_FALSE(online(HT::Fashi));
  summon(1);
  run(1.5f);
  EXPECT_TRUE(online(HT::Fashi));
  EXPECT_EQ(data().zhaoGold, 160);
}

// 39 is one short of the first price of 40, so this pins the boundary of the gold check.
TEST_F(Circles, TooLittleGoldKeepsTheCircle) {
  data().zhaoGold = 39;
  // The popup is parked far up at 2200, so finding it below 1000 afterwards proves that the
  // refused tap brought it in.
  ui().buzu->localPosition = {0, 2200, 2};
  summon(1);
  EXPECT_EQ(data().zhaoGold, 39);
  EXPECT_FALSE(sj().ifZhaoOneHero);
  EXPECT_LT(ui().buzu->localPosition.y, 1000);
  // A paid summon hides its circle a step later, so the check waits past that moment before
  // trusting that the circle stayed.
  step(2);
  EXPECT_TRUE(active("shuijing/fazhen1"));
}

TEST_F(Circles, EmptyLoadoutEntryOpensItsMenuButSummonsNobody) {
  data().ls_hero_WtOn[2] = HT::Nobody;
  data().zhaoGold = 200;
  // 77 is neither the 40 nor the 100 a hero can cost here, so any rewrite of the price or its
  // label would show.
  sj().priceZh_hero = 77;
  auto* label = sj().youquan2->getInChildren<eng::Text>(true);
  ASSERT_NE(label, nullptr);
  label->text = "77";
  tapWorld("shuijing/fazhen2");
  EXPECT_TRUE(active("shuijing/fazhen2/youquan2"));
  EXPECT_EQ(label->text, "77");  // price label as it was
  EXPECT_EQ(sj().priceZh_hero, 77);
  // Calls the handler directly, so the refusal is tested in the summon entry itself and does not
  // depend on where a tap lands.
  sj().handleCircleTap("hero_2");  // its summon entry refuses
  EXPECT_EQ(data().zhaoGold, 200);
  EXPECT_FALSE(sj().ifZhaoOneHero);
}

TEST_F(Circles, LockedCircleIgnoresTaps) {
  data().lockZhen1 = true;
  tapWorld("shuijing/fazhen1");
  EXPECT_FALSE(active("shuijing/fazhen1/youquan1"));
}

// Opening a second hero menu closes the first, while the two tower menus stay open side by side.
// Left alone, the menus close by themselves within the 1.6 s run.
TEST_F(Circles, OneHeroMenuAtATimeBothTowerMenus) {
  tapWorld("shuijing/fazhen1");
  tapWorld("shuijing/fazhen2");
  EXPECT_FALSE(active("shuijing/fazhen1/youquan1"));
  EXPECT_TRUE(active("shuijing/fazhen2/youquan2"));
  tapWorld("shuijing/fazhen3");
  tapWorld("shuijing/fazhen4");
  EXPECT_TRUE(active("shuijing/fazhen3/youquan3"));
  EXPECT_TRUE(active("shuijing/fazhen4/youquan4"));
  run(1.6f);
  EXPECT_FALSE(active("shuijing/fazhen3/youquan3"));
  EXPECT_FALSE(active("shuijing/fazhen2/youquan2"));
}

TEST_F(Circles, TurretBuiltLaterAtItsPlace) {
  data().zhaoGold = 200;
  const eng::Vec3 c4 = find("shuijing/fazhen4")->position();
  tapWorld("shuijing/fazhen4");
  EXPECT_EQ(textOf(find("shuijing/fazhen4/youquan4/ta2_fa")), "60");
  tapWorld("shuijing/fazhen4/youquan4/ta2_fa");
  EXPECT_EQ(data().zhaoGold, 140);
  // 1.4 s and then 0.2 s more bracket the build delay: no turret just before 1.5 s, one just
  // after.
  run(1.4f);
  EXPECT_FALSE(data().ta2);
  run(0.2f);
  ASSERT_TRUE(data().ta2);
  const eng::Vec3 p = data().ta2->position();
  EXPECT_NEAR(p.x, c4.x - 0.2f, 1e-4);
  EXPECT_NEAR(p.y, c4.y + 0.7f, 1e-4);
  ASSERT_NE(data().ta2->get<fu_crystle>(), nullptr);
  EXPECT_TRUE(data().ta2->get<fu_crystle>()->isMagic);
  EXPECT_EQ(data().ta2->tag, GameData::tagFushui);
  // The second turret costs 80; 59 is not enough for it.
  data().zhaoGold = 79;
  tapWorld("shuijing/fazhen3");
  EXPECT_EQ(textOf(find("shuijing/fazhen3/youquan3/ta1_jian")), "80");
  tapWorld("shuijing/fazhen3/youquan3/ta1_jian");
  EXPECT_EQ(data().zhaoGold, 79);
  data().zhaoGold = 80;
  // The refused tap left the menu entry usable, so the same tap works without reopening the
  // circle, and exactly 80 is enough.
  tapWorld("shuijing/fazhen3/youquan3/ta1_jian");
  EXPECT_EQ(data().zhaoGold, 0);
  run(1.6f);
  ASSERT_TRUE(data().ta1);
  EXPECT_FALSE(data().ta1->get<fu_crystle>()->isMagic);
}

// In the real scene the turrets' bolts fly to their target and hit it.
TEST_F(Circles, TurretBoltsFlyAndHit) {
  data().zhaoGold = 200;
  tapWorld("shuijing/fazhen3");
  tapWorld("shuijing/fazhen3/youquan3/ta1_jian");
  tapWorld("shuijing/fazhen4");
  tapWorld("shuijing/fazhen4/youquan4/ta2_fa");
  run(1.6f);
  ASSERT_TRUE(data().ta1);
  ASSERT_TRUE(data().ta2);
  // Waits for the first monster, but for at most 1500 steps, so a wave that does not come fails
  // the next assertion instead of hanging the test.
  for (int i = 0; i < 50 * 30 && spm().guaiStructList.empty(); ++i) step();
  ASSERT_FALSE(spm().guaiStructList.empty());
  for (auto* ta : {data().ta1.get(), data().ta2.get()}) {
    fu_crystle* fc = ta->get<fu_crystle>();
    fc->gongRange = 100;  // wherever the first monster stands
    fc->castAttack();
  }
  std::vector<eng::SceneObject*> bolts;
  eng::world().forEach([&](eng::SceneObject& o) {
    // Objects already marked for destruction can still be visited, so they are skipped to keep
    // spent bolts out of the count of two.
    if (!o.destroyRequested() && (o.name == "dan_fu_cry" || o.name == "dan_feijian")) bolts.push_back(&o);
  });
  ASSERT_EQ(bolts.size(), 2u);
  // Refs replace the raw pointers before time runs on: a bolt that hits is destroyed, which would
  // leave its pointer dangling, while its ref then tests false.
  std::vector<eng::Ref<eng::SceneObject>> refs;
  for (auto* b : bolts) refs.push_back(b->ref());
  run(5);
  for (auto& r : refs) EXPECT_FALSE(r) << "a bolt still flies or never moved";
}

TEST_F(Circles, TutorialSummonsCostNothing) {
  data().zhaoGold = 0;
  data().mysaveData.ifTeach5 = false;  // the mage's own prompt grants energy of its own
  // The show step comes first so that the summon's own cost is covered: gold starts at 0 and ends
  // at 0 although the label asks 40.
  sj().teachFsShow();
  EXPECT_EQ(textOf(find("shuijing/fazhen1/youquan1")), "40");
  sj().teachFsZhao();
  EXPECT_EQ(data().zhaoGold, 0);
  EXPECT_TRUE(sj().ifZhaoOneHero);
  // Without its show step the second summon pays itself 100 and charges the
  // price last shown: 40 leaves 60 over.
  sj().priceZh_hero = 40;
  sj().teachJjZhao();
  EXPECT_EQ(data().zhaoGold, 60);
  data().douNum = 0;
  run(2.1f);
  // Two timed +30s, each spent at once on the summoned hero's main skill;
  // what is left is the meter's ticks.
  EXPECT_LE(data().douNum, 3);
  for (HT kind : {HT::Fashi, HT::Jujishou}) {
    eng::SceneObject* h = eng::world().findWithTag(CommonSet::GetHeroTag(kind));
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(h->get<HeroBase>()->isOnline);
  }
}

// Starts with no gold and a price of 80, so the tutorial has to cover the price itself, with
// nothing left over. The lives follow the ordinary upgrade from level 1: 5 + 2 = 7, above the new
// maximum of 6.
TEST_F(Circles, TutorialUpgradeNeverGoesBelowZero) {
  data().zhaoGold = 0;
  sj().price_upCry = 80;
  sj().teachShowCry();
  EXPECT_TRUE(active("shuijing/cry_quan"));
  sj().teachUpCry();
  EXPECT_EQ(sj().cry_lv, 2);
  EXPECT_EQ(sj().sj_life_now, 7);
  EXPECT_EQ(sj().sj_life_begin, 6);
  EXPECT_EQ(data().zhaoGold, 0);
  EXPECT_FALSE(active("shuijing/cry_quan"));
}
