/*
 * Types the last line, then lets one ring tap finish the defence-line lesson.
 */
#include "tutorial/PanelNe63.h"

#include "cards/buidDrag.h"
#include "data/GameData.h"
#include "data/SingtonData.h"

void PanelNe63::setUp() {
  beginLine(GameData::techNe22, teach::Clock::real, 0.08f);
}

void PanelNe63::clQuan2() {
  if (step != 2) return;
  // The same dobyDown call selected the card in PanelTchNe6; here it deselects it.
  if (auto* c = cavas.get())
    if (auto* b = c->get<buidDrag>()) b->dobyDown();
  hideSelf();
  SingtonData& d = data();
  d.mysaveData.ifTchNe6 = false;
  d.SaveMyData();
  resume();
}
