// The data object's life cycle, the save file, first run, reset, the daily
// refill and the task and achievement counters.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "data/CommonSet.h"
#include "data/gift_codes.h"
#include "data_fixture.h"
#include "platform/json_io.h"

using HT = GameData::HeroType;
using plat::DateTime;

using DataObject = FreshDataDir;

TEST_F(DataObject, FirstInstanceOnEmptyFolderWritesTheSaveFile) {
  SingtonData& sd = SingtonData::getInstance();
  EXPECT_EQ(&sd, &SingtonData::getInstance());
  EXPECT_EQ(SingtonData::JsonPath, savePath());
  std::string text = readSave();
  ASSERT_FALSE(text.empty());
  // The last argument of rfind allows a match only at position 0, so this pins the order of the
  // first keys and their exact text, including that timeDataDay is stored as quoted text and not
  // as a number.
  EXPECT_EQ(text.rfind("{\"crystlNum\":0,\"boxYaoshi\":0,\"xingNum\":0,\"timeDataDay\":\"1654332252\",", 0), 0u);
  EXPECT_EQ(text.find('\n'), std::string::npos);
  // Creating the instance has already written the first-run record, so no write is pending.
  EXPECT_FALSE(sd.saveDirty());
  EXPECT_EQ(sd.sceneNum, 1);
  EXPECT_EQ(sd.roundNum, 1);
  EXPECT_EQ(sd.roundMod, GameData::RoundMod::basic);
  EXPECT_EQ(sd.degree, GameData::EasyLv::com);
  EXPECT_EQ(sd.lsMod_sc1.size(), 25u);
  EXPECT_EQ(sd.lsMod_sc2.size(), 35u);
  EXPECT_EQ(sd.lsMod_sc1.back(), 6);
}

TEST_F(DataObject, SecondInstanceDoesNotReadTheFileAgain) {
  SingtonData& sd = SingtonData::getInstance();
  // This write lands after the instance has loaded. If getInstance read the file again, xingNum
  // would become 99.
  plat::atomicWriteFile(savePath(), R"({"xingNum":99})");
  EXPECT_EQ(SingtonData::getInstance().mysaveData.xingNum, 0);
  EXPECT_EQ(&sd, &SingtonData::getInstance());
}

TEST_F(DataObject, ExistingSaveIsLoaded) {
  plat::atomicWriteFile(savePath(), R"({"xingNum":12,"ifTchNe1":false,"unknown":3})");
  SingtonData& sd = SingtonData::getInstance();
  EXPECT_EQ(sd.mysaveData.xingNum, 12);
  EXPECT_FALSE(sd.mysaveData.ifTchNe1);
  // The text on disk held this key before the load, so its absence shows that loading rewrote the
  // file from the known fields alone.
  EXPECT_EQ(readSave().find("unknown"), std::string::npos);  // not written back
}

TEST_F(DataObject, UnreadableSaveIsKeptAsideAndTheGameStarts) {
  // These include an object cut off in the middle and well-formed JSON whose top level is an
  // array. Parsing without error is therefore not enough: the top level has to be an object.
  const std::string bad[] = {R"({"crystlNum":5,"xingNum":)", "[1,2,3]", ""};
  for (const auto& content : bad) {
    SCOPED_TRACE(content);
    // The old instance must go first, or getInstance would return it without looking at the new
    // file. The folder is then emptied so that copies from an earlier round don't add to the count
    // of one expected below.
    SingtonData::destroyInstanceForTests();
    for (auto& e : std::filesystem::directory_iterator(dir)) std::filesystem::remove(e.path());
    plat::atomicWriteFile(savePath(), content);

    SingtonData& sd = SingtonData::getInstance();
    EXPECT_EQ(sd.mysaveData.saoNum, 5);  // first-run record
    int aside = 0;
    for (auto& e : std::filesystem::directory_iterator(dir)) {
      std::string name = e.path().filename().string();
      if (name.rfind("saveDat1020.json.bad-", 0) == 0) {
        ++aside;
        std::string kept;
        plat::readTextFile(e.path().string(), kept);
        EXPECT_EQ(kept, content);
      }
    }
    EXPECT_EQ(aside, 1);
    EXPECT_TRUE(plat::Json::parse(readSave()).is_object());
  }
}

TEST_F(DataObject, FailedWriteIsRetriedAndMemoryKeepsValues) {
  SingtonData& sd = SingtonData::getInstance();
  sd.mysaveData.xingNum = 8;
  sd.SaveMyData();
  // The hook goes in after SaveMyData, yet the file still holds 0 further down. SaveMyData
  // therefore only marks the record as due, and flushSave does the writing.
  plat::setAtomicWriteFaultHook([](const std::string&) { return false; });
  EXPECT_FALSE(sd.flushSave());
  EXPECT_TRUE(sd.saveDirty());
  EXPECT_EQ(sd.mysaveData.xingNum, 8);
  EXPECT_EQ(plat::Json::parse(readSave())["xingNum"], 0);  // old file untouched
  plat::setAtomicWriteFaultHook(nullptr);
  // SaveMyData isn't called again here. The dirty flag left standing by the failed flush is what
  // makes this call write the 8.
  EXPECT_TRUE(sd.flushSave());
  EXPECT_FALSE(sd.saveDirty());
  EXPECT_EQ(plat::Json::parse(readSave())["xingNum"], 8);
  EXPECT_TRUE(sd.flushSave());  // nothing due
}

TEST_F(DataObject, FailedSetUpThrowsAndPublishesNothing) {
  // A FIFO in place of the save file is refused: set-up cannot finish.
  ASSERT_EQ(mkfifo(savePath().c_str(), 0644), 0);
  // The inner catch checks that the message names the save file, then rethrows. Without the
  // rethrow EXPECT_THROW would see no exception and fail.
  EXPECT_THROW(
      {
        try {
          SingtonData::getInstance();
        } catch (const std::runtime_error& e) {
          EXPECT_NE(std::string(e.what()).find("saveDat1020.json"), std::string::npos);
          throw;
        }
      },
      std::runtime_error);
  EXPECT_FALSE(SingtonData::hasInstance());
  // The FIFO has to go before the retry, because set-up would refuse it again.
  std::filesystem::remove(savePath());
  SingtonData& sd = SingtonData::getInstance();  // the next call tries again
  EXPECT_EQ(sd.mysaveData.saoNum, 5);
}

// ---- first run ----

TEST_F(DataObject, FirstRunRecord) {
  const SaveData& s = SingtonData::getInstance().mysaveData;
  EXPECT_EQ(s.getGold(), 0);
  EXPECT_EQ(s.getZuan(), 0);
  EXPECT_EQ(s.getSkup(), 0);
  EXPECT_EQ(s.hiedGold, s.caoGold);
  EXPECT_EQ(s.perUpNum, 5);
  EXPECT_EQ(s.saoNum, 5);
  EXPECT_EQ(s.lsDropCai.size(), 14u);
  EXPECT_EQ(s.lsDropCai[0], 1);
  EXPECT_EQ(s.lsEquip.size(), 68u);
  EXPECT_EQ(s.scardMsg1.lv, 1);
  EXPECT_EQ(s.scardMsg2.lv, 0);
  EXPECT_EQ(s.scardMsg11.MaxLv, 20);
  EXPECT_EQ(s.scardMsg15.MaxLv, 10);
  EXPECT_EQ(s.scardMsg17.MaxLv, 20);
  EXPECT_EQ(s.scardMsg19.MaxLv, 200);
  EXPECT_TRUE(s.qishiMsg.unLock && s.qishiMsg.canBd1 && s.qishiMsg.canBd2);
  EXPECT_EQ(s.qishiMsg.hero_lv, 1);
  EXPECT_FALSE(s.fashiMsg.unLock || s.fashiMsg.canBd1);
  EXPECT_EQ(s.molongMsg.skill_3_lv, 1);
  // The hand is padded to three entries with Nobody, while the unlocked list holds real heroes
  // only.
  EXPECT_EQ(s.lsHandHeroCfg, (std::vector<HT>{HT::Qishi, HT::Nobody, HT::Nobody}));
  EXPECT_EQ(s.lsUnlockHero, std::vector<HT>{HT::Qishi});
  EXPECT_EQ(s.unlock_sc2_lv1, -1);
  // The sizes 25 and 35 match lsMod_sc1 and lsMod_sc2 as checked in the first test.
  EXPECT_EQ(s.unlock_sc1_lv3.size(), 25u);
  EXPECT_EQ(s.unlock_sc2_lv2.size(), 35u);
  EXPECT_EQ(s.libao5, s.libao4);
  EXPECT_EQ(s.libao1.back(), 91);
  EXPECT_EQ(s.qygao.numMax, 5);
  EXPECT_EQ(s.qyshop.cd, 300);
  EXPECT_TRUE(s.duihuanUsed.empty());
  EXPECT_EQ(s.lsJobs.size(), 18u);
  EXPECT_EQ(s.lsScore.size(), 26u);
  EXPECT_TRUE(s.ifTchNe1 && s.ifTeach12 && s.ifTchCfgHer3 && s.ifFst_zhao);
  EXPECT_EQ(s.xingNum, 0);
  EXPECT_EQ(s.stateTz1, 0);
}

TEST_F(DataObject, ResetKeepsWhatItShouldAndRefillsCodes) {
  SingtonData& sd = SingtonData::getInstance();
  SaveData& s = sd.mysaveData;
  // Taken before the reset on purpose: ResetData must refill the record in place, so that pointers
  // into it stay valid and show the new values.
  SavedHeroMsg* knight = &s.qishiMsg;
  // The first four values set here must survive the reset. The redeemed code and everything after
  // it must go back.
  s.noAds = true;
  s.lockPosBd4 = true;
  s.sayGood = true;
  s.timeQianOne = "1700000000";
  gift::markRedeemed(s, "abc123");
  s.setGold(5000);
  s.boxYaoshi = 4;
  s.qishiMsg.hero_lv = 40;
  s.fashiMsg.unLock = true;
  s.lsJobs[0].fishNum = 2;
  sd.sceneNum = 2;
  sd.soSjKill = true;

  sd.ResetData();

  EXPECT_TRUE(s.noAds);
  EXPECT_TRUE(s.lockPosBd4);
  EXPECT_TRUE(s.sayGood);
  EXPECT_EQ(s.timeQianOne, "1700000000");
  EXPECT_TRUE(s.duihuanUsed.empty());  // every code works again
  EXPECT_EQ(s.getGold(), 0);
  EXPECT_EQ(s.boxYaoshi, 0);
  // A reset record is not identical to a first-run one: xingNum and stateTz1 start at 1 here, but
  // at 0 on first run.
  EXPECT_EQ(s.xingNum, 1);
  EXPECT_EQ(s.stateTz1, 1);
  EXPECT_EQ(knight, &sd.mysaveData.qishiMsg);
  EXPECT_EQ(knight->hero_lv, 1);
  EXPECT_FALSE(s.fashiMsg.unLock);
  EXPECT_EQ(s.lsJobs[0].fishNum, 0);
  EXPECT_EQ(sd.sceneNum, 1);
  EXPECT_FALSE(sd.soSjKill);
  EXPECT_EQ(sd.ls_hero_WtOn, (std::vector<HT>{HT::Qishi, HT::Fashi, HT::Nobody, HT::Nobody}));
  // No network time yet: the refill waits, the stamps stay as reset.
  EXPECT_EQ(s.timeDataDay, "1654332252");
  EXPECT_EQ(s.timePaoLast, "");
  EXPECT_TRUE(sd.saveDirty());
  EXPECT_TRUE(sd.flushSave());
  EXPECT_EQ(plat::Json::parse(readSave())["xingNum"], 1);
}

// ---- daily refill ----

TEST_F(DataObject, DailyRefillTurnsAtSixOnNetworkTime) {
  SingtonData& sd = SingtonData::getInstance();
  SaveData& s = sd.mysaveData;
  DateTime net = DateTime::fromCivil(2024, 3, 9, 6, 30);
  // The lambda captures net by reference, so assigning to net later moves the network time without
  // installing a new source.
  SingtonData::netTimeSource = [&] { return net; };
  clock->now = net;

  s.perUpNum = 1;
  s.canSaoVedio = false;
  sd.upDataByDay();  // the fixed old stamp: refills
  EXPECT_EQ(s.perUpNum, 5);
  EXPECT_TRUE(s.canSaoVedio);
  // The stamp is the 06:00 that began the current day, not the 06:30 of the call. The next refill
  // is therefore due at 06:00 on 10 March, however late in the day this one ran.
  EXPECT_EQ(CommonSet::GetTime(s.timeDataDay), DateTime::fromCivil(2024, 3, 9, 6, 0));
  EXPECT_EQ(CommonSet::GetTime(s.timePaoLast), net);
  std::string pao = s.timePaoLast;

  struct Step {
    DateTime at;
    bool refills;
  };
  const Step steps[] = {
      {DateTime::fromCivil(2024, 3, 9, 23, 0), false},
      {DateTime::fromCivil(2024, 3, 10, 5, 59, 59), false},
      {DateTime::fromCivil(2024, 3, 10, 6, 0), true},
      {DateTime::fromCivil(2024, 3, 10, 6, 1), false},
  };
  for (const auto& st : steps) {
    SCOPED_TRACE(st.at.toString());
    // Set back to 2 before each step so that a refill to 5 can be told from no refill. The last
    // step, one minute after a refill, shows that the stamp moved on and the same day isn't
    // refilled twice.
    s.perUpNum = 2;
    net = st.at;
    clock->now = st.at;  // the device clock runs with it: the day turned on both
    sd.upDataByDay();
    EXPECT_EQ(s.perUpNum, st.refills ? 5 : 2);
  }
  EXPECT_EQ(s.timePaoLast, pao);  // seeded once
}

TEST_F(DataObject, DailyRefillWaitsForNetworkTime) {
  SingtonData& sd = SingtonData::getInstance();
  sd.mysaveData.perUpNum = 0;
  sd.upDataByDay();
  EXPECT_EQ(sd.mysaveData.perUpNum, 0);
  EXPECT_EQ(sd.mysaveData.timePaoLast, "");
}

// ---- tasks and achievements ----

TEST_F(DataObject, TaskAndAchievementCounters) {
  SingtonData& sd = SingtonData::getInstance();
  auto& jobs = sd.mysaveData.lsJobs;
  auto& score = sd.mysaveData.lsScore;
  EXPECT_EQ(jobs[5].step, 1);
  // The sixth task starts out already counted and completed.
  EXPECT_EQ(jobs[5].fishNum, 1);
  EXPECT_EQ(jobs[4].needNum, 50);
  EXPECT_EQ(jobs[17].rank, 18);
  EXPECT_EQ(score[25].needNum, 100000);
  EXPECT_EQ(score[25].zuan, 300);
  EXPECT_EQ(score[6].zuan, 200);

  // Clears the dirty flag, so that finding it set below proves that upJobFishData marks the save
  // as due.
  sd.flushSave();
  // Ids count from 1 and list positions from 0, so id 1 advances jobs[0]. Three calls bring it to
  // step 1, and the fourth, after step is set to 2, makes fishNum 4.
  for (int i = 0; i < 3; ++i) sd.upJobFishData(1);
  EXPECT_EQ(jobs[0].step, 1);
  EXPECT_TRUE(sd.saveDirty());
  jobs[0].step = 2;
  sd.upJobFishData(1);  // collected: progress grows, step stays
  EXPECT_EQ(jobs[0].fishNum, 4);
  EXPECT_EQ(jobs[0].step, 2);

  sd.upScoreDt(7);
  EXPECT_EQ(score[6].step, 1);
  // Unlike a task, an achievement stops counting once complete: fishNum stays at 1 after the
  // second call.
  sd.upScoreDt(7);  // completed: nothing more
  EXPECT_EQ(score[6].fishNum, 1);

  sd.flushSave();
  // Valid ids run from 1 to 18 for tasks and from 1 to 26 for achievements. Ids just outside, or
  // negative, must change nothing and not even mark the save as due.
  for (int id : {0, 19, -3}) sd.upJobFishData(id);
  for (int id : {0, 27}) sd.upScoreDt(id);
  EXPECT_FALSE(sd.saveDirty());

  sd.mysaveData.lsJobs.resize(3);  // an old save with a short list
  // Id 5 means position 4, past the end of three entries. The call must neither touch memory there
  // nor grow the list.
  sd.upJobFishData(5);
  EXPECT_EQ(sd.mysaveData.lsJobs.size(), 3u);
}
