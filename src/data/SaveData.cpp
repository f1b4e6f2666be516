#include "data/SaveData.h"

#include "data/CommonSet.h"
#include "data/gift_codes.h"
#include "platform/settings.h"
#include "platform/saturate.h"

namespace {
// Masked write: fresh mask, then hied, cao and flag in that order.
void writeMasked(int amount, int& hied, int& cao, int& flag) {
  int m = CommonSet::getRaCao();
  hied = amount ^ m;
  cao = m;
  flag = amount;
}
}  // namespace

// Sums saturate: a huge reward gives the largest amount, never a negative one.
void SaveData::setGold(int val) { writeMasked(plat::satAdd(getGold(), val), hiedGold, caoGold, flagGold); }
void SaveData::setZuan(int val) { writeMasked(plat::satAdd(getZuan(), val), hiedZuan, caoZuan, flagZuan); }
void SaveData::setSkup(int val) { writeMasked(plat::satAdd(getSkup(), val), hiedSkup, caoSkup, flagSkup); }
void SaveData::setGold(int val, bool) { writeMasked(val, hiedGold, caoGold, flagGold); }
void SaveData::setZuan(int val, bool) { writeMasked(val, hiedZuan, caoZuan, flagZuan); }
void SaveData::setSkup(int val, bool) { writeMasked(val, hiedSkup, caoSkup, flagSkup); }

void to_json(plat::Json& j, const SaveData& v) {
  j = plat::Json::object();
#define CG_SD_TO(f) j[#f] = v.f;
  CG_SAVEDATA_FIELDS(CG_SD_TO)
#undef CG_SD_TO
}

void from_json(const plat::Json& j, SaveData& v) {
#define CG_SD_FROM(f) ::plat::readField(j, #f, v.f);
  CG_SAVEDATA_FIELDS(CG_SD_FROM)
#undef CG_SD_FROM
}

std::vector<std::string> SaveData::maskMismatches() const {
  std::vector<std::string> out;
  if ((hiedGold ^ caoGold) != flagGold) out.push_back("gold");
  if ((hiedZuan ^ caoZuan) != flagZuan) out.push_back("diamonds");
  if ((hiedSkup ^ caoSkup) != flagSkup) out.push_back("skill-up points");
  return out;
}

namespace {
// A stamp that GetTime cannot turn into a moment goes back to its first-run text.
void checkStamp(const char* path, std::string& field, const std::string& firstRun, plat::JsonReadIssues& issues) {
  if (CommonSet::stampReadable(field)) return;
  issues.unreadable.push_back(std::string(path) + " (not a time stamp: \"" + field.substr(0, 40) + "\")");
  field = firstRun;
}
}  // namespace

namespace {
bool hadIssue(const plat::JsonReadIssues& issues, const std::string& path) {
  for (const std::string& m : issues.missing)
    if (m == path) return true;
  for (const std::string& u : issues.unreadable)
    if (u.rfind(path + " (", 0) == 0) return true;
  return false;
}

// A triple with one unreadable part is rebuilt from the parts that are left:
// the plain copy gives the amount back when the mask or masked value is lost.
void mendTriple(const plat::JsonReadIssues& issues, const char* name, int& hied, int& cao, int& flag,
                void (SaveData::*set)(int, bool), SaveData& rec) {
  const std::string n = name;
  const bool badHied = hadIssue(issues, "hied" + n), badCao = hadIssue(issues, "cao" + n),
             badFlag = hadIssue(issues, "flag" + n);
  if ((badHied || badCao) && !badFlag)
    (rec.*set)(flag, true);
  else if (badHied || badCao)
    (rec.*set)(0, true);
  else if (badFlag)
    flag = hied ^ cao;
}
}  // namespace

namespace {
// Longer lists than their meaning allows are cut (a huge list would be
// rewritten with every save). The cut is a read issue: the file as it was is kept.
template <class T>
void capList(const char* path, std::vector<T>& list, size_t limit, plat::JsonReadIssues& issues) {
  if (list.size() <= limit) return;
  issues.unreadable.push_back(std::string(path) + " (a list of " + std::to_string(list.size()) +
                              " entries, cut to " + std::to_string(limit) + ")");
  list.resize(limit);
}
}  // namespace

void capSaveLists(SaveData& rec, plat::JsonReadIssues& issues) {
  using L = SaveLimits;
#define CG_CAP(f, n) capList(#f, rec.f, n, issues);
  CG_CAP(libao1, L::kLibao) CG_CAP(libao2, L::kLibao) CG_CAP(libao3, L::kLibao) CG_CAP(libao4, L::kLibao)
  CG_CAP(libao5, L::kLibao) CG_CAP(duihuanUsed, L::kGiftCodes)
  CG_CAP(lsGoods, L::kSupplyGoods) CG_CAP(lsDayGoods, L::kShopGoods) CG_CAP(lsJobs, L::kJobs)
  CG_CAP(lsScore, L::kAchievements) CG_CAP(unlock_sc1_lv2, L::kRoundsScene1) CG_CAP(unlock_sc1_lv3, L::kRoundsScene1)
  CG_CAP(unlock_sc2_lv2, L::kRoundsScene2) CG_CAP(unlock_sc2_lv3, L::kRoundsScene2)
  CG_CAP(lsDropCai, L::kMaterials) CG_CAP(lsEquip, L::kEquipment) CG_CAP(lsEquips, L::kEquipPieces)
  CG_CAP(lsEqAbid, L::kEquipment) CG_CAP(lsHandCardCfg, L::kCardHand) CG_CAP(lsUnlockCard, L::kCards)
  CG_CAP(lsHandHeroCfg, L::kHeroHand) CG_CAP(lsUnlockHero, L::kHeroKinds) CG_CAP(lsQian, L::kSignInDays)
#undef CG_CAP
}

plat::JsonReadIssues readSaveJson(const plat::Json& j, SaveData& rec) {
  plat::JsonReadIssues issues;
  const SaveData base = rec;
  {
    plat::JsonIssueScope scope(issues);
    from_json(j, rec);
  }
  // An older save listed the codes left, in clear: turned into hashes of those used.
  if (gift::convertOldLists(j, rec, plat::settings().giftCodes6, plat::settings().giftCodes7))
    std::erase(issues.missing, std::string("duihuanUsed"));
#define CG_STAMP(f) checkStamp(#f, rec.f, base.f, issues);
  CG_STAMP(timeDataDay) CG_STAMP(timeAd) CG_STAMP(timePaoLast) CG_STAMP(timeQiyuan) CG_STAMP(timeDayJob)
  CG_STAMP(timeDayTz) CG_STAMP(timeZhiUp) CG_STAMP(timeZhiGet) CG_STAMP(timeAdboxji) CG_STAMP(timeShopDay)
  CG_STAMP(timeBoxJili) CG_STAMP(timeBoxShen) CG_STAMP(timeQianOne)
  CG_STAMP(qyZuan.timeStr) CG_STAMP(qyWu.timeStr) CG_STAMP(qygao.timeStr) CG_STAMP(qyshop.timeStr)
  CG_STAMP(scardMsg1.timeStr) CG_STAMP(scardMsg2.timeStr) CG_STAMP(scardMsg3.timeStr) CG_STAMP(scardMsg4.timeStr)
  CG_STAMP(scardMsg5.timeStr) CG_STAMP(scardMsg6.timeStr) CG_STAMP(scardMsg7.timeStr) CG_STAMP(scardMsg8.timeStr)
  CG_STAMP(scardMsg9.timeStr) CG_STAMP(scardMsg10.timeStr) CG_STAMP(scardMsg11.timeStr)
  CG_STAMP(scardMsg12.timeStr) CG_STAMP(scardMsg13.timeStr) CG_STAMP(scardMsg14.timeStr)
  CG_STAMP(scardMsg15.timeStr) CG_STAMP(scardMsg16.timeStr) CG_STAMP(scardMsg17.timeStr)
  CG_STAMP(scardMsg18.timeStr) CG_STAMP(scardMsg19.timeStr)
  CG_STAMP(timeDataDayDev) CG_STAMP(timePaoLastDev) CG_STAMP(timeBoxShenDev)
#undef CG_STAMP
  // Saves from before the device-clock stamps lack them: not a damage.
  for (const char* added : {"timeDataDayDev", "timePaoLastDev", "timeBoxShenDev"})
    std::erase(issues.missing, std::string(added));
  capSaveLists(rec, issues);
  mendTriple(issues, "Gold", rec.hiedGold, rec.caoGold, rec.flagGold, &SaveData::setGold, rec);
  mendTriple(issues, "Zuan", rec.hiedZuan, rec.caoZuan, rec.flagZuan, &SaveData::setZuan, rec);
  mendTriple(issues, "Skup", rec.hiedSkup, rec.caoSkup, rec.flagSkup, &SaveData::setSkup, rec);
  correctSaveRanges(rec, issues);
  return issues;
}
