/*
 * Hands over from the parent's PanelNe62 to `ne63`, moving the parent away instead of deactivating
 * it.
 */
#include "tutorial/NoSeeTch62.h"

#include "engine/world.h"
#include "tutorial/PanelNe62.h"

void NoSeeTch62::onPointerDown(const eng::PointerEventData&) {
  eng::SceneObject* parent = obj().parent();
  PanelNe62* p = parent ? parent->get<PanelNe62>() : nullptr;
  if (!p || !p->canClickNext) return;
  parent->setPosition({0, 3000, 0});
  // The delayed callback holds this copy, not `this`, and tests it when it runs.
  eng::Ref<eng::SceneObject> next = ne63;
  delay(0.5f, [next] {
    eng::world().setTimeScale(0);
    if (auto* n = next.get()) n->setActive(true);
  });
}
