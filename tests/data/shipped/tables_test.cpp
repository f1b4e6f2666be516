// The shipped configuration tables (assets/Text/*.csv) against the cross-table
// checks that hold across tables: file format, row inventories, id whitelists, list lengths
// of roundCfg, wave rules, divisors and the tutorial's fixed facts.
// One table-driven test: every row of kChecks is one checklist item.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/ExcelData.h"
#include "data/TableColumns.h"
#include "platform/resources.h"

namespace {

// Each name serves as the resource name under Text and as the key in Tables. The format, loading
// and column checks walk this list, and looking up a table that isn't in it throws.
const std::vector<std::string> kTables = {
    "heroData", "stsData", "skillData", "shopConfig", "languageConfig", "sanOneData",
    "roundCfg", "roundData", "guaiData", "kapaiData", "CardData", "shopDay",
    "paoCfg", "qianData", "EquipsData", "upGold"};

// ---- strict cell parsers (the tables must satisfy the plain parsers) ----------

bool isInt(const std::string& s) {
  // Accepts one leading minus and then digits only, so an empty cell, a lone minus, +5 and 1.0 all
  // fail. The size of the number isn't checked.
  if (s.empty()) return false;
  size_t i = (s[0] == '-') ? 1 : 0;
  if (i == s.size()) return false;
  for (size_t k = i; k < s.size(); ++k)
    if (s[k] < '0' || s[k] > '9') return false;
  return true;
}
bool isId(const std::string& s) {  // what std::to_string(id) produces for id >= 0
  // Cells are looked up by std::to_string(id), so a row written as 07 would never be found. 0
  // passes; 07 and -1 don't.
  return isInt(s) && s[0] != '-' && (s == "0" || s[0] != '0');
}
bool isNum(const std::string& s) {  // '.' decimals, no exponent, no sign games
  if (s.empty()) return false;
  int dots = 0;
  size_t i = (s[0] == '-') ? 1 : 0;
  if (i == s.size()) return false;
  for (size_t k = i; k < s.size(); ++k) {
    if (s[k] == '.') { if (++dots > 1) return false; continue; }
    if (s[k] < '0' || s[k] > '9') return false;
  }
  // A point needs a digit on both sides: 0.5 and -0.5 pass, while 5. and .5 and -.5 fail. Here i
  // is the first position after the sign.
  return s.back() != '.' && s[i] != '.';
}
// Gives 0 for text that doesn't start with a number and stops at the first odd character, so 12a
// reads as 12. Validity has to be tested separately with isInt.
long toInt(const std::string& s) { return std::strtol(s.c_str(), nullptr, 10); }
double toNum(const std::string& s) { return std::strtod(s.c_str(), nullptr); }

// Empty fields are kept, because the format check counts cells: two separators in a row give an
// empty cell, a separator at the end adds one, and an empty string gives one empty cell.
std::vector<std::string> splitOn(const std::string& s, char sep) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : s) {
    if (c == sep) { out.push_back(cur); cur.clear(); } else cur += c;
  }
  out.push_back(cur);
  return out;
}

// ---- the loaded tables --------------------------------------------------------

struct Tables {
  // The parsed tables serve the content checks; the raw text beside them serves the format check,
  // which needs the bytes as they are in the file.
  std::map<std::string, ConfigTable> t;
  std::map<std::string, std::string> raw;
  std::string loadError;
  Tables() {
    for (const auto& n : kTables) {
      auto text = plat::loadTextResource("Text/" + n);
      // A missing resource becomes an empty string here, and the format check reports it by name.
      raw[n] = text ? *text : std::string();
      try {
        // t[n] creates the entry before loading starts, so a table that fails to load can still be
        // looked up, and its checks report missing columns instead of throwing.
        ExcelData::LoadExcelFormCSV(n, t[n]);
      } catch (const std::exception& e) {
        // The error is kept as text so that one bad table doesn't stop the others from loading; a
        // later check turns it into a failure.
        loadError += std::string(e.what()) + "\n";
      }
    }
  }
  const ConfigTable& operator[](const std::string& n) const { return t.at(n); }
};

// Row ids of a table, numerically sorted.
std::vector<long> ids(const ConfigTable& tb) {
  // Columns map a row id to its cell, so the keys of the ID column are the rows. Without that
  // column the list is empty, and rowsExactly then reports every wanted row as missing.
  std::vector<long> out;
  auto it = tb.columns.find("ID");
  if (it == tb.columns.end()) return out;
  for (const auto& [id, v] : it->second) out.push_back(toInt(id));
  // rowsExactly feeds this list to std::set_difference, which needs both sides in the same numeric
  // order.
  std::sort(out.begin(), out.end());
  return out;
}

// Collects failures of one checklist item.
struct Ctx {
  // Only a reference, so the tables must outlive the context; the test keeps them in a local for
  // the whole loop.
  const Tables& T;
  std::vector<std::string> errors;
  // Keeps the first 30 messages, so one broken column can't flood the output. Later ones are
  // dropped, but the list stays non-empty and the item still fails.
  void fail(const std::string& m) { if (errors.size() < 30) errors.push_back(m); }
  const std::string& cell(const std::string& tb, const std::string& key, long id) {
    // Static because the function returns a reference, which must stay valid when there is no cell
    // to point to. Callers get an empty string, with the failure already recorded, and can carry
    // on.
    static const std::string empty;
    const ConfigTable& t = T[tb];
    auto c = t.columns.find(key);
    if (c == t.columns.end()) { fail(tb + ": no column " + key); return empty; }
    auto r = c->second.find(std::to_string(id));
    if (r == c->second.end()) { fail(tb + ": no row " + std::to_string(id)); return empty; }
    return r->second;
  }
  long intCell(const std::string& tb, const std::string& key, long id) {
    const std::string& s = cell(tb, key, id);
    // A missing cell is reported twice, once by cell and once here, and the result is then 0. The
    // check goes on with that value, so range failures may follow from the same cause.
    if (!isInt(s)) fail(tb + " row " + std::to_string(id) + " " + key + ": not an integer: '" + s + "'");
    return toInt(s);
  }
  double numCell(const std::string& tb, const std::string& key, long id) {
    const std::string& s = cell(tb, key, id);
    if (!isNum(s)) fail(tb + " row " + std::to_string(id) + " " + key + ": not a number: '" + s + "'");
    return toNum(s);
  }
  // Checks both directions, so a surplus row fails just as a missing one does. The wanted list
  // must not repeat an id, because set_difference would report the second copy as missing.
  void rowsExactly(const std::string& tb, const std::vector<long>& want) {
    std::vector<long> have = ids(T[tb]);
    std::vector<long> w = want;
    std::sort(w.begin(), w.end());
    std::vector<long> missing, extra;
    std::set_difference(w.begin(), w.end(), have.begin(), have.end(), std::back_inserter(missing));
    std::set_difference(have.begin(), have.end(), w.begin(), w.end(), std::back_inserter(extra));
    for (long m : missing) fail(tb + ": missing row " + std::to_string(m));
    for (long e : extra) fail(tb + ": unexpected row " + std::to_string(e));
  }
  // Called for the failures that intCell records; the values themselves are dropped.
  void intColumns(const std::string& tb, const std::vector<std::string>& keys) {
    for (long id : ids(T[tb]))
      for (const auto& k : keys) intCell(tb, k, id);
  }
};

// Both ends are included, so range(1, 3) gives 1, 2, 3. It is empty when a is greater than b.
std::vector<long> range(long a, long b) {
  std::vector<long> v;
  for (long i = a; i <= b; ++i) v.push_back(i);
  return v;
}

// Battle modes of the round map: 0 basic, 1 defence line, 2 cards.
int modeOf(int s, int r) {
  // Lists the defence-line (fx) and card (kp) rounds of scene 1; a round in neither is basic. So
  // 1-4 gives 1, 1-9 gives 2 and 1-5 gives 0.
  static const std::set<int> fx1 = {4, 7, 10, 13, 17, 20, 24}, kp1 = {9, 15, 22};
  static const std::set<int> fx2 = {2, 4, 8, 9, 11, 13, 14, 16, 18, 22, 24, 26, 28, 30, 32, 34, 35},
                             kp2 = {5, 12, 20, 27};
  // In scene 9 round 3 alone is basic. A scene other than 1 and 9 falls through to the scene 2
  // lists.
  if (s == 9) return r == 3 ? 0 : 1;
  if (s == 1) return fx1.count(r) ? 1 : kp1.count(r) ? 2 : 0;
  return fx2.count(r) ? 1 : kp2.count(r) ? 2 : 0;
}
// Number of rounds in each scene. The row inventories of both roundData and roundCfg are built
// from it, so adding a round here demands rows in both tables.
const std::map<int, int> kRounds = {{1, 25}, {2, 35}, {9, 4}};

// Monsters a wave may contain. A guaiData row isn't enough: that table has rows 1 to 51, and id 5,
// for example, has one but isn't listed here.
const std::set<long> kSpawnable = {1, 2, 3, 7, 8, 9, 10, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 23,
                                   24, 26, 27, 29, 30, 31, 32, 33, 34, 36, 39, 42, 45, 46, 47, 50, 51};

// Sets the number of upGold rows and, in bands of 30 levels, how many heroData rows each kind
// needs.
const int kLevelCap = 200;

// The text is printed as the heading of the item's failures, and run records them in the context
// it is handed.
struct Check {
  const char* what;
  std::function<void(Ctx&)> run;
};

const std::vector<Check> kChecks = {
    {"file format: UTF-8 without BOM, \\n only, one final newline, no blank or short lines, "
     "exactly as many cells as keys, ID column with plain unique ids",
     [](Ctx& c) {
       for (const auto& n : kTables) {
         const std::string& s = c.T.raw.at(n);
         // Moving on to the next table here also protects the s.back() call below, which needs at
         // least one character.
         if (s.empty()) { c.fail(n + ": resource missing or empty"); continue; }
         if (s.rfind("\xEF\xBB\xBF", 0) == 0) c.fail(n + ": starts with a BOM");
         if (s.find('\r') != std::string::npos) c.fail(n + ": contains \\r");
         if (s.back() != '\n') c.fail(n + ": no final newline");
         if (s.size() >= 2 && s[s.size() - 2] == '\n') c.fail(n + ": blank line at the end");
         // The last character is left out so that the final newline doesn't produce an extra empty
         // line.
         auto lines = splitOn(s.substr(0, s.size() - 1), '\n');
         if (lines.size() < 3) c.fail(n + ": fewer than 3 lines");
         size_t cols = splitOn(lines[0], ',').size();
         auto keys = splitOn(lines[0], ',');
         // Stays -1 when there is no ID column, and the row loop then skips its id checks.
         int idCol = -1;
         for (size_t j = 0; j < keys.size(); ++j) {
           if (keys[j] == "ID") idCol = int(j);
           if (std::string(ExcelData::trim(keys[j])) != keys[j]) c.fail(n + ": key with blanks: " + keys[j]);
         }
         if (idCol < 0) c.fail(n + ": no ID column");
         std::set<std::string> seen;
         for (size_t i = 0; i < lines.size(); ++i) {
           if (lines[i].empty()) c.fail(n + ": blank line " + std::to_string(i + 1));
           auto cells = splitOn(lines[i], ',');
           // Each line is held to the cell count of the first one, including the two lines between
           // the keys and the data. An ASCII comma inside a text shows up here as one cell too
           // many.
           if (cells.size() != cols)
             c.fail(n + " line " + std::to_string(i + 1) + ": " + std::to_string(cells.size()) +
                    " cells for " + std::to_string(cols) + " keys (ASCII comma in a cell?)");
           // Data starts at the fourth line. The index is also tested against this line's own
           // length, since a short line may end before the ID cell.
           if (i >= 3 && idCol >= 0 && size_t(idCol) < cells.size()) {
             const std::string& id = cells[idCol];
             if (!isId(id)) c.fail(n + " line " + std::to_string(i + 1) + ": bad id '" + id + "'");
             if (!seen.insert(id).second) c.fail(n + ": duplicate id " + id);
           }
         }
       }
     }},
    {"every table loads through ExcelData::LoadExcelFormCSV",
     [](Ctx& c) {
       if (!c.T.loadError.empty()) c.fail(c.T.loadError);
       for (const auto& n : kTables)
         if (!c.T[n].hasColumn("ID")) c.fail(n + ": loaded without an ID column");
     }},
    {"no table repeats a row id, and every column the game reads is there with numbers where it reads numbers",
     [](Ctx& c) {
       for (const auto& n : kTables) {
         for (const std::string& id : c.T[n].duplicateIds) c.fail(n + ": row id " + id + " appears more than once");
         try {
           // Bad cells come back as a count, other problems as an exception. Both become failures,
           // and catching inside the loop lets the remaining tables be checked.
           if (int bad = checkTableColumns(c.T[n])) c.fail(n + ": " + std::to_string(bad) + " non-numeric cell(s)");
         } catch (const std::exception& e) {
           c.fail(e.what());
         }
       }
     }},
    {"heroData: rows base+0..base+7 for the eleven kinds, integer stats, next-band rows for the cap",
     [](Ctx& c) {
       std::vector<long> want;
       // Integer division gives 200 / 30 + 1 = 7, so each kind needs rows base + 0 to base + 7,
       // eight in all. Raising the cap to 210 would demand a ninth.
       const int K = kLevelCap / 30 + 1;
       for (long b : {1, 11, 21, 31, 41, 51, 61, 71, 81, 91, 101})
         for (int k = 0; k <= K; ++k) want.push_back(b + k);
       c.rowsExactly("heroData", want);
       c.intColumns("heroData", {"hp", "levelup_hp", "atk", "levelup_atk", "mag", "levelup_mag", "def",
                                 "levelup_def", "mag_def", "levelup_magdef", "star_hp_add", "star_atk_add",
                                 "star_mag_add", "star_def_add", "star_magdef_add", "crt", "dodge",
                                 "speed", "taunt"});
       for (long id : ids(c.T["heroData"])) {
         if (c.cell("heroData", "name", id).empty()) c.fail("heroData row " + std::to_string(id) + ": no name");
         // Attack speed may have decimals, so it is tested as a number and isn't among the integer
         // columns above.
         if (!isNum(c.cell("heroData", "atk_speed", id))) c.fail("heroData atk_speed " + std::to_string(id));
         const std::string& air = c.cell("heroData", "is_air", id);
         if (air != "0" && air != "1") c.fail("heroData is_air " + std::to_string(id));
         if (c.intCell("heroData", "hp", id) <= 0) c.fail("heroData hp <= 0 in " + std::to_string(id));
       }
       // From band 6 on there is no advancement: row 7 continues row 6 exactly.
       for (long b : {1, 11, 21, 31, 41, 51, 61, 71, 81, 91, 101})
         for (std::string k : {"hp", "atk", "mag", "def"}) {
           // The growth columns don't all follow one pattern in the code's lookup, so each stat is
           // paired with its own here.
           std::string inc = k == "hp" ? "levelup_hp" : k == "atk" ? "levelup_atk" : k == "mag" ? "levelup_mag" : "levelup_def";
           // One band is 30 levels, so row 7 must equal row 6 plus 30 times row 6's growth. With
           // hp 1000 and levelup_hp 10 in row 6, row 7 must say 1300.
           if (c.intCell("heroData", k, b + 7) != c.intCell("heroData", k, b + 6) + 30 * c.intCell("heroData", inc, b + 6))
             c.fail("heroData row " + std::to_string(b + 7) + " " + k + " does not continue band 6");
         }
     }},
    {"upGold: rows 1..cap, row 1 <= 500 (tutorial), every price > 0 and non-decreasing",
     [](Ctx& c) {
       c.rowsExactly("upGold", range(1, kLevelCap));
       long prev = 0;
       for (long lv = 1; lv <= kLevelCap; ++lv) {
         long g = c.intCell("upGold", "gold", lv);
         if (g <= 0) c.fail("upGold " + std::to_string(lv) + " <= 0");
         // Equal neighbours are allowed; only a fall is an error. Starting prev at 0 lets level 1
         // pass this test.
         if (g < prev) c.fail("upGold falls at " + std::to_string(lv));
         prev = g;
       }
       if (c.intCell("upGold", "gold", 1) > 500) c.fail("upGold row 1 above 500");
     }},
    {"skillData: b+1..b+21 for the eleven bases, cd > 0, per_damage > 0, names = icon names",
     [](Ctx& c) {
       std::vector<long> want;
       // Eleven bases from 1000 to 2000 with 21 rows each make 231 rows: three skills of seven
       // rows per hero.
       for (long b = 1000; b <= 2000; b += 100)
         for (long k = 1; k <= 21; ++k) want.push_back(b + k);
       c.rowsExactly("skillData", want);
       for (long id : want) {
         if (c.numCell("skillData", "cd", id) <= 0) c.fail("skillData cd <= 0 in " + std::to_string(id));
         if (c.numCell("skillData", "per_damage", id) <= 0) c.fail("skillData per_damage <= 0 in " + std::to_string(id));
         if (c.cell("skillData", "show_default", id).empty() || c.cell("skillData", "show_up", id).empty())
           c.fail("skillData texts missing in " + std::to_string(id));
       }
       // Expected name of each skill by base, in slot order. Base 2000 has rows but isn't listed,
       // so its names aren't compared.
       const std::map<long, std::vector<std::string>> names = {
           {1000, {"剑气斩", "突刺斩", "跳斩"}}, {1100, {"龙吼", "召唤幼龙", "龙之吐息"}},
           {1200, {"独角守护", "独角冲锋", "聚怪旋涡"}}, {1300, {"振奋人心", "重斩", "圣盾"}},
           {1400, {"眩晕斩", "重伤斩", "暗影分身"}}, {1500, {"闪斩", "拔刀斩", "鬼头魂"}},
           {1600, {"铁球陨落", "钢铁意志", "回旋刀"}}, {1700, {"乱刺斩", "流星斩", "落龙斩"}},
           {1800, {"乱射", "圣光球", "治疗术"}}, {1900, {"投掷手雷", "弱点狙击", "贯穿狙击"}}};
       // A skill's first row is base + slot * 7 + 1, so base 1200 is read at 1201, 1208 and 1215.
       // The names in the other six rows of a skill aren't compared.
       for (const auto& [b, n] : names)
         for (int slot = 0; slot < 3; ++slot)
           if (c.cell("skillData", "name", b + slot * 7 + 1) != n[slot])
             c.fail("skillData " + std::to_string(b + slot * 7 + 1) + " name is not " + n[slot]);
       // getSkillData(Dilong, 3, 2, "cd") reads row 1217
       if (!c.T["skillData"].hasRow("1217")) c.fail("skillData: row 1217 missing");
     }},
    {"stsData: base+1..base+6 for the ten relic bases, price >= 1, show text",
     [](Ctx& c) {
       // Base 50 is left out on purpose of the exact match: rows 51 to 56 would be reported as
       // unexpected. Ten bases of six rows make 60.
       std::vector<long> want;
       for (long b : {0, 10, 20, 30, 40, 60, 70, 80, 90, 100})
         for (long k = 1; k <= 6; ++k) want.push_back(b + k);
       c.rowsExactly("stsData", want);
       for (long id : want) {
         if (c.intCell("stsData", "price", id) < 1) c.fail("stsData price < 1 in " + std::to_string(id));
         if (c.cell("stsData", "show", id).empty()) c.fail("stsData show empty in " + std::to_string(id));
       }
     }},
    {"sanOneData: 101-105, 201-206, 301-305 and the six crystal-skill families X0..X0+5",
     [](Ctx& c) {
       // Besides the three plain ranges there are six families of six rows, such as 130 to 135.
       // That makes 16 + 36 = 52 rows.
       std::vector<long> want = range(101, 105);
       for (long i : range(201, 206)) want.push_back(i);
       for (long i : range(301, 305)) want.push_back(i);
       for (long f = 110; f <= 160; f += 10)
         for (long k = 0; k <= 5; ++k) want.push_back(f + k);
       c.rowsExactly("sanOneData", want);
       for (long id : want)
         if (c.cell("sanOneData", "name", id).empty() || c.cell("sanOneData", "show", id).empty())
           c.fail("sanOneData texts missing in " + std::to_string(id));
     }},
    {"roundData: 1001-1025, 2001-2035, 9001-9004; factors > 0; drops valid",
     [](Ctx& c) {
       std::vector<long> want;
       // The id is scene * 1000 + round, so round 2-35 is row 2035; the loop below splits it again
       // by division and remainder.
       for (auto [s, n] : kRounds)
         for (long r = 1; r <= n; ++r) want.push_back(s * 1000 + r);
       c.rowsExactly("roundData", want);
       for (long id : want) {
         int s = int(id / 1000), r = int(id % 1000);
         if (c.numCell("roundData", "hp_add", id) <= 0) c.fail("roundData hp_add <= 0 in " + std::to_string(id));
         if (c.numCell("roundData", "atk_add", id) <= 0) c.fail("roundData atk_add <= 0 in " + std::to_string(id));
         if (c.intCell("roundData", "drop_coin", id) < 0 || c.intCell("roundData", "drop_gem", id) < 0)
           c.fail("roundData negative drop in " + std::to_string(id));
         if (c.intCell("roundData", "level_mode", id) != modeOf(s, r))
           c.fail("roundData level_mode differs from the code table in " + std::to_string(id));
         // Read before scene 9 is skipped, so its drop cells must still be integers even though
         // their ranges aren't checked.
         long t = c.intCell("roundData", "drop_type", id), n = c.intCell("roundData", "drop_number", id);
         if (s == 9) continue;
         // The type decides what drop_number means: a count for types 1 and 5, and an id for 2, 3
         // and 4. The upper limits match the 68 pieces, 14 materials and 19 cards that the other
         // checks allow.
         if (t < 1 || t > 5) c.fail("roundData drop_type not 1-5 in " + std::to_string(id));
         if ((t == 1 || t == 5) && n < 1) c.fail("roundData count < 1 in " + std::to_string(id));
         if (t == 2 && (n < 1 || n > 68)) c.fail("roundData equipment id in " + std::to_string(id));
         if (t == 3 && (n < 1 || n > 14)) c.fail("roundData material id in " + std::to_string(id));
         if (t == 4 && (n < 1 || n > 19)) c.fail("roundData card id in " + std::to_string(id));
       }
     }},
    {"roundCfg: consecutive waves 1..W for every round, equal waveTotle, list lengths, "
     "monster whitelist, groups <= 10, wind demons two at most, one spider nest a wave, W(1-1) = 4, "
     "tutorial minimums, basic W <= 16, bosses, test row",
     [](Ctx& c) {
       // Rows present are compared with rows expected in both directions: the loops report
       // expected rows that are absent, and the final sweep reports rows that no round claims.
       std::set<long> all;
       for (long id : ids(c.T["roundCfg"])) all.insert(id);
       std::set<long> expected;
       for (auto [s, n] : kRounds) {
         for (int r = 1; r <= n; ++r) {
           // The id is scene * 100000 + round * 100 + wave, so wave 4 of round 2-35 is 203504.
           long first = s * 100000L + r * 100 + 1;
           std::string rid = std::to_string(s) + "-" + std::to_string(r);
           if (!all.count(first)) { c.fail("roundCfg: no wave-1 row for " + rid); continue; }
           long W = c.intCell("roundCfg", "waveTotle", first);
           // The wave has two digits in the id, so a hundredth wave would run into the next
           // round's numbers. A bad count is therefore rejected before any row is derived from it.
           if (W < 1 || W > 99) { c.fail("roundCfg: bad waveTotle for " + rid); continue; }
           if (modeOf(s, r) == 0 && W > 16) c.fail("roundCfg: basic round " + rid + " has more than 16 waves");
           // Collects monsters over all waves of the round, so the boss tests after the loop
           // accept the boss in whichever wave it appears.
           std::set<long> kinds;
           for (long w = 1; w <= W; ++w) {
             long id = s * 100000L + r * 100 + w;
             expected.insert(id);
             if (!all.count(id)) { c.fail("roundCfg: missing row " + std::to_string(id)); continue; }
             if (c.intCell("roundCfg", "waveTotle", id) != W) c.fail("roundCfg: waveTotle differs in " + std::to_string(id));
             // Called only to record a failure when the cell isn't an integer.
             c.intCell("roundCfg", "zhenType", id);
             // The three cells are parallel lists separated by backslashes: entry g of each gives
             // one group's monster, its size and its delay.
             auto mon = splitOn(c.cell("roundCfg", "monster", id), '\\');
             auto amt = splitOn(c.cell("roundCfg", "amount", id), '\\');
             auto del = splitOn(c.cell("roundCfg", "delay", id), '\\');
             if (mon.size() != amt.size() || mon.size() != del.size())
               c.fail("roundCfg: list lengths differ in " + std::to_string(id));
             // Monsters in the whole wave, compared with an undelayed first group. Sizes 3 and 3
             // fail because 2 * 3 reaches 6, while 3 and 4 pass because 6 is below 7. A wave with
             // a single group is exempt.
             long total = 0;
             // Counts groups, not monsters: one group of two passes, but a second group fails even
             // if it holds just one.
             int windGroups = 0;
             // Adds up group sizes, so two groups of one nest fail just as one group of two does.
             long nests = 0;
             // Stops at the shortest list, so a length mismatch, already reported above, can't
             // lead to reading past the end.
             for (size_t g = 0; g < mon.size() && g < amt.size() && g < del.size(); ++g) {
               // A group with an unreadable entry is skipped whole and adds nothing to the wave's
               // total.
               if (!isInt(mon[g]) || !isInt(amt[g]) || !isInt(del[g])) {
                 c.fail("roundCfg: non-integer list entry in " + std::to_string(id));
                 continue;
               }
               if (!kSpawnable.count(toInt(mon[g]))) c.fail("roundCfg: monster " + mon[g] + " cannot spawn, row " + std::to_string(id));
               if (!c.T["guaiData"].hasRow(mon[g])) c.fail("roundCfg: monster " + mon[g] + " has no guaiData row");
               long a = toInt(amt[g]);
               if (a < 1 || a > 10) c.fail("roundCfg: group of " + amt[g] + " in " + std::to_string(id));
               if (toInt(del[g]) < 0 || toInt(del[g]) > 10) c.fail("roundCfg: delay " + del[g] + " in " + std::to_string(id));
               total += a;
               kinds.insert(toInt(mon[g]));
               // every wind-demon bullet can take a life: a big group at its post empties a new crystal
               if (s != 9 && toInt(mon[g]) == 17 && (a > 2 || ++windGroups > 1))
                 c.fail("roundCfg: wind demons (17) beyond one group of two in " + std::to_string(id));
               // each nest pours out spiders faster than the heroes' levels matter
               if (toInt(mon[g]) == 36 && (nests += a) > 1)
                 c.fail("roundCfg: more than one spider nest (36) in " + std::to_string(id));
             }
             // groups spawned at once must stay below half of the wave 
             if (mon.size() > 1 && amt.size() > 0 && isInt(amt[0]) && del.size() > 0 && del[0] == "0" &&
                 2 * toInt(amt[0]) >= total)
               c.fail("roundCfg: first group is half the wave or more in " + std::to_string(id));
           }
           if (s == 1 && r == 25 && !kinds.count(45)) c.fail("roundCfg: no BossZuandi (45) in 1-25");
           if (s == 2 && r == 35 && !kinds.count(46)) c.fail("roundCfg: no BossFenmo (46) in 2-35");
         }
       }
       // Reads the wave count from a round's first row; the loop above has already compared the
       // other rows with it.
       auto W = [&](long s, long r) { return c.intCell("roundCfg", "waveTotle", s * 100000 + r * 100 + 1); };
       if (W(1, 1) != 4) c.fail("roundCfg: round 1-1 must have exactly 4 waves");
       if (W(1, 2) < 2) c.fail("roundCfg: round 1-2 needs >= 2 waves");
       if (W(1, 3) < 3) c.fail("roundCfg: round 1-3 needs >= 3 waves");
       // test row of the cheat panel (testAddGuai(1, 26, 1))
       expected.insert(102601);
       // Round 26 lies beyond the 25 rounds of scene 1, so this row is added to the expected set
       // by hand; the sweep below would otherwise reject it.
       if (!all.count(102601)) c.fail("roundCfg: test row 102601 missing");
       else if (c.intCell("roundCfg", "waveTotle", 102601) != 1) c.fail("roundCfg: 102601 should be a single wave");
       for (long id : all)
         if (!expected.count(id)) c.fail("roundCfg: row " + std::to_string(id) + " belongs to no round");
     }},
    {"guaiData: rows 1-51 (every spawnable id, 5 bomb, 8 fallback), whole-number stats, hp > 0",
     [](Ctx& c) {
       // Covers ids that no wave may use as well, so this list is wider than kSpawnable.
       c.rowsExactly("guaiData", range(1, 51));
       c.intColumns("guaiData", {"drop", "isMagic", "atk", "mag_atk", "hp", "speed"});
       for (long id : range(1, 51))
         if (c.intCell("guaiData", "hp", id) <= 0) c.fail("guaiData hp <= 0 in " + std::to_string(id));
     }},
    {"CardData: id*100+t for cards 1-10 (t 0-5), id*100 for 11-19, costUp >= 1, 11 and 15 cost 50",
     [](Ctx& c) {
       std::vector<long> want;
       // Cards 1 to 10 have six rows each and the rest only one: card 4 with t = 2 is row 402,
       // card 15 is row 1500. That makes 69 rows.
       for (long id = 1; id <= 10; ++id)
         for (long t = 0; t <= 5; ++t) want.push_back(id * 100 + t);
       for (long id = 11; id <= 19; ++id) want.push_back(id * 100);
       c.rowsExactly("CardData", want);
       c.intColumns("CardData", {"hp", "atk", "def", "mag_def", "levelup_hp", "levelup_atk", "levelup_def",
                                 "levelup_magdef", "costUp", "cost", "speed", "taunt"});
       for (long id : want) {
         if (c.intCell("CardData", "costUp", id) < 1) c.fail("CardData costUp < 1 in " + std::to_string(id));
         if (c.cell("CardData", "name", id).empty()) c.fail("CardData no name in " + std::to_string(id));
       }
       if (c.intCell("CardData", "costUp", 1100) != 50) c.fail("CardData 1100 costUp must be 50");
       if (c.intCell("CardData", "costUp", 1500) != 50) c.fail("CardData 1500 costUp must be 50");
       // Looks only at the t = 0 rows, here 400, 900 and 1000.
       for (long id : {4, 9, 10})
         if (c.cell("CardData", "is_magic", id * 100) != "是") c.fail("CardData card " + std::to_string(id) + " must be magic");
     }},
    {"EquipsData: 68 pieces, weapon parity, recipe chains, divisors >= 1, materials 0-14, suits, 超神 tier",
     [](Ctx& c) {
       c.rowsExactly("EquipsData", range(1, 68));
       c.intColumns("EquipsData", {"effect1", "effect2", "material1", "material_amount", "material2",
                                   "coin_cost", "material2_amount"});
       for (long id = 1; id <= 68; ++id) {
         std::string sid = std::to_string(id);
         if (c.cell("EquipsData", "equip_name", id).empty()) c.fail("EquipsData no name " + sid);
         if (c.intCell("EquipsData", "material_amount", id) < 1) c.fail("EquipsData material_amount < 1 in " + sid);
         if (c.intCell("EquipsData", "coin_cost", id) < 1) c.fail("EquipsData coin_cost < 1 in " + sid);
         // Zero means no second material, and its amount is then left unchecked.
         long m2 = c.intCell("EquipsData", "material2", id);
         if (m2 < 0 || m2 > 14) c.fail("EquipsData material2 out of 0-14 in " + sid);
         if (m2 > 0 && c.intCell("EquipsData", "material2_amount", id) < 1) c.fail("EquipsData material2_amount in " + sid);
         if (c.intCell("EquipsData", "effect1", id) < 0) c.fail("EquipsData effect1 < 0 in " + sid);
         // Weapons come in pairs, odd ids physical and even ids magic. From 35 on, a piece must
         // just not be marked magic.
         if (id <= 34) {
           const std::string want = (id % 2 == 0) ? "法术攻击" : "物理攻击";
           if (c.cell("EquipsData", "distribute", id) != want) c.fail("EquipsData parity of weapon " + sid);
         } else if (c.cell("EquipsData", "distribute", id) == "法术攻击") {
           c.fail("EquipsData non-weapon marked magic: " + sid);
         }
         // Weapon pairs share a tier, while the ranges 35 to 51 and 52 to 68 have one piece per
         // tier. So 9, 10, 39 and 56 are all tier 4, and each range runs from tier 0 to 16.
         long tier = id <= 34 ? (id - 1) / 2 : id <= 51 ? id - 35 : id - 52;
         // The piece a recipe starts from is one tier lower in the same line: 10 needs 8, keeping
         // its parity, and 39 needs 38. Tier 0 has none and must say 0.
         long lower = tier == 0 ? 0 : (id <= 34 ? id - 2 : id - 1);
         if (c.intCell("EquipsData", "material1", id) != lower) c.fail("EquipsData recipe chain of " + sid);
         // The tier test comes first because a tier 0 piece has no lower row to look up. Equal
         // values fail too.
         if (tier > 0 && c.intCell("EquipsData", "effect1", id) <= c.intCell("EquipsData", "effect1", lower))
           c.fail("EquipsData effect1 does not rise at " + sid);
         // Comparing the two conditions checks both ways: pieces 25, 26, 47 and 64 must have this
         // quality, and no other piece may.
         if ((tier == 12) != (c.cell("EquipsData", "quality", id) == "超神")) c.fail("EquipsData 超神 must be tier 12: " + sid);
       }
       // Each suit is a weapon pair and the two other pieces of the same tier, for example tier 7
       // for 15, 16, 42 and 59.
       const std::map<std::string, std::vector<long>> suits = {
           {"秘银套装", {9, 10, 39, 56}}, {"大叔套装", {15, 16, 42, 59}},
           {"月亮套装", {23, 24, 46, 63}}, {"阿修罗套装", {33, 34, 51, 68}}};
       for (const auto& [name, pieces] : suits)
         for (long id : pieces)
           if (c.cell("EquipsData", "suit", id) != name) c.fail("EquipsData suit of " + std::to_string(id));
     }},
    {"paoCfg: rows 1-27 and 29, fixed bubbles within the row's smallest amount, jin1 >= 1",
     [](Ctx& c) {
       // Row 28 is skipped, so the exact match reports it if present.
       std::vector<long> want = range(1, 27);
       want.push_back(29);
       c.rowsExactly("paoCfg", want);
       for (long k : want) {
         // Smallest amount the row stands for: 5000 for row 2 and 55000 for row 27, with rows 1
         // and 29 given directly.
         long low = k == 1 ? 0 : k == 29 ? 57000 : 3000 + 2000 * (k - 1);
         // The value of the larger bubbles may not exceed that amount. For row 1 the limit is 0,
         // so a single jin2 bubble would already fail. jin1 is left out of the sum and only has to
         // be at least 1.
         long fixed = 5000 * c.intCell("paoCfg", "jin5", k) + 4000 * c.intCell("paoCfg", "jin4", k) +
                      3000 * c.intCell("paoCfg", "jin3", k) + 2000 * c.intCell("paoCfg", "jin2", k);
         if (fixed > low) c.fail("paoCfg row " + std::to_string(k) + ": fixed bubbles exceed " + std::to_string(low));
         long rest = c.intCell("paoCfg", "jin1", k);
         if (rest < 1) c.fail("paoCfg row " + std::to_string(k) + ": jin1 < 1");
         long n = rest + c.intCell("paoCfg", "jin2", k) + c.intCell("paoCfg", "jin3", k) +
                  c.intCell("paoCfg", "jin4", k) + c.intCell("paoCfg", "jin5", k);
         if (n > 12) c.fail("paoCfg row " + std::to_string(k) + ": more than 12 bubbles");
       }
     }},
    {"qianData: days 1-28, djID 1-7 without 6, items 4 and 5 present, counts >= 1, day 1 a currency",
     [](Ctx& c) {
       c.rowsExactly("qianData", range(1, 28));
       // Gathers the item ids of all 28 days, so the checks after the loop can ask whether 4 and 5
       // occur on any day.
       std::set<long> used;
       for (long d = 1; d <= 28; ++d) {
         long dj = c.intCell("qianData", "djID", d);
         used.insert(dj);
         if (dj < 1 || dj > 7 || dj == 6) c.fail("qianData day " + std::to_string(d) + ": bad djID");
         if (c.intCell("qianData", "count", d) < 1) c.fail("qianData day " + std::to_string(d) + ": count < 1");
       }
       if (!used.count(4)) c.fail("qianData: no day unlocks the sniper (4)");
       if (!used.count(5)) c.fail("qianData: no day unlocks the archer card (5)");
       long d1 = c.intCell("qianData", "djID", 1);
       if (d1 < 1 || d1 > 3) c.fail("qianData: day 1 should give a currency");
     }},
    {"loaded-only tables (shopConfig, languageConfig, kapaiData, shopDay) are valid files",
     [](Ctx& c) {
       // These four tables get only structural checks: an ID column in each and, below, the named
       // columns of shopDay.
       for (std::string n : {"shopConfig", "languageConfig", "kapaiData", "shopDay"})
         if (!c.T[n].hasColumn("ID")) c.fail(n + ": no ID column");
       for (std::string k : {"ID", "name", "show", "num", "pers", "zuan", "gold"})
         if (!c.T["shopDay"].hasColumn(k)) c.fail("shopDay: no column " + k);
     }},
};

// The tables are loaded once and shared as constants, while each item gets a fresh context, so
// neither messages nor the limit of 30 carry over. EXPECT lets the later items run after a
// failure.
TEST(Tables, CrossTableChecklist) {
  const Tables T;
  for (const Check& chk : kChecks) {
    Ctx c{T, {}};
    chk.run(c);
    std::ostringstream msg;
    for (const auto& e : c.errors) msg << "\n  " << e;
    EXPECT_TRUE(c.errors.empty()) << chk.what << ":" << msg.str();
  }
}

}  // namespace
