/*
 * Turns the target into a screen point each frame, a HUD object by its rectangle's centre and a
 * field object through the main camera. If no object or camera is found, the ring stays where it
 * was.
 */
#include "tutorial/PinOver.h"

#include "engine/camera.h"
#include "engine/world.h"

void PinOver::update() {
  eng::World& w = eng::world();
  eng::SceneObject* t = target.get();
  if (!t && !path.empty()) t = w.find(path);
  if (!t && !tag.empty()) t = w.findWithTag(tag);
  if (!t) return;
  eng::Vec3 at;
  if (t->isUI()) {
    at = eng::Vec3(t->screenRect().center());
  } else if (eng::Camera* cam = w.mainCamera()) {
    at = cam->worldToScreenPoint(t->position());
  } else {
    return;
  }
  obj().setPosition({at.x + offset.x, at.y + offset.y, 0});
}
