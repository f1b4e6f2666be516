#include "heroes/knight/QishiXuetiao.h"

#include "engine/object.h"

namespace {
// Rotations add up along the parents, as the painter draws them.
float worldRotation(const eng::SceneObject* o) {
  float deg = 0;
  for (; o; o = o->parent()) deg += o->rotationZ;
  return deg;
}
}  // namespace

void QishiXuetiao::start() {
  det = {0, 0.9f, 0};
  rat = worldRotation(&obj());
  follow();
}

void QishiXuetiao::update() { follow(); }

// Again after every other update of the frame, so a move made later in the
// frame does not leave the bar behind.
void QishiXuetiao::lateUpdate() { follow(); }

void QishiXuetiao::follow() {
  if (eng::SceneObject* h = Head.get()) obj().setPosition(h->position() + det);
  obj().rotationZ = rat - worldRotation(obj().parent());
}
