// The forge: recipe limits with broken table cells, what a forge spends and
// counts, its red dots, and what a write cut short leaves on disk.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "data/ExcelData.h"
#include "menu/EquipHuan.h"
#include "menu/HeroEquip.h"
#include "menu/ZhuzaoMgr.h"
#include "menu/badges.h"
#include "menu_fixture.h"

namespace {
using HT = GameData::HeroType;
class Forge : public MenuWorld {
 protected:
  // Active or not: found below the canvas, inactive objects included.
  bool shown(const std::string& path) {
    auto* o = at("Canvas")->find(path.substr(std::string("Canvas/").size()));
    EXPECT_NE(o, nullptr) << path;
    return o && o->activeSelf();
  }
};

// Recipes with the cells a damaged or unfinished table has. The default line
// is empty, so an empty cell stays empty.
constexpr const char* kRecipes =
    "ID,equip_name,type,quality,level,EngName,suit,distribute,effect1,effect2,material1,material_amount,"
    "material2,coin_cost,material2_amount\n"
    "id,name,kind,q,lv,en,suit,dist,e1,e2,lower,lowerNum,cai,gold,caiNum\n"
    ",,,,,,,,,,,,,,\n"
    "3,a,,,,,,,1,0,1,2,1,500,1\n"      // lower 1 x2, material 1 x1, 500 gold
    "5,b,,,,,,,1,0,3,2,0,100,1\n"      // no material
    "7,c,,,,,,,1,0,5,0,0,100,1\n"      // zero lower amount
    "9,d,,,,,,,1,0,7,2,2,100,\n"       // material without an amount
    "11,e,,,,,,,1,0,9,2,0,0,1\n"       // zero gold
    "13,f,,,,,,,1,0,0,2,0,100,1\n"     // no lower piece: cannot be forged
    "15,g,,,,,,,1,0,,2,0,100,1\n"      // empty lower piece
    "17,h,,,,,,,1,0,99,2,0,100,1\n"    // lower id outside 1-68
    "19,i,,,,,,,1,0,17,2,20,100,1\n"   // material id outside the list
    "25,j,,,,,,,1,0,23,3,10,1000,4\n";

nlohmann::json onDisk() {
  std::ifstream f(SingtonData::JsonPath);
  std::stringstream ss;
  ss << f.rdbuf();
  return nlohmann::json::parse(ss.str());
}
int goldOf(const nlohmann::json& j) { return j["hiedGold"].get<int>() ^ j["caoGold"].get<int>(); }
}  // namespace

TEST_F(Forge, MaximumCountByStocksGoldAndBrokenCells) {
  SingtonData& s = sd();
  s.EquipsDataDic = ExcelData::parse("EquipsData", kRecipes);
  struct Row { int id, lowerStock, caiStock, gold, max; bool can; };
  const Row rows[] = {
      {3, 5, 3, 5000, 2, true},   // two lower pieces each: the lower stock limits
      {3, 9, 3, 5000, 3, true},   // now the material limits
      {3, 9, 9, 1000, 2, true},   // now the gold
      {3, 9, 9, 499, 0, true},    // gold for none: forgeable, but a maximum of 0
      {3, 1, 9, 5000, 0, false},  // one piece short of one
      {3, 9, 0, 5000, 0, false},  // no material
      {5, 4, 0, 1000, 2, true},   // no material needed
      {7, 9, 9, 5000, 0, false},  {9, 9, 9, 5000, 0, false},  {11, 9, 9, 5000, 0, false},
      {13, 9, 9, 5000, 0, false}, {15, 9, 9, 5000, 0, false}, {17, 9, 9, 5000, 0, false},
      {19, 9, 9, 5000, 0, false},
      {21, 9, 9, 5000, 0, false},  // no row at all
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "id " << r.id << " stock " << r.lowerStock << " cai " << r.caiStock);
    const ZhuzaoMgr::Recipe rec = ZhuzaoMgr::recipe(s, r.id);
    s.mysaveData.lsEquip.assign(68, 0);
    s.mysaveData.lsDropCai.assign(14, 0);
    if (HeroEquip::validId(rec.lower)) s.mysaveData.lsEquip[rec.lower - 1] = r.lowerStock;
    if (rec.cai >= 1 && rec.cai <= 14) s.mysaveData.lsDropCai[rec.cai - 1] = r.caiStock;
    s.mysaveData.setGold(r.gold, true);
    EXPECT_EQ(ZhuzaoMgr::maxCount(s, r.id), r.max);
    EXPECT_EQ(ZhuzaoMgr::canHech(s, r.id), r.can);
    // A forge of more than the maximum makes only what the stocks allow.
    const auto before = s.mysaveData.lsEquip;
    EXPECT_EQ(ZhuzaoMgr::forge(s, r.id, 99), r.max);
    EXPECT_EQ(s.mysaveData.lsEquip[r.id - 1], r.max);
    EXPECT_EQ(s.mysaveData.getGold(), r.gold - r.max * rec.gold);
    for (int v : s.mysaveData.lsEquip) EXPECT_GE(v, 0);
    for (int v : s.mysaveData.lsDropCai) EXPECT_GE(v, 0);
    if (r.max == 0) {
      EXPECT_EQ(s.mysaveData.lsEquip, before);
    }
  }
}

TEST_F(Forge, AForgeSpendsGrantsAndCountsTasksAndTheGodlikeAchievement) {
  SingtonData& s = sd();
  s.mysaveData.lsEquip.assign(68, 0);
  s.mysaveData.lsDropCai.assign(14, 0);
  const ZhuzaoMgr::Recipe r = ZhuzaoMgr::recipe(s, 25);  // the shipped table's row
  ASSERT_TRUE(r.valid);
  s.mysaveData.lsEquip[r.lower - 1] = 3 * r.lowerNeed + 1;
  s.mysaveData.lsDropCai[r.cai - 1] = 2 * r.caiNeed;
  s.mysaveData.setGold(10 * r.gold, true);
  const int t7 = s.mysaveData.lsJobs[6].fishNum, t8 = s.mysaveData.lsJobs[7].fishNum;
  ASSERT_EQ(ZhuzaoMgr::maxCount(s, 25), 2);
  EXPECT_EQ(ZhuzaoMgr::forge(s, 25, 2), 2);
  EXPECT_EQ(s.mysaveData.lsEquip[24], 2);
  EXPECT_EQ(s.mysaveData.lsEquip[r.lower - 1], r.lowerNeed + 1);
  EXPECT_EQ(s.mysaveData.lsDropCai[r.cai - 1], 0);
  EXPECT_EQ(s.mysaveData.getGold(), 8 * r.gold);
  EXPECT_EQ(s.mysaveData.lsJobs[6].fishNum, t7 + 2);
  EXPECT_EQ(s.mysaveData.lsJobs[7].fishNum, t8 + 2);
  EXPECT_EQ(s.mysaveData.lsScore[8].fishNum, 1);
  EXPECT_EQ(s.mysaveData.lsScore[8].step, 1);
  // An ordinary piece counts the tasks but not the achievement.
  s.mysaveData.lsEquip[0] = 2;
  s.mysaveData.lsDropCai[0] = 1;
  EXPECT_EQ(ZhuzaoMgr::forge(s, 3, 1), 1);
  EXPECT_EQ(s.mysaveData.lsJobs[6].fishNum, t7 + 3);
  EXPECT_EQ(s.mysaveData.lsScore[8].fishNum, 1);
}

TEST_F(Forge, TheScreenForgesFromLiveStocksAndSetsItsDots) {
  SingtonData& s = sd();
  s.mysaveData.unlock_sc1_lv1 = 5;  // the forge opens after four rounds
  s.mysaveData.lsEquip.assign(68, 0);
  s.mysaveData.lsDropCai.assign(14, 0);
  s.mysaveData.lsEquip[0] = 4;  // two of equipment 3 (two of id 1 each)
  s.mysaveData.lsDropCai[0] = 1;
  s.mysaveData.setGold(100000, true);
  badges::reset();
  openMenu();
  EXPECT_TRUE(badges::shown(2)) << "the dot shows on entering the menu";
  press("Canvas/btnDz");
  ASSERT_TRUE(onScreen("Canvas/zhuzao"));
  const std::string box = "Canvas/zhuzao/box/";
  auto* z = at("Canvas/zhuzao")->get<ZhuzaoMgr>();
  ASSERT_NE(z, nullptr);
  EXPECT_EQ(z->showID, 3);
  EXPECT_EQ(text(box + "recipe/txtUp"), "1");  // the one material limits
  EXPECT_TRUE(shown(box + "wqNode/equip3/yuan"));
  EXPECT_FALSE(shown(box + "wqNode/equip5/yuan"));
  // Plus stops at the maximum, minus at 0.
  press(box + "recipe/btnAdd");
  EXPECT_EQ(text(box + "recipe/txtUp"), "1");
  press(box + "recipe/btnJian");
  press(box + "recipe/btnJian");
  EXPECT_EQ(text(box + "recipe/txtUp"), "0");
  press(box + "recipe/btnAdd");
  // The material stock grows behind the screen's back: the forge takes from
  // the live count, not from what the screen read.
  s.mysaveData.lsDropCai[0] = 5;
  press(box + "recipe/btnHech");
  EXPECT_EQ(s.mysaveData.lsEquip[2], 1);
  EXPECT_EQ(s.mysaveData.lsEquip[0], 2);
  EXPECT_EQ(s.mysaveData.lsDropCai[0], 4);
  EXPECT_FALSE(s.saveDirty());
  EXPECT_EQ(text(box + "wqNode/equip3/num"), "x1");
  // One id 3 in stock: equipment 5 (two of id 3 each) is not forgeable yet.
  press(box + "wqNode/equip5");
  EXPECT_EQ(z->showID, 5);
  EXPECT_FALSE(z->canHechNow);
  press(box + "recipe/btnHech");
  EXPECT_EQ(s.mysaveData.lsEquip[4], 0);
  // Still forgeable: 3 again. Closing sets the main menu's forge dot.
  press(box + "btnClose");
  EXPECT_TRUE(badges::shown(2));
  s.mysaveData.lsEquip[0] = 0;
  press("Canvas/btnDz");
  press(box + "btnClose");
  EXPECT_FALSE(badges::shown(2));
  // Only the first piece of a kind forgeable keeps the dot off.
  s.EquipsDataDic = ExcelData::parse("EquipsData",
                                     "ID,material1,material_amount,material2,coin_cost,material2_amount\n"
                                     "id,a,b,c,d,e\n,,,,,\n1,3,1,0,10,0\n");
  s.mysaveData.lsEquip[2] = 5;
  EXPECT_TRUE(ZhuzaoMgr::forgeableOnce(s, 1));
  EXPECT_FALSE(ZhuzaoMgr::ifShowTan(s));
}

TEST_F(Forge, ThePopupsShowThePieceTheSuitAndTheMaterial) {
  SingtonData& s = sd();
  s.mysaveData.unlock_sc1_lv1 = 5;
  openMenu();
  press("Canvas/btnDz");
  const std::string box = "Canvas/zhuzao/box/";
  press(box + "recipe/logoZao");
  EXPECT_TRUE(shown(box + "equipShow"));
  EXPECT_EQ(text(box + "equipShow/insName"), s.getEquipData(3, "equip_name"));
  EXPECT_EQ(text(box + "equipShow/insTxt1"), "物理攻击+" + s.getEquipData(3, "effect1"));
  press(box + "equipShow/btnClose");
  EXPECT_FALSE(shown(box + "equipShow"));
  press(box + "recipe/needRow/midNode/icon");
  EXPECT_EQ(text(box + "equipShowCai/caiName"), "材料");
  EXPECT_EQ(text(box + "equipShowCai/caiDetail"), "原矿");
  press(box + "recipe/needRow/heRight/icon");
  EXPECT_EQ(text(box + "equipShowCai/caiDetail"), "普通货币");
  press(box + "equipShowCai/btnClose");
  press(box + "btShi");
  press(box + "shiNode/equip56");
  press(box + "recipe/logoZao");
  EXPECT_TRUE(shown(box + "equipShowSuit"));
  EXPECT_EQ(text(box + "equipShowSuit/stType"), "秘银套装");
  EXPECT_EQ(text(box + "equipShowSuit/stIns1"), "物理攻击+5%");
  EXPECT_EQ(text(box + "equipShowSuit/stTxt1"), "生命值+" + s.getEquipData(56, "effect1"));
}

// The compare popup swaps the candidate in; the worn piece goes back.
TEST_F(Forge, ReplacingAWornPieceThroughTheComparePopupKeepsIt) {
  SingtonData& s = sd();
  s.mysaveData.lsEquip.assign(68, 0);
  s.mysaveData.lsEquip[30] = 1;  // 31
  s.mysaveData.lsEquip[32] = 1;  // 33
  s.s_dataObj(HT::Qishi).jian_id = 0;
  openMenu();
  press("Canvas/btnHero");
  const std::string box = "Canvas/hero/box/";
  press(box + "heroEquips/eqObj_jian");
  press(box + "eqPool/cell1");  // 31
  press(box + "eqIns1/btn1");
  ASSERT_EQ(s.s_dataObj(HT::Qishi).jian_id, 31);
  press(box + "heroEquips/eqObj_jian");
  press(box + "eqIns1/btn4");    // replace: the pool again
  press(box + "eqPool/cell1");   // 33, into the compare popup
  ASSERT_TRUE(shown(box + "eqIns2"));
  EXPECT_EQ(text(box + "eqIns2/left/insName"), s.getEquipData(31, 1));
  EXPECT_EQ(text(box + "eqIns2/right/insName"), s.getEquipData(33, 1));
  EXPECT_TRUE(shown(box + "eqIns2/right/nodeSuit"));
  EXPECT_FALSE(shown(box + "eqIns2/left/nodeSuit"));
  press(box + "eqIns2/btnHan");
  EXPECT_FALSE(shown(box + "eqIns2"));
  EXPECT_EQ(s.s_dataObj(HT::Qishi).jian_id, 33);
  EXPECT_EQ(HeroEquip::stock(s, 31), 1);
  EXPECT_EQ(HeroEquip::stock(s, 33), 0);
  EXPECT_FALSE(s.saveDirty());
}

// A write cut short (the process killed in it) leaves the old record; the
// next write has all of the change. Each action marks the save once, so no
// write ever holds the spend without the grant.
TEST_F(Forge, AWriteCutShortLeavesTheOldSaveAndTheNextHasAllOfTheChange) {
  SingtonData& s = sd();
  s.mysaveData.unlock_sc1_lv1 = 5;
  s.mysaveData.lsEquip.assign(68, 0);
  s.mysaveData.lsDropCai.assign(14, 0);
  s.mysaveData.lsEquip[0] = 2;
  s.mysaveData.lsEquip[32] = 1;
  s.mysaveData.lsDropCai[0] = 1;
  s.mysaveData.setGold(100000, true);
  s.s_dataObj(HT::Qishi).hero_lv = 5;
  openMenu();
  ASSERT_TRUE(s.writeSaveNow());
  struct Case {
    const char* what;
    std::vector<std::string> open, act;
    std::function<void(const nlohmann::json& old, const nlohmann::json& now)> check;
  };
  const std::string hero = "Canvas/hero/box/", forge = "Canvas/zhuzao/box/";
  const Case cases[] = {
      {"forge", {"Canvas/btnDz"}, {forge + "recipe/btnHech"},
       [](const nlohmann::json& o, const nlohmann::json& n) {
         EXPECT_EQ(n["lsEquip"][2], o["lsEquip"][2].get<int>() + 1);
         EXPECT_EQ(n["lsEquip"][0], o["lsEquip"][0].get<int>() - 2);
         EXPECT_EQ(n["lsDropCai"][0], o["lsDropCai"][0].get<int>() - 1);
         EXPECT_EQ(goldOf(n), goldOf(o) - 500);
         EXPECT_EQ(n["lsJobs"][6]["fishNum"], o["lsJobs"][6]["fishNum"].get<int>() + 1);
       }},
      {"level-up", {forge + "btnClose", "Canvas/btnHero"}, {hero + "mid/up_btn_hero"},
       [](const nlohmann::json& o, const nlohmann::json& n) {
         EXPECT_EQ(n["qishiMsg"]["hero_lv"], o["qishiMsg"]["hero_lv"].get<int>() + 1);
         EXPECT_LT(goldOf(n), goldOf(o));
         EXPECT_EQ(n["lsJobs"][8]["fishNum"], o["lsJobs"][8]["fishNum"].get<int>() + 1);
       }},
      // The pool holds 3 (just forged) and 33.
      {"equip", {hero + "heroEquips/eqObj_jian", hero + "eqPool/cell2"}, {hero + "eqIns1/btn1"},
       [](const nlohmann::json& o, const nlohmann::json& n) {
         EXPECT_EQ(n["qishiMsg"]["jian_id"], 33);
         EXPECT_EQ(n["lsEquip"][32], o["lsEquip"][32].get<int>() - 1);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const std::string& p : c.open) press(p);
    ASSERT_FALSE(s.saveDirty());
    const nlohmann::json old = onDisk();
    int writes = 0;
    plat::setAtomicWriteFaultHook([&](const std::string&) { return ++writes > 1; });
    for (const std::string& p : c.act) press(p);
    EXPECT_EQ(writes, 1);
    EXPECT_TRUE(s.saveDirty());
    EXPECT_EQ(onDisk(), old) << "a cut write leaves the old file";
    steps(1);  // the write is retried at the end of the next step
    plat::setAtomicWriteFaultHook(nullptr);
    EXPECT_EQ(writes, 2);
    EXPECT_FALSE(s.saveDirty());
    c.check(old, onDisk());
  }
}

// Each tab shows a recipe of its own pieces: its first one, or the one of its
// own already chosen when the player comes back to it.
TEST_F(Forge, ATabShowsARecipeOfItsOwnPieces) {
  sd().mysaveData.unlock_sc1_lv1 = 5;
  openMenu();
  press("Canvas/btnDz");
  auto* z = at("Canvas/zhuzao")->get<ZhuzaoMgr>();
  ASSERT_NE(z, nullptr);
  const std::string box = "Canvas/zhuzao/box/";
  struct Step { const char* press; int shows; };
  const Step steps[] = {
      {"btFj", 35}, {"btShi", 52}, {"btWq", 1}, {"wqNode/equip7", 7}, {"btFj", 35}, {"fjNode/equip40", 40},
      {"btWq", 1}, {"btFj", 35},
  };
  for (const Step& s : steps) {
    press(box + s.press);
    EXPECT_EQ(z->showID, s.shows) << "after " << s.press;
  }
  // Back on a tab whose piece is chosen: that piece stays.
  press(box + "fjNode/equip40");
  z->clTab(1);
  EXPECT_EQ(z->showID, 40);
}
