/*
 * Types one line, then on the ring's tap presses the building card for the player and moves on.
 */
#include "tutorial/PanelTchNe6.h"

#include "cards/buidDrag.h"
#include "data/GameData.h"

void PanelTchNe6::setUp() {
  beginLine(GameData::techNe12, teach::Clock::real, 0.08f);
}

void PanelTchNe6::clQuan2() {
  if (step != 2) return;
  if (auto* c = cavas.get())
    if (auto* b = c->get<buidDrag>()) b->dobyDown();
  show(tchNe6_2);
  hideSelf();
}
