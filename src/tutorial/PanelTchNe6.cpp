#include "tutorial/PanelTchNe6.h"

#include "cards/buidDrag.h"
#include "data/GameData.h"

void PanelTchNe6::setUp() {
  lsLag1 = teach::splitWords(GameData::techNe12);
  step = 1;
  clock = teach::Clock::real;
  threshold = 0.08f;
}

void PanelTchNe6::endOfLine() {
  biao = 0;
  canClickNext = true;
  step = 2;
  lsLag1.clear();
}

void PanelTchNe6::clQuan2() {
  if (step != 2) return;
  if (auto* c = cavas.get())
    if (auto* b = c->get<buidDrag>()) b->dobyDown();
  show(tchNe6_2);
  hideSelf();
}
