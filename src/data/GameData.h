/*
 * Gathers the fixed names the game code shares: enum values, object tags, table column keys, image
 * paths and on-screen text. Its own data members and functions are static, so the class serves as
 * a namespace and no object is needed. CommonSet builds on it, turning numeric ids into these
 * enums and strings. A column key is passed to ConfigTable::cell, which looks for exactly that
 * text among the table's keys. Apart from qishHBM, which Create() writes, the data here is
 * constant.
 */
#pragma once
// The game's shared vocabulary: enums (their integer values are the save
// format), object tags, configuration column keys, sprite paths and texts.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/settings.h"

// Add new enumerators at the end of an enum. Some enums take their numbers from position alone, so
// inserting or moving a member would renumber those after it and give stored values another
// meaning.
class GameData {
 public:
  // ---- enums ----
  enum class HeroType : int32_t {
    // These numbers are not the hero numbers used for rewards and medals. Dilong is 2 and Tianlong
    // 3 here, but hero numbers 3 and 2 in CommonSet, so convert with getHt instead of a cast.
    Nobody = 0, Qishi = 1, Dilong = 2, Tianlong = 3, Xiaolong = 4, Tiejuren = 5, Guiwu = 6,
    // Molong is partly a hero: it has a tag and an upgrade icon, but CommonSet::ifThisHero says no
    // to it, and it has no hero number.
    Yuangu = 7, Cike = 8, Jujishou = 9, Fashi = 10, Zhongjian = 11, Molong = 12, ZhuShui = 13,
    // The soldiers run from 15 to 20, in an order of their own. Card ids 1 to 6 reach them through
    // CommonSet::getKpByID, not by an offset.
    FuShui = 14, Bing_jian = 15, Bing_juren = 16, Bing_gong = 17, Bing_qiang = 18,
    Bing_yeman = 19, Bing_mofa = 20, Card_skill = 21, Card_tower = 22
  };
  // guai = monster
  enum class GuaiType : int32_t {
    // Numbered by position from 0: SlameHg is 0, SlameLan is 8, BossZuandi is 46. They are not
    // monster ids: id 8 means SlameHg, whereas casting 8 to this enum would give SlameLan.
    SlameHg, SlameHg_xiao, SlameHg_big, SlameHg_sup, SlameLv, SlameLv_xiao, SlameLv_big,
    // SlameLv_sup has no monster id, nor do SlameLan, SlameLan_big and SlameLan_sup.
    // CommonSet::getIdByGT answers 8 for them.
    SlameLv_sup, SlameLan, SlameLan_xiao, SlameLan_big, SlameLan_sup, SlameRed, SlameRed_xiao,
    SlameRed_big, SlameRed_sup, LanFly, zhizhu_xiao, Bianfu, BianfuBig, BianfuTou, BianfuShi,
    // BingdunChe, Renma_a, Renma_b and FengMoJu have no monster id either, so a number cannot lead
    // to them through getGtByInt.
    BianfuTu, BingdunChe, Renma_a, Renma_b, FengMo, FengMoJu, Danmu, DanmuTou, FengJuRen,
    FengJuRen_dun, Huoqiu, HuoqiuJu, HuoqiuHei, RedChao, Zuandi, ZuandiLaser, ZuandiGai, Sishen,
    SishenGu, HuomoGong, HuomoFire, HuomoXue, BossFenmo, BossSlm, BossZuandi
  };
  // Card ids go through the groups in another order: bing to 6, tower to 10, then fashu. By value
  // fashu (1) comes before tower (2), so do not compare these values to sort cards by id.
  enum class CardType : int32_t { bing = 0, fashu = 1, tower = 2 };
  // Two of the spell cards have a member of their own. A value-initialised FashuType equals
  // leibao, not noting.
  enum class FashuType : int32_t { leibao = 0, zhiliao = 1, noting = 2 };
  // Not card id minus 7: card 8 is the liannu but has value 2 here, and card 9 is the mota but has
  // value 1. Cards 7 and 10 happen to fit that formula.
  enum class TowerType : int32_t { jianta = 0, mofata = 1, liannu = 2, tongtian = 3, noting = 4 };
  // The digit at the end of modTitle_ and modText_ is not this value: singHero is 5 and uses _1,
  // while basic (0) and rouge (4) both use _2. CommonSet::getTitleMod and getTxtMod hold the
  // mapping.
  enum class RoundMod : int32_t { basic = 0, fangxian = 1, kapai = 2, cryWar = 3, rouge = 4, singHero = 5 };
  enum class EasyLv : int32_t { com = 0, hard = 1, diyu = 2 };
  // Follows the id ranges in CommonSet::equipType: up to 34, 35 to 51, and 52 upward.
  enum class EquipType : int32_t { wuqi = 0, fangju = 1, shipin = 2 };
  // Values run from the largest bonus to the smallest: xiuluo (0) lists +20% attack and miyin (3)
  // lists +5%. noSuit is what getSuit returns for an item outside the four suits, and it is not
  // the zero value.
  enum class SuitType : int32_t { xiuluo = 0, yue = 1, dashu = 2, miyin = 3, noSuit = 4 };
  enum class QishiState : int32_t {
    // The numbers jump from 0 to 11, so these states are no compact array index. An array indexed
    // directly by them would need 39 entries.
    SeletGo = 0, Idle = 11, WT_SG = 12, Move = 13, Moving = 14, AutoMoving = 15, Eye = 16,
    Chongci = 17, Skill_1 = 18, Skill_2 = 19, Attack = 20, Death = 21, BD_sk1_before = 22,
    WT_bd_sk1_before = 23, BD_skill1 = 24, BD_skill2 = 25, Qs_hold = 26, WT_qsHold = 27,
    WT_bdSkill1 = 28, WT_bdSkill2 = 29, WT_JJLock = 30, Waiting = 31, Holding = 32,
    // WT_Chongci to WT_Death lie 17 above Chongci to Death: Attack is 20 and WT_Attack is 37. The
    // rule does not hold for the BD_ states, where BD_skill1 is 24 and WT_bdSkill1 is 28.
    Sward_kill = 33, WT_Chongci = 34, WT_Skill_1 = 35, WT_Skill_2 = 36, WT_Attack = 37,
    WT_Death = 38
  };
  // The last member is "NULL" in the data; NULL is a macro in C++, hence NULL_.
  enum class GuaiState : int32_t {
    // Numbered by position, unlike QishiState: Idle is 0 here and 11 there, Attack is 4 here and
    // 20 there. A state number therefore means nothing without knowing which enum it came from.
    Idle, Move, Moving, AutoMoving, Attack, Before, Before2, Skill_1, Skill_2, Death, lsXu,
    WT_lsxu, WT_lsShing, sishenOn, WT_shOn, WT_shOut, sishenAtk, WT_shAtk, HuoZhui, HuoBoming,
    ShiBoming, Waiting, DanmuSK, WT_danmusk, WT_before, WT_before2, WT_Skill_1, WT_Skill_2,
    // NULL_ is 31, the last value, so a value-initialised GuaiState reads as Idle and not as
    // NULL_.
    WT_Attack, WT_Death, BeCtrled, NULL_
  };
  // BigGuaiType orders the shared words differently: jin, fly, yuan there against jin, yuan, fly
  // here. A conversion needs a case for each value.
  enum class EasyGT : int32_t { jin = 0, yuan = 1, fly = 2, noMove = 3, randMove = 4 };
  // Not interchangeable with pcType: a bing is 1 here and 2 there, and a guai is 5 here and 1
  // there. Hero is 0 in both.
  enum class NpcTp : int32_t { hero = 0, bing = 1, tower = 2, zhuSj = 3, fuShui = 4, guai = 5, Boss = 6 };
  enum class JifeiType : int32_t {
    // There is no member for none. A zero-filled record reads as up, so whether the effect applies
    // has to be known from elsewhere.
    up = 0, xiaotiao = 1, datiao = 2, hengtui = 3, xietui = 4, xiaotiao_yun = 5, slmFei = 6
  };
  // CommonSet::getBtp returns Ctrl, Ins or other, depending on the id range. Fei does not come out
  // of that function.
  enum class BigBuffTp : int32_t { Fei = 0, Ctrl = 1, Ins = 2, other = 3 };
  enum class CtrlType : int32_t {
    // The first six members must keep the order of buff ids 1 to 6, because CommonSet::getCtrlTp
    // casts id - 1. Swapping two of them would swap the effects of two ids. Null is the answer for
    // other ids.
    xuanyun = 0, mabi = 1, jingu = 2, kongju = 3, bingdong = 4, zhimang = 5, Null = 6
  };
  enum class InsAboat : int32_t {
    // The order here is free of the buff ids: CommonSet::getInsTp names each pair, for instance 18
    // to zhuoshao (0) and 11 to hp (2). Null is 9, so zero means zhuoshao and not none.
    zhuoshao = 0, zhongdu = 1, hp = 2, gong = 3, mf = 4, wf = 5, bj = 6, speed = 7, atkSped = 8, Null = 9
  };
  enum class BuffOther : int32_t {
    // Must keep the order of buff ids 21 to 28, because CommonSet::getOtherTp casts id - 21. With
    // no Null member, ids outside that range come back as pojia.
    pojia = 0, podun = 1, fengmo = 2, jisi = 3, xixue = 4, wudi = 5, fuhuo = 6, zuzhou = 7
  };
  // The three groups have matching image sets further down: sanone_gong, sanone_fang and
  // sanone_fu, each with a _not version.
  enum class SanOneType : int32_t { gong = 0, fang = 1, fu = 2 };
  enum class RangeType : int32_t { yuan = 0, juxing = 1, shanxing = 2 };
  // The values do not follow the numbers in the names: st_190 is 2 and st_180 is 3. Compare for
  // equality, not with < or >.
  enum class scType : int32_t { st_pad = 0, st_166 = 1, st_190 = 2, st_180 = 3, st_205 = 4, st_220 = 5, st_230 = 6 };
  enum class Btn_now_show : int32_t { zhuangbei = 0, jineng = 1, shengwu = 2 };
  enum class dirHero : int32_t { left = 0, right = 1, up = 2, down = 3 };
  // Smaller than NpcTp and numbered differently, so a cast between the two turns a Guai into a
  // bing.
  enum class pcType : int32_t { Hero = 0, Guai = 1, Bing = 2 };
  enum class BigGuaiType : int32_t {
    // Apart from chaoxiao, gao_jy and Boss, the members come in pt_ and jy_ pairs, with jy_ one
    // above its pt_: 1 and 2, 3 and 4, 5 and 6.
    chaoxiao = 0, pt_jin = 1, jy_jin = 2, pt_fly = 3, jy_fly = 4, pt_yuan = 5, jy_yuan = 6, gao_jy = 7, Boss = 8
  };
  enum class BingType : int32_t {
    // The same order as the soldiers in HeroType, shifted by 14: Bing_mofa is 20 there and 6 here.
    // Card ids follow another order, in which Bing_mofa is card 4.
    Nobody = 0, Bing_jian = 1, Bing_juren = 2, Bing_gong = 3, Bing_qiang = 4, Bing_yeman = 5, Bing_mofa = 6
  };

  // The default initialisers make a fresh record all zero and false, so fields that setValues
  // leaves out have a defined value.
  struct HeroBasicMsg {
    int32_t level = 0;
    float hp = 0, wuDamage = 0, moDamage = 0, moFang = 0, wuFang = 0, baoji = 0, shangbi = 0, gedang = 0;
    bool ifWugong = false;
    float upLelGold = 0;
    int32_t needCard = 0, buyOfZuan = 0;
    // Writes four of the fields and leaves the rest as they were. Mind the order of the arguments:
    // setValues(1, 2, 3, 4) gives level 1, wuDamage 2, needCard 3 and buyOfZuan 4, with 2
    // converted to float.
    void setValues(int32_t l, float wuDamage_, int32_t n, int32_t b) {
      level = l; wuDamage = wuDamage_; needCard = n; buyOfZuan = b;
    }
  };
  static HeroBasicMsg qishHBM;  // filled by Create(); nothing reads it
  // Has to run before qishHBM holds anything but zeros. Calling it again writes the same four
  // values.
  static void Create();

  // ---- object tags ----
  static inline const std::string tagSpwan = "SpawnManager";
  // Tag texts follow no single spelling rule: some start with a capital, "shuijing" does not. Use
  // the constants instead of typing the text.
  static inline const std::string tagEff = "EffectManager";
  static inline const std::string tagAudio = "Audio";
  static inline const std::string tagUi = "UI";
  static inline const std::string tagShuij = "shuijing";
  static inline const std::string tagFushui = "Fushui";
  static inline const std::string tagComm = "CommonSet";
  static inline const std::string tagMainCamera = "MainCamera";
  static inline const std::string tagGromo = "GroMo";
  // Hero tags have to differ from each other: CommonSet::GetHeroType searches by tag and returns
  // the first hero that matches.
  static inline const std::string heroTagQishi = "Qishi";
  // The capital L belongs to the tag, though the enum member is Dilong; "TieJuren" has an inner
  // capital as well. Comparison is case-sensitive, so a tag cannot be derived from the enum name.
  static inline const std::string heroTagDilong = "DiLong";
  static inline const std::string heroTagTianlong = "Tianlong";
  static inline const std::string heroTagTiejuren = "TieJuren";
  static inline const std::string heroTagGuiwu = "Guiwu";
  static inline const std::string heroTagYuangu = "Yuangu";
  static inline const std::string heroTagCike = "Cike";
  static inline const std::string heroTagJujishou = "Jujishou";
  static inline const std::string heroTagFashi = "Fashi";
  static inline const std::string heroTagZhongjian = "Zhongjian";
  static inline const std::string heroTagMolong = "Molong";
  // Not in CommonSet's hero table. GetHeroType("Xiaolong") gives Nobody, and
  // GetHeroTag(HeroType::Xiaolong) gives "Bing".
  static inline const std::string heroTagXiaolong = "Xiaolong";
  // Shared by everything that has no hero row, so it says what a unit is not, rather than which
  // soldier it is.
  static inline const std::string heroTagBing = "Bing";

  // ---- column keys: heroData ----
  static inline const std::string zd_name = "name";
  // A key that matches no column raises no error: ConfigTable::cell logs it once and returns empty
  // text. After changing a key, look in the log for "no column".
  static inline const std::string zd_life = "hp";
  // Five stats come as three columns each: base, levelup_ and star_. The names cannot be built
  // from the base key, since mag_def has levelup_magdef and star_magdef_add, without the inner
  // underscore.
  static inline const std::string zd_life_add = "levelup_hp";
  static inline const std::string zd_wg = "atk";
  static inline const std::string zd_wg_add = "levelup_atk";
  static inline const std::string zd_mg = "mag";
  static inline const std::string zd_mg_add = "levelup_mag";
  static inline const std::string zd_wf = "def";
  static inline const std::string zd_wf_add = "levelup_def";
  static inline const std::string zd_mf = "mag_def";
  static inline const std::string zd_mf_add = "levelup_magdef";
  static inline const std::string zd_star_hp_add = "star_hp_add";
  static inline const std::string zd_star_wg_add = "star_atk_add";
  static inline const std::string zd_star_mg_add = "star_mag_add";
  static inline const std::string zd_star_wf_add = "star_def_add";
  static inline const std::string zd_star_mf_add = "star_magdef_add";
  static inline const std::string zd_bj = "crt";
  static inline const std::string zd_sb = "dodge";
  static inline const std::string zd_sped = "speed";
  static inline const std::string zd_Atksped = "atk_speed";
  static inline const std::string zd_focusMax = "taunt";
  static inline const std::string zd_isAir = "is_air";
  // The same text ExcelData uses to find the row-id column. A table without a column of exactly
  // this name is refused with a TableError, so the key cannot be renamed here alone.
  static inline const std::string zd_ID = "ID";
  static inline const std::string zd_level = "level";
  static inline const std::string zd_up_gold2 = "cost_coin";
  static inline const std::string zd_up_gold_add2 = "coin_add";
  // Spelled "isMagic" in this table but "is_magic" in CardData, so zd_isMofa and zd_cd_ifMo cannot
  // stand in for each other.
  static inline const std::string zd_isMofa = "isMagic";
  static inline const std::string zd_up_card2 = "cost_card";
  static inline const std::string zd_get_card2 = "get_card";
  // sanOneData (zd_name above names its name column too)
  static inline const std::string zd_show = "show";
  // stsData (relics)
  static inline const std::string sts_zd_name = "name";
  // Keys are kept per table even where the text is the same, as with "level" and "name". A column
  // renamed in one table then needs a change to that table's constant alone.
  static inline const std::string sts_zd_hero = "hero";
  static inline const std::string sts_zd_level = "level";
  static inline const std::string sts_zd_show = "show";
  static inline const std::string sts_zd_pric = "price";
  // roundCfg (waves)
  static inline const std::string zd_rd_allWave = "waveTotle";
  static inline const std::string zd_rd_guaiTypes = "monster";
  static inline const std::string zd_rd_guaiNums = "amount";
  static inline const std::string zd_rd_zhenType = "zhenType";
  static inline const std::string zd_rd_delay = "delay";
  // roundCfg uses "scNum" and "roundNum", whereas roundData uses "scene" and "round". A key from
  // one group finds no column in the other table.
  static inline const std::string zd_rd_scNum = "scNum";
  static inline const std::string zd_rd_rdNum = "roundNum";
  static inline const std::string zd_rd_wave = "wave";
  // roundData
  static inline const std::string rdDt_rd = "round";
  static inline const std::string rdDt_scene = "scene";
  static inline const std::string rdDt_scname = "scene_name";
  static inline const std::string rdDt_day = "day";
  static inline const std::string rdDt_mod = "level_mode";
  // These keys repeat words from other tables with a suffix: "hp_add" and "atk_add" here, against
  // "levelup_hp" and "levelup_atk" in heroData.
  static inline const std::string rdDt_hpPer = "hp_add";
  static inline const std::string rdDt_gPer = "atk_add";
  static inline const std::string rdDt_gold = "drop_coin";
  static inline const std::string rdDt_zuan = "drop_gem";
  static inline const std::string rdDt_good = "drop_type";
  static inline const std::string rdDt_gdNmId = "drop_number";
  static inline const std::string rdDt_gdShow = "ming";
  // Same text as zd_ID; this is the column whose cell serves as the row id in lookups.
  static inline const std::string rdDt_id = "ID";
  // skillData
  static inline const std::string sk_zd_name = "name";
  static inline const std::string sk_zd_show_df = "show_default";
  // The counterpart of "show_default"; relics and sanOneData have a single "show" column instead.
  static inline const std::string sk_zd_show_up = "show_up";
  static inline const std::string sk_zd_cd = "cd";
  static inline const std::string sk_zd_other = "other";
  static inline const std::string sk_zd_xishu = "per_damage";
  static inline const std::string sk_zd_id = "ID";
  static inline const std::string sk_zd_lv = "level";
  static inline const std::string sk_zd_shuo = "shuoming";
  // guaiData
  static inline const std::string zd_gw_ifMo = "isMagic";
  static inline const std::string zd_gw_speed = "speed";
  static inline const std::string zd_gw_hp = "hp";
  static inline const std::string zd_gw_gong = "atk";
  // "mag_atk" in this table, "mag" in heroData; the physical counterpart is "atk" in both.
  static inline const std::string zd_gw_mogong = "mag_atk";
  static inline const std::string zd_gw_drop = "drop";
  static inline const std::string zd_gw_name = "name";
  static inline const std::string zd_gw_type = "type";
  // paoCfg (idle-gold bubbles)
  static inline const std::string zd_qp_j1 = "jin1";
  // The five columns differ in their last digit, and each has its own constant. A sixth column
  // would stay unread until it gets one here.
  static inline const std::string zd_qp_j2 = "jin2";
  static inline const std::string zd_qp_j3 = "jin3";
  static inline const std::string zd_qp_j4 = "jin4";
  static inline const std::string zd_qp_j5 = "jin5";
  // EquipsData
  static inline const std::string zd_eq_name = "equip_name";
  static inline const std::string zd_eq_type = "type";
  static inline const std::string zd_eq_qs = "quality";
  static inline const std::string zd_eq_lv = "level";
  static inline const std::string zd_eq_Ename = "EngName";
  // Names the same column as zd_eq_suit at the end of this group. If the column is renamed, both
  // constants have to change together.
  static inline const std::string zd_eq_ifSuit = "suit";
  static inline const std::string zd_eq_InsTp = "distribute";
  static inline const std::string zd_eq_Ins1 = "effect1";
  static inline const std::string zd_eq_Ins2 = "effect2";
  static inline const std::string zd_eq_Cai1 = "material1";
  // No digit here, although the second amount is "material2_amount". Building the key from
  // "material" plus a number would miss this column.
  static inline const std::string zd_eq_Cai1_num = "material_amount";
  static inline const std::string zd_eq_Cai2 = "material2";
  static inline const std::string zd_eq_Cai2_num = "material2_amount";
  static inline const std::string zd_eq_GoldNum = "coin_cost";
  static inline const std::string zd_eq_suit = "suit";
  // CardData
  static inline const std::string zd_cd_id = "cardId";
  // The "cardId" column above is ordinary data: rows are found through the "ID" column, which
  // ExcelData demands of the tables it parses.
  static inline const std::string zd_cd_name = "name";
  static inline const std::string zd_cd_inf = "info";
  static inline const std::string zd_cd_lv = "level";
  static inline const std::string zd_cd_type = "type";
  // With an underscore, unlike "isMagic" in heroData, guaiData and kapaiData.
  static inline const std::string zd_cd_ifMo = "is_magic";
  static inline const std::string zd_cd_hp = "hp";
  static inline const std::string zd_cd_atk = "atk";
  static inline const std::string zd_cd_wf = "def";
  static inline const std::string zd_cd_mf = "mag_def";
  static inline const std::string zd_cd_atkSpeed = "atk_speed";
  static inline const std::string zd_cd_speed = "speed";
  static inline const std::string zd_cd_add_hp = "levelup_hp";
  static inline const std::string zd_cd_add_wg = "levelup_atk";
  static inline const std::string zd_cd_add_mg = "levelup_mag";
  static inline const std::string zd_cd_add_wf = "levelup_def";
  static inline const std::string zd_cd_add_mf = "levelup_magdef";
  // "costUp" breaks the levelup_ pattern of the growth columns before it; its base column is
  // "cost".
  static inline const std::string zd_cd_add_Cost = "costUp";
  static inline const std::string zd_cd_numPer = "number";
  static inline const std::string zd_cd_costZh = "cost";
  static inline const std::string zd_cd_cd = "cd";
  static inline const std::string zd_cd_rang = "range";
  static inline const std::string zd_cd_focus = "taunt";
  static inline const std::string zd_cd_tar = "target";
  // shopDay (loaded, never read)
  static inline const std::string spd_name = "name";
  static inline const std::string spd_show = "show";
  static inline const std::string spd_num = "num";
  static inline const std::string spd_per = "pers";
  static inline const std::string spd_zuan = "zuan";
  static inline const std::string spd_gold = "gold";
  // kapaiData (loaded, never read)
  static inline const std::string zd_kp_name = "name";
  static inline const std::string zd_kp_lv = "level";
  static inline const std::string zd_kp_type = "type";
  static inline const std::string zd_kp_big = "big";
  static inline const std::string zd_kp_ifMo = "isMagic";
  static inline const std::string zd_kp_num = "number";
  static inline const std::string zd_kp_cost = "cost";
  static inline const std::string zd_kp_cd = "cd";
  static inline const std::string zd_kp_rang = "range";
  static inline const std::string zd_kp_tat = "taunt";
  static inline const std::string zd_kp_hp = "hp";
  static inline const std::string zd_kp_atk = "atk";
  static inline const std::string zd_kp_def = "def";
  static inline const std::string zd_kp_mdef = "mag_def";
  static inline const std::string zd_kp_at_sp = "atk_speed";
  static inline const std::string zd_kp_sp = "speed";

  // ---- resource paths and interface texts ----
  // hero avatars, grey avatars, upgrade, medal and relic icons
  static inline const std::string logoPosQishi = "图标/英雄头像/骑士";
  // The order of these paths has no effect. CommonSet's hero table binds each path to its hero by
  // name.
  static inline const std::string logoPosDilong = "图标/英雄头像/地龙";
  static inline const std::string logoPosTianlong = "图标/英雄头像/天龙";
  static inline const std::string logoPosJujishou = "图标/英雄头像/狙击手";
  static inline const std::string logoPosFashi = "图标/英雄头像/冰法师";
  static inline const std::string logoPosCike = "图标/英雄头像/刺客";
  static inline const std::string logoPosYuangu = "图标/英雄头像/巨像";
  static inline const std::string logoPosGuiwu = "图标/英雄头像/鬼武者";
  static inline const std::string logoPosZhongjian = "图标/英雄头像/重剑士";
  static inline const std::string logoPosTiejuren = "图标/英雄头像/铁巨人";
  // Grey avatars, shown by CommonSet::getHeroLogo(ht, false). Most are the coloured file name with
  // 灰 in front, but not all, so write a new path out in full.
  static inline const std::string lopHuiQishi = "图标/英雄头像/灰骑士";
  static inline const std::string lopHuiDilong = "图标/英雄头像/灰地龙";
  static inline const std::string lopHuiTianlong = "图标/英雄头像/灰天龙";
  static inline const std::string lopHuiJujishou = "图标/英雄头像/灰狙击手";
  // The grey file says 圣魔导士 where the coloured one says 冰法师. The same hero also uses both names
  // among the upgrade and medal icons below.
  static inline const std::string lopHuiFashi = "图标/英雄头像/灰圣魔导士";
  static inline const std::string lopHuiCike = "图标/英雄头像/灰刺客";
  // Another pair with different names: 远古骑士 when grey, 巨像 in colour.
  static inline const std::string lopHuiYuangu = "图标/英雄头像/灰远古骑士";
  static inline const std::string lopHuiGuiwu = "图标/英雄头像/灰鬼武者";
  static inline const std::string lopHuiZhongjian = "图标/英雄头像/灰重剑士";
  static inline const std::string lopHuiTiejuren = "图标/英雄头像/灰铁巨人";
  // Returned by CommonSet::getChHeroLogo. The file names match those of the coloured avatars, in
  // another folder.
  static inline const std::string posChan_qs = "图标/升级图标/骑士";
  static inline const std::string posChan_dl = "图标/升级图标/地龙";
  static inline const std::string posChan_tl = "图标/升级图标/天龙";
  static inline const std::string posChan_jj = "图标/升级图标/狙击手";
  static inline const std::string posChan_fs = "图标/升级图标/冰法师";
  static inline const std::string posChan_ck = "图标/升级图标/刺客";
  static inline const std::string posChan_yg = "图标/升级图标/巨像";
  static inline const std::string posChan_gw = "图标/升级图标/鬼武者";
  static inline const std::string posChan_zj = "图标/升级图标/重剑士";
  static inline const std::string posChan_tj = "图标/升级图标/铁巨人";
  // Molong has an upgrade icon of its own, while its avatar is borrowed from the sniper.
  static inline const std::string posChan_ml = "图标/升级图标/骑龙法师";
  // Also the fallback medal: CommonSet::getHerCard returns it for hero number 1 and for numbers it
  // does not list.
  static inline const std::string uiPos_card_qs = "图标/勋章图标/骑士";
  static inline const std::string uiPos_card_dl = "图标/勋章图标/地龙";
  static inline const std::string uiPos_card_tl = "图标/勋章图标/天龙";
  static inline const std::string uiPos_card_jj = "图标/勋章图标/狙击手";
  static inline const std::string uiPos_card_fs = "图标/勋章图标/圣魔导士";
  static inline const std::string uiPos_card_ck = "图标/勋章图标/刺客";
  static inline const std::string uiPos_card_yg = "图标/勋章图标/远古骑士";
  static inline const std::string uiPos_card_gw = "图标/勋章图标/鬼武者";
  static inline const std::string uiPos_card_zj = "图标/勋章图标/重剑士";
  static inline const std::string uiPos_card_tj = "图标/勋章图标/铁巨人";
  // CommonSet::getHerCard has no case for this path. Molong's hero number is 0, for which that
  // function gives the knight's medal.
  static inline const std::string uiPos_card_ml = "图标/勋章图标/魔龙法师";
  // The file numbers follow an order of their own, not the hero number: Dilong is 2 here but hero
  // 3, and Jujishou is 4 here but hero 5. Do not build this path from a hero number.
  static inline const std::string uiPos_sts_qs = "图标/圣物图标/1";
  static inline const std::string uiPos_sts_dl = "图标/圣物图标/2";
  static inline const std::string uiPos_sts_tl = "图标/圣物图标/3";
  static inline const std::string uiPos_sts_jj = "图标/圣物图标/4";
  static inline const std::string uiPos_sts_fs = "图标/圣物图标/5";
  static inline const std::string uiPos_sts_ck = "图标/圣物图标/6";
  static inline const std::string uiPos_sts_yg = "图标/圣物图标/7";
  static inline const std::string uiPos_sts_gw = "图标/圣物图标/8";
  static inline const std::string uiPos_sts_zj = "图标/圣物图标/9";
  static inline const std::string uiPos_sts_tj = "图标/圣物图标/10";
  static inline const std::string uiPos_sts_ml = "图标/圣物图标/11";
  // Fallback avatar for types without a hero row. CommonSet::getSkLogo returns it too, when a hero
  // has no skill list.
  static inline const std::string logoPosWhat = "图标/英雄头像/问号";
  // The question mark of the upgrade icon folder, which getChHeroLogo returns for a type without a
  // row.
  static inline const std::string posChan_nobody = "图标/升级图标/问号";
  // Returned by getHerCard for -1 and for no other number.
  static inline const std::string uiPos_card_no = "图标/勋章图标/未知";
  static inline const std::string logoPosAdd = "新资源/加号";
  // equipment icons (weapon, armour, ring or necklace)
  static inline const std::string uiPos_eq_qs_jian = "图标/装备图标/骑士/圣剑";
  // One folder per hero, three images each. This set is separate from CommonSet::getEquipLogo,
  // which builds a path under 图标/新装备/ from the item id.
  static inline const std::string uiPos_eq_qs_kai = "图标/装备图标/骑士/骑士铠";
  static inline const std::string uiPos_eq_qs_jie = "图标/装备图标/骑士/戒指";
  static inline const std::string uiPos_eq_dl_jian = "图标/装备图标/地龙/巨剑";
  // The file name 重铠 occurs again under 重剑士; the folder tells the two apart, so a file name alone
  // does not identify an image.
  static inline const std::string uiPos_eq_dl_kai = "图标/装备图标/地龙/重铠";
  static inline const std::string uiPos_eq_dl_jie = "图标/装备图标/地龙/守护之戒";
  static inline const std::string uiPos_eq_tl_jian = "图标/装备图标/天龙/魔剑";
  static inline const std::string uiPos_eq_tl_kai = "图标/装备图标/天龙/龙鳞铠";
  static inline const std::string uiPos_eq_tl_jie = "图标/装备图标/天龙/魔戒";
  static inline const std::string uiPos_eq_tjr_jian = "图标/装备图标/铁巨人/斩铁剑";
  static inline const std::string uiPos_eq_tjr_kai = "图标/装备图标/铁巨人/巨人铠";
  static inline const std::string uiPos_eq_tjr_jie = "图标/装备图标/铁巨人/巨人戒指";
  static inline const std::string uiPos_eq_gw_jian = "图标/装备图标/鬼武者/武士剑";
  static inline const std::string uiPos_eq_gw_kai = "图标/装备图标/鬼武者/武士铠";
  static inline const std::string uiPos_eq_gw_jie = "图标/装备图标/鬼武者/武士戒指";
  static inline const std::string uiPos_eq_yg_jian = "图标/装备图标/远古骑士/长矛";
  static inline const std::string uiPos_eq_yg_kai = "图标/装备图标/远古骑士/远古铠甲";
  // The _jie constants cover the third slot whatever the piece is: a ring for some heroes, a
  // necklace such as this one for others.
  static inline const std::string uiPos_eq_yg_jie = "图标/装备图标/远古骑士/远古项链";
  static inline const std::string uiPos_eq_ck_jian = "图标/装备图标/刺客/疾风刃";
  static inline const std::string uiPos_eq_ck_kai = "图标/装备图标/刺客/忍者装束";
  static inline const std::string uiPos_eq_ck_jie = "图标/装备图标/刺客/忍者项链";
  static inline const std::string uiPos_eq_jj_jian = "图标/装备图标/狙击手/狙击枪";
  static inline const std::string uiPos_eq_jj_kai = "图标/装备图标/狙击手/狙击装束";
  static inline const std::string uiPos_eq_jj_jie = "图标/装备图标/狙击手/射手项链";
  static inline const std::string uiPos_eq_fs_jian = "图标/装备图标/法师/魔法杖";
  static inline const std::string uiPos_eq_fs_kai = "图标/装备图标/法师/法师袍";
  static inline const std::string uiPos_eq_fs_jie = "图标/装备图标/法师/智慧项链";
  static inline const std::string uiPos_eq_zj_jian = "图标/装备图标/重剑士/重剑";
  static inline const std::string uiPos_eq_zj_kai = "图标/装备图标/重剑士/重铠";
  static inline const std::string uiPos_eq_zj_jie = "图标/装备图标/重剑士/守护项链";
  // skill names; they double as skill icon file names under skYes / skNo
  static inline const std::vector<std::string> skName1 = {"剑气斩", "突刺斩", "跳斩"};
  // Position is the skill number less one: sktp 1 is 龙吼 and sktp 2 is 召唤幼龙. Reordering a list
  // changes which skill each number shows.
  static inline const std::vector<std::string> skName2 = {"龙吼", "召唤幼龙", "龙之吐息"};
  static inline const std::vector<std::string> skName3 = {"独角守护", "独角冲锋", "聚怪旋涡"};
  // The digit is not the hero number: this list belongs to Zhongjian, hero 8, and skName9 to
  // Fashi, hero 4. CommonSet's hero table makes the link, so a new list has to be entered there.
  static inline const std::vector<std::string> skName4 = {"振奋人心", "重斩", "圣盾"};
  static inline const std::vector<std::string> skName5 = {"眩晕斩", "重伤斩", "暗影分身"};
  static inline const std::vector<std::string> skName6 = {"闪斩", "拔刀斩", "鬼头魂"};
  static inline const std::vector<std::string> skName7 = {"铁球陨落", "钢铁意志", "回旋刀"};
  static inline const std::vector<std::string> skName8 = {"乱刺斩", "流星斩", "落龙斩"};
  static inline const std::vector<std::string> skName9 = {"乱射", "圣光球", "治疗术"};
  // Each list needs three entries, since CommonSet::getSkLogo reads entry 0, 1 or 2 without
  // checking the length.
  static inline const std::vector<std::string> skName10 = {"投掷手雷", "弱点狙击", "贯穿狙击"};
  // Both folders have to end in a slash, because getSkLogo joins the skill name straight on to
  // them.
  static inline const std::string skYes = "图标/技能图标/";
  static inline const std::string skNo = "图标/技能图标/不可用/";
  // card icons: upgrade icon, fragment icon, usable and unusable faces
  static inline const std::string posKa_jian = "图标/升级图标/剑兵";
  // The four image sets of a card do not agree on file names, so each path is stored whole rather
  // than built from a card name.
  static inline const std::string posKa_qiang = "图标/升级图标/枪兵";
  // 弓箭兵 here, 弓兵 in the fragment and card face sets.
  static inline const std::string posKa_gong = "图标/升级图标/弓箭兵";
  static inline const std::string posKa_mofa = "图标/升级图标/魔法兵";
  static inline const std::string posKa_yeman = "图标/升级图标/妖兵";
  static inline const std::string posKa_juren = "图标/升级图标/巨人兵";
  static inline const std::string posKa_jianTa = "图标/升级图标/中级箭塔";
  static inline const std::string posKa_liannu = "图标/升级图标/高级连弩";
  // One card under three names: 初级魔塔 here, 魔塔 as a fragment and 魔法塔 on the card faces.
  static inline const std::string posKa_moTa = "图标/升级图标/初级魔塔";
  static inline const std::string posKa_tongtian = "图标/升级图标/中级炮塔";
  static inline const std::string posKa_zhiliao = "图标/升级图标/治疗术";
  static inline const std::string posKa_leibao = "图标/升级图标/雷暴术";
  static inline const std::string posKa_bingdong = "图标/升级图标/冰冻术";
  static inline const std::string posKa_gunmu = "图标/升级图标/尖刺滚木";
  static inline const std::string posKa_mofaq = "图标/升级图标/魔法墙";
  static inline const std::string posKa_jianci = "图标/升级图标/尖刺";
  static inline const std::string posKa_mabijing = "图标/升级图标/麻痹陷阱";
  static inline const std::string posKa_dujing = "图标/升级图标/中毒陷阱";
  // This card and kuangbao have images in all four sets but no id in CommonSet's icon table, so
  // getCardLogo and its companions do not return them.
  static inline const std::string posKa_fresh = "图标/升级图标/刷新";
  static inline const std::string posKa_kuangbao = "图标/升级图标/狂暴术";
  static inline const std::string psCdSp_jian = "图标/卡牌碎片/剑兵";
  static inline const std::string psCdSp_qiang = "图标/卡牌碎片/枪兵";
  static inline const std::string psCdSp_gong = "图标/卡牌碎片/弓兵";
  static inline const std::string psCdSp_mofa = "图标/卡牌碎片/法兵";
  static inline const std::string psCdSp_yeman = "图标/卡牌碎片/妖兵";
  static inline const std::string psCdSp_juren = "图标/卡牌碎片/巨兵";
  static inline const std::string psCdSp_jianTa = "图标/卡牌碎片/箭塔";
  static inline const std::string psCdSp_liannu = "图标/卡牌碎片/连弩";
  static inline const std::string psCdSp_moTa = "图标/卡牌碎片/魔塔";
  static inline const std::string psCdSp_tongtian = "图标/卡牌碎片/通天炮";
  static inline const std::string psCdSp_zhiliao = "图标/卡牌碎片/治疗术";
  // Shown for two cards, 12 and 17, so a change here affects both.
  static inline const std::string psCdSp_leibao = "图标/卡牌碎片/雷暴术";
  static inline const std::string psCdSp_bingdong = "图标/卡牌碎片/冰冻术";
  static inline const std::string psCdSp_gunmu = "图标/卡牌碎片/尖刺滚木";
  static inline const std::string psCdSp_mofaq = "图标/卡牌碎片/魔法墙";
  static inline const std::string psCdSp_jianci = "图标/卡牌碎片/尖刺";
  static inline const std::string psCdSp_mabijing = "图标/卡牌碎片/麻痹陷阱";
  static inline const std::string psCdSp_dujing = "图标/卡牌碎片/中毒陷阱";
  static inline const std::string psCdSp_fresh = "图标/卡牌碎片/刷新";
  static inline const std::string psCdSp_kuangbao = "图标/卡牌碎片/狂暴术";
  // Usable faces, from CommonSet::getCdYesLg. Each has a twin in the pscdN_ group with the same
  // file name under 不可用, so a new card needs both.
  static inline const std::string pscd_jian = "界面/卡牌界面/可用/剑兵";
  static inline const std::string pscd_qiang = "界面/卡牌界面/可用/枪兵";
  static inline const std::string pscd_gong = "界面/卡牌界面/可用/弓兵";
  static inline const std::string pscd_mofa = "界面/卡牌界面/可用/法兵";
  static inline const std::string pscd_yeman = "界面/卡牌界面/可用/妖兵";
  static inline const std::string pscd_juren = "界面/卡牌界面/可用/巨兵";
  static inline const std::string pscd_jianTa = "界面/卡牌界面/可用/箭塔";
  static inline const std::string pscd_liannu = "界面/卡牌界面/可用/连弩";
  static inline const std::string pscd_moTa = "界面/卡牌界面/可用/魔法塔";
  static inline const std::string pscd_tongtian = "界面/卡牌界面/可用/通天炮";
  static inline const std::string pscd_zhiliao = "界面/卡牌界面/可用/治疗术";
  static inline const std::string pscd_leibao = "界面/卡牌界面/可用/雷暴术";
  static inline const std::string pscd_bingdong = "界面/卡牌界面/可用/冰冻术";
  static inline const std::string pscd_gunmu = "界面/卡牌界面/可用/尖刺滚木";
  static inline const std::string pscd_mofaq = "界面/卡牌界面/可用/魔法墙";
  static inline const std::string pscd_jianci = "界面/卡牌界面/可用/尖刺";
  static inline const std::string pscd_mabijing = "界面/卡牌界面/可用/麻痹陷阱";
  static inline const std::string pscd_dujing = "界面/卡牌界面/可用/中毒陷阱";
  static inline const std::string pscd_fresh = "界面/卡牌界面/可用/刷新";
  static inline const std::string pscd_kuangbao = "界面/卡牌界面/可用/狂暴术";
  // Unusable faces, from CommonSet::getCdNotLg.
  static inline const std::string pscdN_jian = "界面/卡牌界面/不可用/剑兵";
  static inline const std::string pscdN_qiang = "界面/卡牌界面/不可用/枪兵";
  static inline const std::string pscdN_gong = "界面/卡牌界面/不可用/弓兵";
  static inline const std::string pscdN_mofa = "界面/卡牌界面/不可用/法兵";
  static inline const std::string pscdN_yeman = "界面/卡牌界面/不可用/妖兵";
  static inline const std::string pscdN_juren = "界面/卡牌界面/不可用/巨兵";
  static inline const std::string pscdN_jianTa = "界面/卡牌界面/不可用/箭塔";
  static inline const std::string pscdN_liannu = "界面/卡牌界面/不可用/连弩";
  static inline const std::string pscdN_moTa = "界面/卡牌界面/不可用/魔法塔";
  static inline const std::string pscdN_tongtian = "界面/卡牌界面/不可用/通天炮";
  static inline const std::string pscdN_zhiliao = "界面/卡牌界面/不可用/治疗术";
  static inline const std::string pscdN_leibao = "界面/卡牌界面/不可用/雷暴术";
  static inline const std::string pscdN_bingdong = "界面/卡牌界面/不可用/冰冻术";
  static inline const std::string pscdN_gunmu = "界面/卡牌界面/不可用/尖刺滚木";
  static inline const std::string pscdN_mofaq = "界面/卡牌界面/不可用/魔法墙";
  static inline const std::string pscdN_jianci = "界面/卡牌界面/不可用/尖刺";
  static inline const std::string pscdN_mabijing = "界面/卡牌界面/不可用/麻痹陷阱";
  static inline const std::string pscdN_dujing = "界面/卡牌界面/不可用/中毒陷阱";
  static inline const std::string pscdN_fresh = "界面/卡牌界面/不可用/刷新";
  static inline const std::string pscdN_kuangbao = "界面/卡牌界面/不可用/狂暴术";
  // Meant for id -1 in getCdSpLogo. Other ids without a card give an empty path, not this image.
  static inline const std::string psCdSp_no = "图标/卡牌碎片/未知";
  // currency, interface, round-map and pick-one-of-three images
  static inline const std::string uiPos_coin_gold = "图标/数据图标/金币";
  static inline const std::string uiPos_coin_skTone = "图标/数据图标/技能石";
  static inline const std::string uiPos_coin_zuan = "图标/数据图标/红钻";
  static inline const std::string uiPos_coin_crystl = "图标/数据图标/水晶之痕";
  static inline const std::string uiPos_coin_lucky = "图标/数据图标/幸运币";
  static inline const std::string uiPos_ins_IMG_wg = "图标/属性图标/物理伤害";
  static inline const std::string uiPos_ins_IMG_mg = "图标/属性图标/法术伤害";
  static inline const std::string posCupJin = "界面/成就界面/金杯";
  static inline const std::string posCupYin = "界面/成就界面/银杯";
  static inline const std::string posCupTong = "界面/成就界面/铜杯";
  static inline const std::string btnPos_lan = "界面/通用界面/按钮_大";
  static inline const std::string btnPos_lv = "界面/通用界面/按钮_绿";
  static inline const std::string btnPos_hui = "界面/通用界面/按钮_灰";
  static inline const std::string skQhui = "界面/通用界面/技能点灰";
  static inline const std::string skQlv1 = "界面/通用界面/等级石";
  static inline const std::string posAdd = "界面补充/铸造界面/加";
  // The grey twin of posAdd; posJian and posJianHui are paired the same way.
  static inline const std::string posAddHui = "界面补充/铸造界面/加灰";
  static inline const std::string posJian = "界面补充/铸造界面/减";
  static inline const std::string posJianHui = "界面补充/铸造界面/减灰";
  static inline const std::string posZhiYes = "界面补充/进级装饰_当前";
  static inline const std::string posZhiNot = "界面补充/进级装饰";
  static inline const std::string posFailSc1 = "界面/结束界面/失败背景";
  static inline const std::string posFailSc2 = "界面/结束界面/失败背景2";
  static inline const std::string sanone_gong = "三选一/攻击_获得";
  // Obtained and not obtained versions differ in their ending, 获得 against 未获.
  static inline const std::string sanone_gong_not = "三选一/攻击_未获";
  static inline const std::string sanone_fang = "三选一/防御_获得";
  static inline const std::string sanone_fang_not = "三选一/防御_未获";
  static inline const std::string sanone_fu = "三选一/辅助_获得";
  static inline const std::string sanone_fu_not = "三选一/辅助_未获";
  static inline const std::string so_buffLogo_gong = "三选一/攻击图标";
  // The file says 防守 while the sanone_fang pair says 防御, so this name cannot be derived from that
  // one.
  static inline const std::string so_buffLogo_fang = "三选一/防守图标";
  static inline const std::string so_buffLogo_fu = "三选一/辅助图标";
  // The six kinds from pt to boss are chosen by the ids 1 to 6 in CommonSet::cryLogo_on and
  // cryLogo_off. Each kind needs both an _on and an _off path.
  static inline const std::string cry_pt_on = "选关界面/普通关卡水晶";
  static inline const std::string cry_pt_off = "选关界面/普通关卡水晶_已过关";
  static inline const std::string cry_lan_on = "选关界面/蓝水晶水晶";
  // Not the _on name plus a suffix: that one has 水晶 twice. The _off paths cannot be built from the
  // _on paths.
  static inline const std::string cry_lan_off = "选关界面/蓝水晶_已过关";
  static inline const std::string cry_hua_on = "选关界面/特殊关卡水晶";
  static inline const std::string cry_hua_off = "选关界面/特殊关卡水晶_已过关";
  static inline const std::string cry_zi_on = "选关界面/紫水晶";
  static inline const std::string cry_zi_off = "选关界面/紫水晶_已过关";
  static inline const std::string cry_red_on = "选关界面/肉鸽模式底座水晶";
  // This text has a blank before the underscore, which the other _off paths do not have. The blank
  // is part of the path.
  static inline const std::string cry_red_off = "选关界面/肉鸽模式底座水晶 _已过关";
  static inline const std::string cry_boss_on = "选关界面/BOSS关卡骷髅";
  static inline const std::string cry_boss_off = "选关界面/BOSS关卡骷髅_已过关";
  // The connecting lines and the stars below have no id in cryLogo_on or cryLogo_off; code that
  // shows them uses the constants directly.
  static inline const std::string cry_xian_on = "选关界面/连接线";
  static inline const std::string cry_xian_off = "选关界面/连接线_未激活";
  static inline const std::string cry_xing_on = "选关界面/五星_选择";
  static inline const std::string cry_xing_off = "选关界面/五星_未选";
  // clip names, mode titles and descriptions
  static inline const std::string actIdel = "待机";
  static inline const std::string actAtk = "攻击";
  static inline const std::string modTitle_1 = "英雄切换模式";
  // Default title: CommonSet::getTitleMod returns it for each mode without a case of its own.
  static inline const std::string modTitle_2 = "征召模式";
  static inline const std::string modTitle_3 = "佣兵模式";
  static inline const std::string modTitle_4 = "友军随机模式";
  static inline const std::string modTitle_5 = "讨伐模式";
  static inline const std::string modText_1 = "灵活切换英雄出战并抵御敌人";
  // Goes with modTitle_2. Title and description with the same digit describe the same mode, so
  // change them together.
  static inline const std::string modText_2 = "用局内杀敌获取的召唤币逐渐建立防线抵御敌人";
  static inline const std::string modText_3 = "用局外雇佣和生产的战斗单位抵御敌人";
  static inline const std::string modText_4 = "使用随机出现的限定友军击溃敌人";
  static inline const std::string modText_5 = "主动出击！摧毁敌方水晶！";
  // Has to stay above uiPo_hero_ins_gLogo, which is built from it at start-up and would otherwise
  // read a string not yet constructed. The result is "Canvas/hero/box/heroIns/gong".
  static inline const std::string uiPo_hero = "Canvas/hero";
  // the hero panel's attack-type icon object (its path in the panel as built)
  static inline const std::string uiPo_hero_ins_gLogo = uiPo_hero + "/box" + "/heroIns" + "/gong";
  // suit name followed by its four bonus lines
  static inline const std::vector<std::string> suitMiyin = {"秘银套装", "物理攻击+5%", "法术攻击+5%", "生命值+6%", "生命值+3%"};
  // Entry 0 is the name and entries 1 to 4 are the bonuses. The last two both say 生命值 with
  // different amounts, so their position tells them apart.
  static inline const std::vector<std::string> suitDashu = {"大叔套装", "物理攻击+10%", "法术攻击+10%", "生命值+10%", "生命值+5%"};
  static inline const std::vector<std::string> suitYue = {"月亮套装", "物理攻击+15%", "法术攻击+15%", "生命值+15%", "生命值+8%"};
  // These percentages are display text. Editing one changes what is shown, not a number that code
  // could calculate with.
  static inline const std::vector<std::string> suitXiuluo = {"阿修罗套装", "物理攻击+20%", "法术攻击+20%", "生命值+21%", "生命值+12%"};
  // Five names, with indices 0 to 4; code that counts from 1 has to subtract one first.
  static inline const std::vector<std::string> tzNames = {"史莱姆入侵", "猎杀宝藏兽", "弹幕危机", "巨人的威胁", "无尽深渊"};
  // tutorial lines; the panels split them at blanks, so blanks matter
  static inline const std::string techNe1 = "快 醒 醒 ~";
  // The blanks look irregular because they mark where the line is cut, not where words end. Do not
  // tidy them up.
  static inline const std::string techNe2 = "怎 么 了 ？";
  static inline const std::string techNe3 = "神殿 外 发现 一群 史莱 姆 在 滋扰。";
  static inline const std::string techNe4 = "又是 史 莱 姆 ！可恶， 等 他们 靠近 一些 将其 一举 消灭。";
  static inline const std::string techNe5 = "关卡 胜利 后 可以 掉落 金币 和 装备 ， 使用 金币 可以 升级 英雄 ， 去 试试 吧。";
  static inline const std::string techNe6 = "点 击 这 里 给 英 雄 升 级 吧！";
  static inline const std::string techNe7 = "来 试试 给 英雄 穿上 刚 获取 的 装 备 吧！";
  // Ends in a blank, which belongs to the text like those in the middle.
  static inline const std::string techNe8 = "太 棒 了， 简单 的 基本 教学 就到 这 里. ";
  static inline const std::string techNe9 = "接 下 来 开 始 我 们 的 冒险 吧！";
  static inline const std::string techNe10 = "佣兵 模式 下需 要在 局外 招 募和 生产 战 斗单 位。去试 试吧！";
  static inline const std::string techNe11 = "点 击 这 里 招募 一些 剑兵 吧。";
  static inline const std::string techNe12 = "试 试 选 中 和 投 放 友 军 吧。";
  static inline const std::string techNe13 = "点 击 地面 的 任意 位置 进 行 投放 哦。";
  // Starts with a blank, as several of the lines after it do. Trimming these texts would change
  // the pieces they are split into.
  static inline const std::string techNe14 = " 点 击 这 里 配 置 出 战 吧。";
  // The long run of blanks at the end is part of the line as well; an editor that strips blanks
  // inside strings would alter it.
  static inline const std::string techNe15 = " 战斗 中 投放 的 单位 即使 没有 战死 也 不 会 返还， 所 以 注 意 投 放 的 策 略 吧！            ";
  static inline const std::string techNe16 = " 好 啦， 我 们 出 发 吧 ！";
  static inline const std::string techNe17 = "点 击 这 里 可 以 立 即 完 成 招募。 ";
  static inline const std::string techNe18 = " 以防 万一，我们 再 准 备 两个 雷暴 术技 能吧。";
  static inline const std::string techNe19 = " 好 了， 我 们 返 回 战 场 配 置 吧。";
  static inline const std::string techNe20 = " 点击 这里 试试 召唤 友军 助战 吧！";
  static inline const std::string techNe21 = " 点击 地面 任意 位置 可以 将友 军投 放出 去。";
  static inline const std::string techNe22 = " 再次 点击 选中 的 友军 图标 可以 取消 选中。";
  // chat-group page and store review page: settings of the build (settings.json)
  static const std::string& urlQun() { return plat::settings().chatGroupUrl; }
  // Fetched from the settings on each call and returned by reference, so no copy is kept here.
  static const std::string& urlGood() { return plat::settings().reviewPageUrl; }
};
