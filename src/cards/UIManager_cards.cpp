// The card hand and bonus offer calls the battle makes on the HUD.
// Stand-ins until the card screens exist: they keep the data the battle relies
// on and never pause the game, so a battle always runs on.
#include "battle/hud/UIManager.h"
#include "battle/director/battle_access.h"
#include "data/SingtonData.h"
#include "platform/log.h"

namespace {
SingtonData* sd() { return battle::data(); }
}  // namespace

void UIManager::initBingCards() {
  nowCardList.clear();
  chouList.clear();
  if (SingtonData* d = sd()) nowCardList = d->mysaveData.lsHandCardCfg;
  chouList = nowCardList;
  CardID_1 = nowCardList.size() > 0 ? nowCardList[0] : 0;
  CardID_2 = nowCardList.size() > 1 ? nowCardList[1] : 0;
  CardID_3 = nowCardList.size() > 2 ? nowCardList[2] : 0;
}

void UIManager::showWhat(int num) { showNum = num >= 0 && num <= 3 ? num : 3; }
void UIManager::handleClick() {}
void UIManager::handSk_cd_show() {}
void UIManager::shutBigEff() {
  if (auto* b = sanOneBig.get()) b->localPosition = {-2000, 0, 0};
}

void UIManager::delaySHowSOne() {
  delay(0.5f, [] { plat::logInfo("battle: the bonus offer would open now"); });
}
