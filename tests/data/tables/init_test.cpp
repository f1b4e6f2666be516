/*
 * Checks how SingtonData starts: which defaults the constructor sets, what waits for
 * initDataStart, and how a malformed table stops it. Both tests destroy the shared instance and
 * let getInstance build another from the current folders.
 */
#include <filesystem>
#include <fstream>

#include "tables_env.h"

namespace {

using HT = GameData::HeroType;
namespace fs = std::filesystem;

// A fresh data object, the screen size taken from the hook.
SingtonData& rebuild(std::pair<int, int> screen) {
  // Must run first: its first call sets the data and asset folders that the new instance reads.
  fixtureData();
  SingtonData::destroyInstanceForTests();
  auto keep = SingtonData::screenSizeSource;
  // The hook has to be in place before getInstance, because the layout is chosen during
  // construction.
  SingtonData::screenSizeSource = [screen] { return screen; };
  SingtonData& fresh = SingtonData::getInstance();
  SingtonData::screenSizeSource = keep;
  return fresh;
}

TEST(DataObjectInit, TablesDefaultsLayoutAndLoadout) {
  SingtonData& sd = rebuild({2160, 1080});
  EXPECT_EQ(sd.heroConfigDic.rowCount(), 11u);
  EXPECT_EQ(sd.UpGoldDataDic.rowCount(), 60u);
  EXPECT_EQ(sd.sceneNum, 1);
  EXPECT_EQ(sd.roundNum, 1);
  EXPECT_EQ(sd.roundMod, GameData::RoundMod::basic);
  EXPECT_EQ(sd.degree, GameData::EasyLv::com);
  EXPECT_EQ(sd.nowWave, 1);
  EXPECT_EQ(sd.allWave, 4);
  EXPECT_EQ(sd.zhaoGold, 0);
  EXPECT_TRUE(sd.canHeroMove);
  EXPECT_EQ(sd.scType, GameData::scType::st_190);
  EXPECT_EQ(sd.bornGuai, 165);
  EXPECT_EQ(sd.ls_hero_WtOn, (std::vector<HT>{HT::Qishi, HT::Fashi, HT::Nobody, HT::Nobody}));
  EXPECT_TRUE(sd.lsDanG.empty());
  // Derived stats wait for initDataStart.
  EXPECT_EQ(sd.data_qs.heroMsg.hp, 0);
  EXPECT_EQ(sd.cardObj_12.name, "");

  sd.initDataStart();
  EXPECT_EQ(sd.cardObj_12.name, "卡12");
  EXPECT_GT(sd.data_qs.heroMsg.hp, 0);
  EXPECT_EQ(sd.data_ml.heroMsg.hp, 0);  // Molong is left out
  EXPECT_EQ(sd.data_ml.heroMsg.speed, 0);
}

// A broken table stops start-up with a message naming the table and line.
TEST(DataObjectInit, BrokenTableStopsStartUp) {
  fixtureData();
  const fs::path assets = fs::temp_directory_path() / ("cg_datatables_assets_" + std::to_string(::getpid()));
  fs::remove_all(assets);
  fs::create_directories(assets / "Text");
  // Copies the whole folder so that roundCfg is the one table that differs.
  for (const auto& e : fs::directory_iterator(CG_TEST_DATA "/tables/Text"))
    fs::copy_file(e.path(), assets / "Text" / e.path().filename());
  // The row ends in a newline because the reader skips whatever follows the last one.
  std::ofstream(assets / "Text" / "roundCfg.csv", std::ios::app) << "100301,1,3\n";
  plat::setAssetsDir(assets.string());
  SingtonData::destroyInstanceForTests();

  // Stays empty if nothing is thrown, which fails the check below.
  std::string message;
  try {
    SingtonData::getInstance();
  } catch (const std::runtime_error& e) {
    message = e.what();
  }
  EXPECT_NE(message.find("table roundCfg line 7: 3 cell(s)"), std::string::npos) << message;

  // fixtureData sets the asset folder just once, so later tests depend on it being put back here.
  plat::setAssetsDir(CG_TEST_DATA "/tables");
  fs::remove_all(assets);
  SingtonData::destroyInstanceForTests();
}

}  // namespace
