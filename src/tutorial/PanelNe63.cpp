#include "tutorial/PanelNe63.h"

#include "cards/buidDrag.h"
#include "data/GameData.h"
#include "data/SingtonData.h"

void PanelNe63::setUp() {
  lsLag1 = teach::splitWords(GameData::techNe22);
  step = 1;
  clock = teach::Clock::real;
  threshold = 0.08f;
}

void PanelNe63::endOfLine() {
  biao = 0;
  canClickNext = true;
  step = 2;
  lsLag1.clear();
}

void PanelNe63::clQuan2() {
  if (step != 2) return;
  if (auto* c = cavas.get())
    if (auto* b = c->get<buidDrag>()) b->dobyDown();
  hideSelf();
  SingtonData& d = data();
  d.mysaveData.ifTchNe6 = false;
  d.SaveMyData();
  resume();
}
