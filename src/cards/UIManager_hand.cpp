// The normal-round card hand on the HUD: dealing, showing slots, raising a
// slot, refilling the used slot and drawing the slots.
#include <algorithm>

#include "battle/hud/UIManager.h"
#include "cards/CardData.h"
#include "cards/card_rules.h"
#include "data/CommonSet.h"
#include "data/SingtonData.h"
#include "engine/tween.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace {
constexpr float kRise = 33;      // a raised slot stands this much above home
constexpr float kSlideFrom = 220;  // a refilled or shown slot slides in from below

// A missing object or text is skipped, so callers can pass on a child() result untested.
void setText(eng::SceneObject* o, const std::string& s) {
  if (auto* t = o ? o->getInChildren<eng::Text>(true) : nullptr) t->text = s;
}
eng::SceneObject* child(eng::SceneObject* o, const char* name) { return o ? o->find(name) : nullptr; }

// Older tweens are stopped first, as two moves on one card would fight over its position.
void slideIn(eng::SceneObject* card, Vector3 home) {
  if (!card) return;
  eng::tw::killAll(card);
  card->localScale = {1, 1, 1};
  card->localPosition = home + Vector3{0, -kSlideFrom, 0};
  eng::tw::localMove(card, home, 0.1f);
}
// Starts from home, so raising a raised slot again still ends 33 above home, not 66.
void rise(eng::SceneObject* card, Vector3 home, float scale) {
  if (!card) return;
  eng::tw::killAll(card);
  card->localPosition = home;
  card->localScale = {1, 1, 1};
  eng::tw::localMove(card, home + Vector3{0, kRise, 0}, 0.2f)->setEase(eng::Ease::OutBack);
  eng::tw::scale(card, {scale, scale, 1}, 0.2f);
}
void home(eng::SceneObject* card, Vector3 at) {
  if (!card) return;
  eng::tw::killAll(card);
  card->localPosition = at;
  card->localScale = {1, 1, 1};
}
}  // namespace

// Numbers other than 1 and 2 mean slot 3, so callers must keep n within 1 to 3.
UIManager::ObjRef& UIManager::slotCard(int n) {
  return n == 1 ? bingCard_1 : n == 2 ? bingCard_2 : bingCard_3;
}
int& UIManager::slotCardId(int n) { return n == 1 ? CardID_1 : n == 2 ? CardID_2 : CardID_3; }
Vector3 UIManager::slotHome(int n) const {
  return n == 1 ? posFst_card1 : n == 2 ? posFst_card2 : posFst_card3;
}

void UIManager::shuffle(std::vector<int>& list) { CommonSet::shuffle(list); }

// Deals the hand: the first three of nowCardList fill the slots and chouList becomes the draw
// pile. Each branch leaves at least three cards to deal; two saved cards a and b give {a, b, 1, a,
// b} in scene 1 and {a, b, a, b} elsewhere, before the shuffle.
void UIManager::initBingCards() {
  nowCardList.clear();
  chouList.clear();
  SingtonData& sd = SingtonData::getInstance();
  const std::vector<int> cfg = sd.mysaveData.lsHandCardCfg;
  const size_t n = cfg.size();
  if ((sd.sceneNum == 1 && sd.roundNum == 1) || n <= 1) {
    chouList = {1, 1, 1};
    nowCardList = {1, 1, 1};
  } else if (n == 2) {
    chouList = cfg;
    nowCardList = cfg;
    if (sd.sceneNum == 1) nowCardList.push_back(1);
    nowCardList.insert(nowCardList.end(), cfg.begin(), cfg.end());
    shuffle(nowCardList);
  } else if (n <= 5) {
    // With three to five cards the pile also holds the dealt ones, so a drawn card may match one
    // still in hand.
    chouList = cfg;
    nowCardList = cfg;
    shuffle(nowCardList);
  } else {
    nowCardList = cfg;
    shuffle(nowCardList);
    // The pile gets what was not dealt: eight saved cards leave five.
    chouList.assign(nowCardList.begin() + 3, nowCardList.end());
  }
  CardID_1 = nowCardList[0];
  CardID_2 = nowCardList[1];
  CardID_3 = nowCardList[2];
  for (int i = 1; i <= 3; ++i) initCardData(i, slotCardId(i));
  upCardLogo();
}

// num is both the count of slots to show and the slot that slides in: 2 shows slots 1 and 2 and
// slides 2. Numbers outside 0 to 3 show all three without slide or sound. showNum then limits
// which overlays handleSelAfter() clears.
void UIManager::showWhat(int num) {
  cards::show(bingCard_zhe1, false);
  cards::show(bingCard_zhe2, false);
  cards::show(bingCard_zhe3, false);
  const int shown = num >= 0 && num <= 3 ? num : 3;
  for (int i = 1; i <= 3; ++i) cards::show(slotCard(i), i <= shown);
  if (num >= 1 && num <= 3) {
    slideIn(slotCard(num).get(), slotHome(num));
    cards::sound(29);
  }
  showNum = shown;
}

void UIManager::initCardData(int which, int id) {
  eng::SceneObject* card = slotCard(which).get();
  CardData* d = card ? card->get<CardData>() : nullptr;
  if (!d) return;
  d->id = id;
  d->cardType = CommonSet::cardType(id);
}

// Draws from the slot ids, so it must run after they change.
void UIManager::upCardLogo() {
  for (int i = 1; i <= 3; ++i) {
    eng::SceneObject* card = slotCard(i).get();
    if (!card) continue;
    const int id = slotCardId(i);
    if (auto* im = card->get<eng::Image>()) im->sprite = CommonSet::getCardLogo(id);
    setText(child(card, "costBg/cost"), std::to_string(cards::priceOf(id)));
    setText(child(card, "name"), cards::nameOf(id));
  }
}

void UIManager::clickCard1() { raiseSlot(1); }
void UIManager::clickCard2() { raiseSlot(2); }
void UIManager::clickCard3() { raiseSlot(3); }

// Selects a slot if its card can be paid for; gold is taken later, when clickAfter() places the
// card. Slot 1 arms at once, the others after the 0.1 s of delayClick().
void UIManager::raiseSlot(int n) {
  SingtonData& sd = SingtonData::getInstance();
  SaveData& sv = sd.mysaveData;
  const int c = slotCardId(n);
  if (n != 1) cards::sound(25);
  // The free first placement is a soldier's: only a soldier card rises without gold.
  const bool free = n == 1 && sv.ifFst_zhao && CommonSet::cardType(c) == GameData::CardType::bing;
  if (sd.zhaoGold >= cards::priceOf(c) || free) {
    Sel_rank = n;
    Sel_CardID = c;
    if (n == 1) ifClickCard = true;
    // Sel_rank is already set, so this sends home just the other two slots.
    backPosCard();
    rise(slotCard(n).get(), slotHome(n), 1.1f);
    hideAllZhe();
    cards::show(getZhe(c), true);
    delayClick(0.1f);
    sd.canHeroMove = false;
  } else {
    showBuzu();
    stopDelay("cardArm");  // a raise still arming must not arm the hand later
    ifClickCard = false;
    // Zero makes backPosCard() spare no slot, so all three go home.
    Sel_rank = 0;
    backPosCard();
    hideAllZhe();
    sd.canHeroMove = true;  // nothing is raised: a floor tap moves the hero again
    if (n != 1) return;
  }
  if (n != 1) return;
  cards::sound(25);
  // Reached by slot 1 even when the raise was refused. The flag is cleared and saved so that later
  // presses skip this step.
  if (sv.ifTeachCard1) {
    sv.ifTeachCard1 = false;
    sd.SaveMyData();
    clickUpText();
  }
}

void UIManager::delayClick(float time) {
  delayNamed("cardArm", time, [this] { ifClickCard = true; });
}

// Keeps hero moves off a little longer, so the tap that placed a card is not also read as a move.
void UIManager::delayCanmove() {
  delay(0.2f, [] { SingtonData::getInstance().canHeroMove = true; });
}

void UIManager::clickUpText() { cards::show(upText, false); }

void UIManager::backPosCard() {
  for (int i = 1; i <= 3; ++i)
    if (i != Sel_rank) home(slotCard(i).get(), slotHome(i));
}

void UIManager::backPosCard2() {
  for (int i = 1; i <= 3; ++i) home(slotCard(i).get(), slotHome(i));
  if (Sel_rank >= 1 && Sel_rank <= 3) rise(slotCard(Sel_rank).get(), slotHome(Sel_rank), 1.2f);
}

void UIManager::hideAllZhe() {
  cards::show(zhezhao1, false);
  cards::show(zhezhao2, false);
}

// Cards above 6 have no mask and get an empty ref.
UIManager::ObjRef UIManager::getZhe(int cardId) {
  if (cardId == 1) return zhezhao2;
  if (cardId >= 2 && cardId <= 6) return zhezhao1;
  return {};
}

// Swaps the used card for a random one from the pile: with pile {5, 7}, used card 2 and 7 drawn,
// the slot gets 7 and the pile becomes {5, 2}. The used card joins after the draw, so a pile
// without another copy of it cannot hand it straight back.
void UIManager::handleSelAfter(int used) {
  int r = used;  // an empty pile gives the used card back
  if (!chouList.empty()) {
    r = chouList[size_t(CommonSet::getRandInt(0, int(chouList.size())))];
    chouList.erase(std::find(chouList.begin(), chouList.end(), r));
    chouList.push_back(used);
  }
  if (Sel_rank >= 1 && Sel_rank <= 3) {
    const int n = Sel_rank;
    slotCardId(n) = r;
    slideIn(slotCard(n).get(), slotHome(n));
    // Overlays 4 to 6 belong to the card slots: slot 2 starts overlay 5 for 1 s, and the length 0
    // below hides those of the other shown slots.
    startTimer(3 + n, 1);
    for (int i = 1; i <= showNum; ++i)
      if (i != n) startTimer(3 + i, 0);
    initCardData(n, r);
  }
  upCardLogo();
}
