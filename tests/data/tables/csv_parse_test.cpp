#include <gtest/gtest.h>

#include "data/ExcelData.h"
#include "platform/log.h"
#include "platform/resources.h"

namespace {

// Key line, note line, default line, then data rows.
const char* kSmall =
    "ID,name,hp,tag\n"
    "编号,名字,生命,标签\n"
    "0,无名,50,\n"
    "1,骑士,,a\n"            // replaced by the duplicate below
    "2,,120,,extra,cells\n"  // name takes the default; extra cells ignored
    "3,法师,80,\r\n"        // CRLF: the carriage return is trimmed away
    "1, 重复 ,999,b\n"      // a later duplicate id wins in every column
    "4,丢失,1,z";           // no newline at the end: never read

TEST(CsvParse, DefaultsDuplicatesAndTrailingPiece) {
  const ConfigTable t = ExcelData::parse("small", kSmall);
  struct Case { const char* key; const char* row; const char* want; };
  const Case cases[] = {
      {"hp", "2", "120"},     {"name", "2", "无名"},  // empty cell takes the default
      {"tag", "2", ""},       {"tag", "3", ""},       // empty default keeps it empty
      {"hp", "3", "80"},      {"name", "3", "法师"},
      {"hp", "1", "999"},     {"name", "1", "重复"},  // later duplicate, trimmed
      {"tag", "1", "b"},      {"ID", "3", "3"},       // the ID column is stored too
  };
  for (const Case& c : cases) EXPECT_EQ(t.cell(c.key, c.row), c.want) << c.key << "@" << c.row;
  EXPECT_EQ(t.rowCount(), 3u);
  EXPECT_FALSE(t.hasRow("4"));  // the last piece is never read
  EXPECT_FALSE(t.hasRow("0"));  // the default line is not a row
  EXPECT_FALSE(t.hasColumn("extra"));
}

TEST(CsvParse, DefaultAppliesToEmptyDataCell) {
  const ConfigTable t = ExcelData::parse("d", "ID,hp\nn,n\n,7\n1,\n,\n");
  EXPECT_EQ(t.cell("hp", "1"), "7");
  // An empty id takes the default id like any other cell.
  EXPECT_EQ(t.cell("hp", ""), "7");
}

TEST(CsvParse, LaterColumnWithSameKeyWins) {
  const ConfigTable t = ExcelData::parse("dup", "ID,suit,suit\nn,n,n\n,d1,d2\n5,x,\n6,y,z\n");
  EXPECT_EQ(t.cell("suit", "5"), "d2");
  EXPECT_EQ(t.cell("suit", "6"), "z");
}

TEST(CsvParse, ByteOrderMarkAndWideBlanksAreStripped) {
  const ConfigTable t = ExcelData::parse("bom", "\xEF\xBB\xBFID,name\nn,n\n,\n7,\xE3\x80\x80名\xC2\xA0\n");
  EXPECT_TRUE(t.hasColumn("ID"));
  EXPECT_EQ(t.cell("name", "7"), "名");
}

TEST(CsvParse, HeaderOnlyTableHasNoRows) {
  const ConfigTable t = ExcelData::parse("empty", "ID,a\nn,n\n,\n");
  EXPECT_EQ(t.rowCount(), 0u);
}

TEST(CsvParse, MalformedTextsNameTableLineAndProblem) {
  struct Case { const char* text; const char* want; };
  const Case cases[] = {
      {"ID,a\nn,n\n,", "table bad: 3 piece"},
      {"", "table bad: 1 piece"},
      {"ID,a\nn,n\n,\n5\n", "table bad line 4: 1 cell(s), the key line has 2"},
      {"ID,a\nn\n,\n", "table bad line 2: 1 cell(s)"},
      {"ID,a\nn,n\n,\n\n6,1\n", "table bad line 4: 1 cell(s)"},  // a blank line is short
      {"id,a\nn,n\n,\n5,1\n", "table bad line 1: no \"ID\" column"},
  };
  for (const Case& c : cases) {
    std::string got;
    try {
      ExcelData::parse("bad", c.text);
      got = "no error";
    } catch (const TableError& e) {
      got = e.what();
    }
    EXPECT_NE(got.find(c.want), std::string::npos) << "got: " << got;
  }
}

TEST(CsvLoad, MissingResourceNamesTheTable) {
  plat::setAssetsDir(CG_TEST_DATA "/tables");
  ConfigTable t;
  try {
    ExcelData::LoadExcelFormCSV("noSuchTable", t);
    FAIL() << "loaded a missing table";
  } catch (const TableError& e) {
    EXPECT_NE(std::string(e.what()).find("noSuchTable"), std::string::npos);
  }
}

TEST(CsvLoad, ReadsTextResourceByName) {
  plat::setAssetsDir(CG_TEST_DATA "/tables");
  ConfigTable t;
  ExcelData::LoadExcelFormCSV("upGold", t);
  EXPECT_EQ(t.name, "upGold");
  EXPECT_FALSE(t.cell("gold", "1").empty());
}

TEST(CsvLookup, MissingRowOrColumnIsEmptyAndLoggedOnce) {
  const ConfigTable t = ExcelData::parse("look", "ID,a\nn,n\n,\n1,x\n");
  const int before = plat::logProblemCount();
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(t.cell("a", "99"), "");
    EXPECT_EQ(t.cell("", "1"), "");
  }
  EXPECT_EQ(plat::logProblemCount() - before, 2);
  EXPECT_FALSE(t.hasRow("99"));  // nothing was inserted
  EXPECT_EQ(t.columns.size(), 2u);
}

}  // namespace
