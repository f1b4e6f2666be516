/*
 * Runs the card row: deals cards to the slots, tracks the selected one and places it. A press on a
 * slot reaches clickCard(), which raises the card and arms the row; a floor press through
 * handleClick(), or the end of a drag, then calls clickAfter(). A placed card goes on to
 * reRankCard(), which draws a new id for the slot and moves it to the back. Sel_rank links these
 * steps, so clickCard() has to run before clickAfter().
 */
#include "cards/CardMager.h"

#include "battle/director/battle_access.h"
#include "battle/effects/EffectManager.h"
#include "battle/hud/UIManager.h"
#include "cards/Card_Drag2.h"
#include "cards/card_rules.h"
#include "data/CommonSet.h"
#include "data/SingtonData.h"
#include "engine/camera.h"
#include "engine/tween.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "platform/log.h"

// The round's list is added to the base six rather than replacing them, and repeats raise a card's
// odds: in scene 2 round 5, card 1 fills two of the 14 entries and card 7 one.
std::vector<int> CardMager::deckFor(int sceneNum, int roundNum) {
  std::vector<int> deck = {1, 2, 4, 11, 12, 14};
  std::vector<int> more;
  if (sceneNum == 1 && roundNum == 9) more = {1, 2, 4, 11, 12, 14};
  else if (sceneNum == 1 && (roundNum == 15 || roundNum == 22)) more = {1, 2, 4, 12, 13, 18};
  else if (sceneNum == 2 && roundNum == 5) more = {1, 2, 4, 7, 11, 12, 13, 16};
  else if (sceneNum == 2 && roundNum == 12) more = {2, 5, 3, 13, 19, 11, 8, 6};
  else if (sceneNum == 2 && roundNum == 20) more = {1, 3, 11, 12, 13, 18, 19, 8};
  else if (sceneNum == 2 && roundNum == 27) more = {1, 4, 12, 13, 19, 11, 18, 10};
  deck.insert(deck.end(), more.begin(), more.end());
  return deck;
}

float CardMager::offScreenX() { return eng::world().safeArea().w + 100; }

void CardMager::start() {
  SingtonData& sd = SingtonData::getInstance();
  allCardList = deckFor(sd.sceneNum, sd.roundNum);
  delayInitCd();
}

void CardMager::delayInitCd() {
  delay(0.2f, [this] { reInitCard(); });
}

// Draws leave the deck unchanged, so several slots can show the same card. An empty deck yields
// card 1.
int CardMager::drawCard() const {
  return allCardList.empty() ? 1 : allCardList[size_t(CommonSet::getRandInt(0, int(allCardList.size())))];
}

void CardMager::reInitCard() {
  for (auto& c : card_drag)
    if (Card_Drag2* d = c.get()) d->doInit(drawCard());
  cardcd = 4;
}

// Finds a slot by its row place: rank changes as cards are used, while which stays with the slot.
// Null when no slot holds the rank.
Card_Drag2* CardMager::byRank(int rank) const {
  for (auto& c : card_drag)
    if (Card_Drag2* d = c.get(); d && d->rank == rank) return d;
  return nullptr;
}

void CardMager::update() { handleClick(); }

void CardMager::clickCard(int which) {
  Card_Drag2* d = which >= 1 && which <= 6 ? card_drag[size_t(which - 1)].get() : nullptr;
  if (!d) return;
  Sel_CardID = d->cardID;
  Sel_rank = d->rank;
  eng::SceneObject& o = d->obj();
  eng::tw::killAll(&o);
  // The lift starts from the row place, not from where the card is now, so repeated presses do not
  // push it higher.
  const Vector3 from = d->getEndpos(d->rank);
  o.setPosition(from);
  o.localScale = {1, 1, 1};
  const float k = eng::canvasScaleFor(eng::world());
  const Vector3 to = from + Vector3{0, (which == 1 ? 22.0f : 33.0f) * k, 0};
  // The tween holds a Ref and tests it at every step, as the card object may be gone before the
  // 0.2 s are over.
  eng::Ref<eng::SceneObject> self = o.ref();
  eng::tw::custom(&o, 0.2f, [self, from, to](float t) {
    if (auto* s = self.get()) s->setPosition(from + (to - from) * eng::applyEase(eng::Ease::OutBack, t));
  });
  eng::tw::scale(&o, {1.1f, 1.1f, 1}, 0.2f);
  upAfterClick(which);
  hideAllZhe();
  cards::show(getZhe(Sel_CardID), true);
  delayClick(0.04f);
  if (which == 1) cards::sound(25);
}

void CardMager::upAfterClick(int which) {
  for (auto& c : card_drag) {
    Card_Drag2* d = c.get();
    // Cards still waiting or sliding are left alone: backPosCard() would jump them into the row
    // while step stays 0 or 1.
    if (d && d->which != which && d->step == 2) d->backPosCard();
  }
}

void CardMager::delayClick(float time) {
  // The name lets clickAfter() cancel an arming that is still pending.
  delayNamed("rowArm", time, [this] { ifClickCard = true; });
}

void CardMager::handleClick() {
  if (!ifClickCard) return;
  eng::Input& in = eng::world().input();
  if (!in.getMouseButtonDown(0) || in.isPointerOverUI()) return;
  clickAfter(CommonSet::pointerWorldPos(), Sel_CardID);
}

float CardMager::placementLine(int cardId) const {
  eng::SceneObject* m = (cardId == 1 ? zhezhao2 : zhezhao1).get();
  eng::Camera* cam = eng::world().mainCamera();
  // With no mask or no camera the line lies far to the right, so x does not limit the placement.
  if (!m || !cam) return 1e9f;
  const eng::Rect r = m->screenRect();
  return cam->screenToWorldPoint({r.x, r.y + r.h / 2, 0}).x;
}

void CardMager::backPosCard() {
  if (Card_Drag2* d = byRank(Sel_rank)) d->backPosCard();
}

void CardMager::clickAfter(Vector3 temp, int cardId) {
  const int r = Sel_rank;
  // Ids above 6 are cast and can go anywhere in the scene; the rest are soldiers and must also lie
  // left of the line. A refused point returns the card but leaves ifClickCard as it is.
  if (cardId > 6) {
    if (!CommonSet::inScene(temp)) {
      backPosCard();
      return;
    }
    // A quick drag can end before delayClick() fires; without this the row would be armed again
    // after the card is used.
    stopDelay("rowArm");
    ifClickCard = false;
    if (UIManager* ui = battle::ui()) ui->castCardSk(cardId, temp);
    if (cardId > 10) plat::logDebug("step cm cast");
  } else {
    if (!CommonSet::inScene(temp) || !(temp.x < placementLine(cardId))) {
      backPosCard();
      return;
    }
    cards::sound(68);
    zhaoBing(0.2f, temp, cardId);
    if (EffectManager* e = battle::effects())
      if (eng::SceneObject* fx = e->getEffct(23)) fx->setPosition({temp.x, temp.y + 1.3f, 0});
    stopDelay("rowArm");
    ifClickCard = false;
    cards::show(getZhe(cardId), false);
  }
  reRankCard(r);
}

void CardMager::zhaoBing(float time, Vector3 pos, int cardID) {
  delay(time, [pos, cardID] {
    if (cardID == 2) cards::summonSoldiers(cardID, pos, {{-0.8f, 0.8f}, {0, 0}, {-0.8f, -0.8f}});
    else if (cardID == 1) cards::summonSoldiers(cardID, pos, {{0, 0.5f}, {0, -0.5f}});
    else cards::summonSoldiers(cardID, pos, {{0, 0}});
  });
}

eng::Ref<eng::SceneObject> CardMager::getZhe(int cardId) {
  if (cardId == 1) return zhezhao2;
  if (cardId >= 2 && cardId <= 6) return zhezhao1;
  return {};
}

void CardMager::hideAllZhe() {
  cards::show(zhezhao1, false);
  cards::show(zhezhao2, false);
}

// Using rank 3 moves ranks 4, 5 and 6 to 3, 4 and 5 and puts the used slot at 6. If the old last
// card still has 7 s to wait, the used one waits 7 + 4 = 11 s and so stays behind it; otherwise it
// waits 4 s.
void CardMager::reRankCard(int rank) {
  Card_Drag2* used = byRank(rank);
  if (!used) return;
  used->doInit(drawCard());
  if (rank == 6) {
    used->sendBack(cardcd);
    return;
  }
  std::vector<Card_Drag2*> behind;
  for (auto& c : card_drag)
    if (Card_Drag2* d = c.get(); d && d->rank > rank) behind.push_back(d);
  // Looked up before the used slot takes rank 6, or two slots would match.
  Card_Drag2* last = byRank(6);
  const float w = last && last->step == 0 ? last->waitTime : 0;
  used->rank = 6;
  used->posEnd = rowPos(6);
  used->sendBack(w + cardcd);
  for (Card_Drag2* d : behind) {
    d->rank -= 1;
    d->posEnd = rowPos(d->rank);
    // A ready card needs step 1 to slide to its new place; waiting and sliding cards pick up the
    // new posEnd by themselves.
    if (d->step == 2) d->step = 1;
  }
}
