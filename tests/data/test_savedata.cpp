/*
 * Checks that a save record survives the trip to JSON text and back, that reading copes with
 * incomplete or mistyped input, and that the masked currency fields agree after writes. One helper
 * fills a record with recognisable values, and the round-trip test compares its text piece by
 * piece against literal JSON. Because those literals pin key names, order and number forms, a
 * change to the saved format shows up here. The reading and masking tests run tables of cases,
 * pairing an input with a check or an expected number.
 */
#include <gtest/gtest.h>

#include <set>

#include "data/SaveData.h"
#include "data_fixture.h"
#include "platform/json_io.h"

using HT = GameData::HeroType;

namespace {
// Fields left alone here, such as timeAd and lsEqAbid, show how defaults are written: an empty
// string and an empty array.
SaveData filledRecord() {
  SaveData s;
  s.crystlNum = 7;
  s.boxYaoshi = 2;
  s.xingNum = 3;
  s.timeDataDay = "1654332252";
  s.setGold(1234, true);
  s.setZuan(56, true);
  s.setSkup(9, true);
  s.duihuanUsed = {"0123456789abcdef"};
  s.qyZuan.setValues(36, 4, true, 120, "1700000000");
  goodData g;
  // The arguments land in goodId, secId, count, priceZuan and priceGold, in that order.
  g.setInsDays(7, 12, 1, 30, 400);
  s.lsGoods = {g};
  jobData j;
  j.setValues(5, 1, 50, 2);
  j.needNum = 50;
  s.lsJobs = {j};
  s.lastEasyLv = GameData::EasyLv::diyu;
  s.lsHandHeroCfg = {HT::Fashi, HT::Nobody, HT::Guiwu};
  s.lsUnlockHero = {HT::Qishi, HT::Fashi};
  s.qishiMsg.setValues(true, 31, 1, 35, 52, 0, 0, 0, 2, 3, 4, 5, 6, true, false);
  s.scardMsg19.setValueCd(4, 200, 3, 1, 2, true, "1700000001");
  SavedEqMsg e;
  e.init(9);
  s.lsEquips = {e};
  return s;
}
}  // namespace

TEST(SaveDataJson, RoundTripKeepsKeyOrderAndEnumIntegers) {
  SaveData s = filledRecord();
  plat::Json j = s;
  std::string text = j.dump();
  EXPECT_EQ(text.find('\n'), std::string::npos);
  // rfind with position 0 can match only at index 0, so this is a starts-with test.
  EXPECT_EQ(text.rfind("{\"crystlNum\":7,\"boxYaoshi\":2,\"xingNum\":3,\"timeDataDay\":\"1654332252\"", 0), 0u);

  std::vector<std::string> keys;
  for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
  // A set drops repeats, so equal sizes mean that no key was written twice.
  EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), keys.size());
  EXPECT_EQ(keys.back(), "timeBoxShenDev");  // the device-clock stamps come after the game's own fields
  EXPECT_EQ(keys[keys.size() - 4], "scardMsg19");
  // Gives a key's index in written order. The pairs below pin relative order only, so other fields
  // may sit between them.
  auto pos = [&](const std::string& k) { return std::find(keys.begin(), keys.end(), k) - keys.begin(); };
  EXPECT_LT(pos("sayNx25"), pos("hiedGold"));
  EXPECT_LT(pos("flagGold"), pos("hiedSkup"));
  EXPECT_LT(pos("flagSkup"), pos("hiedZuan"));
  EXPECT_LT(pos("lsDayGoods"), pos("lsJobs"));
  EXPECT_LT(pos("lsQian"), pos("qishiMsg"));
  EXPECT_LT(pos("molongMsg"), pos("scardMsg1"));

  // Enums are stored as their integers, so renumbering one would change what existing saves mean.
  // Here diyu is 2, Fashi 10, Nobody 0 and Guiwu 6.
  EXPECT_EQ(j["lastEasyLv"], 2);
  EXPECT_EQ(j["lsHandHeroCfg"], plat::Json::parse("[10,0,6]"));
  EXPECT_EQ(j["timeAd"], "");
  EXPECT_EQ(j["lsEqAbid"], plat::Json::array());
  // cd is the fourth argument of setValues but is written last, after timeStr.
  EXPECT_EQ(j["qyZuan"].dump(), R"({"numMax":36,"numOpen":4,"ifTiming":true,"timeStr":"1700000000","cd":120})");
  EXPECT_EQ(j["lsGoods"][0].dump(),
            R"({"goodId":7,"secId":12,"count":1,"priceZuan":30,"priceGold":400,"ifBuy":false,"ii":0,"perc":0})");
  EXPECT_EQ(j["lsJobs"][0].dump(), R"({"jobID":5,"step":1,"fishNum":50,"needNum":50,"rank":2})");
  EXPECT_EQ(j["lsEquips"][0].dump(), R"({"uuid":0,"id":9,"abid":0,"Cont":0,"suitId":0})");
  EXPECT_EQ(j["scardMsg19"].dump(),
            R"({"lv":4,"MaxLv":200,"sp":3,"yesBuid":1,"nowBuid":2,"gotm":0,"ifBuiding":true,"timeStr":"1700000001","paid":[]})");

  SaveData back = plat::Json::parse(text).get<SaveData>();
  // Comparing the text written again covers each written field at once, including those without a
  // check of their own.
  EXPECT_EQ(plat::Json(back).dump(), text);
  EXPECT_EQ(back.getGold(), 1234);
  EXPECT_EQ(back.lsHandHeroCfg, s.lsHandHeroCfg);
}

TEST(SaveDataJson, ReadingIsTolerant) {
  struct Case {
    const char* name;
    const char* json;
    std::function<void(const SaveData&)> check;
  };
  const Case cases[] = {
      {"missing keys read as zero", R"({"xingNum":4})",
       [](const SaveData& s) {
         EXPECT_EQ(s.xingNum, 4);
         EXPECT_EQ(s.crystlNum, 0);
         EXPECT_EQ(s.timeDataDay, "");
         EXPECT_TRUE(s.lsJobs.empty());
         EXPECT_FALSE(s.canPlayBGM);
       }},
      {"unknown keys are ignored", R"({"future":1,"xingNum":2,"lsOld":[1,2]})",
       [](const SaveData& s) { EXPECT_EQ(s.xingNum, 2); }},
      {"missing nested record is all zero", R"({"qishiMsg":{"hero_lv":5}})",
       [](const SaveData& s) {
         EXPECT_EQ(s.qishiMsg.hero_lv, 5);
         EXPECT_FALSE(s.qishiMsg.unLock);
         EXPECT_EQ(s.tianlongMsg.hero_lv, 0);
         EXPECT_EQ(s.qyZuan.numMax, 0);
         EXPECT_EQ(s.scardMsg3.timeStr, "");
       }},
      {"a value of the wrong type keeps zero", R"({"xingNum":"many","saoNum":3})",
       [](const SaveData& s) {
         // Only the mistyped field falls back to zero; saoNum, later in the same object, is still
         // read.
         EXPECT_EQ(s.xingNum, 0);
         EXPECT_EQ(s.saoNum, 3);
       }},
      {"enums from integers", R"({"lsUnlockHero":[1,9],"lastEasyLv":1})",
       [](const SaveData& s) {
         EXPECT_EQ(s.lsUnlockHero, (std::vector<HT>{HT::Qishi, HT::Jujishou}));
         EXPECT_EQ(s.lastEasyLv, GameData::EasyLv::hard);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.check(plat::Json::parse(c.json).get<SaveData>());
  }
}

// A currency is held as three ints: the mask (cao), the amount XORed with it (hied) and the plain
// amount (flag). With mask 1234, an amount of 550 is hidden as 1780, and 1780 ^ 1234 gives 550
// again.
TEST(SaveDataMask, EveryWriteKeepsTheTripleConsistent) {
  struct Case {
    const char* name;
    int start;
    std::function<void(SaveData&)> op;
    int expect;
  };
  // One argument is a change: 300 - 500 gives -200. A second argument, whether true or false,
  // makes it an absolute set, so 250 replaces 300 instead of making 550.
  const Case cases[] = {
      {"spending below zero is not clamped", 300, [](SaveData& s) { s.setGold(-500); }, -200},
      {"add", 300, [](SaveData& s) { s.setGold(250); }, 550},
      {"absolute set, how false", 300, [](SaveData& s) { s.setGold(250, false); }, 250},
      {"absolute set, how true", 300, [](SaveData& s) { s.setGold(250, true); }, 250},
      {"set to zero", 300, [](SaveData& s) { s.setGold(0, true); }, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SaveData s;
    s.setGold(c.start, true);
    c.op(s);
    EXPECT_EQ(s.getGold(), c.expect);
    EXPECT_EQ(s.hiedGold ^ s.caoGold, c.expect);
    EXPECT_EQ(s.flagGold, c.expect);
    // No mask in this range is 0, so the hidden value always differs from the plain amount.
    EXPECT_GE(s.caoGold, 1234);
    EXPECT_LE(s.caoGold, 9876);
  }
  // The three currencies are independent triples.
  SaveData s;
  s.setZuan(40, true);
  s.setSkup(-3);
  EXPECT_EQ(s.getZuan(), 40);
  EXPECT_EQ(s.getSkup(), -3);
  EXPECT_EQ(s.flagSkup, -3);
  EXPECT_EQ(s.getGold(), 0);
}

TEST(SaveDataMask, RepeatedZeroChangesDrawFreshMasks) {
  SaveData s;
  s.setZuan(77, true);
  std::set<std::pair<int, int>> pairs;
  for (int i = 0; i < 20; ++i) {
    s.setZuan(0);
    EXPECT_EQ(s.getZuan(), 77);
    EXPECT_EQ(s.flagZuan, 77);
    pairs.insert({s.hiedZuan, s.caoZuan});
  }
  // Masks may repeat by chance, so only more than one distinct pair in 20 writes is required.
  EXPECT_GT(pairs.size(), 1u);
  s.setZuan(0, true);
  // 0 ^ mask is the mask itself, so at amount zero the two fields are equal.
  EXPECT_EQ(s.hiedZuan, s.caoZuan);
  EXPECT_EQ(s.flagZuan, 0);
}

TEST(SaveRecords, SmallOperations) {
  goodData g;
  g.setInsBox(3, 0, 5);
  EXPECT_EQ(g.toString(), "ID:3 secId:0 count:5");
  scoreData sc;
  // Non-zero beforehand, so that the reset done by setValues is visible.
  sc.step = 2;
  sc.fishNum = 9;
  sc.setValues(24, 10000, 100);
  EXPECT_EQ(sc.step, 0);
  EXPECT_EQ(sc.fishNum, 0);
  SavedCardMsg c;
  c.gotm = 30;
  c.setValueCd(1, 200, 2, 0, 0, false, "");
  // Both calls add to the current value: lv goes 1 + 2 = 3 and sp goes 2 - 1 = 1.
  c.setLvAdd(2);
  c.setSpAdd(-1);
  EXPECT_EQ(c.lv, 3);
  EXPECT_EQ(c.sp, 1);
  EXPECT_EQ(c.gotm, 0);
}
