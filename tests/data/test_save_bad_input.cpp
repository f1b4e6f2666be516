// Save files that are damaged, partial or odd: nothing is lost without a copy
// and a word in the log.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <future>

#include "../support/log_capture.h"
#include "data/CommonSet.h"
#include "data_fixture.h"
#include "platform/json_io.h"
#include "platform/settings.h"

namespace fs = std::filesystem;
using HT = GameData::HeroType;

namespace {

class BadSave : public FreshDataDir {
 protected:
  // A first-run save as the game writes it, changed by `edit`.
  std::string savedWith(const std::function<void(plat::Json&)>& edit) {
    SingtonData::getInstance();
    SingtonData::destroyInstanceForTests();
    plat::Json j = plat::Json::parse(readSave());
    edit(j);
    return j.dump();
  }
  // A record with seven stars, a field the bad ones must leave alone, changed by `edit`.
  static plat::Json sevenStars(const plat::Json& j, const std::function<void(SaveData&)>& edit) {
    SaveData s = j.get<SaveData>();
    s.xingNum = 7;
    edit(s);
    return plat::Json(s);
  }
  void emptyDir() {
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void writeSave(const std::string& text) {
    std::ofstream(savePath(), std::ios::binary) << text;
  }
  std::vector<fs::path> keptCopies() const {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir))
      if (e.path().filename().string().rfind("saveDat1020.json.bad-", 0) == 0) out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
  }
  static std::string slurp(const fs::path& p) {
    std::string s;
    plat::readTextFile(p.string(), s);
    return s;
  }
};

// Each bad field goes back to its first-run value, the rest of the record is
// kept, the file as it was is copied aside and the log names the field.
TEST_F(BadSave, UnreadableFieldsTakeFirstRunValuesAndTheFileIsKept) {
  struct Case {
    const char* name;
    std::function<void(plat::Json&)> edit;
    const char* field;  // named in the log
    std::function<void(const SaveData&)> check;
  };
  const Case cases[] = {
      {"mask as text", [](plat::Json& j) { j["caoGold"] = "1234"; }, "caoGold",
       [](const SaveData& s) { EXPECT_EQ(s.getGold(), 5000); }},
      {"count as text", [](plat::Json& j) { j["crystlNum"] = "250"; }, "crystlNum",
       [](const SaveData& s) { EXPECT_EQ(s.crystlNum, 0); }},
      {"nested level as text", [](plat::Json& j) { j["qishiMsg"]["hero_lv"] = "60"; }, "qishiMsg.hero_lv",
       [](const SaveData& s) {
         EXPECT_EQ(s.qishiMsg.hero_lv, 1);
         EXPECT_TRUE(s.qishiMsg.unLock);
       }},
      {"1e20 does not fit", [](plat::Json& j) { j["crystlNum"] = 1e20; }, "crystlNum",
       [](const SaveData& s) { EXPECT_EQ(s.crystlNum, 0); }},
      {"2^32 + 1 is not 1", [](plat::Json& j) { j["crystlNum"] = 4294967297LL; }, "crystlNum",
       [](const SaveData& s) { EXPECT_EQ(s.crystlNum, 0); }},
      {"fraction", [](plat::Json& j) { j["saoNum"] = 2.5; }, "saoNum",
       [](const SaveData& s) { EXPECT_EQ(s.saoNum, 5); }},
      {"bool for a number", [](plat::Json& j) { j["perUpNum"] = true; }, "perUpNum",
       [](const SaveData& s) { EXPECT_EQ(s.perUpNum, 5); }},
      {"list with a bad element", [](plat::Json& j) { j["lsDropCai"][3] = "x"; }, "lsDropCai",
       [](const SaveData& s) {
         ASSERT_EQ(s.lsDropCai.size(), 14u);
         EXPECT_EQ(s.lsDropCai[0], 1);
       }},
      {"huge day stamp", [](plat::Json& j) { j["timeDataDay"] = "9223372036854775807"; }, "timeDataDay",
       [](const SaveData& s) { EXPECT_EQ(s.timeDataDay, "1654332252"); }},
      {"card stamp not a number", [](plat::Json& j) { j["scardMsg4"]["timeStr"] = "soon"; }, "scardMsg4.timeStr",
       [](const SaveData& s) { EXPECT_EQ(s.scardMsg4.timeStr, ""); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    emptyDir();
    const std::string text = savedWith([&](plat::Json& j) {
      j = sevenStars(j, [](SaveData& s) { s.setGold(5000, true); });
      c.edit(j);
    });
    writeSave(text);
    cgtest::LogCapture log;
    const SaveData& s = SingtonData::getInstance().mysaveData;
    c.check(s);
    EXPECT_EQ(s.xingNum, 7) << "the readable fields are kept";
    EXPECT_GE(log.count({c.field, "could not be read"}), 1) << log.all();
    const auto copies = keptCopies();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(slurp(copies[0]), text) << "byte-identical copy";
    EXPECT_NE(readSave(), text) << "the record was written back";
    SingtonData::destroyInstanceForTests();
  }
}

TEST_F(BadSave, PartialSavesPlayWithFirstRunValues) {
  const char* texts[] = {"{}", R"({"crystlNum":null,"qishiMsg":null,"lsUnlockHero":null,"xingNum":3})"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    emptyDir();
    writeSave(text);
    cgtest::LogCapture log;
    SingtonData& sd = SingtonData::getInstance();
    const SaveData& s = sd.mysaveData;
    EXPECT_EQ(s.lsUnlockHero, std::vector<HT>{HT::Qishi});
    EXPECT_TRUE(s.qishiMsg.unLock);
    EXPECT_EQ(s.qishiMsg.hero_lv, 1);
    EXPECT_EQ(s.lsJobs.size(), 18u);
    EXPECT_EQ(s.saoNum, 5);
    EXPECT_EQ(s.getGold(), 0);
    sd.initDataStart();
    EXPECT_GT(sd.data_qs.heroMsg.hp, 0);
    EXPECT_EQ(log.count({"upGold"}), 0) << log.all();
    EXPECT_GE(log.count({"missing", "crystlNum"}), 1) << log.all();
    ASSERT_EQ(keptCopies().size(), 1u);
    EXPECT_EQ(slurp(keptCopies()[0]), text);
    SingtonData::destroyInstanceForTests();
  }
  // A half save keeps the half it has.
  emptyDir();
  writeSave(R"({"xingNum":3,"saoNum":9})");
  EXPECT_EQ(SingtonData::getInstance().mysaveData.xingNum, 3);
  EXPECT_EQ(SingtonData::getInstance().mysaveData.saoNum, 9);
}

TEST_F(BadSave, CopiesKeptInTheSameSecondGetTheirOwnNames) {
  const std::string texts[] = {"{broken", "{\"crystlNum\":\"1\"}", "[1]", "{still broken"};
  for (const std::string& t : texts) {
    writeSave(t);
    SingtonData::getInstance();  // the fake clock stands still: same stamp each time
    SingtonData::destroyInstanceForTests();
  }
  const auto copies = keptCopies();
  ASSERT_EQ(copies.size(), 4u);
  std::set<std::string> contents;
  for (const auto& p : copies) contents.insert(slurp(p));
  EXPECT_EQ(contents, std::set<std::string>(std::begin(texts), std::end(texts)));
}

TEST_F(BadSave, FifoInPlaceOfTheSaveIsRefusedAtOnce) {
  ASSERT_EQ(mkfifo(savePath().c_str(), 0644), 0);
  auto started = std::async(std::launch::async, [] {
    try {
      SingtonData::getInstance();
      return std::string("started");
    } catch (const std::runtime_error& e) {
      return std::string(e.what());
    }
  });
  ASSERT_EQ(started.wait_for(std::chrono::seconds(5)), std::future_status::ready) << "start-up hangs on the FIFO";
  const std::string msg = started.get();
  EXPECT_NE(msg.find("not a plain file"), std::string::npos) << msg;
  EXPECT_FALSE(SingtonData::hasInstance());
}

TEST_F(BadSave, LeftoverTempFilesAreRemovedAtStartOnlyUnderTheLock) {
  SingtonData::getInstance();
  SingtonData::destroyInstanceForTests();
  const std::string good = readSave();
  for (const char* tail : {".tmp-a1B2c3", ".tmp-zzzzzz"})
    std::ofstream(savePath() + tail) << std::string(1000, 'x');
  std::ofstream(savePath() + ".tmp-notmine-keep") << "x";  // not a name the writer makes
  // Without the folder's lock they may be another instance's writes in flight.
  SingtonData::getInstance();
  SingtonData::destroyInstanceForTests();
  EXPECT_TRUE(fs::exists(savePath() + ".tmp-a1B2c3"));
  std::string why;
  ASSERT_TRUE(plat::lockDataDir(why)) << why;
  SingtonData::getInstance();
  EXPECT_FALSE(fs::exists(savePath() + ".tmp-a1B2c3"));
  EXPECT_FALSE(fs::exists(savePath() + ".tmp-zzzzzz"));
  EXPECT_TRUE(fs::exists(savePath() + ".tmp-notmine-keep"));
  EXPECT_EQ(readSave(), good);
}

TEST_F(BadSave, FailingWritesRetryEveryStepButLogSeldom) {
  double now = 100;
  SingtonData::monotonicSeconds = [&] { return now; };
  SingtonData& sd = SingtonData::getInstance();
  int attempts = 0;
  plat::setAtomicWriteFaultHook([&](const std::string&) { return ++attempts, false; });
  cgtest::LogCapture log;
  for (int step = 0; step < 600; ++step) {  // 12 s of steps
    sd.mysaveData.xingNum = step;
    sd.SaveMyData();
    EXPECT_FALSE(sd.flushSave());
    now += 0.02;
  }
  EXPECT_EQ(attempts, 600) << "every step tries again";
  const int lines = log.count({"save file not written"});
  EXPECT_GE(lines, 1);
  EXPECT_LE(lines, 1 + int(12 / SingtonData::kWriteLogSeconds) + 1);
  EXPECT_LE(int(log.lines.size()), lines) << log.all();
  plat::setAtomicWriteFaultHook(nullptr);
  EXPECT_TRUE(sd.flushSave());
  EXPECT_EQ(plat::Json::parse(readSave())["xingNum"], 599);
  SingtonData::monotonicSeconds = [] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  };
}

// A damaged save on a full disk: no copy can be kept, so the game starts
// from first-run values in memory, leaves the file as it is and reports each
// write as failed (the disk notice) until the copy can be made.
TEST_F(BadSave, ADamagedSaveOnAFullDiskStartsFromFirstRunValues) {
  const std::string withBadField = savedWith([](plat::Json& j) {
    j["xingNum"] = 40;
    j["crystlNum"] = "lots";
  });
  const char* texts[] = {"{\"xingNum\": 40, broken", "[1, 2]", withBadField.c_str()};
  for (const char* text : texts) {
    SCOPED_TRACE(std::string(text).substr(0, 40));
    emptyDir();
    writeSave(text);
    plat::setKeepAsideFaultHook([](const std::string&) { return false; });
    plat::setAtomicWriteFaultHook([](const std::string&) { return false; });
    cgtest::LogCapture log;
    SingtonData* sd = nullptr;
    ASSERT_NO_THROW(sd = &SingtonData::getInstance());
    EXPECT_EQ(sd->mysaveData.xingNum, 0) << "first-run values";
    EXPECT_TRUE(sd->saveFailing()) << "the disk notice shows";
    EXPECT_GE(log.count({"no copy of it could be kept"}), 1) << log.all();
    // Room for the copy but not for the save: still held, still failing.
    plat::setKeepAsideFaultHook(nullptr);
    sd->mysaveData.xingNum = 9;
    sd->SaveMyData();
    EXPECT_FALSE(sd->flushSave());
    EXPECT_EQ(keptCopies().size(), 1u) << "the copy is made first";
    plat::setAtomicWriteFaultHook(nullptr);
    EXPECT_TRUE(sd->flushSave());
    EXPECT_FALSE(sd->saveFailing());
    ASSERT_EQ(keptCopies().size(), 1u);
    EXPECT_EQ(slurp(keptCopies()[0]), text) << "the damaged file, as it was";
    EXPECT_EQ(plat::Json::parse(readSave())["xingNum"], 9);
    SingtonData::destroyInstanceForTests();
  }
}

TEST_F(BadSave, MaskedTripleMismatchIsLoggedOnceAndTheMaskedAmountUsed) {
  writeSave(savedWith([](plat::Json& j) {
    SaveData s = j.get<SaveData>();
    s.setZuan(300, true);
    s.flagZuan = 999999;
    j = plat::Json(s);
  }));
  cgtest::LogCapture log;
  SingtonData& sd = SingtonData::getInstance();
  EXPECT_EQ(sd.mysaveData.getZuan(), 300);
  EXPECT_EQ(log.count({"diamonds", "disagrees"}), 1) << log.all();
  EXPECT_EQ(log.count({"gold", "disagrees"}), 0);
  EXPECT_TRUE(keptCopies().empty()) << "a mismatch is not a damaged field";
}

TEST_F(BadSave, SaveNumbersNeverWrap) {
  SaveData s;
  s.setGold(INT_MAX - 5, true);
  s.setGold(100);
  EXPECT_EQ(s.getGold(), INT_MAX);
  s.setGold(INT_MIN, true);
  s.setGold(-1);
  EXPECT_EQ(s.getGold(), INT_MIN);
  SavedCardMsg c;
  c.lv = INT_MAX;
  c.setLvAdd(1);
  EXPECT_EQ(c.lv, INT_MAX);
}

// Counters and indexes an edited save holds outside what they can mean: each
// is corrected on load to the nearest value it can take, and logged; short
// lists are padded as long ones are cut, so what they hold can be granted.
TEST_F(BadSave, CountersAndIndexesOutsideTheirRangeAreCorrectedOnLoad) {
  struct Case {
    const char* name;
    std::function<void(SaveData&)> edit;
    const char* field;  // named in the log
    std::function<void(const SaveData&)> check;
  };
  const Case cases[] = {
      {"negative gold", [](SaveData& s) { s.setGold(-5000, true); }, "gold",
       [](const SaveData& s) { EXPECT_EQ(s.getGold(), 0); }},
      {"negative diamonds", [](SaveData& s) { s.setZuan(-1, true); }, "diamonds",
       [](const SaveData& s) { EXPECT_EQ(s.getZuan(), 0); }},
      {"negative crystal marks", [](SaveData& s) { s.crystlNum = -7; }, "crystlNum",
       [](const SaveData& s) { EXPECT_EQ(s.crystlNum, 0); }},
      {"supply claims below the strip", [](SaveData& s) { s.numGetZhi = -1; }, "numGetZhi",
       [](const SaveData& s) { EXPECT_EQ(s.numGetZhi, 0); }},
      {"supply claims past the strip",
       [](SaveData& s) { s.lsGoods.assign(50, goodData{.goodId = 1, .count = 10}), s.numGetZhi = 999; }, "numGetZhi",
       [](const SaveData& s) { EXPECT_EQ(s.numGetZhi, 50); }},
      {"supply cooldown", [](SaveData& s) { s.zhiCd = -60; }, "zhiCd",
       [](const SaveData& s) { EXPECT_EQ(s.zhiCd, 0); }},
      {"video boxes left", [](SaveData& s) { s.boxJlLeft = 99; }, "boxJlLeft",
       [](const SaveData& s) { EXPECT_EQ(s.boxJlLeft, 5); }},
      {"diamond-box counter", [](SaveData& s) { s.boxZuanTm = 0; }, "boxZuanTm",
       [](const SaveData& s) { EXPECT_EQ(s.boxZuanTm, 1); }},
      {"key-box counter", [](SaveData& s) { s.boxShenTm = 77; }, "boxShenTm",
       [](const SaveData& s) { EXPECT_EQ(s.boxShenTm, 10); }},
      {"special-offer videos", [](SaveData& s) { s.qyshop.numOpen = -3; }, "qyshop.numOpen",
       [](const SaveData& s) { EXPECT_EQ(s.qyshop.numOpen, 0); }},
      {"sign-in day state", [](SaveData& s) { s.lsQian.assign(28, 0), s.lsQian[3] = 9; }, "lsQian",
       [](const SaveData& s) { EXPECT_EQ(s.lsQian[3], 2); }},  // the nearest state: claimed, not claimable again
      {"no equipment list", [](SaveData& s) { s.lsEquip.clear(); }, "lsEquip",
       [](const SaveData& s) { EXPECT_EQ(s.lsEquip, std::vector<int>(68, 0)); }},
      {"a short material list", [](SaveData& s) { s.lsDropCai = {4, 5}; }, "lsDropCai",
       [](const SaveData& s) {
         ASSERT_EQ(s.lsDropCai.size(), 14u);
         EXPECT_EQ(s.lsDropCai[1], 5);
         EXPECT_EQ(s.lsDropCai[13], 0);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    emptyDir();
    const std::string text = savedWith([&](plat::Json& j) { j = sevenStars(j, c.edit); });
    writeSave(text);
    cgtest::LogCapture log;
    const SaveData& s = SingtonData::getInstance().mysaveData;
    c.check(s);
    EXPECT_EQ(s.xingNum, 7) << "the other fields are kept";
    EXPECT_GE(log.count({c.field, "corrected"}), 1) << log.all();
    ASSERT_EQ(keptCopies().size(), 1u);
    EXPECT_EQ(slurp(keptCopies()[0]), text);
    SingtonData::destroyInstanceForTests();
  }
}

TEST(SaveStamps, HugeOrBrokenStampsReadAsUnreadable) {
  auto origin = CommonSet::GetTime("");
  for (const char* t : {"9223372036854775807", "-9223372036854775808", "99999999999999", "12abc", "1e9"}) {
    SCOPED_TRACE(t);
    EXPECT_FALSE(CommonSet::stampReadable(t));
    EXPECT_EQ(CommonSet::GetTime(t), origin);
  }
  EXPECT_TRUE(CommonSet::stampReadable(""));
  EXPECT_TRUE(CommonSet::stampReadable("1654332252"));
  EXPECT_TRUE(CommonSet::stampReadable("-5"));
}

}  // namespace

namespace {
std::string nested(int levels) { return std::string(size_t(levels), '[') + std::string(size_t(levels), ']'); }
std::string manyKeys(const std::string& save, int n) {
  std::string keys;
  for (int i = 0; i < n; ++i) keys += "\"unknown" + std::to_string(i) + "\":" + std::to_string(i) + ",";
  return "{" + keys + save.substr(1);
}
}  // namespace

// Files no game wrote, built to cost the stack, the start-up time or every
// later save: the deep and the many-keyed ones are unreadable (kept aside,
// first-run values), an overlong list is cut to what it can mean.
TEST_F(BadSave, OutsizedFilesAreRefusedOrCut) {
  SingtonData::getInstance();
  SingtonData::destroyInstanceForTests();
  plat::Json good = plat::Json::parse(readSave());
  good["xingNum"] = 7;
  struct Case {
    const char* name;
    std::string text;
    const char* logged;
    int xingNum;  // 7: the file's own fields were kept; 0: first-run values
  };
  plat::Json deepField = good;
  deepField["qishiMsg"] = plat::Json::parse("[" + nested(200) + "]");
  plat::Json longList = good;
  longList["lsDropCai"] = std::vector<int>(300000, 3);
  longList["lsHandHeroCfg"] = {1, 2, 3, 5, 7};
  const Case cases[] = {
      {"100,000 levels", "{\"deep\":" + nested(100000) + "," + good.dump().substr(1), "nested deeper", 0},
      {"a deep known field", deepField.dump(), "nested deeper", 0},
      {"100,000 unknown keys", manyKeys(good.dump(), 100000), "more than 4096 keys", 0},
      {"a list of 300,000 materials", longList.dump(), "lsDropCai (a list of 100000 entries, cut to 14)", 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writeSave(c.text);
    for (const auto& p : keptCopies()) fs::remove(p);
    cgtest::LogCapture log;
    SingtonData& sd = SingtonData::getInstance();
    EXPECT_NE(log.all().find(c.logged), std::string::npos) << log.all().substr(0, 2000);
    EXPECT_EQ(sd.mysaveData.xingNum, c.xingNum);
    EXPECT_EQ(sd.mysaveData.lsDropCai.size(), 14u);
    EXPECT_EQ(sd.mysaveData.lsHandHeroCfg.size(), 3u);
    ASSERT_EQ(keptCopies().size(), 1u);
    EXPECT_EQ(slurp(keptCopies()[0]), c.text);  // the file as it was
    EXPECT_LT(readSave().size(), 20000u);       // what the game writes from now on
    SingtonData::destroyInstanceForTests();
  }
}

// The same limits hold for settings.json: a deep file is left as it is and the
// defaults are used (it used to be rewritten with the missing keys, recursing
// through every level).
TEST_F(BadSave, DeepSettingsAreLeftAloneWithDefaults) {
  const std::string path = plat::settingsPath(dir.string());
  const std::string deep = "{\"x\":" + nested(100000) + "}";
  std::ofstream(path) << deep;
  cgtest::LogCapture log;
  plat::Settings s = plat::loadSettings(dir.string());
  EXPECT_EQ(s.timePageUrl, plat::Settings{}.timePageUrl);
  EXPECT_NE(log.all().find("nested deeper"), std::string::npos) << log.all();
  EXPECT_EQ(slurp(path), deep);
}
