/*
 * Shows the confirm button once the line is typed; its tap clears the tutorial flag and saves
 * before leaving for the menu.
 */
#include "tutorial/PanelNew2.h"

#include "battle/hud/UIManager.h"
#include "data/GameData.h"
#include "data/SingtonData.h"

void PanelNew2::setUp() {
  beginLine(GameData::techNe5, teach::Clock::game, 0.08f);
}

void PanelNew2::endOfLine() {
  lineTyped();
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
