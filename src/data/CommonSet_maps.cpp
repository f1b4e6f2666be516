// Id maps, icons, names, prices and the save-record count accessors.
#include <array>
#include <map>

#include "data/CommonSet.h"
#include "data/SingtonData.h"
#include "platform/log.h"
#include "platform/saturate.h"

using GD = GameData;
using HT = GameData::HeroType;
using GT = GameData::GuaiType;

// ---- cards ----

GD::CardType CommonSet::cardType(int id) {
  // No lower bound: 0 and negative ids land in the bing group too, so a caller that may hold such
  // an id has to test it first.
  if (id <= 6) return GD::CardType::bing;
  if (id <= 10) return GD::CardType::tower;
  // Every id from 11 up ends here, past the last card as well: 12 and 500 both give fashu.
  return GD::CardType::fashu;
}

// The mapping is spelled out because card order and enum order differ: card 2 is Bing_qiang (18),
// while card 6 is Bing_juren (16). Adding a constant to the id would pick the wrong soldier.
HT CommonSet::getKpByID(int id) {
  switch (id) {
    case 1: return HT::Bing_jian;
    case 2: return HT::Bing_qiang;
    case 3: return HT::Bing_gong;
    case 4: return HT::Bing_mofa;
    case 5: return HT::Bing_yeman;
    case 6: return HT::Bing_juren;
    default: return HT::Nobody;
  }
}

// Reverse of getKpByID, found by trying the ids in turn, so the pairs are kept in one switch.
int CommonSet::getIdByKapai(HT bt) {
  // The bound of 6 matters: id 7 would map to Nobody, and a search for Nobody would then return 7
  // instead of -1.
  for (int id = 1; id <= 6; ++id)
    if (getKpByID(id) == bt) return id;
  // -1 is also the id for which getCdSpLogo returns the unknown-fragment icon.
  return -1;
}

namespace {
// One card's four image paths. The pointers refer to strings with static storage, so they are
// never freed and stay valid for the whole run.
struct CardIcons {
  const std::string* up;
  const std::string* sp;
  const std::string* yes;
  const std::string* no;
};
const std::string kLiansuoUp = "图标/升级图标/连锁闪电";
const std::string kLiansuoYes = "界面/卡牌界面/可用/连锁闪电";
const std::string kLiansuoNo = "界面/卡牌界面/不可用/连锁闪电";
// Card 17, the chain lightning (liansuo), has faces of its own; its fragments are card 12's
// (they count as card 12's), so it shows card 12's fragment icon.
const CardIcons* cardIcons(int id) {
  // Position carries the id: entry 0 is card 1 and entry 18 is card 19. A row inserted in the
  // middle would shift the icons of all later cards.
  static const std::array<CardIcons, 19> t = {{
      {&GD::posKa_jian, &GD::psCdSp_jian, &GD::pscd_jian, &GD::pscdN_jian},
      {&GD::posKa_qiang, &GD::psCdSp_qiang, &GD::pscd_qiang, &GD::pscdN_qiang},
      {&GD::posKa_gong, &GD::psCdSp_gong, &GD::pscd_gong, &GD::pscdN_gong},
      {&GD::posKa_mofa, &GD::psCdSp_mofa, &GD::pscd_mofa, &GD::pscdN_mofa},
      {&GD::posKa_yeman, &GD::psCdSp_yeman, &GD::pscd_yeman, &GD::pscdN_yeman},
      {&GD::posKa_juren, &GD::psCdSp_juren, &GD::pscd_juren, &GD::pscdN_juren},
      {&GD::posKa_jianTa, &GD::psCdSp_jianTa, &GD::pscd_jianTa, &GD::pscdN_jianTa},
      {&GD::posKa_liannu, &GD::psCdSp_liannu, &GD::pscd_liannu, &GD::pscdN_liannu},
      {&GD::posKa_moTa, &GD::psCdSp_moTa, &GD::pscd_moTa, &GD::pscdN_moTa},
      {&GD::posKa_tongtian, &GD::psCdSp_tongtian, &GD::pscd_tongtian, &GD::pscdN_tongtian},
      {&GD::posKa_zhiliao, &GD::psCdSp_zhiliao, &GD::pscd_zhiliao, &GD::pscdN_zhiliao},
      {&GD::posKa_leibao, &GD::psCdSp_leibao, &GD::pscd_leibao, &GD::pscdN_leibao},
      {&GD::posKa_bingdong, &GD::psCdSp_bingdong, &GD::pscd_bingdong, &GD::pscdN_bingdong},
      {&GD::posKa_gunmu, &GD::psCdSp_gunmu, &GD::pscd_gunmu, &GD::pscdN_gunmu},
      {&GD::posKa_mofaq, &GD::psCdSp_mofaq, &GD::pscd_mofaq, &GD::pscdN_mofaq},
      {&GD::posKa_jianci, &GD::psCdSp_jianci, &GD::pscd_jianci, &GD::pscdN_jianci},
      {&kLiansuoUp, &GD::psCdSp_leibao, &kLiansuoYes, &kLiansuoNo},
      {&GD::posKa_mabijing, &GD::psCdSp_mabijing, &GD::pscd_mabijing, &GD::pscdN_mabijing},
      {&GD::posKa_dujing, &GD::psCdSp_dujing, &GD::pscd_dujing, &GD::pscdN_dujing},
  }};
  // The test must come before the lookup, since id - 1 indexes the array with no check of its own.
  // A null result tells the four icon functions to return an empty string.
  if (id < 1 || id > 19) return nullptr;
  return &t[id - 1];
}
}  // namespace

std::string CommonSet::getCardLogo(int id) { auto* c = cardIcons(id); return c ? *c->up : std::string(); }
std::string CommonSet::getCdSpLogo(int id) {
  // Handled ahead of the table because cardIcons(-1) is null and would give an empty path. Other
  // ids outside 1..19 do give the empty path.
  if (id == -1) return GD::psCdSp_no;
  auto* c = cardIcons(id);
  return c ? *c->sp : std::string();
}
std::string CommonSet::getCdYesLg(int id) { auto* c = cardIcons(id); return c ? *c->yes : std::string(); }
std::string CommonSet::getCdNotLg(int id) { auto* c = cardIcons(id); return c ? *c->no : std::string(); }

// Price as a straight line in lv, with slope and base chosen by card. At lv 1 card 1 costs 50,
// cards 5 and 6 cost 150, cards 7 to 10 cost 300.
int CommonSet::carBuidGold(int id, int lv) {
  switch (id) {
    case 1: return 2 * lv + 48;
    case 2: return 2 * lv + 78;
    case 3: case 4: return 2 * lv + 98;
    case 5: case 6: return 4 * lv + 146;
    case 7: case 8: case 9: case 10: return 4 * lv + 296;
    case 11: return 50 * lv + 150;
    case 12: case 13: case 14: case 16: case 17: case 18: case 19: return 5 * lv + 195;
    // Steepest slope of all: at lv 1 it equals card 11 at 200, but at lv 10 it is 1100 against
    // 650.
    case 15: return 100 * lv + 100;
    // A flat price for ids that are not cards; lv plays no part in it.
    default: return 1000;
  }
}

// ---- monsters ----

namespace {
// The single table behind the three monster functions below. Ids have gaps (11, 22 and 25, for
// example), so neither counting up to the last id nor casting an id to GuaiType works.
const std::map<int, GT>& monsterIds() {
  static const std::map<int, GT> m = {
      {1, GT::SlameHg_xiao}, {2, GT::SlameLv_xiao}, {3, GT::SlameRed_xiao}, {4, GT::SlameLan_xiao},
      {5, GT::BianfuShi},    {6, GT::LanFly},       {7, GT::zhizhu_xiao},   {8, GT::SlameHg},
      {9, GT::SlameLv},      {10, GT::SlameRed},    {12, GT::Huoqiu},       {13, GT::HuoqiuJu},
      {14, GT::HuoqiuHei},   {15, GT::Bianfu},      {16, GT::BianfuTu},     {17, GT::FengMo},
      {18, GT::Danmu},       {19, GT::SlameHg_big}, {20, GT::SlameLv_big},  {21, GT::SlameRed_big},
      {23, GT::Sishen},      {24, GT::SishenGu},    {26, GT::BianfuBig},    {27, GT::BianfuTou},
      {29, GT::DanmuTou},    {30, GT::HuomoFire},   {31, GT::HuomoGong},    {32, GT::HuomoXue},
      {33, GT::ZuandiLaser}, {34, GT::FengJuRen},   {36, GT::RedChao},      {39, GT::Zuandi},
      {42, GT::FengJuRen_dun}, {45, GT::BossZuandi}, {46, GT::BossFenmo},   {47, GT::SlameHg_sup},
      {50, GT::SlameRed_sup}, {51, GT::ZuandiGai},
  };
  return m;
}
}  // namespace

// An unknown number quietly becomes SlameHg, the same answer as for id 8. Callers that must tell
// the two apart ask isMonsterId first.
GT CommonSet::getGtByInt(int num) {
  auto it = monsterIds().find(num);
  return it == monsterIds().end() ? GT::SlameHg : it->second;
}

bool CommonSet::isMonsterId(int num) { return monsterIds().count(num) > 0; }

int CommonSet::getIdByGT(GT gt) {
  // A scan in rising id order; should a kind ever get two rows, the lower id would be returned.
  for (const auto& [id, kind] : monsterIds())
    if (kind == gt) return id;
  // The round trip is therefore lossy: SlameLan has no row, gives 8, and getGtByInt(8) turns that
  // into SlameHg.
  return 8;  // kinds without a row use SlameHg's
}

// ---- heroes ----

namespace {
// One row per hero that has interface images. The string pointers are dereferenced without a test,
// so each must be set; skills may be null, and getSkLogo checks for that.
struct HeroInfo {
  HT ht;
  // Not the HeroType value: Tianlong is 2 here but 3 in the enum. 0 means the hero has no number.
  int index;  // hero number in rewards and medal icons
  const std::string* tag;
  const std::string* logo;
  const std::string* grey;
  const std::string* chan;
  const std::vector<std::string>* skills;
};
const std::vector<HeroInfo>& heroes() {
  static const std::vector<HeroInfo> t = {
      {HT::Qishi, 1, &GD::heroTagQishi, &GD::logoPosQishi, &GD::lopHuiQishi, &GD::posChan_qs, &GD::skName1},
      {HT::Tianlong, 2, &GD::heroTagTianlong, &GD::logoPosTianlong, &GD::lopHuiTianlong, &GD::posChan_tl, &GD::skName2},
      {HT::Dilong, 3, &GD::heroTagDilong, &GD::logoPosDilong, &GD::lopHuiDilong, &GD::posChan_dl, &GD::skName3},
      {HT::Fashi, 4, &GD::heroTagFashi, &GD::logoPosFashi, &GD::lopHuiFashi, &GD::posChan_fs, &GD::skName9},
      {HT::Jujishou, 5, &GD::heroTagJujishou, &GD::logoPosJujishou, &GD::lopHuiJujishou, &GD::posChan_jj, &GD::skName10},
      {HT::Tiejuren, 6, &GD::heroTagTiejuren, &GD::logoPosTiejuren, &GD::lopHuiTiejuren, &GD::posChan_tj, &GD::skName7},
      {HT::Yuangu, 7, &GD::heroTagYuangu, &GD::logoPosYuangu, &GD::lopHuiYuangu, &GD::posChan_yg, &GD::skName8},
      {HT::Zhongjian, 8, &GD::heroTagZhongjian, &GD::logoPosZhongjian, &GD::lopHuiZhongjian, &GD::posChan_zj, &GD::skName4},
      {HT::Cike, 9, &GD::heroTagCike, &GD::logoPosCike, &GD::lopHuiCike, &GD::posChan_ck, &GD::skName5},
      {HT::Guiwu, 10, &GD::heroTagGuiwu, &GD::logoPosGuiwu, &GD::lopHuiGuiwu, &GD::posChan_gw, &GD::skName6},
      // Molong has no unit and no avatar of its own: it shows the sniper's.
      {HT::Molong, 0, &GD::heroTagMolong, &GD::logoPosJujishou, &GD::lopHuiJujishou, &GD::posChan_ml, nullptr},
  };
  return t;
}
// Null means the type has no row, as with Nobody, Xiaolong and the Bing_ soldiers; each caller
// supplies its own fallback. The returned pointer stays valid because the table is static and
// const.
const HeroInfo* heroInfo(HT ht) {
  for (const auto& h : heroes())
    if (h.ht == ht) return &h;
  return nullptr;
}
}  // namespace

HT CommonSet::getHt(int tp) {
  // Answered before the search, so that 0 means nobody and does not match Molong, whose row
  // carries index 0.
  if (tp == 0) return HT::Nobody;
  for (const auto& h : heroes())
    if (h.index == tp && h.index != 0) return h.ht;
  // Numbers outside 0..10 fall back to the knight: getHt(11) gives Qishi.
  return HT::Qishi;
}

// Types without a row share the tag "Bing", so the soldiers cannot be told apart by this result.
std::string CommonSet::GetHeroTag(HT ht) {
  const HeroInfo* h = heroInfo(ht);
  return h ? *h->tag : GD::heroTagBing;
}

// Exact, case-sensitive comparison: "DiLong" is found, "Dilong" is not. "Bing" belongs to no row
// and gives Nobody, so GetHeroTag cannot be undone for soldiers.
HT CommonSet::GetHeroType(const std::string& tag) {
  for (const auto& h : heroes())
    if (*h.tag == tag) return h.ht;
  return HT::Nobody;
}

bool CommonSet::ifThisHero(HT ht) {
  const HeroInfo* h = heroInfo(ht);
  // Having a row is not enough: Molong's row exists for its tag and images, yet it must not count
  // as a hero here.
  return h && ht != HT::Molong;
}

std::string CommonSet::getHeroLogo(HT ht) {
  const HeroInfo* h = heroInfo(ht);
  return h ? *h->logo : GD::logoPosWhat;
}

// The row is tested before unlock, so a type without one gets the question mark whether unlocked
// or not.
std::string CommonSet::getHeroLogo(HT ht, bool unlock) {
  const HeroInfo* h = heroInfo(ht);
  if (!h) return GD::logoPosWhat;
  return unlock ? *h->logo : *h->grey;
}

std::string CommonSet::getChHeroLogo(HT ht) {
  const HeroInfo* h = heroInfo(ht);
  return h ? *h->chan : GD::posChan_nobody;
}

// Takes the hero number, as getHt does, not the HeroType value: 2 is Tianlong's medal. 1, 0 and
// unlisted numbers share the knight's; -1 asks for the unknown medal.
std::string CommonSet::getHerCard(int tp) {
  switch (tp) {
    case 2: return GD::uiPos_card_tl;
    case 3: return GD::uiPos_card_dl;
    case 4: return GD::uiPos_card_fs;
    case 5: return GD::uiPos_card_jj;
    case 6: return GD::uiPos_card_tj;
    case 7: return GD::uiPos_card_yg;
    case 8: return GD::uiPos_card_zj;
    case 9: return GD::uiPos_card_ck;
    case 10: return GD::uiPos_card_gw;
    case -1: return GD::uiPos_card_no;
    default: return GD::uiPos_card_qs;
  }
}

// Builds folder plus skill name. Qishi with sktp 2 and unlock false takes entry 1 of skName1,
// giving "图标/技能图标/不可用/突刺斩".
std::string CommonSet::getSkLogo(HT ht, int sktp, bool unlock) {
  const HeroInfo* h = heroInfo(ht);
  if (!h || !h->skills) return GD::logoPosWhat;
  // sktp counts from 1, and anything other than 1 or 2 picks the third skill, so the index stays
  // within 0..2. Each hero's list must hold at least three names.
  const std::string& name = (*h->skills)[sktp == 1 ? 0 : sktp == 2 ? 1 : 2];
  return (unlock ? GD::skYes : GD::skNo) + name;
}

// ---- modes, rounds, materials, equipment, tasks ----

std::string CommonSet::getTitleMod(GD::RoundMod mod) {
  // basic and rouge have no case and share the default title. getTxtMod uses the same cases, so a
  // new mode has to be added to both or its title and description will not match.
  switch (mod) {
    case GD::RoundMod::singHero: return GD::modTitle_1;
    case GD::RoundMod::fangxian: return GD::modTitle_3;
    case GD::RoundMod::kapai: return GD::modTitle_4;
    case GD::RoundMod::cryWar: return GD::modTitle_5;
    default: return GD::modTitle_2;
  }
}

std::string CommonSet::getTxtMod(GD::RoundMod mod) {
  switch (mod) {
    case GD::RoundMod::singHero: return GD::modText_1;
    case GD::RoundMod::fangxian: return GD::modText_3;
    case GD::RoundMod::kapai: return GD::modText_4;
    case GD::RoundMod::cryWar: return GD::modText_5;
    default: return GD::modText_2;
  }
}

std::string CommonSet::cryLogo_on(int modID) {
  // The same six ids as in cryLogo_off, so one id selects the pair. Other ids give an empty path
  // rather than a substitute image.
  switch (modID) {
    case 1: return GD::cry_pt_on;
    case 2: return GD::cry_lan_on;
    case 3: return GD::cry_hua_on;
    case 4: return GD::cry_zi_on;
    case 5: return GD::cry_red_on;
    case 6: return GD::cry_boss_on;
    default: return {};
  }
}

std::string CommonSet::cryLogo_off(int modID) {
  switch (modID) {
    case 1: return GD::cry_pt_off;
    case 2: return GD::cry_lan_off;
    case 3: return GD::cry_hua_off;
    case 4: return GD::cry_zi_off;
    case 5: return GD::cry_red_off;
    case 6: return GD::cry_boss_off;
    default: return {};
  }
}

// The id goes into the path unchecked, unlike in getCaiName, so an id without an image still
// yields a path.
std::string CommonSet::getCaiLogo(int id) { return "图标/物品图标/" + std::to_string(id); }

std::string CommonSet::getCaiName(int id) {
  static const std::array<const char*, 13> names = {"原矿", "秘银",   "凤凰羽毛", "龙牙", "大叔的胡渣",
                                                    "冰魔石", "龙爪", "封魔石",   "月之花露", "骷髅头",
                                                    "圣魔石", "龙鳞", "暗物质"};
  // Names are stored from 0 while ids start at 1; an id outside 1..13 is named by the fallback
  // below.
  if (id >= 1 && id <= 13) return names[id - 1];
  return "星之沙";
}

std::string CommonSet::getEquipLogo(int id) { return "图标/新装备/" + std::to_string(id); }

// Ranges with open ends: up to 34 wuqi, 35 to 51 fangju, 52 and above shipin. getSuit's ids follow
// the same split.
GD::EquipType CommonSet::equipType(int id) {
  if (id <= 34) return GD::EquipType::wuqi;
  if (id <= 51) return GD::EquipType::fangju;
  return GD::EquipType::shipin;
}

GD::SuitType CommonSet::getSuit(int id) {
  // Each suit is four ids: two wuqi, one fangju and one shipin. For miyin these are 9 and 10, 39,
  // and 56.
  switch (id) {
    case 9: case 10: case 39: case 56: return GD::SuitType::miyin;
    case 15: case 16: case 42: case 59: return GD::SuitType::dashu;
    case 23: case 24: case 46: case 63: return GD::SuitType::yue;
    case 33: case 34: case 51: case 68: return GD::SuitType::xiuluo;
    default: return GD::SuitType::noSuit;
  }
}

std::string CommonSet::getJobShow(int id) {
  // The size is written out. Raising it without adding a text leaves a null pointer at the end,
  // which must not be turned into a std::string.
  static const std::array<const char*, 17> t = {
      "挑战主线关卡3次", "购买商店内每日资源5次", "开任意宝箱3个",   "开任意宝箱10个",
      "击杀敌人50个",    "今日首次登陆",          "铸造任意5件装备", "铸造任意10件装备",
      "升级任意英雄10次", "升级任意友军单位5次",  "参与任意挑战2次", "扫荡任意关卡5次",
      "女神投幸运币1次", "在营地制造任意单位10个", "手动释放技能大招5次", "观看5次奖励视频",
      "女神许愿3次"};
  if (id >= 1 && id <= 17) return t[id - 1];
  return "收集任意金币气泡10个";
}

std::string CommonSet::getScoreShwo(int id) {
  static const std::array<const char*, 26> t = {
      "获取3名英雄", "获取5名英雄", "获取8名英雄", "在营地内获得3种友军的战斗单位",
      "在营地内获得5种友军的战斗单位", "在营地内获得10友军的种战斗单位", "升级任意1名英雄至100级",
      "升级任意5名英雄至100级", "铸造一件超神装备", "铸造过全部装备", "升级任意1名英雄的所有技能至满级",
      "升级任意5名英雄的所有技能至满级", "升级任意1名英雄的圣物至满级", "升级任意5名英雄的圣物至满级",
      "升级任意1个战组至100级", "升级任意5个战组至100级", "升级任意10个战组至100级", "以普通难度通关第一章节",
      "以普通难度通关第二章节", "以困难难度通关第一章节", "以困难难度通关第二章节", "以极限难度通关第一章节",
      "以极限难度通关第二章节", "击杀敌人10000个", "击杀敌人50000个", "击杀敌人100000个"};
  if (id >= 1 && id <= 26) return t[id - 1];
  // Unknown ids show the first text, so they look the same as id 1.
  return t[0];
}

// ---- buff kinds ----

GD::BigBuffTp CommonSet::getBtp(int id) {
  // First step in decoding a buff id: it picks the group, after which getCtrlTp, getInsTp or
  // getOtherTp gives the kind. Ids below 1 count as Ctrl.
  if (id <= 10) return GD::BigBuffTp::Ctrl;
  if (id <= 20) return GD::BigBuffTp::Ins;
  return GD::BigBuffTp::other;
}

GD::CtrlType CommonSet::getCtrlTp(int id) {
  // Relies on CtrlType's order: id 5 becomes value 4, bingdong. Ids 7 to 10 are in the Ctrl group
  // but have the kind Null.
  if (id >= 1 && id <= 6) return GD::CtrlType(id - 1);
  return GD::CtrlType::Null;
}

GD::InsAboat CommonSet::getInsTp(int id) {
  using I = GD::InsAboat;
  // A switch, not a cast, because the ids do not follow InsAboat's order: 11 is hp, whose value is
  // 2.
  switch (id) {
    case 11: return I::hp;
    case 12: return I::gong;
    case 13: return I::wf;
    case 14: return I::mf;
    case 15: return I::bj;
    case 16: return I::atkSped;
    case 17: return I::speed;
    case 18: return I::zhuoshao;
    case 19: return I::zhongdu;
    default: return I::Null;
  }
}

GD::BuffOther CommonSet::getOtherTp(int id) {
  // Relies on BuffOther's order: id 26 becomes value 5, wudi.
  if (id >= 21 && id <= 28) return GD::BuffOther(id - 21);
  // BuffOther has no Null member, so an unknown id cannot be told from id 21.
  return GD::BuffOther::pojia;
}

// ---- rates ----

int CommonSet::getJinNum(int lv) {
  // The upper bounds are inclusive: lv 30 gives 50 and lv 31 gives 70. Zero and negative levels
  // take the first step.
  if (lv <= 30) return 50;
  if (lv <= 60) return 70;
  if (lv <= 90) return 100;
  if (lv <= 120) return 150;
  return 200;
}

int CommonSet::paoID(int gold) {
  if (gold < 3000) return 1;
  // Integer division makes steps of 2000: 3000 to 4999 give 1, 5000 gives 2, and 7500 gives 4500 /
  // 2000 + 1 = 3.
  if (gold <= 56999) return (gold - 3000) / 2000 + 1;
  return 29;
}

int CommonSet::getNumByRd() {
  const SaveData& s = SingtonData::getInstance().mysaveData;
  // The first flag not yet set decides how many counters are added: with ifPassCom_1 unset and
  // unlock_sc1_lv1 at 5 the result is 15, whatever the later flags say.
  if (!s.ifPassCom_1) return s.unlock_sc1_lv1 + 10;
  if (!s.ifPassCom_2) return s.unlock_sc1_lv1 + s.unlock_sc2_lv1 + 10;
  if (!s.ifPassCom_3) return s.unlock_sc1_lv1 + s.unlock_sc2_lv1 + s.unlock_sc3_lv1 + 10;
  // Fixed once all three flags are set; the counters are no longer looked at.
  return 84;
}

// ---- record factories ----

goodData CommonSet::getGood(int id, int scId, int count) {
  goodData g;
  g.setInsBox(id, scId, count);
  return g;
}

// Goes through getGood so that both factories fill the record the same way; just perc is added.
goodData CommonSet::getDropPer(int id, int scId, int count, int per) {
  goodData g = getGood(id, scId, count);
  g.perc = per;
  return g;
}

// ---- material and equipment counts ----

namespace {
// Turns a 1-based id into a pointer to its count, or null with a log line. The pointer goes
// straight into the vector and dies if the list is resized, so use it at once.
int* slot(std::vector<int>& list, int id, const char* what) {
  if (id < 1 || id > int(list.size())) {
    plat::logWarn(what, " id ", id, " is outside 1..", list.size(), "; ignored");
    return nullptr;
  }
  return &list[id - 1];
}
}  // namespace

// A bad id gives 0, the same as a count of zero; just the log tells them apart.
int CommonSet::getCaidSata(int _id) {
  int* p = slot(SingtonData::getInstance().mysaveData.lsDropCai, _id, "material");
  return p ? *p : 0;
}

// Replaces the count, with no range check on the value. Nothing is saved when the id is rejected.
void CommonSet::setCaidSata(int _id, int _data) {
  auto& sd = SingtonData::getInstance();
  if (int* p = slot(sd.mysaveData.lsDropCai, _id, "material")) {
    *p = _data;
    // Called after the write, so that the save is made with the new count already in mysaveData.
    sd.SaveMyData();
  }
}

int CommonSet::getEquipSata(int _id) {
  int* p = slot(SingtonData::getInstance().mysaveData.lsEquip, _id, "equipment");
  return p ? *p : 0;
}

void CommonSet::setEquipSata(int _id, int num) {
  auto& sd = SingtonData::getInstance();
  if (int* p = slot(sd.mysaveData.lsEquip, _id, "equipment")) {
    *p = num;
    sd.SaveMyData();
  }
}

// Adds to the count where setEquipSata replaces it. The sum goes through plat::satAdd instead of a
// bare +, which would be undefined on int overflow.
void CommonSet::setEquipSataAdd(int _id, int num) {
  auto& sd = SingtonData::getInstance();
  if (int* p = slot(sd.mysaveData.lsEquip, _id, "equipment")) {
    *p = plat::satAdd(*p, num);
    sd.SaveMyData();
  }
}
