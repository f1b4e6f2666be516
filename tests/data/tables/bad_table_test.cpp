// Tables the game cannot use as they are: start-up stops naming the table and
// column; smaller defects are logged with where they are.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <filesystem>
#include <fstream>

#include "../../support/files_util.h"
#include "../../support/log_capture.h"
#include "data/CommonSet.h"
#include "data/TableColumns.h"
#include "tables_env.h"

namespace fs = std::filesystem;

namespace {

// Drops column `key` from a CSV text.
std::string withoutColumn(const std::string& csv, const std::string& key) {
  // The text is split at every comma with no handling of quotes, so it suits only tables without
  // quoted commas. A key that is never found leaves drop at npos; every cell is then kept, and
  // each line ends in a newline.
  std::stringstream in(csv);
  std::string line;
  size_t drop = std::string::npos;
  std::string out;
  while (std::getline(in, line)) {
    std::vector<std::string> cells(1);
    for (char ch : line) {
      if (ch == ',') cells.emplace_back();
      else cells.back().push_back(ch);
    }
    // The first line holding a cell equal to key fixes the index for that line and all later ones.
    // With key "gold", "ID,gold" gives index 1, so the row "1,100" becomes "1".
    if (drop == std::string::npos)
      for (size_t i = 0; i < cells.size(); ++i)
        if (cells[i] == key) drop = i;
    std::string row;
    bool first = true;
    for (size_t i = 0; i < cells.size(); ++i)
      if (i != drop) {
        // The separator depends on first and not on i, because dropping column 0 would otherwise
        // leave a leading comma.
        row += (first ? "" : ",") + cells[i];
        first = false;
      }
    out += row + "\n";
  }
  return out;
}

// Each case cuts one column from a fresh copy of the tables, then builds the singleton on that
// copy and reads the exception text. The process id in the directory name keeps test processes
// running side by side apart.
TEST(TableColumnsCheck, MissingReadColumnStopsStartUpNamingTableAndColumn) {
  struct Case {
    const char* table;
    const char* column;
  };
  for (const Case c : {Case{"heroData", "hp"}, Case{"CardData", "levelup_atk"}, Case{"upGold", "gold"},
                       Case{"EquipsData", "effect1"}}) {
    SCOPED_TRACE(std::string(c.table) + "." + c.column);
    const fs::path root = fs::temp_directory_path() / ("cg_badtable_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    fs::copy(CG_TEST_DATA "/tables", root / "assets", fs::copy_options::recursive);
    fs::create_directories(root / "data");
    const fs::path csv = root / "assets" / "Text" / (std::string(c.table) + ".csv");
    const std::string cut = withoutColumn(cgtest::slurp(csv), c.column);
    // The temporary stream closes at the end of this statement, so the shortened file is complete
    // before getInstance() runs. The original had to be read first, since opening with trunc
    // empties it.
    std::ofstream(csv, std::ios::trunc) << cut;
    plat::setDataDir((root / "data").string());
    plat::setAssetsDir((root / "assets").string());
    // An instance left from earlier would be returned as it is, and the cut table would never be
    // loaded.
    SingtonData::destroyInstanceForTests();
    try {
      SingtonData::getInstance();
      ADD_FAILURE() << "start-up went on without the column";
    } catch (const std::runtime_error& e) {
      const std::string msg = e.what();
      EXPECT_NE(msg.find(c.table), std::string::npos) << msg;
      // The quotes belong to the search, so a short name such as hp cannot match by chance inside
      // another word or a path.
      EXPECT_NE(msg.find(std::string("\"") + c.column + "\""), std::string::npos) << msg;
    }
    SingtonData::destroyInstanceForTests();
    fs::remove_all(root);
  }
  plat::setAssetsDir(CG_TEST_DATA "/tables");
}

TEST(TableColumnsCheck, NonNumericCellNamesTableRowAndColumn) {
  // Only "lots" counts as a defect. The empty cell, the number padded with spaces and the one too
  // large for an int all pass, hence the expected result of 1.
  const ConfigTable t = ExcelData::parse(
      "upGold", "ID,gold\nn,n\n0,0\n1,100\n2,lots\n3,\n4, 7 \n5,99999999999\n");
  cgtest::LogCapture log;
  EXPECT_EQ(checkTableColumns(t), 1);
  EXPECT_EQ(log.count({"table upGold row 2 column gold", "lots"}), 1) << log.all();
}

TEST(TableDuplicates, LaterRowWinsAndBothLinesAreNamed) {
  cgtest::LogCapture log;
  const ConfigTable t = ExcelData::parse("paoCfg", "ID,jin1\nn,n\n0,0\n7,1\n8,2\n7,3\n");
  EXPECT_EQ(t.cell("jin1", "7"), "3");
  EXPECT_EQ(t.duplicateIds, std::vector<std::string>{"7"});
  EXPECT_EQ(log.count({"table paoCfg", "\"7\"", "line 4", "line 6"}), 1) << log.all();
}

class Overflow : public TablesTest {};

TEST_F(Overflow, HugeLevelsAndCellsSaturate) {
  // Card 1 at the largest level: base + (level - 150) * increment saturates.
  EXPECT_EQ(sd.getCardData(1, INT_MAX, 7), std::to_string(INT_MAX));
  // The loops below overwrite whole columns in place; this copy is what puts the table back at the
  // end.
  ConfigTable saved = sd.heroConfigDic;
  // 2000000000 still fits an int, whose limit is 2147483647, so it is the sum with level growth
  // that has to saturate, not the reading of the cell.
  for (auto& [row, cell] : sd.heroConfigDic.columns["levelup_hp"]) cell = "2000000000";
  EXPECT_EQ(sd.getHeroIns(29, GameData::HeroType::Qishi, "hp", "levelup_hp"), INT_MAX);
  for (auto& [row, cell] : sd.heroConfigDic.columns["levelup_hp"]) cell = "-2000000000";
  EXPECT_EQ(sd.getHeroIns(29, GameData::HeroType::Qishi, "hp", "levelup_hp"), INT_MIN);
  // Here the cell itself is beyond the int range. levelup_hp still holds -2000000000, yet the
  // result at 30 must stay at INT_MAX.
  for (auto& [row, cell] : sd.heroConfigDic.columns["hp"]) cell = "99999999999999999999";
  EXPECT_EQ(sd.getHeroIns(30, GameData::HeroType::Qishi, "hp", "levelup_hp"), INT_MAX);
  sd.heroConfigDic = saved;
  EXPECT_EQ(CommonSet::strToInt("99999999999"), INT_MAX);
  EXPECT_EQ(CommonSet::strToInt("-99999999999"), INT_MIN);
  EXPECT_EQ(CommonSet::strToFlo("1e300"), FLT_MAX);
  // A finite number that is too large gives the nearest limit, but the text "inf" gives zero.
  EXPECT_EQ(CommonSet::strToFlo("inf"), 0.0f);
}

}  // namespace
