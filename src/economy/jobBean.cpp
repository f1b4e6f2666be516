/*
 * Shows one task row and pays its reward when the player collects it. A task at step 1 can be
 * collected and step 2 means collected, so moving the saved step on is what stops a second payout.
 */
#include "economy/jobBean.h"

#include "battle/effects/AudioManager.h"
#include "data/CommonSet.h"
#include "data/SingtonData.h"
#include "economy/JobMgr.h"
#include "engine/world.h"

namespace {
void sound(int id) {
  if (auto* o = eng::world().findWithTag(GameData::tagAudio))
    if (auto* a = o->get<AudioManager>()) a->playEffct(id);
}
}  // namespace

void jobBean::initByData(const jobData& jd) {
  jodt = jd;
  row.show(CommonSet::getJobShow(jd.jobID), jd.fishNum, jd.needNum, jd.step);
  if (jd.step == 1)
    if (auto* m = jobBase.get()) m->ifshowTan = true;
}

void jobBean::upTan() {
  SingtonData& sd = SingtonData::getInstance();
  auto& jobs = sd.mysaveData.lsJobs;
  // Ids count from 1 and the list from 0; a row still at the default id 0 stops here.
  if (jodID < 1 || jodID > int(jobs.size())) return;
  if (jobs[size_t(jodID - 1)].step == 1)
    if (auto* m = jobBase.get()) m->ifshowTan = true;
}

void jobBean::clBtnGet() {
  SingtonData& sd = SingtonData::getInstance();
  auto& jobs = sd.mysaveData.lsJobs;
  if (jodID < 1 || jodID > int(jobs.size()) || jobs[size_t(jodID - 1)].step != 1) return;
  sound(71);
  sound(26);
  // Grant, mark collected, then one save.
  sd.mysaveData.setGold(500);
  sd.mysaveData.setZuan(50);
  jobs[size_t(jodID - 1)].step = 2;
  initByData(jobs[size_t(jodID - 1)]);
  sd.reRankJobDt();
  sd.SaveMyData();
  if (auto* m = jobBase.get()) {
    eng::Ref<JobMgr> mgr = jobBase;
    // The delayed call holds a reference and looks it up again, so it does nothing if the screen
    // is gone by then.
    m->delay(0.2f, [mgr] { if (auto* j = mgr.get()) j->rankAllBeans(); });
    m->showGetUI(500, 50);
  }
}
