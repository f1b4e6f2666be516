/*
 * Drives a slot through its steps: a countdown off screen, a slide left to posEnd, then input.
 * start() reports the slot's scene position to CardMager as a row place. Presses and finished
 * drags go to CardMager, which answers through doInit(), backPosCard() and sendBack().
 */
#include "cards/Card_Drag2.h"

#include "battle/director/battle_access.h"
#include "battle/effects/EffectManager.h"
#include "cards/CardMager.h"
#include "cards/card_rules.h"
#include "data/CommonSet.h"
#include "engine/camera.h"
#include "engine/tween.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace {
// Flattens the depth to 0; with no camera the screen coordinates pass through unchanged.
Vector3 worldAt(eng::Vec2 s) {
  eng::Camera* cam = eng::world().mainCamera();
  if (!cam) return {s.x, s.y, 0};
  Vector3 p = cam->screenToWorldPoint({s.x, s.y, 0});
  return {p.x, p.y, 0};
}
}  // namespace

void Card_Drag2::start() {
  if (!card_m && obj().parent()) card_m = obj().parent()->get<CardMager>();
  step = 0;
  static const float kWaits[6] = {1, 6, 11, 16, 21, 26};
  waitTime = which >= 1 && which <= 6 ? kWaits[which - 1] : 1;
  // Read before the slot moves off screen below, since the scene position is what defines the row
  // place.
  posEnd = obj().position();
  if (CardMager* m = card_m.get(); m && which >= 1 && which <= 6) m->posCd[size_t(which - 1)] = posEnd;
  obj().setPosition({CardMager::offScreenX(), posEnd.y, posEnd.z});
}

void Card_Drag2::update() {
  const float dt = eng::world().deltaTime();
  if (step == 0) {
    waitTime -= dt;
    if (waitTime < 0) {
      waitTime = 0;
      step = 1;
    }
  } else if (step == 1) {
    obj().localScale = {1, 1, 1};
    // The speed is in field units: the camera gives the pixels of one.
    eng::Camera* cam = eng::world().mainCamera();
    // An orthographic view is twice orthographicSize units high: 720 pixels at size 5 give 72
    // pixels a unit, the same as the fallback.
    const float k = cam ? cam->pixelRect().h / (2 * cam->orthographicSize) : 72;
    Vector3 p = obj().position();
    p.x -= kSpeed * k * dt;
    // Snaps to posEnd once passed, so a long frame cannot overshoot it.
    if (posEnd.x > p.x) {
      obj().setPosition(posEnd);
      step = 2;
    } else {
      obj().setPosition(p);
    }
  }
}

void Card_Drag2::doInit(int id) {
  cardID = id;
  if (auto* im = obj().get<eng::Image>()) im->sprite = CommonSet::getCardLogo(id);
  if (eng::SceneObject* n = obj().find("name"))
    if (auto* t = n->get<eng::Text>()) t->text = cards::nameOf(id);
}

Vector3 Card_Drag2::getEndpos(int r) const {
  CardMager* m = card_m.get();
  return m ? m->rowPos(r) : posEnd;
}

void Card_Drag2::backPosCard() {
  // A raise tween still running would overwrite the position set here.
  eng::tw::killAll(&obj());
  obj().setPosition(getEndpos(rank));
  obj().localScale = {1, 1, 1};
}

// Leaves posEnd alone: reRankCard() sets it before this call when the place changes. The height
// comes from row place 1.
void Card_Drag2::sendBack(float wait) {
  eng::tw::killAll(&obj());
  const Vector3 front = getEndpos(1);
  obj().setPosition({CardMager::offScreenX(), front.y, front.z});
  obj().localScale = {1, 1, 1};
  step = 0;
  waitTime = wait;
}

void Card_Drag2::onPointerDown(const eng::PointerEventData&) {
  if (step != 2) return;
  if (CardMager* m = card_m.get()) m->clickCard(which);
}

void Card_Drag2::onBeginDrag(const eng::PointerEventData&) {
  if (step != 2) return;
  obj().localScale = {1, 1, 1};
  if (auto* old = model.get()) old->destroy();
  if (EffectManager* e = battle::effects()) model = e->getModel(cardID);
}

void Card_Drag2::onDrag(const eng::PointerEventData& e) {
  if (step != 2) return;
  obj().setPosition({e.position.x, e.position.y, 0});
  if (auto* m = model.get()) m->setPosition(worldAt(e.position));
}

void Card_Drag2::onEndDrag(const eng::PointerEventData& e) {
  // Cleared before the step test, so the preview goes even if the slot was sent back during the
  // drag.
  if (auto* m = model.get()) m->destroy();
  model.reset();
  if (step != 2) return;
  // Relies on the press having run clickCard(), as clickAfter() finds the slot through Sel_rank.
  if (CardMager* m = card_m.get()) m->clickAfter(worldAt(e.position), cardID);
}

// Removes the preview of a drag that had not ended when the slot went away.
void Card_Drag2::onDestroy() {
  if (auto* m = model.get()) m->destroy();
}
