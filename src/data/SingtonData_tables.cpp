// The sixteen configuration tables and their lookup families.
#include <algorithm>
#include <array>

#include "data/CommonSet.h"
#include "data/SingtonData.h"
#include "data/TableColumns.h"
#include "platform/log.h"
#include "platform/saturate.h"

namespace {

using HT = GameData::HeroType;

// keyAt and its callers pass this by reference, so it has to be a lasting object and not a
// temporary.
const std::string kNoText;

// Maps an index to its column key; outside the list gives `outside`.
template <size_t N>
const std::string& keyAt(const std::array<const std::string*, N>& keys, int which,
                         const std::string& outside) {
  // Positions count from 1, so 1 gives the first key, and both 0 and N + 1 give the fallback.
  if (which < 1 || which > int(N)) return outside;
  return *keys[which - 1];
}

// In these lists the position is the number callers pass, so inserting or reordering a key changes
// what existing calls read. They hold addresses, not copies, so they do not depend on the order in
// which the static strings are initialised.
const std::array<const std::string*, 12> kRdKeys = {
    &GameData::rdDt_rd,   &GameData::rdDt_scene, &GameData::rdDt_scname, &GameData::rdDt_day,
    &GameData::rdDt_mod,  &GameData::rdDt_hpPer, &GameData::rdDt_gPer,   &GameData::rdDt_gold,
    &GameData::rdDt_zuan, &GameData::rdDt_good,  &GameData::rdDt_gdNmId, &GameData::rdDt_gdShow};
const std::array<const std::string*, 6> kSkillKeys = {
    &GameData::sk_zd_name, &GameData::sk_zd_show_df, &GameData::sk_zd_show_up,
    &GameData::sk_zd_other, &GameData::sk_zd_cd,     &GameData::sk_zd_xishu};
const std::array<const std::string*, 5> kStsKeys = {
    &GameData::sts_zd_name, &GameData::sts_zd_hero, &GameData::sts_zd_level,
    &GameData::sts_zd_show, &GameData::sts_zd_pric};
// getCardData with a level tests positions in this list directly: 7 to 10 are the growing stats
// and 13 to 18 the increments. Moving a key means changing those ranges and incKeys too.
const std::array<const std::string*, 24> kCardKeys = {
    &GameData::zd_cd_id,       &GameData::zd_cd_name,      &GameData::zd_cd_inf,
    &GameData::zd_cd_lv,       &GameData::zd_cd_type,      &GameData::zd_cd_ifMo,
    &GameData::zd_cd_hp,       &GameData::zd_cd_atk,       &GameData::zd_cd_wf,
    &GameData::zd_cd_mf,       &GameData::zd_cd_atkSpeed,  &GameData::zd_cd_speed,
    &GameData::zd_cd_add_hp,   &GameData::zd_cd_add_wg,    &GameData::zd_cd_add_mg,
    &GameData::zd_cd_add_wf,   &GameData::zd_cd_add_mf,    &GameData::zd_cd_add_Cost,
    &GameData::zd_cd_numPer,   &GameData::zd_cd_costZh,    &GameData::zd_cd_cd,
    &GameData::zd_cd_rang,     &GameData::zd_cd_focus,     &GameData::zd_cd_tar};
const std::array<const std::string*, 6> kGuaiKeys = {
    &GameData::zd_gw_drop, &GameData::zd_gw_ifMo,   &GameData::zd_gw_gong,
    &GameData::zd_gw_mogong, &GameData::zd_gw_hp, &GameData::zd_gw_speed};
const std::array<const std::string*, 5> kPaoKeys = {
    &GameData::zd_qp_j1, &GameData::zd_qp_j2, &GameData::zd_qp_j3, &GameData::zd_qp_j4, &GameData::zd_qp_j5};
// The gold amount at 13 stands between the second material at 12 and its number at 14, so the
// pairs are not evenly spaced.
const std::array<const std::string*, 15> kEquipKeys = {
    &GameData::zd_eq_name,    &GameData::zd_eq_type,     &GameData::zd_eq_qs,
    &GameData::zd_eq_lv,      &GameData::zd_eq_Ename,    &GameData::zd_eq_ifSuit,
    &GameData::zd_eq_InsTp,   &GameData::zd_eq_Ins1,     &GameData::zd_eq_Ins2,
    &GameData::zd_eq_Cai1,    &GameData::zd_eq_Cai1_num, &GameData::zd_eq_Cai2,
    &GameData::zd_eq_GoldNum, &GameData::zd_eq_Cai2_num, &GameData::zd_eq_suit};
const std::array<const std::string*, 6> kShopDKeys = {
    &GameData::spd_name, &GameData::spd_show, &GameData::spd_num,
    &GameData::spd_per,  &GameData::spd_zuan, &GameData::spd_gold};

// Column of the qianData lookup (sign-in); the keys are the table's own.
const std::string kQianDj = "djID";
const std::string kQianName = "name";
const std::string kQianCount = "count";
const std::array<const std::string*, 3> kQianKeys = {&kQianDj, &kQianName, &kQianCount};

// The column check keeps its own copy of this name in kUpGold; the two must agree, or the check
// would cover a column other than the one read here.
const std::string kUpGoldKey = "gold";

// Rows are keyed by text, so the id is written in decimal: id 12 finds row "12".
std::string cellOf(const ConfigTable& t, int id, const std::string& key) {
  return t.cell(key, std::to_string(id));
}

}  // namespace

void SingtonData::LoadConfiguration() {
  // Each name is paired with the member it fills. The name also has to match the one used in the
  // column schema for its columns to be checked.
  const std::pair<const char*, ConfigTable*> tables[] = {
      {"heroData", &heroConfigDic},   {"stsData", &stsDataDic},         {"skillData", &skillDataDic},
      {"shopConfig", &shopConfigDic}, {"languageConfig", &languageConfigDic},
      {"sanOneData", &sanOneDataDic}, {"roundCfg", &roundCfgDic},       {"roundData", &roundDataDic},
      {"guaiData", &guaiDataDic},     {"kapaiData", &kapaiDataDic},     {"CardData", &CardDataDic},
      {"shopDay", &shopDayData},      {"paoCfg", &paoCfgDic},           {"qianData", &qianDaoDic},
      {"EquipsData", &EquipsDataDic}, {"upGold", &UpGoldDataDic}};
  for (const auto& [name, table] : tables) {
    ExcelData::LoadExcelFormCSV(name, *table);
    // Each table is checked right after loading. A missing required column throws out of this
    // loop, so the tables after it are not loaded.
    checkTableColumns(*table);
  }
  // Needs roundCfgDic filled, so it comes after the loop. It logs without throwing, and loading
  // still completes.
  reportUnknownMonsters(roundCfgDic);
}

// A monster id the game does not know would silently become a yellow slime:
// name each one now; a battle of such a round is refused at its set-up.
void SingtonData::reportUnknownMonsters(const ConfigTable& roundCfg) {
  // This column is not among the required ones for roundCfg, so its absence passes the load check
  // and ends the report quietly here.
  auto col = roundCfg.columns.find(GameData::zd_rd_guaiTypes);
  if (col == roundCfg.columns.end()) return;
  std::vector<std::string> rows;
  for (const auto& [row, text] : col->second) rows.push_back(row);
  // Sorting gives the log a fixed order. Row ids are compared as text, so "10" comes before "2".
  std::sort(rows.begin(), rows.end());
  for (const std::string& row : rows)
    for (const std::string& id : CommonSet::GetStrArray(col->second.at(row)))
      if (!id.empty() && !CommonSet::isMonsterId(CommonSet::strToInt(id)))
        plat::logError("roundCfg row ", row, ", column ", GameData::zd_rd_guaiTypes, ": unknown monster id ", id);
}

std::string SingtonData::getRdCfgData(int id, const std::string& ins) const {
  return cellOf(roundCfgDic, id, ins);
}

std::string SingtonData::getRdData(int id, const std::string& ins) const {
  return cellOf(roundDataDic, id, ins);
}

std::string SingtonData::getRdData(int id, int which) const {
  // A position outside 1 to 12 returns at once without a table lookup.
  if (which < 1 || which > int(kRdKeys.size())) return kNoText;
  return cellOf(roundDataDic, id, keyAt(kRdKeys, which, kNoText));
}

std::string SingtonData::getSanOneData(int id, const std::string& ins) const {
  return cellOf(sanOneDataDic, id, ins);
}

// Bases lie 100 apart and a kind uses the 21 rows after its base, three skills of seven levels.
// The order of kinds differs from heroRowBase, so one base cannot be worked out from the other.
int SingtonData::skillRowBase(HeroType ht) {
  switch (ht) {
    case HT::Qishi: return 1000;
    case HT::Tianlong: return 1100;
    case HT::Dilong: return 1200;
    case HT::Zhongjian: return 1300;
    case HT::Cike: return 1400;
    case HT::Guiwu: return 1500;
    case HT::Tiejuren: return 1600;
    case HT::Yuangu: return 1700;
    case HT::Fashi: return 1800;
    case HT::Jujishou: return 1900;
    case HT::Molong: return 2000;
    default: return 1000;  // the little dragon and every other kind
  }
}

std::string SingtonData::getSkillData(HeroType ht, int sk_lv, int sk_type, const std::string& ins) const {
  // Seven levels to a skill: anything else would read another skill's row.
  if (sk_lv < 1 || sk_lv > kMaxSkillLv || sk_type < 0 || sk_type > 2) return kNoText;
  // sk_type counts from 0 and sk_lv from 1. Dilong's third skill at level 3 is row 1200 + 2 * 7 +
  // 3 = 1217. The factor 7 has to stay equal to kMaxSkillLv, or the rows of two skills would
  // overlap or leave gaps.
  return cellOf(skillDataDic, skillRowBase(ht) + sk_type * 7 + sk_lv, ins);
}

std::string SingtonData::getSkillData(HeroType ht, int sk_lv, int sk_type, int which) const {
  if (which < 1 || which > int(kSkillKeys.size())) return kNoText;
  return getSkillData(ht, sk_lv, sk_type, keyAt(kSkillKeys, which, kNoText));
}

// Relic rows sit at 1 to 9 past a multiple of ten; level 0 reads the first.
std::string SingtonData::getStsData(int id, const std::string& ins) const {
  // Id 30 reads row 31, while 34 is used as it stands.
  return cellOf(stsDataDic, id % 10 == 0 ? id + 1 : id, ins);
}

std::string SingtonData::getStsData(int id, int which) const {
  if (which < 1 || which > int(kStsKeys.size())) return kNoText;
  return getStsData(id, keyAt(kStsKeys, which, kNoText));
}

std::string SingtonData::getCardData(int id, const std::string& ins) const {
  return cellOf(CardDataDic, id, ins);
}

std::string SingtonData::getCardData(int id, int which) const {
  if (which < 1 || which > int(kCardKeys.size())) return kNoText;
  return getCardData(id, keyAt(kCardKeys, which, kNoText));
}

// Soldier and tower cards keep one row per 30-level tier (tier 5 from level
// 150 on); spell cards have a single row.
std::string SingtonData::getCardData(int id, int lv, int which) const {
  // Card 3 owns the rows from 300 on: 300 is both its general row and its tier 0, and 305 is its
  // last tier.
  const int cardRow = id * 100;
  // Ids above 10 are the spell cards; their level is ignored.
  if (id > 10) return getCardData(cardRow, which);
  if (which < 1 || which > int(kCardKeys.size())) return kNoText;
  const int tierRow = cardRow + (lv < 150 ? lv / 30 : 5);
  const std::string& key = keyAt(kCardKeys, which, kNoText);
  // Life, attack and the two defences grow with level: tier value plus k increments. Card 3 at
  // level 75 reads row 302 with k = 15, so a base of 200 and an increment of 10 give 350.
  if (which >= 7 && which <= 10) {
    // The order must follow positions 7 to 10, as which - 7 is the index. Attack uses the add_wg
    // column here.
    static const std::array<const std::string*, 4> incKeys = {
        &GameData::zd_cd_add_hp, &GameData::zd_cd_add_wg, &GameData::zd_cd_add_wf,
        &GameData::zd_cd_add_mf};
    // From level 150 on there is no further tier, so k keeps growing past 29: level 200 takes 50
    // increments of tier 5.
    const int k = lv < 150 ? lv % 30 : lv - 150;
    const int base = CommonSet::strToInt(getCardData(tierRow, key));
    const int inc = CommonSet::strToInt(getCardData(tierRow, *incKeys[which - 7]));
    return std::to_string(plat::satInt(int64_t(base) + int64_t(k) * inc));  // clamped, never wrapped
  }
  // Increments differ by tier and come from the tier row; the remaining columns are read from the
  // card's general row below.
  if (which >= 13 && which <= 18) return getCardData(tierRow, key);
  return getCardData(cardRow, key);
}

std::string SingtonData::getGuaiData(int id, const std::string& ins) const {
  return cellOf(guaiDataDic, id, ins);
}

std::string SingtonData::getGuaiData(int id, int which) const {
  // An unknown position is not turned away here as in getRdData; the lookup runs with kNoText as
  // the column.
  return getGuaiData(id, keyAt(kGuaiKeys, which, kNoText));
}

std::string SingtonData::getPaoData(int id, const std::string& ins) const {
  return cellOf(paoCfgDic, id, ins);
}

std::string SingtonData::getPaoData(int id, int which) const {
  return getPaoData(id, keyAt(kPaoKeys, which, kNoText));
}

std::string SingtonData::getQianData(int id, const std::string& ins) const {
  return cellOf(qianDaoDic, id, ins);
}

std::string SingtonData::getQianData(int id, int which) const {
  return getQianData(id, keyAt(kQianKeys, which, kNoText));
}

std::string SingtonData::getEquipData(int id, const std::string& ins) const {
  return cellOf(EquipsDataDic, id, ins);
}

std::string SingtonData::getEquipData(int id, int which) const {
  return getEquipData(id, keyAt(kEquipKeys, which, kNoText));
}

std::string SingtonData::getShopDData(int id, const std::string& ins) const {
  return cellOf(shopDayData, id, ins);
}

std::string SingtonData::getShopDData(int id, int which) const {
  return getShopDData(id, keyAt(kShopDKeys, which, kNoText));
}

int SingtonData::getUpGold(int lv) const {
  return CommonSet::strToInt(cellOf(UpGoldDataDic, lv, kUpGoldKey));
}

// Gives five numbers for the row that paoID picks from the gold amount. They run from j5 down to
// j1, so index 0 holds j5, the reverse of kPaoKeys.
std::vector<int> SingtonData::lsPao(int gold) const {
  const int row = CommonSet::paoID(gold);
  std::vector<int> out;
  for (const std::string* key : {&GameData::zd_qp_j5, &GameData::zd_qp_j4, &GameData::zd_qp_j3,
                                 &GameData::zd_qp_j2, &GameData::zd_qp_j1})
    out.push_back(CommonSet::strToInt(getPaoData(row, *key)));
  return out;
}

// Bases lie 10 apart, with one row for each 30 levels. The value 0 is no row id but the sign for a
// kind without rows; getHeroLv, getHeroMaxLv and getData test for it.
int SingtonData::heroRowBase(HeroType ht) {
  switch (ht) {
    case HT::Qishi: return 1;
    case HT::Dilong: return 11;
    case HT::Tianlong: return 21;
    case HT::Jujishou: return 31;
    case HT::Fashi: return 41;
    case HT::Cike: return 51;
    case HT::Yuangu: return 61;
    case HT::Guiwu: return 71;
    case HT::Zhongjian: return 81;
    case HT::Tiejuren: return 91;
    case HT::Molong: return 101;
    default: return 0;
  }
}

// One heroData row per 30-level band, starting at the kind's base row.
std::string SingtonData::getData(int level, HeroType ht, const std::string& ins) const {
  const int base = heroRowBase(ht);
  // Cike at level 95 reads row 51 + 3 = 54. A kind without rows reads row 1 at any level.
  return cellOf(heroConfigDic, base == 0 ? 1 : base + level / 30, ins);
}

// Reads one row further than getData, which is how star-up values are found: Dilong at level 45
// gives 11 + 1 + 1 = 13. getHeroMaxLv therefore asks for that extra row too.
int SingtonData::getHeroIns(int level, HeroType ht, const std::string& ins) const {
  const int base = heroRowBase(ht);
  return CommonSet::strToInt(cellOf(heroConfigDic, base == 0 ? 1 : base + 1 + level / 30, ins));
}

int SingtonData::getHeroIns(int level, HeroType ht, int /*which*/) const {
  return getHeroIns(level, ht, kNoText);
}
