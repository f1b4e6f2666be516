/*
 * Runs the mage prompt as two typed lines followed by two ring taps, told apart by `cl_step`. The
 * second tap summons and resumes, then saves the unlock, the hand slot and the cleared flag
 * together.
 */
#include "tutorial/PanelFashi.h"

#include <algorithm>

#include "battle/crystal/ShuijingManager.h"
#include "battle/director/battle_access.h"
#include "data/SingtonData.h"
#include "data/hero_hand.h"

namespace {
using HT = GameData::HeroType;
}

void PanelFashi::setUp() {
  beginLine("击 杀 敌 人 可 以 获 取 召唤 币， 使用 召唤 币 可 以 升级 水晶、召唤 英雄 和友军 的支援。",
            teach::Clock::mixed, 0.08f, 0);
  lsLag2 = teach::splitWords("你 受 伤 了， 召 唤 我 出 场 为 你 治 疗 吧！");
  cl_step = 0;
}

void PanelFashi::clQuan() {
  ShuijingManager* sj = battle::crystal();
  // The first tap only shifts the panel and opens the circle. A tap at an earlier step falls
  // through and is dropped below, as cl_step is still 0.
  if ((step == 2 || step == 3) && cl_step == 0) {
    obj().localPosition.x += 100;
    if (sj) sj->teachFsShow();
    cl_step = 1;
    return;
  }
  if (cl_step != 1) return;
  SingtonData& d = data();
  SaveData& sv = d.mysaveData;
  if (sj) sj->teachFsZhao();
  sv.ifTeach1 = false;
  resume();
  auto& unlocked = sv.lsUnlockHero;
  if (std::find(unlocked.begin(), unlocked.end(), HT::Fashi) == unlocked.end()) unlocked.push_back(HT::Fashi);
  // Into the first empty slot only, so the hand never holds the mage twice.
  hand::fillFirstEmpty(sv.lsHandHeroCfg, HT::Fashi);
  sv.fashiMsg.unLock = true;
  d.SaveMyData();
  hideSelf();
  step = 4;
  cl_step = 0;
}
