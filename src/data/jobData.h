#pragma once
// One daily task.
#include "platform/json_io.h"

struct jobData {
  int jobID = 0;
  int step = 0;     // 0 running, 1 completed, 2 reward collected
  int fishNum = 0;  // progress
  int needNum = 0;  // target
  int rank = 0;     // display order, 1 = top

  void setValues(int id, int step_, int fishNum_, int rank_) { jobID = id; step = step_; fishNum = fishNum_; rank = rank_; }
  CG_JSON_FIELDS(jobData, jobID, step, fishNum, needNum, rank)
};
