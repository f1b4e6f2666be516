#include "tutorial/PanelNeZhao.h"

#include "battle/hud/UIManager.h"
#include "data/GameData.h"
#include "data/SingtonData.h"

void PanelNeZhao::setUp() {
  lsLag1 = teach::splitWords(GameData::techNe20);
  step = 1;
  clock = teach::Clock::frames;
  threshold = 0.1f;
  data().zhaoGold += 50;
  if (UIManager* u = hud()) u->updateNum(2);
}

void PanelNeZhao::endOfLine() {
  biao = 0;
  canClickNext = true;
  step = step == 1 ? 2 : 4;
  lsLag1.clear();
}

void PanelNeZhao::clQuan2() {
  if (step != 2) return;
  if (UIManager* u = hud()) u->clickCard1();
  show(tourange);
  step = 3;
  show(quan, false);
  show(shou, false);
  for (auto& w : teach::splitWords(GameData::techNe21)) lsLag1.push_back(w);
  if (auto* n = node.get()) n->localPosition += eng::Vec3{220, -180, 0};
}

void PanelNeZhao::clTourange() {
  if (step < 3) return;
  if (UIManager* u = hud()) u->chaT8();
  resume();
  hideSelf();
}
