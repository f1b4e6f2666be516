/*
 * Connects a hand slot to UIManager: a press reports the slot's number, a drag moves the slot
 * together with a preview model, and a drop places the card or sends it back. Moving and dropping
 * are gated by UIManager's ifClickCard and do nothing while it is false.
 */
#include "cards/card_Drag.h"

#include "battle/director/battle_access.h"
#include "battle/effects/EffectManager.h"
#include "battle/hud/UIManager.h"
#include "cards/CardData.h"
#include "cards/card_rules.h"
#include "data/CommonSet.h"
#include "data/SingtonData.h"
#include "engine/camera.h"
#include "engine/world.h"

namespace {
Vector3 worldAt(eng::Vec2 screen) {
  eng::Camera* cam = eng::world().mainCamera();
  if (!cam) return {screen.x, screen.y, 0};
  Vector3 p = cam->screenToWorldPoint({screen.x, screen.y, 0});
  return {p.x, p.y, 0};
}
}  // namespace

// A name other than the three expected leaves which at 0, and onClic then calls nothing.
void card_Drag::awake() {
  const std::string& n = obj().name;
  which = n == "card1" ? 1 : n == "card2" ? 2 : n == "card3" ? 3 : 0;
}

CardData* card_Drag::data() { return obj().get<CardData>(); }

void card_Drag::onClic() {
  UIManager* ui = battle::ui();
  if (!ui) return;
  if (which == 1) ui->clickCard1();
  else if (which == 2) ui->clickCard2();
  else if (which == 3) ui->clickCard3();
}

void card_Drag::onPointerDown(const eng::PointerEventData&) { onClic(); }

void card_Drag::onBeginDrag(const eng::PointerEventData&) {
  CardData* d = data();
  // Too little gold only skips the shrink and the preview; onDrag does not look at gold and may
  // still move the slot.
  if (!d || SingtonData::getInstance().zhaoGold < cards::priceOf(d->id)) return;
  obj().localScale = obj().localScale * 0.9f;
  if (auto* old = model.get()) old->destroy();
  if (EffectManager* e = battle::effects()) model = e->getModel(d->id);
}

void card_Drag::onDrag(const eng::PointerEventData& e) {
  UIManager* ui = battle::ui();
  if (!ui || !ui->ifClickCard) return;
  obj().setPosition({e.position.x, e.position.y, 0});
  if (auto* m = model.get()) m->setPosition(worldAt(e.position));
}

void card_Drag::onEndDrag(const eng::PointerEventData& e) {
  // Cleared ahead of the early returns, so a drop that places nothing leaves no preview behind
  // either.
  if (auto* m = model.get()) m->destroy();
  model.reset();
  UIManager* ui = battle::ui();
  CardData* d = data();
  if (!ui || !d || !ui->ifClickCard) return;
  const Vector3 p = worldAt(e.position);
  if (!CommonSet::inScene(p)) ui->backPosCard2();
  else ui->clickAfter(p, d->id);
}

void card_Drag::onDestroy() {
  if (auto* m = model.get()) m->destroy();
}
