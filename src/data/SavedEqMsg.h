/*
 * One equipment piece as saved; init sets id and nothing else.
 */
#pragma once
#include "platform/json_io.h"

struct SavedEqMsg {
  int uuid = 0, id = 0, abid = 0, Cont = 0, suitId = 0;
  void init(int id_) { id = id_; }
  CG_JSON_FIELDS(SavedEqMsg, uuid, id, abid, Cont, suitId)
};
