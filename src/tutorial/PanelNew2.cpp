#include "tutorial/PanelNew2.h"

#include "battle/hud/UIManager.h"
#include "data/GameData.h"
#include "data/SingtonData.h"

void PanelNew2::setUp() {
  lsLag1 = teach::splitWords(GameData::techNe5);
  step = 1;
  clock = teach::Clock::game;
  threshold = 0.08f;
}

void PanelNew2::endOfLine() {
  biao = 0;
  canClickNext = true;
  step = 2;
  lsLag1.clear();
  show(btnSure);
}

void PanelNew2::clQuan() {
  if (step != 2) return;
  SingtonData& d = data();
  d.mysaveData.ifTchNe2 = false;
  d.ifBackRd = false;
  d.ifShowXianEff = false;
  d.SaveMyData();
  hideSelf();
  if (UIManager* u = hud()) u->backMainScene();
}
