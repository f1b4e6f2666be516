// Daily tasks and achievements: targets, rewards and counting.
#include <algorithm>
#include <array>

#include "data/SingtonData.h"
#include "platform/log.h"
#include "platform/saturate.h"

namespace {
// Tracks progress on tasks and achievements in two lists of the save record, with targets and
// rewards taken from the tables here. An entry's step goes from 0 (open) to 1 (done) to 2
// (collected), and counting only makes the first of these moves. Entries are found by position, id
// minus 1, so both lists must stay in id order; display order lives in the separate rank field.
// repairGoalLists restores that layout, which the counting functions rely on.
constexpr std::array<int, 18> kJobNeed = {3, 5, 3, 10, 50, 1, 5, 10, 10, 5, 2, 5, 1, 10, 5, 5, 3, 10};
struct ScoreDef {
  int need;
  int zuan;
};
// Position decides the id, so entries cannot be reordered without shifting saved progress to
// another goal; id 24 is the one needing 10000.
constexpr std::array<ScoreDef, 26> kScores = {{
    {3, 100}, {5, 200}, {8, 300}, {3, 100}, {5, 200}, {10, 300}, {1, 200}, {5, 300}, {1, 300},
    {1, 300}, {1, 100}, {5, 300}, {1, 100}, {5, 300}, {1, 100}, {5, 200}, {10, 300}, {1, 100},
    {1, 100}, {1, 200}, {1, 200}, {1, 300}, {1, 300}, {10000, 100}, {50000, 200}, {100000, 300},
}};
}  // namespace

void SingtonData::iniScoreDt() {
  auto& ls = mysaveData.lsScore;
  ls.clear();
  for (int id = 1; id <= int(kScores.size()); ++id) {
    scoreData s;
    s.setValues(id, kScores[id - 1].need, kScores[id - 1].zuan);
    ls.push_back(s);
  }
}

void SingtonData::retSetJobData() {
  auto& ls = mysaveData.lsJobs;
  ls.clear();
  for (int id = 1; id <= int(kJobNeed.size()); ++id) {
    jobData j;
    j.setValues(id, 0, 0, id);
    j.needNum = kJobNeed[id - 1];
    ls.push_back(j);
  }
  ls[5].step = 1;  // task 6, the first login of the day, is done at once
  // Matches the target of 1 that kJobNeed holds for this task.
  ls[5].fishNum = 1;
}

void SingtonData::upJobFishData(int id) { upJobFishData(id, 1); }

void SingtonData::upJobFishData(int id, int cout) {
  auto& ls = mysaveData.lsJobs;
  if (id < 1 || id > int(ls.size())) {
    plat::logWarn("task ", id, " is not in the task list (", ls.size(), " tasks); not counted");
    return;
  }
  jobData& j = ls[id - 1];
  j.fishNum = plat::satAdd(j.fishNum, cout);
  // The count goes on past the target, but step changes only from 0, so a collected task is not
  // reopened. Task 1 needs 3: the third count sets step to 1.
  if (j.fishNum >= j.needNum && j.step == 0) j.step = 1;
  SaveMyData();
}

void SingtonData::upScoreDt(int id) {
  auto& ls = mysaveData.lsScore;
  if (id < 1 || id > int(ls.size())) {
    plat::logWarn("achievement ", id, " is not in the list (", ls.size(), " achievements); not counted");
    return;
  }
  scoreData& s = ls[id - 1];
  // Unlike a task, an achievement stops counting once it is done.
  if (s.step != 0) return;
  s.fishNum = plat::satAdd(s.fishNum, 1);
  if (s.fishNum >= s.needNum) s.step = 1;
  SaveMyData();
}

void SingtonData::upScoreDtO(int id) {
  auto& ls = mysaveData.lsScore;
  if (id < 1 || id > int(ls.size())) {
    plat::logWarn("achievement ", id, " is not in the list (", ls.size(), " achievements); not reset");
    return;
  }
  // A done or collected achievement keeps its count through a recount.
  if (ls[id - 1].step == 0) ls[id - 1].fishNum = 0;
  SaveMyData();
}

void SingtonData::reRankJobDt() {
  auto& ls = mysaveData.lsJobs;
  const int n = int(ls.size());
  // Ranks that are not 1..n once each (a hand-edited save) start from the ids.
  std::vector<int> seen(size_t(n) + 1, 0);
  bool ok = true;
  for (auto& j : ls) {
    // The range tests come first so that the index into seen is valid; the post-increment then
    // reads nonzero on a repeated rank.
    if (j.rank < 1 || j.rank > n || seen[size_t(j.rank)]++) ok = false;
  }
  if (!ok)
    for (int i = 0; i < n; ++i) ls[size_t(i)].rank = i + 1;
  // Each move shifts the ranks in between by one, so they remain 1 to n without gaps. From ranks
  // 1, 2, 3 with tasks 2 and 3 done, task 2 gives 2, 1, 3 and task 3 then gives 3, 2, 1.
  for (auto& j : ls) {
    const int old = j.rank;
    if (j.step == 1) {
      for (auto& o : ls)
        if (o.rank < old) ++o.rank;
      j.rank = 1;
    } else if (j.step == 2) {
      for (auto& o : ls)
        if (o.rank > old) --o.rank;
      j.rank = n;
    }
  }
}

void SingtonData::repairGoalLists() {
  // Keeps what each id had where the saved entry is usable; targets and
  // rewards always come from the tables above.
  auto& jobs = mysaveData.lsJobs;
  bool jobsOk = jobs.size() == kJobNeed.size();
  for (size_t i = 0; jobsOk && i < jobs.size(); ++i) jobsOk = jobs[i].jobID == int(i) + 1;
  if (!jobsOk) {
    plat::logWarn("save: the task list has ", jobs.size(), " entries or ids out of order; rebuilt");
    // This has to be a copy, because the rebuild clears the very list that jobs refers to.
    auto old = jobs;
    retSetJobData();
    for (const auto& o : old)
      if (o.jobID >= 1 && o.jobID <= int(jobs.size())) {
        jobData& j = jobs[size_t(o.jobID - 1)];
        // Out-of-range steps are pulled in, so 7 becomes 2 and -1 becomes 0. If an id occurs
        // twice, the later entry wins.
        j.step = std::clamp(o.step, 0, 2);
        j.fishNum = std::max(0, o.fishNum);
      }
  }
  // Runs for intact lists too, so a changed target reaches existing saves. The list has the
  // table's length by now, whichever way it got here.
  for (size_t i = 0; i < jobs.size(); ++i) jobs[i].needNum = kJobNeed[i];
  auto& sc = mysaveData.lsScore;
  bool scoreOk = sc.size() == kScores.size();
  for (size_t i = 0; scoreOk && i < sc.size(); ++i) scoreOk = sc[i].id == int(i) + 1;
  if (!scoreOk) {
    plat::logWarn("save: the achievement list has ", sc.size(), " entries or ids out of order; rebuilt");
    auto old = sc;
    iniScoreDt();
    for (const auto& o : old)
      if (o.id >= 1 && o.id <= int(sc.size())) {
        scoreData& s = sc[size_t(o.id - 1)];
        s.step = std::clamp(o.step, 0, 2);
        s.fishNum = std::max(0, o.fishNum);
      }
  }
  for (size_t i = 0; i < sc.size(); ++i) {
    sc[i].needNum = kScores[i].need;
    sc[i].zuan = kScores[i].zuan;
  }
}
