/*
 * Lays out the task rows and keeps the task badge current. On start it computes the slot
 * positions, then doInit rebuilds the saved tasks if a new day is due, has them ranked, and
 * rankAllBeans moves each row to the slot of its rank. From then on update polls the rows once a
 * second through upTan. While ifshowTan is set the rows are left alone and just badge 6 is
 * refreshed.
 */
#include "economy/JobMgr.h"

#include "data/CommonSet.h"
#include "data/SingtonData.h"
#include "economy/jobBean.h"
#include "engine/tween.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "menu/badges.h"
#include "platform/clock.h"

// Even indexes take the left column and odd ones the right; the integer division i / 2 gives the
// row. With a spacing of 85, index 5 lands on the right, 2 * 85 = 170 below the first row.
std::vector<eng::Vec3> JobMgr::slots(eng::Vec3 left, eng::Vec3 right, float spacing, int count) {
  std::vector<eng::Vec3> out;
  for (int i = 0; i < count; ++i) {
    eng::Vec3 p = (i % 2 == 0) ? left : right;
    p.y -= spacing * float(i / 2);
    out.push_back(p);
  }
  return out;
}

void JobMgr::start() {
  delLong = 85;
  lsPos = slots(baseLeft ? baseLeft->localPosition : eng::Vec3{}, baseRight ? baseRight->localPosition : eng::Vec3{},
                delLong, 18);
  // Must be set before doInit, because rankAllBeans returns at once while it is false.
  built_ = true;
  if (showGet) showGet->setActive(false);
  doInit();
}

void JobMgr::update() {
  upTimer += eng::world().deltaTime();
  if (upTimer <= 1) return;
  upTimer = 0;
  upTan();
}

bool JobMgr::dayDue(const std::string& timeDayJob, plat::DateTime now) {
  return timeDayJob.empty() || CommonSet::ifNewDayByHours(timeDayJob, now);
}

void JobMgr::doInit() {
  ifshowTan = false;
  SingtonData& sd = SingtonData::getInstance();
  plat::DateTime now = plat::deviceClock().nowLocal();
  // The rebuild comes before the ranking, so the rows are never placed by yesterday's tasks.
  if (dayDue(sd.mysaveData.timeDayJob, now)) upHerDatas(now);
  sd.reRankJobDt();
  rankAllBeans();
}

void JobMgr::upHerDatas(plat::DateTime now) {
  SingtonData& sd = SingtonData::getInstance();
  // Stores the day's boundary, not the moment of the refresh, so the next refresh is due by the
  // boundary however late this one ran.
  sd.mysaveData.timeDayJob = CommonSet::GetTimeStamp(CommonSet::dayBoundary(now));
  sd.retSetJobData();
  sd.SaveMyData();
}

void JobMgr::rankAllBeans() {
  if (!built_) return;
  SingtonData& sd = SingtonData::getInstance();
  auto& jobs = sd.mysaveData.lsJobs;
  for (auto& r : lsBeans) {
    jobBean* b = r.get();
    // jodID counts from 1, so row 1 reads jobs[0]. A row whose id has no saved task is skipped and
    // keeps its place.
    if (!b || b->jodID < 1 || b->jodID > int(jobs.size())) continue;
    const jobData& jd = jobs[size_t(b->jodID - 1)];
    b->initByData(jd);
    // Ranks also count from 1; a rank without a slot leaves the row where it is.
    if (jd.rank >= 1 && jd.rank <= int(lsPos.size())) b->obj().localPosition = lsPos[size_t(jd.rank - 1)];
  }
  setBadge();
}

void JobMgr::setBadge() {
  badges::set(6, ifshowTan);
}

void JobMgr::upTan() {
  if (ifshowTan) {
    setBadge();
    return;
  }
  for (auto& r : lsBeans)
    if (auto* b = r.get()) b->upTan();
}

namespace {
void popIn(eng::SceneObject* o, float scale) {
  if (!o) return;
  o->setActive(true);
  o->localScale = {scale, scale, scale};
  eng::tw::punchScale(o, {0.1f * scale, 0.1f * scale, 0.1f * scale}, 0.3f, 10, 1);
}
void setAmount(eng::SceneObject* o, int n) {
  if (auto* t = o ? o->getInChildren<eng::Text>(true) : nullptr) t->text = "x" + std::to_string(n);
}
}  // namespace

void JobMgr::showGetUI(int gold, int zuan) {
  popIn(showGet.get(), 1);
  setAmount(drop1.get(), gold);
  setAmount(drop2.get(), zuan);
  // The amounts are already written; both drops are hidden again so that they can pop in one after
  // the other, at 0.2 s and 0.4 s.
  if (drop1) drop1->setActive(false);
  if (drop2) drop2->setActive(false);
  delay(0.2f, [this] { popIn(drop1.get(), 0.8f); });
  delay(0.4f, [this] { popIn(drop2.get(), 0.8f); });
}

void JobMgr::closeGet() {
  if (showGet) showGet->setActive(false);
}
