// Template and object names of the monster, hero and soldier kinds.
#include "battle/director/SpawnManager.h"
#include "data/CommonSet.h"

namespace {
using GT = GameData::GuaiType;
using HT = GameData::HeroType;

// Ties a kind to two strings that need not match: templ is the key the world instantiates from,
// name is what the object is called. SlameHg, for example, is built from "slHuang" and named
// "Slame_Hg".
struct MonsterRow {
  GT gt;
  const char* templ;
  const char* name;
};
// The kinds a wave can create; any other kind has no template.
const MonsterRow kMonsters[] = {
    {GT::SlameHg, "slHuang", "Slame_Hg"},         {GT::SlameHg_xiao, "slHuang_xiao", "SlameHg_xiao"},
    {GT::SlameHg_big, "slHuang_big", "SlameHg_big"}, {GT::SlameHg_sup, "slHuang_sup", "slHuang_sup"},
    {GT::SlameLv, "slmLv", "slmLv"},              {GT::SlameLv_xiao, "slmLvxiao", "slmLvxiao"},
    {GT::SlameLv_big, "slmLvbig", "slmLvbig"},    {GT::SlameRed, "slmRed", "slmRed"},
    {GT::SlameRed_xiao, "slmRedxiao", "slmRedxiao"}, {GT::SlameRed_big, "slmRedbig", "slmRedbig"},
    {GT::SlameRed_sup, "slmRedsup", "slmRedsup"}, {GT::zhizhu_xiao, "spider", "spider"},
    {GT::Bianfu, "bianfu", "Bianfu"},             {GT::BianfuBig, "bianfuBig", "BianfuBig"},
    {GT::BianfuTou, "bianfuTou", "bianfuTou"},    {GT::BianfuTu, "bianfuTu", "BianfuTu"},
    {GT::FengMo, "fengmo", "fengmo"},             {GT::Danmu, "danmu", "danmu"},
    {GT::DanmuTou, "danmuTou", "DanmuTou"},       {GT::FengJuRen, "FengJuRen", "FengJuRen"},
    {GT::FengJuRen_dun, "fengjrDun", "fengjrDun"}, {GT::Huoqiu, "huoqiu", "huoqiu"},
    {GT::HuoqiuJu, "huoqiuJu", "huoqiuJu"},       {GT::HuoqiuHei, "huoqiuHei", "huoqiuHei"},
    {GT::RedChao, "redChao", "redChao"},          {GT::Zuandi, "zuandi", "zuandi"},
    {GT::ZuandiLaser, "zuandiLser", "zuandiLser"}, {GT::ZuandiGai, "zuandiGai", "zuandiGai"},
    {GT::Sishen, "sishen", "sishen"},             {GT::SishenGu, "sishenGu", "sishenGu"},
    {GT::HuomoGong, "huomoGong", "huomoGong"},    {GT::HuomoFire, "huomoFire", "huomoFire"},
    {GT::HuomoXue, "huomoXue", "huomoXue"},       {GT::BossFenmo, "bossFeng", "bossFeng"},
    {GT::BossZuandi, "bossZuan", "BossZuandi"},
};
}  // namespace

// Scans the table from the top and takes the first match, so a kind should keep a single row. The
// pointer refers to a string literal and stays valid for the whole run.
const char* SpawnManager::monsterTemplate(GameData::GuaiType gt) {
  for (auto& r : kMonsters)
    if (r.gt == gt) return r.templ;
  // BianfuShi ends up here: it has no row, and addBfShi passes its template name directly instead.
  return "";
}

// Same scan as monsterTemplate over the same rows, so a kind either has both strings or gets ""
// from both.
const char* SpawnManager::monsterName(GameData::GuaiType gt) {
  for (auto& r : kMonsters)
    if (r.gt == gt) return r.name;
  return "";
}

// Covers hero kinds that have a template of their own. Soldiers, Nobody and kinds such as Cike
// fall to the default, so a caller must be ready for "" before instantiating.
const char* SpawnManager::heroTemplate(GameData::HeroType ht) {
  switch (ht) {
    case HT::Qishi: return "qishi";
    case HT::Dilong: return "dilong";
    case HT::Tianlong: return "tianlong";
    case HT::Tiejuren: return "tieJuren";
    case HT::Yuangu: return "yuanGu";
    case HT::Jujishou: return "juJiShou";
    case HT::Fashi: return "fashi";
    case HT::Zhongjian: return "zhongjian";
    default: return "";
  }
}

// The two dragons are answered before the tag lookup; dropping these lines would name them by
// their tag and break searches for the fixed names.
std::string SpawnManager::heroObjectName(GameData::HeroType ht) {
  if (ht == HT::Dilong) return "dilong";
  if (ht == HT::Tianlong) return "tianlong";
  return CommonSet::GetHeroTag(ht);
}

// Counterpart of heroTemplate for the Bing_ kinds. The two switches share no case, so a hero kind
// passed here gives "" and a soldier kind passed there does too.
const char* SpawnManager::soldierTemplate(GameData::HeroType bt) {
  switch (bt) {
    case HT::Bing_jian: return "bing_jian";
    case HT::Bing_juren: return "bing_juren";
    case HT::Bing_gong: return "bing_gong";
    case HT::Bing_qiang: return "bing_qiang";
    case HT::Bing_yeman: return "bing_yeman";
    case HT::Bing_mofa: return "bing_mofa";
    default: return "";
  }
}
