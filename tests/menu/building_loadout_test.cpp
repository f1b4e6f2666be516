// The building loadout: slots bought in order with diamonds, the chooser
// listing stocked cards only, one slot per card, and the battle's list.
#include <gtest/gtest.h>

#include "data/SaveData.h"
#include "menu/SelBuidMgr.h"
#include "menu_fixture.h"

TEST(BuildingLoadout, SlotsAreBoughtInOrder) {
  struct Row {
    bool has3, has4;
    int diamonds, slot;
    bool bought;
    int left;
  } rows[] = {
      {false, false, 200, 3, true, 0},   {false, false, 199, 3, false, 199},
      {false, false, 1000, 5, false, 1000}, {true, false, 400, 4, true, 0},
      {true, true, 600, 5, true, 0},     {true, false, 1000, 3, false, 1000},  // already bought
      {false, false, 1000, 2, false, 1000},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.slot << " " << r.diamonds);
    SaveData s;
    s.setZuan(r.diamonds, true);
    s.lockPosBd3 = r.has3, s.lockPosBd4 = r.has4;
    EXPECT_EQ(SelBuidMgr::buySlot(s, r.slot), r.bought);
    EXPECT_EQ(s.getZuan(), r.left);
  }
}

using LoadoutPanel = MenuWorld;

TEST_F(LoadoutPanel, StockedCardsFillTheBattlesList) {
  auto& s = sd().mysaveData;
  s.unlock_sc1_lv1 = 5;
  s.saoNum = 0;
  sd().sCardObj(1).yesBuid = 3;
  sd().sCardObj(7).yesBuid = 2;
  openMenu();
  press("Canvas/scene_btn_1");
  press("Canvas/jiemian/scrol_sc1/rdAll_sc1/rd4");  // a defence-line round
  const std::string bd = "Canvas/warCfg/box/selBuid";
  ASSERT_TRUE(onScreen("Canvas/warCfg"));
  ASSERT_NE(at(bd), nullptr);
  ASSERT_TRUE(at(bd)->activeInHierarchy());
  EXPECT_EQ(at("Canvas/warCfg/box/selCard"), nullptr);  // hidden
  auto* mgr = at(bd)->get<SelBuidMgr>();
  press(bd + "/buid1");
  const std::string ch = "Canvas/warCfg/showBuid/box/buid";
  auto shown = [this](const std::string& p) { return at(p) && at(p)->activeInHierarchy(); };
  EXPECT_TRUE(shown(ch + "2"));
  EXPECT_FALSE(shown(ch + "3"));  // only two cards in stock
  EXPECT_EQ(mgr->lsBuidIds, (std::vector<int>{1, 7}));
  press(ch + "2");  // card 7 into slot 1
  press(bd + "/buid2");
  press(ch + "2");  // card 7 again, into slot 2: slot 1 empties
  EXPECT_EQ(mgr->ids[0], 0);
  EXPECT_EQ(mgr->ids[1], 7);
  press(bd + "/buid1");
  press(ch + "1");
  press("Canvas/warCfg/box/btnStart");
  steps(2);
  ASSERT_EQ(eng::world().activeScene(), scenes::kBattleScene);
  EXPECT_EQ(sd().lsBdCfg, (std::vector<int>{1, 7}));
}
