// The table reader against a plain reading of the same rules (every line split
// at commas, cells trimmed, empty cells take the default line's, the last
// column of a key and the last row of an id win), on every shipped table and on
// texts that exercise each rule; and the reader's columns behaving as separate
// strings once written.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "data/ExcelData.h"
#include "data/TextSplit.h"
#include "platform/log.h"
#include "platform/resources.h"

namespace {

struct Plain {
  std::map<std::string, std::vector<std::pair<std::string, std::string>>> columns;  // rows in first-seen order
  std::vector<std::string> duplicateIds;
};

Plain readPlain(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::vector<std::string_view> lines = splitKeep(text, '\n');
  lines.pop_back();  // the piece after the last newline is never read
  auto cellsOf = [](std::string_view line) {
    std::vector<std::string> out;
    for (std::string_view c : splitKeep(line, ',')) out.emplace_back(ExcelData::trim(c));
    return out;
  };
  const std::vector<std::string> keys = cellsOf(lines[0]);
  const std::vector<std::string> defaults = cellsOf(lines[2]);
  std::map<std::string, size_t> lastColumn;
  for (size_t j = 0; j < keys.size(); ++j) lastColumn[keys[j]] = j;
  std::vector<std::string> order;
  std::map<std::string, std::vector<std::string>> rowOf;
  Plain p;
  for (size_t i = 3; i < lines.size(); ++i) {
    std::vector<std::string> row = cellsOf(lines[i]);
    for (size_t j = 0; j < keys.size(); ++j)
      if (row[j].empty()) row[j] = defaults[j];
    const std::string id = row[lastColumn.at("ID")];
    if (rowOf.count(id)) p.duplicateIds.push_back(id);
    else order.push_back(id);
    rowOf[id] = row;
  }
  for (const auto& [key, j] : lastColumn) {
    auto& col = p.columns[key];
    for (const std::string& id : order) col.emplace_back(id, rowOf[id][j]);
  }
  return p;
}

void expectSame(const std::string& name, std::string_view text) {
  SCOPED_TRACE(name);
  const ConfigTable t = ExcelData::parse(name, text);
  const Plain want = readPlain(text);
  EXPECT_EQ(t.duplicateIds, want.duplicateIds);
  ASSERT_EQ(t.columns.size(), want.columns.size());
  for (const auto& [key, rows] : want.columns) {
    ASSERT_TRUE(t.hasColumn(key)) << key;
    const ConfigTable::Column& col = t.columns.at(key);
    ASSERT_EQ(col.size(), rows.size()) << key;
    size_t k = 0;
    for (const auto& [id, cell] : col) {  // file order, first row of each id
      EXPECT_EQ(id, rows[k].first) << key << " row " << k;
      EXPECT_EQ(cell, rows[k].second) << key << "@" << id;
      ++k;
    }
    for (const auto& [id, cell] : rows) EXPECT_EQ(t.cell(key, id), cell) << key << "@" << id;
  }
  EXPECT_EQ(t.rowCount(), want.columns.at("ID").size());
}

TEST(CsvReference, EveryShippedTableReadsAsThePlainRules) {
  for (const char* name : {"CardData", "EquipsData", "guaiData", "heroData", "kapaiData", "languageConfig", "paoCfg",
                           "qianData", "roundCfg", "roundData", "sanOneData", "shopConfig", "shopDay", "skillData",
                           "stsData", "upGold"}) {
    const auto text = plat::loadTextResource(std::string("Text/") + name);
    ASSERT_TRUE(text) << name;
    expectSame(name, *text);
  }
}

TEST(CsvReference, EdgeTextsReadAsThePlainRules) {
  const plat::LogLevel was = plat::logLevel();
  plat::setLogLevel(plat::LogLevel::Off);  // the duplicates are warned about
  const std::pair<const char*, const char*> cases[] = {
      {"dupIds", "ID,a,b\nn,n,n\n0,da,db\n1,x,y\n2,,z\n1,,w\n3,p,\n2,q,r\n"},
      {"dupKeys", "a,ID,a,ID\nn,n,n,n\nd1,0,d2,9\nx,1,y,\nz,2,,5\n"},  // the last ID column names the row
      {"blanks", "\xEF\xBB\xBF ID ,\xE3\x80\x80name\xC2\xA0\nn,n\n,\xE2\x80\x83无\n\t7\r,\xC2\xA0 \r\n8,\xE3\x80\x80名\n"},
      {"crlf", "ID,a\r\nn,n\r\n,d\r\n1,\r\n2,v\r\n"},
      {"noRows", "ID,a\nn,n\n,\n"},
      {"extraCells", "ID,a\nn,n,x\n,,y,z\n1,2,3,4\n"},
      {"emptyId", "ID,a\nn,n\n,d\n,1\n,2\n"},
  };
  for (const auto& [name, text] : cases) expectSame(name, text);
  plat::setLogLevel(was);
}

TEST(CsvTrim, EveryBlankGoesAtBothEndsAndNothingElse) {
  const char* const blanks[] = {" ", "\t", "\r", "\n", "\v", "\f", "\xC2\x85", "\xC2\xA0", "\xE1\x9A\x80",
                                "\xE2\x80\x80", "\xE2\x80\x81", "\xE2\x80\x82", "\xE2\x80\x83", "\xE2\x80\x84",
                                "\xE2\x80\x85", "\xE2\x80\x86", "\xE2\x80\x87", "\xE2\x80\x88", "\xE2\x80\x89",
                                "\xE2\x80\x8A", "\xE2\x80\xA8", "\xE2\x80\xA9", "\xE2\x80\xAF", "\xE2\x81\x9F",
                                "\xE3\x80\x80"};
  for (const char* b : blanks) {
    const std::string bs = b;
    EXPECT_EQ(ExcelData::trim(bs + "x" + bs), "x") << bs;
    EXPECT_EQ(ExcelData::trim(bs + bs + "名 字" + bs + " " + bs), "名 字") << bs;
    EXPECT_EQ(ExcelData::trim(bs + bs), "") << bs;
  }
  // Characters of the same lead bytes that are not blanks stay: U+200B, U+3002,
  // U+00B7, U+2060, U+1681, a lone lead byte.
  for (const char* kept : {"\xE2\x80\x8B", "\xE3\x80\x82", "\xC2\xB7", "\xE2\x81\xA0", "\xE1\x9A\x81", "\xC2", "\xE2\x80"}) {
    const std::string k = kept;
    EXPECT_EQ(ExcelData::trim(" " + k + "a" + k + "\t"), k + "a" + k);
    EXPECT_EQ(ExcelData::trim(k), k);
  }
}

TEST(CsvReference, ColumnsAreSeparateStringsOnceWritten) {
  const ConfigTable t = ExcelData::parse("w", "ID,a,b\nn,n,n\n,,\n1,x,y\n2,u,v\n");
  ConfigTable copy = t;
  for (auto& [id, cell] : copy.columns["a"]) cell += "!";
  copy.columns["b"]["3"] = "new";
  EXPECT_EQ(copy.cell("a", "1"), "x!");
  EXPECT_EQ(copy.cell("b", "3"), "new");
  EXPECT_EQ(copy.columns.at("b").size(), 3u);
  // The table it was copied from still reads its own text.
  EXPECT_EQ(t.cell("a", "1"), "x");
  EXPECT_FALSE(t.columns.at("b").count("3"));
  EXPECT_EQ(t.columns.at("b").size(), 2u);
  // A reference into a cell stays good while other columns and cells are read.
  const std::string& held = t.cell("b", "2");
  for (const char* key : {"ID", "a", "b"}) (void)t.cell(key, "1");
  EXPECT_EQ(held, "v");
}

}  // namespace
