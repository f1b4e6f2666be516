/*
 * Finds a press by walking up from the picked UI object, and restores the stored scale before
 * punching, so a press during a punch doesn't start from a swollen size.
 */
#include "battle/hud/EffClick.h"

#include "engine/object.h"
#include "engine/tween.h"
#include "engine/ui.h"
#include "engine/world.h"

bool pressedOn(const eng::SceneObject& o) {
  auto& in = eng::world().input();
  if (!in.getMouseButtonDown()) return false;
  for (const eng::SceneObject* p = eng::uiPick(in.mousePosition()); p; p = p->parent())
    if (p == &o) return true;
  return false;
}

void EffClick::start() { herScale = obj().localScale; }

void EffClick::update() {
  if (!pressedOn(obj())) return;
  obj().localScale = herScale;
  eng::tw::punchScale(&obj(), herScale * 0.1f, 0.3f, 10, 1);
}
