// The shop's opening panel as a player sees it: each box's chest opens, then
// its idle chest stays and the item cells fly in; a tap skips all that, the
// panel's buttons close it at any moment, and nothing shown depends on the
// animation (the items are granted and saved before it starts).
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "economy/ShopMgr.h"
#include "economy/net_clock.h"
#include "menu/badges.h"
#include "platform/random.h"
#include "../menu/menu_fixture.h"

namespace {
const std::string kPanel = "Canvas/shop/box/panlShowBox";

class ShopOpen : public MenuWorld {
 protected:
  void SetUp() override {
    MenuWorld::SetUp();
    econ::setNetSource([] { return std::optional(plat::DateTime::fromCivil(2026, 3, 10, 12, 0, 0)); });
    plat::seedRandom(5);
    openMenu();
    press("Canvas/btnShop");
    save().setZuan(5000);
    save().noAds = true;  // the video box and the extra items pay at once
  }
  void TearDown() override {
    econ::setNetSource(nullptr);
    badges::reset();
    MenuWorld::TearDown();
  }
  SaveData& save() { return sd().mysaveData; }
  ShopMgr& shop() { return *at("Canvas/shop")->get<ShopMgr>(); }
  bool shown(const std::string& path) {
    auto* o = at(path);
    return o && o->activeInHierarchy();
  }
  std::string cell(int n) { return kPanel + "/good" + std::to_string(n); }
  // Cells shown and resting where they belong.
  int cellsIn() {
    int n = 0;
    for (int i = 1; i <= 7; ++i)
      if (shown(cell(i)) && at(cell(i))->localPosition == shop().lsPos[size_t(i - 1)]) ++n;
    return n;
  }
  int cellsShown() {
    int n = 0;
    for (int i = 1; i <= 7; ++i) n += shown(cell(i));
    return n;
  }
  // A tap on the panel away from its cells, chest and buttons.
  void tapPanel() {
    eng::Rect r = at(kPanel)->screenRect();
    eng::world().input().queueTap({r.x + 20, r.y + r.h - 20});
    steps(1);
  }
};

struct Box {
  const char* button;
  const char* open;
  const char* idle;
  int cells;
};
const Box kBoxes[] = {{"Canvas/shop/box/box1/btnBox1", "lanOpen", "lanIdle", 3},
                      {"Canvas/shop/box/box2/btnBoxZuan", "fenOpen", "fenIdle", 3},
                      {"Canvas/shop/box/box3/btnBoxShen", "jinOpen", "jinIdle", 5}};
const char* const kChests[] = {"lanOpen", "lanIdle", "fenOpen", "fenIdle", "jinOpen", "jinIdle"};
}  // namespace

TEST_F(ShopOpen, EachBoxOpensItsOwnChestThenShowsItsItems) {
  for (const Box& b : kBoxes) {
    SCOPED_TRACE(b.button);
    clock->now = clock->now.addSeconds(200);  // past the video box's 180 s
    shop().doInit();
    press(b.button);
    ASSERT_TRUE(shown(kPanel));
    for (const char* c : kChests)
      EXPECT_EQ(shown(kPanel + "/" + c), c == std::string(b.open)) << c;
    EXPECT_TRUE(shop().opening());
    steps(20);  // 0.4 s: the lid is still on its way, no item yet
    EXPECT_TRUE(shown(kPanel + "/" + b.open));
    EXPECT_EQ(cellsShown(), 0);
    steps(80);  // 2 s in: the chest stays open and every item has landed
    EXPECT_FALSE(shown(kPanel + "/" + b.open));
    EXPECT_TRUE(shown(kPanel + "/" + b.idle));
    EXPECT_EQ(cellsIn(), b.cells);
    EXPECT_FALSE(shop().opening());
    // Two more items: the chest opens again and they fly in beside the others.
    press(kPanel + "/btnMoreVedio");
    EXPECT_TRUE(shown(kPanel + "/" + b.open));
    steps(100);
    EXPECT_EQ(cellsIn(), b.cells + 2);
    EXPECT_TRUE(shown(kPanel + "/" + b.idle));
    press(kPanel + "/btnGetAll");
    EXPECT_FALSE(shown(kPanel));
  }
}

TEST_F(ShopOpen, ATapSkipsTheOpeningAndTheButtonsCloseItMidway) {
  press("Canvas/shop/box/box3/btnBoxShen");
  const int zuan = save().getZuan();
  tapPanel();  // skip: the open chest and all five items at once
  EXPECT_FALSE(shop().opening());
  EXPECT_FALSE(shown(kPanel + "/jinOpen"));
  EXPECT_TRUE(shown(kPanel + "/jinIdle"));
  EXPECT_EQ(cellsIn(), 5);
  EXPECT_EQ(save().getZuan(), zuan) << "skipping grants nothing more";
  steps(100);
  EXPECT_EQ(cellsIn(), 5) << "nothing left to fly in after a skip";
  // A tap on the chest skips too.
  press(kPanel + "/btnMoreVedio");
  ASSERT_TRUE(shop().opening());
  press(kPanel + "/btnChest");
  EXPECT_FALSE(shop().opening());
  EXPECT_EQ(cellsIn(), 7);
  press(kPanel + "/btnShut");

  // Closed 0.7 s into a key box (one cell landed, four on their way), then a
  // diamond box: none of the key box's cells turns up in it.
  press("Canvas/shop/box/box3/btnBoxShen");
  steps(35);
  press(kPanel + "/btnShut");
  EXPECT_FALSE(shown(kPanel));
  EXPECT_FALSE(shop().opening());
  press("Canvas/shop/box/box2/btnBoxZuan");
  steps(100);
  EXPECT_EQ(cellsShown(), 3);
  EXPECT_EQ(cellsIn(), 3);
  EXPECT_TRUE(shown(kPanel + "/fenIdle"));
  EXPECT_FALSE(shown(kPanel + "/jinIdle"));
  // Collecting mid-animation closes it as well.
  press(kPanel + "/btnGetAll");
  press("Canvas/shop/box/box2/btnBoxZuan");
  steps(5);
  press(kPanel + "/btnGetAll");
  EXPECT_FALSE(shown(kPanel));
  EXPECT_FALSE(shop().opening());
}

TEST_F(ShopOpen, TheOddsAndOfferPanelsOpenAndClose) {
  struct Info { const char* opener; const char* panel; const char* line; };
  const Info infos[] = {{"Canvas/shop/box/box1/btnPer", "Canvas/shop/box/boxPershow1", "铁质装备 ×1 30%"},
                        {"Canvas/shop/box/box2/btnPer", "Canvas/shop/box/boxPershow2", "铁质装备 ×1 25%"},
                        {"Canvas/shop/box/box3/btnPer", "Canvas/shop/box/boxPershow3", "铁质装备 ×1 50%"},
                        {"Canvas/shop/box/tejia/btnSale", "Canvas/shop/box/showSale", "10000 金币"}};
  for (const Info& i : infos) {
    SCOPED_TRACE(i.panel);
    EXPECT_FALSE(shown(i.panel));
    press(i.opener);
    ASSERT_TRUE(shown(i.panel));
    const std::string p = i.panel;
    EXPECT_EQ(p.ends_with("Sale") ? text(p + "/box/gold") : text(p + "/box/row1/what") + " " + text(p + "/box/row1/pct"),
              i.line);
    // The cover swallows taps: the shop's buttons under it do nothing.
    const int zuan = save().getZuan();
    press("Canvas/shop/box/box2/btnBoxZuan");
    EXPECT_EQ(save().getZuan(), zuan);
    press(std::string(i.panel) + "/box/btnClose");
    EXPECT_FALSE(shown(i.panel));
  }
}
