#pragma once
// Saved state of one card, with its production queue.
#include <string>
#include <vector>

#include "platform/json_io.h"
#include "platform/saturate.h"

struct SavedCardMsg {
  int lv = 0;          // 0 = locked
  int MaxLv = 0;
  int sp = 0;          // fragments
  int yesBuid = 0;     // units in stock
  int nowBuid = 0;     // units queued
  int gotm = 0;        // seconds spent on the unit in production
  bool ifBuiding = false;
  std::string timeStr; // production start stamp
  std::vector<int> paid;  // gold paid for each queued unit, oldest first (refunded on cancel)

  void setLvAdd(int add) { lv = plat::satAdd(lv, add); }
  void setSpAdd(int add) { sp = plat::satAdd(sp, add); }
  void setLv(int v) { lv = v; }
  void setSp(int v) { sp = v; }
  int getlv() const { return lv; }
  int getsp() const { return sp; }
  void setValueCd(int lv_, int maxlv, int sp_, int yesBuid_, int nowBuid_, bool ifBuiding_, std::string timeStr_) {
    lv = lv_; MaxLv = maxlv; sp = sp_; yesBuid = yesBuid_; nowBuid = nowBuid_; ifBuiding = ifBuiding_;
    timeStr = std::move(timeStr_); gotm = 0;
  }

  CG_JSON_FIELDS(SavedCardMsg, lv, MaxLv, sp, yesBuid, nowBuid, gotm, ifBuiding, timeStr, paid)
};
