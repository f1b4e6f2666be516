/*
 * Moves a bolt straight along _dir and ends it at the scene's edge or on its first monster. The
 * creator has to set _dir before start(), which takes the rotation from it.
 */
#include "heroes/shots/dan_xl.h"

#include "data/CommonSet.h"
#include "engine/world.h"
#include "heroes/base/hero_targets.h"

void dan_xl::start() {
  touchDis = 0.5f;
  obj().rotationZ = CommonSet::VectorAngle360({1, 0}, _dir);
}

void dan_xl::update() {
  const Vector2 step = _dir * (4 * eng::world().deltaTime() * 2.2f);
  obj().setPosition(obj().position() + Vector3{step.x, step.y, 0});
  if (!CommonSet::allInScene(obj().position())) {
    obj().destroy();
    // Leaving here skips the hit test, so a bolt outside the scene strikes nothing.
    return;
  }
  const Vector3 p = obj().position();
  heroes::forEachMonster([&](eng::SceneObject& m, GuaiBase&) {
    if (CommonSet::GetDistance(p, m.position()) >= touchDis) return true;
    obj().destroy();
    heroes::strike(m, &obj(), args);
    return false;  // one monster per bolt
  });
}
