/*
 * Types a warning and a suggestion, then leads the player through the knight's swap panel in two
 * ring taps. The game is paused while that panel is open and resumes once the knight is
 * transferred or found missing. Both taps look the knight up again, because it may be gone by
 * then.
 */
#include "tutorial/PanelHuan.h"

#include "data/CommonSet.h"
#include "data/SingtonData.h"
#include "heroes/base/HeroBase.h"
#include "tutorial/teach_knight.h"

void PanelHuan::setUp() {
  beginLine("小心，前 方 出 现 护甲 较高 的 巨 人 怪！", teach::Clock::real, 0.11f, 0);
  lsLag2 = teach::splitWords("对付 这类 敌人 适合 法系 输出 的 职业，快来 试试 给我 转职 飞龙 骑士吧！");
  cl_step = 0;
  show(logoQs, false);
  show(logoFs);
}

void PanelHuan::dobyStep() {
  if (!nextLine()) return;
  // The knight speaks the second line.
  show(logoQs);
  show(logoFs, false);
}

void PanelHuan::clQuan() {
  if ((step != 2 && step != 3) || cl_step != 0) return;
  // cl_step becomes 1 even when clQuan1 gave up, so further taps on the first ring do nothing
  // until setUp or resetState zeroes it.
  clQuan1();
  cl_step = 1;
}

void PanelHuan::clQuan1() {
  HeroBase* k = teach::findKnight();
  if (!k) return giveUp();
  k->_state = GameData::QishiState::Idle;
  show(k->changeHero);
  show(k->rtLock, false);
  show(shou, false);
  show(quan, false);
  // Over the swap panel's transfer button.
  if (auto* b = k->rightHero.get())
    if (auto* q = quan2.get()) q->setPosition(eng::Vec3(CommonSet::WorldPointToScreenPoint(b->position())));
  show(shou2);
  show(quan2);
  pause();
}

void PanelHuan::clQuan2() {
  HeroBase* k = teach::findKnight();
  if (!k) return giveUp();
  show(k->changeHero, false);
  k->zhaohuan(k->obj().position(), GameData::HeroType::Tianlong);
  resume();
  hideSelf();
  SingtonData& d = data();
  d.mysaveData.ifTeach12 = false;  // done once: no transfer prompt in later battles of the round
  d.SaveMyData();
}

// Leaves ifTeach12 as it was: only a completed transfer marks the prompt as done.
void PanelHuan::giveUp() {
  resume();
  hideSelf();
}

void PanelHuan::resetState() {
  step = 0;
  cl_step = 0;
  show(logoQs, false);
  show(logoFs);
  show(quan, false);
  show(quan2, false);
  show(shou, false);
  show(shou2, false);
}
