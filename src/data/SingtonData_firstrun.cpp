// First-run record and the data reset.
#include <algorithm>

#include "data/CommonSet.h"
#include "data/SingtonData.h"
#include "platform/settings.h"

using HT = GameData::HeroType;

namespace {
// Builds the save record of a new player and rebuilds it on a data reset. InitMyData and ResetData
// share fillFirstRun for the starting values; the first discards everything, the second carries
// selected fields over from the old record. A field added to the record therefore needs its
// starting value in fillFirstRun and, if it is to survive a reset, a copy line in ResetData. The
// task and achievement lists are filled separately afterwards, and SaveMyData only marks the
// result for writing.
const char* const kFixedStamp = "1654332252";

// Ten numbers in steps of ten: tenFrom(2) gives 2, 12, 22 and so on up to 92.
std::vector<int> tenFrom(int first) {
  std::vector<int> v;
  for (int i = 0; i < 10; ++i) v.push_back(first + 10 * i);
  return v;
}

void firstRunHero(SavedHeroMsg& h, bool knight) {
  h.setValues(knight, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, knight, knight);
}

void firstRunCard(SavedCardMsg& c, int id) {
  // Cards 11 and 17 get 20, card 15 gets 10 and all others 200.
  int maxLv = id == 11 ? 20 : id == 15 ? 10 : id == 17 ? 20 : 200;
  // Only card 1 starts with a 1 here, in line with lsUnlockCard and lsHandCardCfg, which begin
  // with that card alone.
  c.setValueCd(id == 1 ? 1 : 0, maxLv, 0, 0, 0, false, "");
}

// Every field that the first run sets (gift codes and the task and
// achievement lists are filled by their own operations).
void fillFirstRun(SaveData& s) {
  s.setGold(0, true);
  s.setSkup(0, true);
  s.setZuan(0, true);
  s.crystlNum = 0;
  s.timeDataDay = kFixedStamp;
  s.timeAd = kFixedStamp;
  s.tmadShot = 0;
  s.ifRightVer = true;
  s.libao1 = tenFrom(1);
  s.libao2 = tenFrom(2);
  s.libao3 = tenFrom(3);
  s.libao4 = tenFrom(4);
  s.libao5 = tenFrom(4);
  s.perUpNum = 5;
  s.saoNum = 5;
  s.canSaoVedio = true;
  // Left empty as a mark: upDataByDay stamps it the first time it runs with a network time.
  s.timePaoLast = "";
  s.qyZuan.setValues(36, 0, false, 120, "");
  s.qyWu.setValues(36, 0, false, 120, "");
  s.qygao.setValues(5, 0, false, 240, "");
  s.qyshop.setValues(10, 0, false, 300, "");
  s.timeQiyuan = "";
  s.timeDayJob = "";
  s.timeDayTz = "";
  s.timeZhiUp = "";
  s.zhiCd = 120;
  s.numGetZhi = 0;
  s.ifZhiCd = false;
  s.lsGoods.clear();
  s.timeAdboxji = kFixedStamp;
  s.timeShopDay = kFixedStamp;
  s.timeBoxJili = kFixedStamp;
  s.timeBoxShen = "";
  s.ifShenCd = true;
  s.boxJlLeft = 5;
  s.boxZuanTm = 1;
  s.boxShenTm = 1;
  s.lsDayGoods.clear();
  s.canPlayEffect = true;
  s.canPlayBGM = true;
  // Sets each listed flag through its address; a new flag of this kind has to join the list to
  // start as true.
  for (bool* b : {&s.ifTchNe1, &s.ifTchNe2, &s.ifTchNe3, &s.ifTchNe4, &s.ifTchNe5, &s.ifTchNe6, &s.ifTchNe7,
                  &s.ifTchNe8, &s.ifTeach1, &s.ifTeach2, &s.ifTeach3, &s.ifTeach4, &s.ifTeach5, &s.ifTeach6,
                  &s.ifTeach7, &s.ifTeach8, &s.ifTeach9, &s.ifTeach10, &s.ifTeach11, &s.ifTeach12,
                  &s.ifTeachMsk, &s.ifTeachBatl, &s.ifTeachCfgHero, &s.ifTeachCard1, &s.ifTchCfgHer3,
                  &s.ifFst_zhao})
    *b = true;
  s.curRoundNum = 1;
  s.LaseRoundNum = 1;
  s.unlock_sc1_lv1 = 0;
  s.unlock_sc1_lv2.assign(25, 0);
  s.unlock_sc1_lv3.assign(25, 0);
  s.unlock_sc2_lv1 = -1;  // scene 2 locked
  s.unlock_sc2_lv2.assign(35, 0);
  s.unlock_sc2_lv3.assign(35, 0);
  s.ifPassCom_1 = s.ifPassCom_2 = s.ifPassCom_3 = false;
  s.heroTypeLeft = true;
  s.bingTypeLeft = true;
  s.ifFirstUpcry = true;
  s.lsDropCai.assign(14, 0);
  // Must follow the assign, which would wipe it.
  s.lsDropCai[0] = 1;
  s.lsEquip.assign(68, 0);
  s.lsHandCardCfg = {1};
  s.lsUnlockCard = {1};
  s.ifOpenQian = false;
  s.lsQian.assign(28, 0);

  // Kept in id order, because the loop below derives each card's id from its position.
  SavedCardMsg* cards[] = {&s.scardMsg1,  &s.scardMsg2,  &s.scardMsg3,  &s.scardMsg4,  &s.scardMsg5,
                           &s.scardMsg6,  &s.scardMsg7,  &s.scardMsg8,  &s.scardMsg9,  &s.scardMsg10,
                           &s.scardMsg11, &s.scardMsg12, &s.scardMsg13, &s.scardMsg14, &s.scardMsg15,
                           &s.scardMsg16, &s.scardMsg17, &s.scardMsg18, &s.scardMsg19};
  for (int id = 1; id <= 19; ++id) firstRunCard(*cards[id - 1], id);
  // Qishi is the one hero given the true flag, matching lsUnlockHero and the first hand slot
  // below.
  firstRunHero(s.qishiMsg, true);
  for (SavedHeroMsg* h : {&s.tianlongMsg, &s.dilongMsg, &s.cikeMsg, &s.tiejurenMsg, &s.guiwuMsg, &s.zhongjianMsg,
                          &s.fashiMsg, &s.yuanguMsg, &s.jujishouMsg, &s.molongMsg})
    firstRunHero(*h, false);
  s.lsEquips.clear();
  s.lsUnlockHero = {HT::Qishi};
  s.lsHandHeroCfg = {HT::Qishi, HT::Nobody, HT::Nobody};
}
}  // namespace

// The codes are a setting of the build (settings.json), not built in.
const std::vector<std::string>& SingtonData::giftCodes6() { return plat::settings().giftCodes6; }
const std::vector<std::string>& SingtonData::giftCodes7() { return plat::settings().giftCodes7; }

// Every gift code works again.
void SingtonData::setduihuan() {
  mysaveData.duihuanUsed.clear();
  SaveMyData();
}

// Builds a six-character code from three different letters and three different digits in mixed
// order. Zero is not among the digits.
std::string SingtonData::ceatid6() {
  std::vector<int> letters, digits;
  for (int c = 'a'; c <= 'z'; ++c) letters.push_back(c);
  for (int d = 1; d <= 9; ++d) digits.push_back(d);
  CommonSet::shuffle(letters);
  CommonSet::shuffle(digits);
  CommonSet::shuffle(digits);
  // Entries below 10 are digits, the rest letter codes.
  std::vector<int> six = {letters[0], letters[1], letters[2], digits[0], digits[1], digits[2]};
  CommonSet::shuffle(six);
  CommonSet::shuffle(six);
  std::string out;
  // Letter codes start at 97, so comparing with 10 tells the two kinds apart. The values 107, 3,
  // 98, 7, 120, 1 become "k3b7x1".
  for (int v : six) out += v < 10 ? char('0' + v) : char(v);
  return out;
}

// Also drops what ResetData would keep, such as noAds and the equipment list, and leaves the
// current battle's members alone.
void SingtonData::InitMyData() {
  // The record is filled completely before anything may save it.
  mysaveData = SaveData{};
  fillFirstRun(mysaveData);
  iniScoreDt();
  retSetJobData();
  SaveMyData();
}

void SingtonData::ResetData() {
  zhaoGold = 0;
  douNum = 0;
  ifGameNew = ifShowXianEff = ifBackRd = false;
  soAddhp50 = sohpPer105 = soDamHp105 = soSjKill = soUpFang22 = soFKilGod102 = soFDunSj = soFJiansu = soGDieG20 =
      false;
  canHeroMove = true;
  sceneNum = 1;
  roundNum = 1;
  roundMod = GameData::RoundMod::basic;
  degree = GameData::EasyLv::com;
  nowWave = 1;
  allWave = 4;
  guaiNumWave = 4;
  guaiDieNumWave = 0;
  ls_hero_WtOn = {HT::Qishi, HT::Fashi, HT::Nobody, HT::Nobody};

  setduihuan();

  // A fresh record with the kept fields carried over, assigned in place so
  // references to the record and its hero and card records stay valid.
  const SaveData& old = mysaveData;
  SaveData fresh;
  // Has to run before the copies below, since it clears or overwrites several of the kept fields,
  // among them lsGoods, lsDayGoods and lsEquips.
  fillFirstRun(fresh);
  fresh.lsJobs = old.lsJobs;  // rebuilt below
  fresh.lsScore = old.lsScore;
  fresh.xingNum = 1;
  fresh.stateTz1 = 1;
  // From here on the old values survive the reset; a field without a copy line falls back to its
  // starting value.
  fresh.noAds = old.noAds;
  fresh.sayGood = old.sayGood;
  fresh.sayNx5 = old.sayNx5;
  fresh.sayNx10 = old.sayNx10;
  fresh.sayNx15 = old.sayNx15;
  fresh.sayNx25 = old.sayNx25;
  fresh.ifRightVer = old.ifRightVer;
  fresh.lsGoods = old.lsGoods;
  fresh.lsDayGoods = old.lsDayGoods;
  fresh.timeZhiGet = old.timeZhiGet;
  fresh.ifUpShopDay = old.ifUpShopDay;
  fresh.lastEasyLv = old.lastEasyLv;
  fresh.lsEquips = old.lsEquips;
  fresh.lsEqAbid = old.lsEqAbid;
  fresh.lockPosBd3 = old.lockPosBd3;
  fresh.lockPosBd4 = old.lockPosBd4;
  fresh.lockPosBd5 = old.lockPosBd5;
  fresh.lockPosMod1 = old.lockPosMod1;
  fresh.timeQianOne = old.timeQianOne;
  // old is a reference to this same record, so everything wanted from it must have been copied by
  // now.
  mysaveData = std::move(fresh);

  // Derives the stats from the record, so it has to come after the new one is in place.
  initDataStart();
  iniScoreDt();
  retSetJobData();
  // The first-run day stamp was just restored, so this can refill and stamp the day again. Without
  // a network time it returns early and the first-run allowances stand.
  upDataByDay();
  // The two list builders do not mark the record, and upDataByDay may have returned before doing
  // so.
  SaveMyData();
}
