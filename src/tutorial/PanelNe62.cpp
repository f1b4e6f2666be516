#include "tutorial/PanelNe62.h"

#include "data/GameData.h"

void PanelNe62::setUp() {
  lsLag1 = teach::splitWords(GameData::techNe13);
  step = 1;
  clock = teach::Clock::real;
  threshold = 0.1f;
}

void PanelNe62::endOfLine() {
  canClickNext = true;
  resume();
  step = 2;
  biao = 0;
  lsLag1.clear();
}
