#pragma once
// A counter with a daily limit and a cooldown.
#include <string>

#include "platform/json_io.h"

struct QiyData {
  int numMax = 0;
  int numOpen = 0;
  bool ifTiming = false;
  std::string timeStr;  // cooldown start stamp
  int cd = 0;           // seconds

  void setValues(int numMax_, int numOpen_, bool ifTiming_, int cd_, std::string timeStr_) {
    numMax = numMax_; numOpen = numOpen_; ifTiming = ifTiming_; cd = cd_; timeStr = std::move(timeStr_);
  }
  CG_JSON_FIELDS(QiyData, numMax, numOpen, ifTiming, timeStr, cd)
};
