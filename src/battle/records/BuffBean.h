#pragma once
// One buff or debuff on a monster, a hero or soldier, or the crystal. Owned by
// the buff list of the unit that accepted it.
#include <cstdint>

#include "data/GameData.h"

class BuffBean {
 public:
  int32_t id = 0;
  GameData::BigBuffTp buffTp = GameData::BigBuffTp::Fei;
  int32_t EffID = 0;  // instance id of the mark object the receiver attached
  float timer = 0;
  float pertimer = 0;
  GameData::CtrlType ctrlType = GameData::CtrlType::xuanyun;
  GameData::InsAboat insType = GameData::InsAboat::zhuoshao;
  GameData::BuffOther othType = GameData::BuffOther::pojia;
  bool isGoing = false;
  float goTime = 0;
  bool isInsAdd = false;
  bool isInsPer = false;
  float ins = 0;
  float perTm = 0;
  int32_t onceDam = 0;

  void initCtrl(int32_t _id, bool ifgo, float gt);
  void initIns(int32_t _id, bool ifgo, float gt, bool isAdd, bool isPer, float _ins, float pertmm, int32_t damOnce);
  void initOther(int32_t _id, bool ifgo, float gt);
};
