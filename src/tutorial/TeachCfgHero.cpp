/*
 * Runs two-tap overlays driven by step. The first tap shifts the overlay, opens a pool and hides
 * the speech; the second applies the choice, saves, and undoes the shift and the hiding, so the
 * overlay is back in its starting state when it closes. Without a WarConfig a tap changes nothing
 * and step stays.
 */
#include "tutorial/TeachCfgHero.h"

#include <algorithm>

#include "data/SingtonData.h"
#include "menu/WarConfig.h"

void TeachCfgOverlay::start() { step = 1; }

WarConfig* TeachCfgOverlay::wcf() const { return warCfg ? warCfg->get<WarConfig>() : nullptr; }

void TeachCfgOverlay::showSpeech(bool on) {
  for (const ObjRef* o : {&hero, &bg, &Txt})
    if (*o) (*o)->setActive(on);
}

// The shift is relative, so each move(1) needs one move(-1), or the overlay drifts by shiftX and
// shiftY.
void TeachCfgOverlay::move(float sign) {
  obj().localPosition.x += sign * shiftX;
  obj().localPosition.y += sign * shiftY;
}

void TeachCfgHero::dobyStep() {
  WarConfig* w = wcf();
  if (!w) return;
  if (step == 1) {
    move(1);
    w->TeachCfgCl1();
    showSpeech(false);
    step = 2;
    return;
  }
  w->TeachCfgCl2();
  SingtonData& sd = SingtonData::getInstance();
  sd.mysaveData.ifTeachCfgHero = false;
  sd.SaveMyData();
  showSpeech(true);
  move(-1);
  obj().setActive(false);
  step = 1;
  if (w->teachCfgCard) w->teachCfgCard->setActive(true);
}

void TeachCfgCard::dobyStep() {
  WarConfig* w = wcf();
  if (!w) return;
  if (step == 1) {
    move(1);
    w->TeachCfgCd1();
    showSpeech(false);
    step = 2;
    return;
  }
  w->TeachCfgCd2();
  SingtonData& sd = SingtonData::getInstance();
  sd.mysaveData.ifTeachCfgHero = false;
  // A card already at level 1 or above keeps its level, and the search below keeps id 2 from
  // entering the hand twice.
  if (sd.sCardObj(2).lv < 1) sd.sCardObj(2).lv = 1;
  auto& hand = sd.mysaveData.lsHandCardCfg;
  if (std::find(hand.begin(), hand.end(), 2) == hand.end()) hand.push_back(2);
  w->upCardState();
  w->setLkZuan();
  w->setCardByCfg();
  sd.SaveMyData();
  showSpeech(true);
  move(-1);
  obj().setActive(false);
  step = 1;
}
