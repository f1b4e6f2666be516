/*
 * Checks a loaded table against a fixed list of the columns the game reads. The table's name
 * selects its list, and each listed column must exist, or the check throws. Columns marked as
 * numbers then have their cells tested, and bad ones are logged and counted while loading goes on.
 * A table without a list passes unchecked.
 */
#include "data/TableColumns.h"

#include <charconv>
#include <map>

#include "data/GameData.h"
#include "platform/log.h"

namespace {
using GD = GameData;

// Needs an object of its own because TableColumn stores a pointer to the key, and this name is no
// GameData member.
const std::string kUpGold = "gold";

// What the stats, level-up and battle code look up today.
const std::map<std::string, std::vector<TableColumn>>& schema() {
  // Built on first use and kept for the whole run, so the references given out by requiredColumns
  // stay valid. A column marked false must exist, but its cells may hold any text.
  static const std::map<std::string, std::vector<TableColumn>> s = {
      {"heroData",
       {{&GD::zd_life, true},        {&GD::zd_life_add, true},      {&GD::zd_wg, true},
        {&GD::zd_wg_add, true},      {&GD::zd_mg, true},            {&GD::zd_mg_add, true},
        {&GD::zd_wf, true},          {&GD::zd_wf_add, true},        {&GD::zd_mf, true},
        {&GD::zd_mf_add, true},      {&GD::zd_star_hp_add, true},   {&GD::zd_star_wg_add, true},
        {&GD::zd_star_mg_add, true}, {&GD::zd_star_wf_add, true},   {&GD::zd_star_mf_add, true},
        {&GD::zd_bj, true},          {&GD::zd_sb, true},            {&GD::zd_sped, true},
        {&GD::zd_Atksped, false},    {&GD::zd_focusMax, true},      {&GD::zd_isAir, false}}},
      {"CardData",
       {{&GD::zd_cd_name, false},    {&GD::zd_cd_inf, false},       {&GD::zd_cd_type, false},
        {&GD::zd_cd_ifMo, false},    {&GD::zd_cd_hp, true},         {&GD::zd_cd_atk, true},
        {&GD::zd_cd_wf, true},       {&GD::zd_cd_mf, true},         {&GD::zd_cd_atkSpeed, false},
        {&GD::zd_cd_speed, true},    {&GD::zd_cd_add_hp, true},     {&GD::zd_cd_add_wg, true},
        {&GD::zd_cd_add_wf, true},   {&GD::zd_cd_add_mf, true},     {&GD::zd_cd_add_Cost, true},
        {&GD::zd_cd_costZh, true},   {&GD::zd_cd_cd, true},         {&GD::zd_cd_focus, true},
        {&GD::zd_cd_tar, false}}},
      {"EquipsData", {{&GD::zd_eq_Ins1, true}, {&GD::zd_eq_Ins2, true}}},
      {"paoCfg",
       {{&GD::zd_qp_j1, true}, {&GD::zd_qp_j2, true}, {&GD::zd_qp_j3, true}, {&GD::zd_qp_j4, true},
        {&GD::zd_qp_j5, true}}},
      {"roundCfg", {{&GD::zd_rd_allWave, true}}},
      {"upGold", {{&kUpGold, true}}},
  };
  return s;
}

// What strToInt takes: optional blanks and '+', decimal digits.
bool wholeNumber(const std::string& cell) {
  std::string_view v = ExcelData::trim(cell);
  if (!v.empty() && v.front() == '+') v.remove_prefix(1);
  long long n = 0;
  auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
  // A number too large for 64 bits still passes, as it consists of digits alone; plainInt reads
  // such a cell as the nearest int limit.
  return !v.empty() && p == v.data() + v.size() && (ec == std::errc() || ec == std::errc::result_out_of_range);
}
}  // namespace

const std::vector<TableColumn>& requiredColumns(const std::string& name) {
  // A lasting empty list, so that a reference can be returned for an unlisted table too.
  static const std::vector<TableColumn> none;
  auto it = schema().find(name);
  return it == schema().end() ? none : it->second;
}

int checkTableColumns(const ConfigTable& t) {
  int bad = 0;
  for (const TableColumn& c : requiredColumns(t.name)) {
    auto col = t.columns.find(*c.key);
    if (col == t.columns.end())
      throw TableError("table " + t.name + ": the game reads column \"" + *c.key + "\", which is missing");
    if (!c.number) continue;
    for (const auto& [row, cell] : col->second) {
      // An empty cell is neither logged nor counted, but one holding just blanks is, since it is
      // not empty before trimming.
      if (cell.empty() || wholeNumber(cell)) continue;
      ++bad;
      plat::logWarn("table ", t.name, " row ", row, " column ", *c.key, ": \"", cell,
                    "\" is not a whole number, read as 0");
    }
  }
  return bad;
}
