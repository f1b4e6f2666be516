// Tasks and achievements: counting, ordering, the daily rebuild, collecting
// and the recounts of the achievement screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "data/CommonSet.h"
#include "economy/JobMgr.h"
#include "economy/jobBean.h"
#include "economy/scoreBean.h"
#include "economy/scoreMgr.h"
#include "menu/ZhuzaoMgr.h"
#include "../menu/menu_fixture.h"

using Goals = MenuWorld;

// Ids start at 1 and the lists at 0, so task 5 is lsJobs[4]. The rows share one record and build
// on each other: 1, then 1 + 49 = 50, then 50 + 3 = 53. Changing their order changes the expected
// numbers.
TEST_F(Goals, CountingOperations) {
  SingtonData& s = sd();
  struct Row { const char* what; std::function<void()> act; std::function<std::pair<int, int>()> got; int fish, step; };
  const Row rows[] = {
      {"task 5 by one", [&] { s.upJobFishData(5); }, [&] { return std::pair{s.mysaveData.lsJobs[4].fishNum, s.mysaveData.lsJobs[4].step}; }, 1, 0},
      {"task 5 reaches 50", [&] { s.upJobFishData(5, 49); }, [&] { return std::pair{s.mysaveData.lsJobs[4].fishNum, s.mysaveData.lsJobs[4].step}; }, 50, 1},
      {"task 5 counts past its target", [&] { s.upJobFishData(5, 3); }, [&] { return std::pair{s.mysaveData.lsJobs[4].fishNum, s.mysaveData.lsJobs[4].step}; }, 53, 1},
      {"achievement 7 reached", [&] { s.upScoreDt(7); }, [&] { return std::pair{s.mysaveData.lsScore[6].fishNum, s.mysaveData.lsScore[6].step}; }, 1, 1},
      {"a reached achievement stops counting", [&] { s.upScoreDt(7); }, [&] { return std::pair{s.mysaveData.lsScore[6].fishNum, s.mysaveData.lsScore[6].step}; }, 1, 1},
      {"and is not reset", [&] { s.upScoreDtO(7); }, [&] { return std::pair{s.mysaveData.lsScore[6].fishNum, s.mysaveData.lsScore[6].step}; }, 1, 1},
      {"achievement 8 counts", [&] { s.upScoreDt(8); s.upScoreDt(8); }, [&] { return std::pair{s.mysaveData.lsScore[7].fishNum, s.mysaveData.lsScore[7].step}; }, 2, 0},
      {"an open one resets", [&] { s.upScoreDtO(8); }, [&] { return std::pair{s.mysaveData.lsScore[7].fishNum, s.mysaveData.lsScore[7].step}; }, 0, 0},
      {"an id outside the list changes nothing", [&] { s.upJobFishData(19); s.upScoreDt(0); }, [&] { return std::pair{s.mysaveData.lsJobs[17].fishNum, s.mysaveData.lsScore[0].fishNum}; }, 0, 0},
  };
  for (const Row& r : rows) {
    // The last row uses ids just past either end, 19 for 18 tasks and 0 for the achievements, and
    // reads the entries next to them, where an index off by one would show.
    r.act();
    EXPECT_EQ(r.got(), (std::pair{r.fish, r.step})) << r.what;
  }
}

TEST_F(Goals, CountsMarkTheSaveAndWriteItOncePerStep) {
  openMenu();
  // Opening the menu may itself leave the record dirty. Flushing first ensures that the mark
  // checked below comes from the counts.
  ASSERT_TRUE(sd().flushSave());
  for (int i = 0; i < 40; ++i) sd().upJobFishData(5);
  EXPECT_TRUE(sd().saveDirty());
  steps(1);
  EXPECT_FALSE(sd().saveDirty());
}

TEST_F(Goals, OrderingIsStableAndIdempotent) {
  auto& jobs = sd().mysaveData.lsJobs;
  // Starts from a freshly built list, in which task 6 is already done. Step 1 is done and waiting
  // to be collected, step 2 is collected.
  sd().retSetJobData();
  jobs[2].step = 2;  // task 3 collected
  jobs[0].step = 2;  // task 1 collected
  jobs[9].step = 1;  // task 10 done
  sd().reRankJobDt();
  auto ranks = [&] {
    std::vector<int> r;
    for (auto& j : jobs) r.push_back(j.rank);
    return r;
  };
  const auto once = ranks();
  // Done tasks come first, open ones next, collected ones last. Among the done, task 10 stands
  // before task 6, so the id does not decide there.
  EXPECT_EQ(jobs[9].rank, 1);
  EXPECT_EQ(jobs[5].rank, 2);  // task 6, done at creation
  EXPECT_EQ(jobs[0].rank, 17);
  EXPECT_EQ(jobs[2].rank, 18);
  sd().reRankJobDt();
  sd().reRankJobDt();
  EXPECT_EQ(ranks(), once);
  std::vector<int> sorted = once;
  std::sort(sorted.begin(), sorted.end());
  // Sorted, the ranks must read 1 to 18, which rules out a gap as well as two tasks on one place.
  for (int i = 0; i < 18; ++i) EXPECT_EQ(sorted[size_t(i)], i + 1);
  // Broken ranks in a save start again from the ids.
  for (auto& j : jobs) j.rank = 3;
  sd().reRankJobDt();
  sorted = ranks();
  std::sort(sorted.begin(), sorted.end());
  for (int i = 0; i < 18; ++i) EXPECT_EQ(sorted[size_t(i)], i + 1);
}

TEST_F(Goals, DailyRebuildAtSixOnTheDeviceClock) {
  struct Row { const char* stored; plat::DateTime now; bool due; };
  const auto t = [](int d, int h) { return plat::DateTime::fromCivil(2026, 3, d, h, 0, 0); };
  // The rows hold pointers into this string, so it must outlive them and stay unchanged.
  const std::string six10 = CommonSet::GetTimeStamp(t(10, 6));
  const Row rows[] = {
      {"", t(10, 12), true},
      {six10.c_str(), t(10, 23), false},
      {six10.c_str(), t(11, 5), false},
      {six10.c_str(), t(11, 6), true},
      {six10.c_str(), t(9, 6), true},    // the clock moved back 24 h
      {six10.c_str(), t(9, 12), false},
  };
  // What counts is 24 whole hours from the stored 06:00, in either direction: 05:00 next morning
  // is 23 h and not due, 06:00 is 24 h and due, and noon of the day before is only 18 h back.
  for (const Row& r : rows) EXPECT_EQ(JobMgr::dayDue(r.stored, r.now), r.due) << r.stored << " " << r.now.hour();

  openMenu();
  auto* mgr = at("Canvas/renwu")->get<JobMgr>();
  ASSERT_NE(mgr, nullptr);
  EXPECT_EQ(sd().mysaveData.timeDayJob, CommonSet::GetTimeStamp(t(10, 6)));
  sd().upJobFishData(5, 7);
  clock->now = t(11, 5);
  mgr->doInit();
  // Calling doInit before 06:00 must keep the progress made so far; only the later call at 07:00
  // crosses the boundary and clears it.
  EXPECT_EQ(sd().mysaveData.lsJobs[4].fishNum, 7);
  clock->now = t(11, 7);
  mgr->doInit();
  EXPECT_EQ(sd().mysaveData.lsJobs[4].fishNum, 0);
  EXPECT_EQ(sd().mysaveData.lsJobs[5].step, 1);
  EXPECT_EQ(sd().mysaveData.lsJobs[5].rank, 1);  // today's login on top, ready to collect
}

TEST_F(Goals, CollectingATaskPaysOnceAndSaves) {
  openMenu();
  press("Canvas/btnRenwu");
  ASSERT_TRUE(onScreen("Canvas/renwu"));
  EXPECT_TRUE(at("Canvas/btnRenwu/tan")->activeSelf());
  const std::string row = "Canvas/renwu/box/list/content/job6/row";
  EXPECT_EQ(text(row + "/btnGet"), "获取");
  // Both clicks go straight to the button with no step between them, so the second must be refused
  // by the task's state and cannot rely on a redrawn row.
  at(row + "/btnGet")->get<eng::Button>()->click();
  at(row + "/btnGet")->get<eng::Button>()->click();  // a second tap finds it collected
  steps(30);
  EXPECT_EQ(sd().mysaveData.getGold(), 500);
  EXPECT_EQ(sd().mysaveData.getZuan(), 50);
  EXPECT_EQ(text(row + "/btnGet"), "已完成");
  EXPECT_TRUE(at("Canvas/renwu/showGet")->activeSelf());
  EXPECT_EQ(text("Canvas/renwu/showGet/drop1"), "x500");
  EXPECT_EQ(sd().mysaveData.lsJobs[5].rank, 18);
  // The save on disk holds the reward.
  SingtonData::destroyInstanceForTests();
  EXPECT_EQ(sd().mysaveData.getGold(), 500);
  EXPECT_EQ(sd().mysaveData.lsJobs[5].step, 2);
}

TEST_F(Goals, AchievementRecountsFollowTheStateAndStayReached) {
  SingtonData& s = sd();
  s.s_dataObj(GameData::HeroType::Qishi).hero_lv = 100;
  // Repeated on purpose: a recount sets the number from the current state. If it added instead,
  // achievement 8 would stand at 5 of 5 and be reached by one hero.
  for (int i = 0; i < 5; ++i) scoreMgr::recountAll(s);
  EXPECT_EQ(s.mysaveData.lsScore[6].step, 1);     // one hero at 100
  EXPECT_EQ(s.mysaveData.lsScore[7].fishNum, 1);  // 1 of 5
  EXPECT_EQ(s.mysaveData.lsScore[7].step, 0);
  EXPECT_EQ(s.mysaveData.lsScore[0].fishNum, 1);  // the knight is unlocked
  // Taking the level back separates the two rules: an open achievement follows the state down to
  // 0, a reached one keeps its step.
  s.s_dataObj(GameData::HeroType::Qishi).hero_lv = 1;
  scoreMgr::recountAll(s);
  EXPECT_EQ(s.mysaveData.lsScore[6].step, 1);  // reached stays reached
  EXPECT_EQ(s.mysaveData.lsScore[7].fishNum, 0);
  // The chapter achievements are reachable.
  s.mysaveData.ifPassCom_1 = true;
  s.mysaveData.unlock_sc1_lv2.assign(25, 0);
  // Index 24 is the last of the 25 entries. With the chapter flag this reaches achievements 18 and
  // 20, while 22 must stay open.
  s.mysaveData.unlock_sc1_lv2[24] = 2;
  scoreMgr::recountAll(s);
  EXPECT_EQ(s.mysaveData.lsScore[17].step, 1);
  EXPECT_EQ(s.mysaveData.lsScore[19].step, 1);
  EXPECT_EQ(s.mysaveData.lsScore[21].step, 0);
}

TEST_F(Goals, CollectingAnAchievementAndItsCup) {
  EXPECT_EQ(scoreBean::cupSprite(100), GameData::posCupTong);
  EXPECT_EQ(scoreBean::cupSprite(200), GameData::posCupYin);
  EXPECT_EQ(scoreBean::cupSprite(300), GameData::posCupJin);
  openMenu();
  press("Canvas/btnChengjiu");
  const std::string row = "Canvas/chengjiu/box/list/content/score1";
  EXPECT_EQ(text(row + "/row/txtFish"), "1");
  EXPECT_EQ(text(row + "/row/txtNeed"), "3");
  // The step is forced by hand, since the count stands at 1 of 3. doInit then brings the row up to
  // date so that its button can collect.
  sd().mysaveData.lsScore[0].step = 1;
  at("Canvas/chengjiu")->get<scoreMgr>()->doInit();
  at(row + "/row/btnGet")->get<eng::Button>()->click();
  EXPECT_EQ(sd().mysaveData.getZuan(), 100);
  EXPECT_EQ(sd().mysaveData.lsScore[0].step, 2);
  // After the first click the step is 2, so this one must leave the 100 diamonds as they are.
  at(row + "/row/btnGet")->get<eng::Button>()->click();
  EXPECT_EQ(sd().mysaveData.getZuan(), 100);
}

TEST_F(Goals, BarsAndButtonsByStep) {
  struct Row { int fish, need, step; float fill; const char* fishText; const char* button; bool ready; };
  const Row rows[] = {
      {0, 3, 0, 0, "0", "进行中", false}, {2, 4, 0, 0.5f, "2", "进行中", false},
      {7, 5, 1, 1, "5", "获取", true},    {5, 5, 2, 1, "5", "已完成", false},
      {0, 0, 0, 1, "0", "进行中", false},  // a target of 0 is a full bar, not a division by zero
  };
  for (const Row& r : rows) {
    // The number shown stops at the target, so 7 of 5 reads "5", and the bar stops at 1. The
    // button follows the step alone: 5 of 5 at step 2 is not ready, because it has been collected.
    GoalRow::Look l = GoalRow::lookOf(r.fish, r.need, r.step);
    EXPECT_FLOAT_EQ(l.fill, r.fill);
    EXPECT_EQ(l.fish, r.fishText);
    EXPECT_EQ(l.button, r.button);
    EXPECT_EQ(l.ready, r.ready);
  }
}

TEST_F(Goals, DamagedListsAreRebuiltOnLoad) {
  // Two kinds of damage: a list cut short, whose last remaining entry has progress worth keeping,
  // and a list without its first entry, in which each id sits one place too low.
  sd().mysaveData.lsJobs.resize(5);
  sd().mysaveData.lsJobs[4].fishNum = 9;
  sd().mysaveData.lsScore.erase(sd().mysaveData.lsScore.begin());
  ASSERT_TRUE(sd().writeSaveNow());
  SingtonData::destroyInstanceForTests();
  EXPECT_EQ(sd().mysaveData.lsJobs.size(), 18u);
  // The repair keeps what is still there, the 9 of task 5, and fills in only the rest with its
  // targets. The achievements get id 1 back in front, so index and id match again.
  EXPECT_EQ(sd().mysaveData.lsJobs[4].fishNum, 9);
  EXPECT_EQ(sd().mysaveData.lsJobs[17].needNum, 10);
  ASSERT_EQ(sd().mysaveData.lsScore.size(), 26u);
  EXPECT_EQ(sd().mysaveData.lsScore[0].id, 1);
  EXPECT_EQ(sd().mysaveData.lsScore[25].needNum, 100000);
}

// Every achievement can be met by doing what it says: relics at their top
// level, chapter 2 cleared on each difficulty, every piece forged once.
TEST_F(Goals, EveryAchievementIsReachedByWhatItSays) {
  using HT = GameData::HeroType;
  // Each case names the ids that must be reached and also near ones that must stay open, which
  // pins the limit: relic level 5 is not enough for achievement 13, level 6 is.
  struct Case {
    const char* what;
    std::function<void(SaveData&, SingtonData&)> act;
    std::vector<std::pair<int, int>> steps;  // achievement id, step after the recount
  };
  const HT five[] = {HT::Qishi, HT::Fashi, HT::Dilong, HT::Tianlong, HT::Yuangu};
  const Case cases[] = {
      {"one relic at 5", [](SaveData&, SingtonData& d) { d.s_dataObj(HT::Qishi).sts_lv = 5; }, {{13, 0}, {14, 0}}},
      {"one relic at 6", [](SaveData&, SingtonData& d) { d.s_dataObj(HT::Qishi).sts_lv = 6; }, {{13, 1}, {14, 0}}},
      {"five relics at 6",
       [&](SaveData&, SingtonData& d) { for (HT h : five) d.s_dataObj(h).sts_lv = 6; }, {{13, 1}, {14, 1}}},
      {"chapter 2 on normal", [](SaveData& s, SingtonData&) { s.ifPassCom_2 = true; }, {{19, 1}, {21, 0}, {23, 0}}},
      {"chapter 2's round 34 on hard",
       [](SaveData& s, SingtonData&) { s.unlock_sc2_lv2.assign(35, 2), s.unlock_sc2_lv2[34] = 1; }, {{21, 0}}},
      {"chapter 2 on hard", [](SaveData& s, SingtonData&) { s.unlock_sc2_lv2.assign(35, 2); }, {{21, 1}, {23, 0}}},
      {"chapter 2 on hell", [](SaveData& s, SingtonData&) { s.unlock_sc2_lv3.assign(35, 2); }, {{23, 1}, {19, 0}}},
  };
  for (const Case& c : cases) {
    // Reached achievements stay reached, so each case needs a new record. The instance goes first
    // and its file after it; the next sd() then finds nothing to load.
    SingtonData::destroyInstanceForTests();
    std::filesystem::remove_all(dir / "saveDat1020.json");
    c.act(sd().mysaveData, sd());
    scoreMgr::recountAll(sd());
    for (auto [id, step] : c.steps)
      EXPECT_EQ(sd().mysaveData.lsScore.at(size_t(id - 1)).step, step) << c.what << ", achievement " << id;
  }

  // 铸造过全部装备: reached by the forging of the last piece not yet forged.
  SingtonData::destroyInstanceForTests();
  std::filesystem::remove_all(dir / "saveDat1020.json");
  SingtonData& d = sd();
  SaveData& s = d.mysaveData;
  std::vector<int> recipes;
  for (int id = 1; id <= 68; ++id)
    if (ZhuzaoMgr::recipe(d, id).valid) recipes.push_back(id);
  // The recipes come from the game's data. Without a minimum, an empty or nearly empty list would
  // leave the loop below with little to prove.
  ASSERT_GT(recipes.size(), 10u);
  auto forgeOne = [&](int id) {
    const ZhuzaoMgr::Recipe r = ZhuzaoMgr::recipe(d, id);
    // Leaves exactly the ingredients of this one recipe. Since all pieces held are wiped before
    // each forging, the achievement cannot rest on the stock; it needs its own memory of what was
    // forged.
    s.lsEquip.assign(68, 0);
    s.lsEquip[size_t(r.lower - 1)] = r.lowerNeed;
    if (r.cai > 0) s.lsDropCai[size_t(r.cai - 1)] = r.caiNeed;
    s.setGold(r.gold, true);
    return ZhuzaoMgr::forge(d, id, 1);
  };
  // Stops one short of the end and forges each piece twice. That makes 2 × (n - 1) forgings, more
  // than the n recipes, so a plain count of forgings would reach the achievement too early.
  for (size_t i = 0; i + 1 < recipes.size(); ++i) {
    ASSERT_EQ(forgeOne(recipes[i]), 1) << recipes[i];
    ASSERT_EQ(forgeOne(recipes[i]), 1) << recipes[i];  // again: one id forged twice is still one
  }
  EXPECT_EQ(s.lsScore.at(9).step, 0) << "one piece is not yet forged";
  ASSERT_EQ(forgeOne(recipes.back()), 1);
  // No recount is called here: the last forging itself must bring the achievement to step 1.
  EXPECT_EQ(s.lsScore.at(9).step, 1);
}
