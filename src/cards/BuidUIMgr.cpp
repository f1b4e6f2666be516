/*
 * Fills the building bar and spends saved stock on what the player places. showWhat() pairs
 * loadout entries with buttons by index. clickAfter() casts a tower or spell through the HUD, or
 * sends a soldier through zhaoBing(); both ways take one from yesBuid and save it.
 */
#include "cards/BuidUIMgr.h"

#include "battle/director/battle_access.h"
#include "battle/effects/EffectManager.h"
#include "battle/hud/UIManager.h"
#include "cards/buidDrag.h"
#include "cards/card_rules.h"
#include "data/CommonSet.h"
#include "data/SingtonData.h"

void BuidUIMgr::start() {
  // showWhat() appends to this list without clearing it, so it is emptied first.
  lsBdBtnOn.clear();
  showWhat();
}

void BuidUIMgr::showWhat() {
  for (auto& b : lsBdBtns) cards::show(b, false);
  const std::vector<int>& cfg = SingtonData::getInstance().lsBdCfg;
  // Ends at the shorter list: six ids on five buttons would leave the sixth id without one.
  for (size_t i = 0; i < cfg.size() && i < lsBdBtns.size(); ++i) {
    eng::SceneObject* b = lsBdBtns[i].get();
    if (!b) continue;
    b->setActive(true);
    if (auto* d = b->get<buidDrag>()) d->initById(cfg[i]);
    lsBdBtnOn.push_back(lsBdBtns[i]);
  }
}

void BuidUIMgr::allBtnBack() {
  for (auto& b : lsBdBtnOn)
    if (auto* d = b ? b->get<buidDrag>() : nullptr) d->backToNosel();
}

void BuidUIMgr::hideAllZhe() {
  cards::show(zhezhao1, false);
  cards::show(zhezhao2, false);
}

void BuidUIMgr::clickAfter(Vector3 temp, int cardId, buidDrag& buid) {
  SingtonData& sd = SingtonData::getInstance();
  SavedCardMsg& saved = sd.sCardObj(cardId);
  const GameData::CardType kind = CommonSet::cardType(cardId);
  if (kind != GameData::CardType::bing) {
    if (saved.yesBuid <= 0) return;
    if (UIManager* ui = battle::ui()) ui->castCardSk(cardId, temp);
    saved.yesBuid -= 1;
    sd.SaveMyData();
    buid.handChuAfter();
    // Towers rest as spells do: a later floor tap is a hero move, not a second tower.
    buid.backToNosel();
    sd.canHeroMove = true;
    return;
  }
  // x must be strictly below 15: a drop at 15 goes back and costs no stock. The negated test
  // refuses a NaN too.
  if (!(temp.x < kSoldierLine)) {
    buid.backToSel();
    return;
  }
  cards::sound(68);
  if (saved.yesBuid <= 0) return;
  zhaoBing(0.2f, temp, cardId);
  if (EffectManager* e = battle::effects())
    if (eng::SceneObject* fx = e->getEffct(23)) fx->setPosition({temp.x, temp.y + 1.3f, 0});
  saved.yesBuid -= 1;
  sd.SaveMyData();
  buid.handChuAfter();
}

// pos and cardID are captured by value because the delayed call runs after this method has
// returned.
void BuidUIMgr::zhaoBing(float time, Vector3 pos, int cardID) {
  // One soldier for every card here, the spear card included.
  delay(time, [pos, cardID] { cards::summonSoldiers(cardID, pos, {{0, 0}}); });
}
