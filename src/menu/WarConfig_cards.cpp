// WarConfig: the card slots, the card pool and the fixed decks of card rounds.
#include <string>

#include "data/CommonSet.h"
#include "data/SingtonData.h"
#include "engine/ui.h"
#include "menu/SelBuidMgr.h"
#include "menu/WarConfig.h"
#include "menu/war_ui.h"
#include "menu/war_rules.h"

using RM = GameData::RoundMod;

using war_ui::act;
using war_ui::setSprite;
using war_ui::setText;

void WarConfig::drawCards() {
  SingtonData& sd = SingtonData::getInstance();
  const bool cardSlots = sd.roundMod != RM::fangxian;
  act(selCard, cardSlots);
  act(selBuid, !cardSlots);
  act(showBing, false);
  // Scene 1's defence-line rounds lead first to the card screen (round 4),
  // then through the building loadout.
  const auto& sv = sd.mysaveData;
  const bool line1 = !cardSlots && sd.sceneNum == 1;
  act(tchNe41, line1 && sv.ifTchNe4 && sd.roundNum == 4);
  act(tchNe51, line1 && !sv.ifTchNe4 && sv.ifTchNe5);
  if (!cardSlots) {
    // The stock changes between visits: refresh at every defence-line opening.
    if (auto* m = selBuid ? selBuid->get<SelBuidMgr>() : nullptr) m->doInit();
    return;
  }
  upCardState();
  setLkZuan();
  setCardByCfg();
  if (sd.roundMod != RM::kapai) return;
  unlockCdImg(menu::openCardSlots(sd.sceneNum, sd.roundMod, 0) - 1);
  const std::vector<int> deck = menu::deckPictures(sd.sceneNum, sd.roundNum);
  for (size_t i = 0; i < deck.size() && i < lsCardWton.size(); ++i)
    setSprite(lsCardWton[i], CommonSet::getCardLogo(deck[i]));
}

void WarConfig::upCardState() {
  SingtonData& sd = SingtonData::getInstance();
  for (size_t k = 0; k < lsCardShowLock.size(); ++k) {
    const int lv = sd.sCardObj(int(k) + 1).lv;
    act(lsCardShowLock[k], lv <= 0);
    if (k < lsCardShowLv.size()) {
      act(lsCardShowLv[k], lv > 0);
      setText(lsCardShowLv[k], "Lv." + std::to_string(lv));
    }
  }
}

void WarConfig::setLkZuan() { unlockCdImg(int(SingtonData::getInstance().mysaveData.lsHandCardCfg.size()) - 1); }

void WarConfig::unlockCdImg(int n) {
  // The marks lie over slots 2 to 8: n open marks leave slots 1 to n + 1 free.
  for (size_t i = 0; i < lsLockCardImg.size(); ++i) act(lsLockCardImg[i], n <= 0 || int(i) >= n);
}

void WarConfig::setCardByCfg() {
  const auto& hand = SingtonData::getInstance().mysaveData.lsHandCardCfg;
  for (size_t i = 0; i < lsCardWton.size(); ++i)
    setSprite(lsCardWton[i], i < hand.size() ? CommonSet::getCardLogo(hand[i]) : GameData::logoPosAdd);
}

void WarConfig::cl_pos_Card(int slot) {
  SingtonData& sd = SingtonData::getInstance();
  sound(25);
  beforCdID = 0;  // no pick lands on an earlier slot
  if (sd.roundMod == RM::kapai) {
    act(tipKapai, true);
    return;
  }
  act(tipKapai, false);
  const auto& hand = sd.mysaveData.lsHandCardCfg;
  // A slot past the hand lies under its lock mark; nothing to swap there.
  if (slot < 1 || size_t(slot) > hand.size()) return;
  whichCardBtn = slot;
  beforCdID = hand[size_t(slot - 1)];
  upCardState();
  act(showBing, true);
  act(showHero, false);
}

void WarConfig::cl_poolCard(int id) {
  SingtonData& sd = SingtonData::getInstance();
  selCdID = id;
  sound(26);
  act(showBing, false);
  act(showHero, false);
  // A locked card cannot be picked, whatever the lock mark shows.
  if (id < 1 || id > 19 || sd.sCardObj(id).lv <= 0) return;
  if (beforCdID == 0 || beforCdID == selCdID) return;
  sd.huanCfgCd(beforCdID, selCdID);
  setCardByCfg();
  beforCdID = selCdID;  // the slot now holds the picked card
}

void WarConfig::chaCardPanel() {
  act(showBing, false);
  sound(26);
}

void WarConfig::chaTipsKapai() { act(tipKapai, false); }

void WarConfig::clLockCard(int slot) {
  SingtonData& sd = SingtonData::getInstance();
  sound(26);
  const int price = menu::cardSlotPrice(slot, sd.mysaveData.lsHandCardCfg.size(), sd.getCardUnlockNum());
  if (price <= 0) return;
  priceZ = price;
  setText(txtZuan, std::to_string(priceZ));
  setText(txtSlot, "开启第" + std::to_string(slot) + "个卡槽");
  act(sureUnlock, true);
}

void WarConfig::clSureYes() {
  SingtonData& sd = SingtonData::getInstance();
  sound(26);
  act(sureUnlock, false);
  if (sd.mysaveData.getZuan() >= 200) sd.SaveMyData();
  setLkZuan();
}

void WarConfig::clSureNo() {
  sound(26);
  act(sureUnlock, false);
}
