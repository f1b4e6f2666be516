// Hero stats from the hero table, the saved level and the equipped pieces.
#include <charconv>
#include <climits>
#include <set>

#include "data/CommonSet.h"
#include "data/SingtonData.h"
#include "platform/log.h"
#include "platform/saturate.h"

namespace {

using HT = GameData::HeroType;
using GD = GameData;

// Hero cells are read as plain whole numbers (blanks around allowed, nothing
// else). A cell that is not one is a table defect: logged once, read as 0.
int plainInt(const std::string& cell) {
  // from_chars accepts neither a leading '+' nor blanks, so both are removed first. It must then
  // use up the whole text: "12a" and "1.5" stop early and count as not whole.
  std::string_view s = ExcelData::trim(cell);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  int64_t v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // Digits too long even for 64 bits still form a whole number, so the sign picks the nearest int
  // limit and nothing is logged.
  if (!s.empty() && ec == std::errc::result_out_of_range && end == s.data() + s.size())
    return s.front() == '-' ? INT_MIN : INT_MAX;
  if (s.empty() || ec != std::errc() || end != s.data() + s.size()) {
    // The set remembers cell texts, not places, so the same bad text in two cells is logged once.
    static std::set<std::string> reported;
    if (reported.insert(cell).second)
      plat::logWarn("heroData: \"", cell, "\" is not a whole number, read as 0");
    return 0;
  }
  return plat::satInt(v);
}

bool isMagicHero(HT ht) { return ht == HT::Tianlong || ht == HT::Cike || ht == HT::Fashi; }

// Level 1 is the entry that changes a result: the general formula would add 1 % 30 = 1 increment
// to it. At 30, 60 and so on, level % 30 is 0, so both ways give the band's row unchanged.
bool isBandStart(int level) {
  return level == 1 || level == 30 || level == 60 || level == 90 || level == 120 || level == 150 ||
         level == 180;
}

}  // namespace

// Hands out the live record, so writes through the reference change the shared stats. A kind
// without a case of its own gets data_qs, the record Qishi uses.
HeroData& SingtonData::dataObj(HeroType ht) {
  switch (ht) {
    case HT::Dilong: return data_dl;
    case HT::Tianlong: return data_tl;
    case HT::Jujishou: return data_jj;
    case HT::Fashi: return data_fs;
    case HT::Cike: return data_ck;
    case HT::Yuangu: return data_yg;
    case HT::Guiwu: return data_gw;
    case HT::Zhongjian: return data_zj;
    case HT::Tiejuren: return data_tj;
    case HT::Molong: return data_ml;
    default: return data_qs;
  }
}

SavedHeroMsg& SingtonData::s_dataObj(HeroType ht) {
  SaveData& sv = mysaveData;
  switch (ht) {
    case HT::Dilong: return sv.dilongMsg;
    case HT::Tianlong: return sv.tianlongMsg;
    case HT::Jujishou: return sv.jujishouMsg;
    case HT::Fashi: return sv.fashiMsg;
    case HT::Cike: return sv.cikeMsg;
    case HT::Yuangu: return sv.yuanguMsg;
    case HT::Guiwu: return sv.guiwuMsg;
    case HT::Zhongjian: return sv.zhongjianMsg;
    case HT::Tiejuren: return sv.tiejurenMsg;
    case HT::Molong: return sv.molongMsg;
    default: return sv.qishiMsg;
  }
}

// Without the check, a kind that has no hero rows would report the level saved for Qishi, because
// s_dataObj falls back to that record.
int SingtonData::getHeroLv(HeroType ht) {
  return heroRowBase(ht) == 0 ? 1 : s_dataObj(ht).hero_lv;
}

// One star for each full 30 levels, up to 6: level 29 gives 0, level 75 gives 2 because 75 < 90,
// and 180 or more gives 6.
int SingtonData::getHeroStar(HeroType ht) {
  const int lv = getHeroLv(ht);
  for (int star = 0; star < 6; ++star)
    if (lv < (star + 1) * 30) return star;
  return 6;
}

int SingtonData::getUnlockHeroNum() const { return int(mysaveData.lsUnlockHero.size()); }

// Counts up from level 1 and stops at the first level with a missing row, so a gap ends the range
// even if later rows exist. The result is 0 when level 1 itself is not covered; callers then apply
// no cap.
int SingtonData::getHeroMaxLv(HeroType ht) const {
  const int base = heroRowBase(ht) == 0 ? heroRowBase(HT::Qishi) : heroRowBase(ht);
  auto covered = [&](int lv) {
    // A level needs two hero rows because its star-up values come from the next band's row. With
    // base 11, level 59 needs rows 12 and 13, level 60 needs 13 and 14.
    return heroConfigDic.hasRow(std::to_string(base + lv / 30)) &&
           heroConfigDic.hasRow(std::to_string(base + 1 + lv / 30)) &&
           UpGoldDataDic.hasRow(std::to_string(lv));
  };
  int lv = 0;
  while (covered(lv + 1)) ++lv;
  return lv;
}

// The level cap comes from getHeroMaxLv, so the configuration tables must be loaded and the save
// read before this runs.
void SingtonData::clampSavedLevels() {
  static const HeroType kinds[] = {HT::Qishi, HT::Dilong,    HT::Tianlong, HT::Jujishou, HT::Fashi, HT::Cike,
                                   HT::Yuangu, HT::Guiwu, HT::Zhongjian, HT::Tiejuren, HT::Molong};
  bool changed = false;
  // v refers to the saved field itself, so the assignment changes the save in memory, and the flag
  // records that it has to be written.
  auto clamp = [&](int& v, int lo, int hi, HeroType ht, const char* what) {
    if (v >= lo && v <= hi) return;
    const int was = v;
    v = v < lo ? lo : hi;
    plat::logWarn("save: ", CommonSet::GetHeroTag(ht), " ", what, " ", was, " is outside ", lo, "..", hi, "; read as ", v);
    changed = true;
  };
  for (HeroType ht : kinds) {
    SavedHeroMsg& s = s_dataObj(ht);
    const int maxLv = getHeroMaxLv(ht);
    // A cap of 0 would make the range 1..0 and turn a saved level of 5 into 0, so the level is
    // left alone when the table gives no cap.
    if (maxLv >= 1) clamp(s.hero_lv, 1, maxLv, ht, "level");
    clamp(s.skill_1_lv, 1, kMaxSkillLv, ht, "skill 1 level");
    clamp(s.skill_2_lv, 1, kMaxSkillLv, ht, "skill 2 level");
    clamp(s.skill_3_lv, 1, kMaxSkillLv, ht, "skill 3 level");
  }
  // One write after the loop covers all corrections, and a save already in range is not rewritten.
  if (changed) SaveMyData();
}

// Level 1 and each band start read the band's row as it stands; every other
// level adds (level mod 30) increments, so level 2 already has two.
int SingtonData::getHeroIns(int level, HeroType ht, const std::string& ins, const std::string& ins_add) const {
  if (isBandStart(level)) return plainInt(getData(level, ht, ins));
  // Level 45 belongs to band 30 and gets 15 increments from that band's row. Level 2 belongs to
  // band 0, whose row is the kind's first.
  const int band = level / 30 * 30;
  // In 64 bits, then clamped: a huge increment gives the largest value.
  return plat::satInt(int64_t(plainInt(getData(band, ht, ins))) +
                      int64_t(level % 30) * plainInt(getData(band, ht, ins_add)));
}

// Rebuilds the hero's stats from the table alone, without equipment. Because the values are
// assigned, not added, a repeated call starts afresh; hesuanHero relies on this.
void SingtonData::setHeroIns(int lv, HeroType ht) {
  // Stats exist for levels 1 to the table's cap; outside it they would read
  // another band's row or none at all.
  if (const int maxLv = getHeroMaxLv(ht); maxLv >= 1 && (lv < 1 || lv > maxLv)) {
    const int was = lv;
    lv = lv < 1 ? 1 : maxLv;
    plat::logWarn("hero ", CommonSet::GetHeroTag(ht), " level ", was, " is outside 1..", maxLv, "; stats of level ", lv);
  }
  HeroData& d = dataObj(ht);
  HeroData::HeroMsg& m = d.heroMsg;
  m.ifLkUp = m.ifEquip = m.ifSkUp = m.ifStUp = false;
  m.getCard = (ht == HT::Qishi || ht == HT::Fashi) ? 0 : 100;
  // Increment columns are read from the row of the band start, the same row getHeroIns uses for
  // its sum.
  const int band = lv / 30 * 30;

  // Magic and physical kinds read different columns but fill the same gong fields, so later steps
  // need no distinction. The three-argument getHeroIns used for stUp_gong reads the next band's
  // row.
  if (isMagicHero(ht)) {
    m.ifWugong = false;
    m.gong = getHeroIns(lv, ht, GD::zd_mg, GD::zd_mg_add);
    m.gong_add = plainInt(getData(band, ht, GD::zd_mg_add));
    m.stUp_gong = getHeroIns(lv, ht, GD::zd_star_mg_add);
  } else {
    m.ifWugong = true;
    m.gong = getHeroIns(lv, ht, GD::zd_wg, GD::zd_wg_add);
    m.gong_add = plainInt(getData(band, ht, GD::zd_wg_add));
    m.stUp_gong = getHeroIns(lv, ht, GD::zd_star_wg_add);
  }
  // baseIns keeps the values without equipment. setEqSuit needs them there, since hesuanHero later
  // adds the pieces into heroMsg.
  d.baseIns.gong = m.gong;

  m.hp = getHeroIns(lv, ht, GD::zd_life, GD::zd_life_add);
  m.moFang = getHeroIns(lv, ht, GD::zd_mf, GD::zd_mf_add);
  m.wuFang = getHeroIns(lv, ht, GD::zd_wf, GD::zd_wf_add);
  d.baseIns.hp = m.hp;
  d.baseIns.moFang = m.moFang;
  d.baseIns.wuFang = m.wuFang;

  m.upGold = getUpGold(lv);
  m.upCard = CommonSet::getJinNum(lv);

  m.hp_add = plainInt(getData(band, ht, GD::zd_life_add));
  m.wf_add = plainInt(getData(band, ht, GD::zd_wf_add));
  m.mf_add = plainInt(getData(band, ht, GD::zd_mf_add));
  m.stUp_hp = getHeroIns(lv, ht, GD::zd_star_hp_add);
  m.stUp_wf = getHeroIns(lv, ht, GD::zd_star_wf_add);
  m.stUp_mf = getHeroIns(lv, ht, GD::zd_star_mf_add);

  // Level-independent values live in the kind's first row.
  m.baoji = plainInt(getData(1, ht, GD::zd_bj));
  m.shanbi = plainInt(getData(1, ht, GD::zd_sb));
  m.speed = plainInt(getData(1, ht, GD::zd_sped));
  m.atkspeed = getData(1, ht, GD::zd_Atksped);
  m.foucusMax = CommonSet::strToInt(getData(1, ht, GD::zd_focusMax));
  m.ifGoAir = getData(1, ht, GD::zd_isAir) == "1";
}

// The order matters: setHeroIns resets heroMsg and baseIns, setEquipValue fills the piece values,
// and setEqSuit works out its bonus from both. The sums come last. With base attack 100, a piece
// of 50 and a factor of 0.2, the bonus is 30 and the total 180.
void SingtonData::hesuanHero(HeroType ht) {
  const SavedHeroMsg& s = s_dataObj(ht);
  setHeroIns(s.hero_lv, ht);
  setEquipValue(s.jian_id, 1, ht);
  setEquipValue(s.kai_id, 2, ht);
  setEquipValue(s.jie_id, 3, ht);
  setEqSuit(s.jian_id, s.kai_id, s.jie_id, ht);

  HeroData& d = dataObj(ht);
  const HeroData::EquipMsg& e = d.equipMsg;
  d.heroMsg.gong = plat::satAdd(d.heroMsg.gong, plat::satAdd(e.gong, e.stGong));
  d.heroMsg.wuFang = plat::satAdd(d.heroMsg.wuFang, plat::satAdd(e.wufang, e.stWf));
  d.heroMsg.moFang = plat::satAdd(d.heroMsg.moFang, plat::satAdd(e.mofang, e.stMf));
  d.heroMsg.hp = plat::satAdd(d.heroMsg.hp, plat::satAdd(e.hp, e.stHp));
}

// The slot decides what a piece gives, whatever kind of piece the id names.
void SingtonData::setEquipValue(int id, int eqType, HeroType ht) {
  HeroData::EquipMsg& e = dataObj(ht).equipMsg;
  auto effect = [&](const std::string& key) {
    // Id 0 stands for an empty slot and gives 0, which also clears the value left by a piece worn
    // earlier.
    return id == 0 ? 0 : CommonSet::strToInt(getEquipData(id, key));
  };
  switch (eqType) {
    case 1: e.gong = effect(GD::zd_eq_Ins1); break;
    case 2:
      e.wufang = effect(GD::zd_eq_Ins1);
      e.mofang = effect(GD::zd_eq_Ins2);
      break;
    case 3: e.hp = effect(GD::zd_eq_Ins1); break;
    default: break;
  }
}

void SingtonData::setEqSuit(int idWq, int idFj, int idSp, HeroType ht) {
  HeroData& d = dataObj(ht);
  HeroData::EquipMsg& e = d.equipMsg;
  e.ifSuit = false;
  // Cleared before the early returns, so breaking up a set leaves no old bonus behind.
  e.stGong = e.stMf = e.stWf = e.stHp = 0;
  const GD::SuitType s1 = CommonSet::getSuit(idWq);
  const GD::SuitType s2 = CommonSet::getSuit(idFj);
  const GD::SuitType s3 = CommonSet::getSuit(idSp);
  // Three pieces without a suit would pass the equality test below, so they are turned away first.
  if (s1 == GD::SuitType::noSuit || s2 == GD::SuitType::noSuit || s3 == GD::SuitType::noSuit) return;
  if (s1 != s2 || s2 != s3) return;

  // A full set raises attack and life; the two defence bonuses stay at 0. With base life 100 and a
  // piece of 100, xiuluo gives 200 * 0.33 = 66.
  float atkFactor = 0, hpFactor = 0;
  switch (s1) {
    case GD::SuitType::xiuluo: atkFactor = 0.2f; hpFactor = 0.33f; break;
    case GD::SuitType::yue: atkFactor = 0.15f; hpFactor = 0.23f; break;
    case GD::SuitType::dashu: atkFactor = 0.1f; hpFactor = 0.15f; break;
    case GD::SuitType::miyin: atkFactor = 0.05f; hpFactor = 0.09f; break;
    default: return;
  }
  e.ifSuit = true;
  // Single precision, truncated toward zero.
  e.stGong = plat::satIntFrom(static_cast<float>(plat::satAdd(d.baseIns.gong, e.gong)) * atkFactor);
  e.stHp = plat::satIntFrom(static_cast<float>(plat::satAdd(d.baseIns.hp, e.hp)) * hpFactor);
}

// Applies the difference between two pieces to heroMsg without a full recount: going from 30 to 50
// adds 20, taking off a piece of 30 subtracts 30. equipMsg and the suit bonus are set through
// hesuanHero instead.
void SingtonData::EquipOn2(int idOld, int idNew, HeroType ht) {
  HeroData::HeroMsg& m = dataObj(ht).heroMsg;
  auto effect = [&](int id, const std::string& key) {
    return id == 0 ? 0 : CommonSet::strToInt(getEquipData(id, key));
  };
  // When a piece is taken off idNew is 0, so the old piece tells which stat to change.
  switch (CommonSet::equipType(idNew != 0 ? idNew : idOld)) {
    case GD::EquipType::wuqi:
      m.gong = plat::satAdd(m.gong, plat::satSub(effect(idNew, GD::zd_eq_Ins1), effect(idOld, GD::zd_eq_Ins1)));
      break;
    case GD::EquipType::fangju:
      m.wuFang = plat::satAdd(m.wuFang, plat::satSub(effect(idNew, GD::zd_eq_Ins1), effect(idOld, GD::zd_eq_Ins1)));
      m.moFang = plat::satAdd(m.moFang, plat::satSub(effect(idNew, GD::zd_eq_Ins2), effect(idOld, GD::zd_eq_Ins2)));
      break;
    case GD::EquipType::shipin:
      m.hp = plat::satAdd(m.hp, plat::satSub(effect(idNew, GD::zd_eq_Ins1), effect(idOld, GD::zd_eq_Ins1)));
      break;
  }
}

// The numbers 2 to 10 are a contract with the callers. Rank 1, the unlock flag, is answered by the
// overload returning bool; here it gives 1 like an unknown rank.
int SingtonData::getIns_of_sv_hero(int rank, HeroType ht) {
  const SavedHeroMsg& s = s_dataObj(ht);
  switch (rank) {
    case 2: return s.hero_lv;
    case 3: return s.jian_id;
    case 4: return s.kai_id;
    case 5: return s.jie_id;
    case 6: return s.skill_1_lv;
    case 7: return s.skill_2_lv;
    case 8: return s.skill_3_lv;
    case 9: return s.sts_lv;
    case 10: return s.card_num;
    default: return 1;
  }
}

// The last argument is not read; it sets this overload apart from the one returning int.
bool SingtonData::getIns_of_sv_hero(int rank, HeroType ht, bool /*tof*/) {
  return rank == 1 ? s_dataObj(ht).unLock : true;
}
