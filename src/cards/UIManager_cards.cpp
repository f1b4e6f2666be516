// The card hand, bonus offer and tutorial calls the battle makes on the HUD.
// Stand-ins: they do what the battle relies on until the card and tutorial
// screens are written.
#include "battle/UIManager.h"

void UIManager::initBingCards() {}
void UIManager::showWhat(int) {}
void UIManager::handleClick() {}
void UIManager::handSk_cd_show() {}
void UIManager::shutBigEff() {}
void UIManager::delaySHowSOne() {}
void UIManager::delayshowNe1() {}
void UIManager::delayshowNe2() {}
void UIManager::delayShowT10() {}
void UIManager::delayShowT12() {}
void UIManager::showTeach1() {}
void UIManager::showT4() {}
void UIManager::showTeach6() {}
void UIManager::showTchNe7() {}
void UIManager::showTeach4() {}
void UIManager::showTeach5() {}
