#pragma once
// The save record: every player state that outlives the process. Its fields,
// in declaration order, are the keys of the save file.
#include <string>
#include <vector>

#include "data/GameData.h"
#include "data/QiyData.h"
#include "data/SavedCardMsg.h"
#include "data/SavedEqMsg.h"
#include "data/SavedHeroMsg.h"
#include "data/goodData.h"
#include "data/jobData.h"
#include "data/scoreData.h"
#include "platform/json_io.h"

struct SaveData {
  using HeroType = GameData::HeroType;

  int crystlNum = 0;  // crystal marks (水晶之痕)
  int boxYaoshi = 0;  // box keys
  int xingNum = 0;    // stars
  std::string timeDataDay;
  std::string timeAd;
  int tmadShot = 0;
  bool ifRightVer = false;
  bool noAds = false;
  bool sayGood = false;
  bool sayNx5 = false, sayNx10 = false, sayNx15 = false, sayNx25 = false;
  // Currencies as masked triples: hied = amount ^ cao, flag = plain copy.
  int hiedGold = 0, caoGold = 0, flagGold = 0;
  int hiedSkup = 0, caoSkup = 0, flagSkup = 0;
  int hiedZuan = 0, caoZuan = 0, flagZuan = 0;
  std::vector<int> libao1, libao2, libao3, libao4, libao5;
  std::vector<std::string> duihuanUsed;  // hashes of the gift codes redeemed (data/gift_codes.h)
  int perUpNum = 0;
  int saoNum = 0;  // sweep tickets
  bool canSaoVedio = false;
  std::string timePaoLast;
  QiyData qyZuan, qyWu, qygao, qyshop;
  std::string timeQiyuan;
  int timeGao = 0;
  int luckGold = 0;
  std::string timeDayJob;
  std::string timeDayTz;
  std::string timeZhiUp;
  std::string timeZhiGet;
  int zhiCd = 0;
  int numGetZhi = 0;
  bool ifZhiCd = false;
  std::vector<goodData> lsGoods;
  std::string timeAdboxji;
  std::string timeShopDay;
  std::string timeBoxJili;
  std::string timeBoxShen;
  bool ifShenCd = false;
  int boxJlLeft = 0;
  int boxZuanTm = 0;
  int boxShenTm = 0;
  std::vector<goodData> lsDayGoods;
  std::vector<jobData> lsJobs;      // index = task id - 1
  std::vector<scoreData> lsScore;   // index = achievement id - 1
  bool ifUpShopDay = false;
  bool canPlayEffect = false;
  bool canPlayBGM = false;
  bool ifTchNe1 = false, ifTchNe2 = false, ifTchNe3 = false, ifTchNe4 = false;
  bool ifTchNe5 = false, ifTchNe6 = false, ifTchNe7 = false, ifTchNe8 = false;
  bool ifTeach1 = false, ifTeach2 = false, ifTeach3 = false, ifTeach4 = false;
  bool ifTeach5 = false, ifTeach6 = false, ifTeach7 = false, ifTeach8 = false;
  bool ifTeach9 = false, ifTeach10 = false, ifTeach11 = false, ifTeach12 = false;
  bool ifTeachMsk = false, ifTeachBatl = false, ifTeachCfgHero = false, ifTeachCard1 = false, ifTchCfgHer3 = false;
  bool ifFst_zhao = false;
  int curRoundNum = 0;
  int LaseRoundNum = 0;
  GameData::EasyLv lastEasyLv = GameData::EasyLv::com;
  int unlock_sc1_lv1 = 0;
  std::vector<int> unlock_sc1_lv2, unlock_sc1_lv3;
  int unlock_sc2_lv1 = 0;
  std::vector<int> unlock_sc2_lv2, unlock_sc2_lv3;
  int unlock_sc3_lv1 = 0;
  bool ifPassCom_1 = false, ifPassCom_2 = false, ifPassCom_3 = false;
  int stateTz1 = 0, stateTz2 = 0, stateTz3 = 0, stateTz4 = 0;
  int degreeTz1 = 0, degreeTz2 = 0, degreeTz3 = 0, degreeTz4 = 0;
  bool heroTypeLeft = false;
  bool bingTypeLeft = false;
  bool ifFirstUpcry = false;
  std::vector<int> lsDropCai;  // material counts, index = id - 1
  std::vector<int> lsEquip;    // equipment stock, index = id - 1
  std::vector<SavedEqMsg> lsEquips;
  std::vector<int> lsEqAbid;
  std::vector<int> lsHandCardCfg;
  std::vector<int> lsUnlockCard;
  std::vector<HeroType> lsHandHeroCfg;
  std::vector<HeroType> lsUnlockHero;
  bool lockPosBd3 = false, lockPosBd4 = false, lockPosBd5 = false;
  bool lockPosMod1 = false;
  bool ifOpenQian = false;
  std::string timeQianOne;
  std::vector<int> lsQian;  // sign-in days: 0 not yet, 1 missed, 2 signed
  SavedHeroMsg qishiMsg, tianlongMsg, dilongMsg, cikeMsg, tiejurenMsg, guiwuMsg, zhongjianMsg, fashiMsg,
      yuanguMsg, jujishouMsg, molongMsg;
  SavedCardMsg scardMsg1, scardMsg2, scardMsg3, scardMsg4, scardMsg5, scardMsg6, scardMsg7, scardMsg8,
      scardMsg9, scardMsg10, scardMsg11, scardMsg12, scardMsg13, scardMsg14, scardMsg15, scardMsg16,
      scardMsg17, scardMsg18, scardMsg19;
  // The device clock at the moment the network-time stamps beside them were
  // written (data/two_clocks.h): the daily refill, idle gold and the key box
  // pay only for time both clocks agree has passed. Empty in older saves.
  std::string timeDataDayDev, timePaoLastDev, timeBoxShenDev;

  // Masked currencies. set*(val) adds val (no clamping); set*(val, how) sets it.
  int getGold() const { return hiedGold ^ caoGold; }
  int getZuan() const { return hiedZuan ^ caoZuan; }
  int getSkup() const { return hiedSkup ^ caoSkup; }
  void setGold(int val);
  void setZuan(int val);
  void setSkup(int val);
  void setGold(int val, bool how);
  void setZuan(int val, bool how);
  void setSkup(int val, bool how);

  // Field paths whose three values disagree (flag is not hied ^ cao).
  std::vector<std::string> maskMismatches() const;

  static constexpr bool kJsonRecord = true;
  friend void to_json(plat::Json& j, const SaveData& v);
  friend void from_json(const plat::Json& j, SaveData& v);
};

// The longest each list of the save may be, by what it holds.
struct SaveLimits {
  static constexpr size_t kLibao = 10;          // the fixed lists libao1-5
  static constexpr size_t kGiftCodes = 1000;    // redeemed codes (settings give 30 of each length)
  static constexpr size_t kSupplyGoods = 50;    // the supply strip's items of the day
  static constexpr size_t kShopGoods = 6;       // the shop's daily goods
  static constexpr size_t kJobs = 18;           // daily tasks
  static constexpr size_t kAchievements = 26;
  static constexpr size_t kRoundsScene1 = 25, kRoundsScene2 = 35;
  static constexpr size_t kMaterials = 14;      // material ids 1-14
  static constexpr size_t kEquipment = 68;      // equipment ids 1-68
  static constexpr size_t kEquipPieces = 50000; // single pieces: no table bound; keeps a rewrite to a few MB
  static constexpr size_t kCardHand = 8;        // the pre-battle card hand
  static constexpr size_t kCards = 19;          // card ids 1-19
  static constexpr size_t kHeroHand = 3;        // the hero hand
  static constexpr size_t kHeroKinds = 11;      // every hero kind once
  static constexpr size_t kSignInDays = 28;
};

// Cuts every list longer than its limit, naming each cut in `issues`.
void capSaveLists(SaveData& rec, plat::JsonReadIssues& issues);
// Brings counters and indexes back into their ranges (negative amounts to 0,
// the supply claims within the strip, box counters within their cycles),
// pads short stock lists, and names each change in `issues.corrected`.
void correctSaveRanges(SaveData& rec, plat::JsonReadIssues& issues);

// Reads a save file's JSON over `rec`, which should hold the first-run values:
// every field that is missing, of the wrong type, out of range, or a time
// stamp that cannot be a moment keeps the value `rec` had, and is named in the
// result. The other fields take the file's values. A currency whose mask or
// masked value is unreadable is rebuilt from its plain copy (0 without one).
// Lists longer than SaveLimits are cut (named in the result).
plat::JsonReadIssues readSaveJson(const plat::Json& j, SaveData& rec);

// Every field of SaveData in declaration order (the save file's key order).
#define CG_SAVEDATA_FIELDS(X)                                                                           \
  X(crystlNum) X(boxYaoshi) X(xingNum) X(timeDataDay) X(timeAd) X(tmadShot) X(ifRightVer) X(noAds)        \
  X(sayGood) X(sayNx5) X(sayNx10) X(sayNx15) X(sayNx25) X(hiedGold) X(caoGold) X(flagGold) X(hiedSkup)    \
  X(caoSkup) X(flagSkup) X(hiedZuan) X(caoZuan) X(flagZuan) X(libao1) X(libao2) X(libao3) X(libao4)       \
  X(libao5) X(duihuanUsed) X(perUpNum) X(saoNum) X(canSaoVedio) X(timePaoLast) X(qyZuan) X(qyWu) \
  X(qygao) X(qyshop) X(timeQiyuan) X(timeGao) X(luckGold) X(timeDayJob) X(timeDayTz) X(timeZhiUp)         \
  X(timeZhiGet) X(zhiCd) X(numGetZhi) X(ifZhiCd) X(lsGoods) X(timeAdboxji) X(timeShopDay) X(timeBoxJili)  \
  X(timeBoxShen) X(ifShenCd) X(boxJlLeft) X(boxZuanTm) X(boxShenTm) X(lsDayGoods) X(lsJobs) X(lsScore)    \
  X(ifUpShopDay) X(canPlayEffect) X(canPlayBGM) X(ifTchNe1) X(ifTchNe2) X(ifTchNe3) X(ifTchNe4)           \
  X(ifTchNe5) X(ifTchNe6) X(ifTchNe7) X(ifTchNe8) X(ifTeach1) X(ifTeach2) X(ifTeach3) X(ifTeach4)         \
  X(ifTeach5) X(ifTeach6) X(ifTeach7) X(ifTeach8) X(ifTeach9) X(ifTeach10) X(ifTeach11) X(ifTeach12)      \
  X(ifTeachMsk) X(ifTeachBatl) X(ifTeachCfgHero) X(ifTeachCard1) X(ifTchCfgHer3) X(ifFst_zhao)            \
  X(curRoundNum) X(LaseRoundNum) X(lastEasyLv) X(unlock_sc1_lv1) X(unlock_sc1_lv2) X(unlock_sc1_lv3)      \
  X(unlock_sc2_lv1) X(unlock_sc2_lv2) X(unlock_sc2_lv3) X(unlock_sc3_lv1) X(ifPassCom_1) X(ifPassCom_2)   \
  X(ifPassCom_3) X(stateTz1) X(stateTz2) X(stateTz3) X(stateTz4) X(degreeTz1) X(degreeTz2) X(degreeTz3)  \
  X(degreeTz4) X(heroTypeLeft) X(bingTypeLeft) X(ifFirstUpcry) X(lsDropCai) X(lsEquip) X(lsEquips)        \
  X(lsEqAbid) X(lsHandCardCfg) X(lsUnlockCard) X(lsHandHeroCfg) X(lsUnlockHero) X(lockPosBd3)             \
  X(lockPosBd4) X(lockPosBd5) X(lockPosMod1) X(ifOpenQian) X(timeQianOne) X(lsQian) X(qishiMsg)           \
  X(tianlongMsg) X(dilongMsg) X(cikeMsg) X(tiejurenMsg) X(guiwuMsg) X(zhongjianMsg) X(fashiMsg)           \
  X(yuanguMsg) X(jujishouMsg) X(molongMsg) X(scardMsg1) X(scardMsg2) X(scardMsg3) X(scardMsg4)            \
  X(scardMsg5) X(scardMsg6) X(scardMsg7) X(scardMsg8) X(scardMsg9) X(scardMsg10) X(scardMsg11)            \
  X(scardMsg12) X(scardMsg13) X(scardMsg14) X(scardMsg15) X(scardMsg16) X(scardMsg17) X(scardMsg18)       \
  X(scardMsg19) X(timeDataDayDev) X(timePaoLastDev) X(timeBoxShenDev)
