#pragma once
// jobBean: one row of the task screen (jod: job, the task).
#include "data/jobData.h"
#include "economy/goal_row.h"
#include "engine/component.h"

class JobMgr;
class AudioManager;

class jobBean : public eng::Component {
 public:
  eng::Ref<JobMgr> jobBase;
  GoalRow row;
  int jodID = 0;  // the task id it shows
  jobData jodt;

  void initByData(const jobData& jd);
  // Sets the screen's badge flag when the task can be collected.
  void upTan();
  void clBtnGet();
};
