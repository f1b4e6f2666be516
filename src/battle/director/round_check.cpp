/*
 * Walks the wave rows of one round and stops at the first cell that cannot be used, leaving a
 * message with its row and column. The first wave's row gives the number of waves; RowCheck is
 * then pointed at each wave's row in turn, and its reader turns a text cell into range-checked
 * numbers. The tables are only read, so a check has no effect beyond the error text.
 */
#include "battle/director/round_check.h"

#include <climits>
#include <vector>

#include "data/CommonSet.h"
#include "data/SingtonData.h"
#include "data/row_ids.h"

namespace battle {
namespace {

bool isWholeNumber(const std::string& s) {
  // The sign counts towards the nine characters, so -99999999 is the lowest value accepted.
  if (s.empty() || s.size() > 9) return false;  // nine digits always fit an int
  size_t i = s[0] == '-' ? 1 : 0;
  if (i == s.size()) return false;
  for (; i < s.size(); ++i)
    if (s[i] < '0' || s[i] > '9') return false;
  return true;
}

// Binds the caller's error string, and row is changed as the waves advance, so a message names the
// row being read at that moment.
struct RowCheck {
  const SingtonData& sd;
  int row;
  std::string& error;

  // The result is false in every case, so a caller can report and refuse in one return.
  bool fail(const std::string& column, const std::string& what) {
    error = "roundCfg row " + std::to_string(row) + ", column " + column + ": " + what;
    return false;
  }
  std::string cell(const std::string& column) const { return sd.getRdCfgData(row, column); }
  // The backslash-separated whole numbers of a column, each at least `least`.
  bool numbers(const std::string& column, int least, int most, std::vector<int>& out) {
    out.clear();
    const std::string text = cell(column);
    if (text.empty()) return fail(column, "empty");
    for (const std::string& part : CommonSet::GetStrArray(text)) {
      if (!isWholeNumber(part)) return fail(column, "\"" + part + "\" is not a whole number");
      const int v = CommonSet::strToInt(part);
      if (v < least || v > most)
        return fail(column, std::to_string(v) + " is outside " + std::to_string(least) + ".." + std::to_string(most));
      out.push_back(v);
    }
    return true;
  }
};

}  // namespace

bool checkRoundRows(const SingtonData& sd, int sceneNum, int roundNum, std::string& error) {
  const int first = rowid::wave(sceneNum, roundNum, 1);
  if (first < 0) {
    error = "round " + std::to_string(sceneNum) + "-" + std::to_string(roundNum) +
            " is outside the round tables' numbering (scene 1.." + std::to_string(rowid::kMaxScene) + ", round 1.." +
            std::to_string(rowid::kMaxRound) + ")";
    return false;
  }
  RowCheck c{sd, first, error};
  if (!sd.roundCfgDic.hasRow(std::to_string(first))) return c.fail("ID", "missing row");
  std::vector<int> total;
  if (!c.numbers(GameData::zd_rd_allWave, 1, rowid::kMaxWave, total)) return false;
  if (total.size() != 1) return c.fail(GameData::zd_rd_allWave, "one number expected");
  for (int wave = 1; wave <= total[0]; ++wave) {
    c.row = rowid::wave(sceneNum, roundNum, wave);
    if (!sd.roundCfgDic.hasRow(std::to_string(c.row)))
      return c.fail("ID", "missing row for wave " + std::to_string(wave) + " of " + std::to_string(total[0]));
    std::vector<int> ids, nums, delays, zhen, waves;
    // Checked for form and range only; the loop keeps the count taken from the first wave's row.
    if (!c.numbers(GameData::zd_rd_allWave, 1, rowid::kMaxWave, waves)) return false;
    if (!c.numbers(GameData::zd_rd_guaiTypes, INT_MIN, INT_MAX, ids)) return false;
    for (int id : ids)
      if (!CommonSet::isMonsterId(id)) return c.fail(GameData::zd_rd_guaiTypes, "unknown monster id " + std::to_string(id));
    if (!c.numbers(GameData::zd_rd_guaiNums, 1, kMaxGroupAmount, nums)) return false;
    if (!c.numbers(GameData::zd_rd_delay, 0, 3600, delays)) return false;
    if (!c.numbers(GameData::zd_rd_zhenType, INT_MIN, INT_MAX, zhen)) return false;
    // Each id needs an amount and a delay: three ids with two amounts are refused, while four
    // amounts pass.
    if (nums.size() < ids.size()) return c.fail(GameData::zd_rd_guaiNums, "fewer entries than monster");
    if (delays.size() < ids.size()) return c.fail(GameData::zd_rd_delay, "fewer entries than monster");
  }
  error.clear();
  return true;
}

}  // namespace battle
