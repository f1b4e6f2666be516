#pragma once
// One achievement.
#include "platform/json_io.h"

struct scoreData {
  int id = 0;
  int step = 0;     // 0 open, 1 completed, 2 collected
  int fishNum = 0;  // progress
  int needNum = 0;  // target
  int zuan = 0;     // diamond reward

  void setValues(int id_, int needNum_, int zuan_) { id = id_; needNum = needNum_; zuan = zuan_; step = 0; fishNum = 0; }
  CG_JSON_FIELDS(scoreData, id, step, fishNum, needNum, zuan)
};
