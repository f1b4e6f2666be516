/*
 * Fills two loadout slots through the chooser, then explains and starts the battle. PanelTchNe51
 * handles the taps for its whole chain: each handler makes one choice, hides its step and shows
 * the next, ending at `tchNe55`.
 */
#include "tutorial/PanelTchNe5.h"

#include "data/GameData.h"
#include "data/SingtonData.h"
#include "menu/SelBuidMgr.h"
#include "menu/WarConfig.h"

SelBuidMgr* PanelTchNe51::mgr() const { return selBuidMgr ? selBuidMgr->get<SelBuidMgr>() : nullptr; }

void PanelTchNe51::setUp() {
  beginLine(GameData::techNe14, teach::Clock::game, 0.09f);
  show(quan, false);
  show(shou, false);
}

void PanelTchNe51::endOfLine() {
  lineTyped();
  show(quan);
  show(shou);
}

void PanelTchNe51::clQuan2() {
  // Only this first tap has to wait for typing; the later handlers rely on their step objects
  // being shown in turn.
  if (step != 2) return;
  if (SelBuidMgr* m = mgr()) m->clPosBuid(1);
  show(tchNe52);
  hideSelf();
}

void PanelTchNe51::clQuan52() {
  show(showBuid, false);
  if (SelBuidMgr* m = mgr()) m->setBySelTch(1);
  show(tchNe52, false);
  show(tchNe53);
}

void PanelTchNe51::clQuan53() {
  if (SelBuidMgr* m = mgr()) m->clPosBuid(2);
  show(tchNe53, false);
  show(tchNe54);
}

void PanelTchNe51::clQuan54() {
  if (SelBuidMgr* m = mgr()) m->setBySelTch(12);
  show(showBuid, false);
  show(tchNe54, false);
  show(tchNe55);
}

void PanelTchNe55::setUp() {
  beginLine(GameData::techNe15, teach::Clock::game, 0.08f);
  show(quan, false);
  show(shou, false);
}

// Runs twice: at step 1 it loads the second line, at step 2 it moves on to step 3, which clQuan2
// requires.
void PanelTchNe55::endOfLine() {
  biao = 0;
  if (step == 1) {
    lsLag1 = teach::splitWords(GameData::techNe16);
    step = 2;
    return;
  }
  lineTyped(3);
  show(shou);
  show(quan);
}

void PanelTchNe55::clQuan2() {
  if (step != 3) return;
  // Cleared and saved before mainBattleClick, so the lesson is recorded before the battle starts.
  data().mysaveData.ifTchNe5 = false;
  data().SaveMyData();
  hideSelf();
  if (auto* w = wcf ? wcf->get<WarConfig>() : nullptr) w->mainBattleClick();
}
