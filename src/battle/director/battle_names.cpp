/*
 * Turns the battle's enum values into text by using the number as an index into a table of names.
 * The tables must follow the order of the enums in GameData, because nothing here checks that they
 * agree: a value added in the middle of an enum shifts the names after it. A value outside its
 * table gives "?" instead of reading past the end.
 */
#include "battle/director/battle_names.h"

#include <iterator>

namespace battle {
namespace {
// N is deduced from the array, so the bound follows the table when names are added. The test for a
// negative i comes first, since the cast to size_t would turn it into a huge number.
template <size_t N>
const char* pick(const char* const (&names)[N], int i) {
  return i >= 0 && size_t(i) < N ? names[i] : "?";
}
}  // namespace

const char* guaiTypeName(GameData::GuaiType gt) {
  static const char* const n[] = {
      "SlameHg", "SlameHg_xiao", "SlameHg_big", "SlameHg_sup", "SlameLv", "SlameLv_xiao", "SlameLv_big",
      "SlameLv_sup", "SlameLan", "SlameLan_xiao", "SlameLan_big", "SlameLan_sup", "SlameRed", "SlameRed_xiao",
      "SlameRed_big", "SlameRed_sup", "LanFly", "zhizhu_xiao", "Bianfu", "BianfuBig", "BianfuTou", "BianfuShi",
      "BianfuTu", "BingdunChe", "Renma_a", "Renma_b", "FengMo", "FengMoJu", "Danmu", "DanmuTou", "FengJuRen",
      "FengJuRen_dun", "Huoqiu", "HuoqiuJu", "HuoqiuHei", "RedChao", "Zuandi", "ZuandiLaser", "ZuandiGai",
      "Sishen", "SishenGu", "HuomoGong", "HuomoFire", "HuomoXue", "BossFenmo", "BossSlm", "BossZuandi"};
  // Includes kinds that have no spawn template, such as BossSlm, because leaving one out would
  // shift the names behind it.
  return pick(n, int(gt));
}

const char* heroTypeName(GameData::HeroType ht) {
  static const char* const n[] = {"Nobody",     "Qishi",     "Dilong",     "Tianlong",   "Xiaolong",  "Tiejuren",
                                  "Guiwu",      "Yuangu",    "Cike",       "Jujishou",   "Fashi",     "Zhongjian",
                                  "Molong",     "ZhuShui",   "FuShui",     "Bing_jian",  "Bing_juren", "Bing_gong",
                                  "Bing_qiang", "Bing_yeman", "Bing_mofa", "Card_skill", "Card_tower"};
  // Heroes, soldiers and cards share one numbering: 1 gives "Qishi", 15 "Bing_jian", 22
  // "Card_tower", and 23 is past the end and gives "?".
  return pick(n, int(ht));
}

const char* roundModName(GameData::RoundMod m) {
  static const char* const n[] = {"basic", "fangxian", "kapai", "cryWar", "rouge", "singHero"};
  return pick(n, int(m));
}

const char* guaiStateName(GameData::GuaiState s) {
  static const char* const n[] = {
      "Idle",     "Move",       "Moving",     "AutoMoving", "Attack",     "Before",      "Before2",
      "Skill_1",  "Skill_2",    "Death",      "lsXu",       "WT_lsxu",    "WT_lsShing",  "sishenOn",
      "WT_shOn",  "WT_shOut",   "sishenAtk",  "WT_shAtk",   "HuoZhui",    "HuoBoming",   "ShiBoming",
      "Waiting",  "DanmuSK",    "WT_danmusk", "WT_before",  "WT_before2", "WT_Skill_1",  "WT_Skill_2",
      "WT_Attack", "WT_Death",  "BeCtrled",   "NULL"};
  // "NULL" at index 31 is the name of a real state; an unknown value gives "?" instead.
  return pick(n, int(s));
}

std::string qishiStateName(GameData::QishiState s) {
  // Answered before the table, which has no entry for this state.
  if (s == GameData::QishiState::SeletGo) return "SeletGo";
  static const char* const n[] = {"Idle",          "WT_SG",         "Move",        "Moving",      "AutoMoving",
                                  "Eye",           "Chongci",       "Skill_1",     "Skill_2",     "Attack",
                                  "Death",         "BD_sk1_before", "WT_bd_sk1_before", "BD_skill1", "BD_skill2",
                                  "Qs_hold",       "WT_qsHold",     "WT_bdSkill1", "WT_bdSkill2", "WT_JJLock",
                                  "Waiting",       "Holding",       "Sward_kill",  "WT_Chongci",  "WT_Skill_1",
                                  "WT_Skill_2",    "WT_Attack",     "WT_Death"};
  // The table starts at enum value 11: 11 gives index 0, "Idle", and 13 gives "Move". Its 28 names
  // reach up to 38; a value below 11 turns negative and yields "?".
  return pick(n, int(s) - 11);
}

}  // namespace battle
