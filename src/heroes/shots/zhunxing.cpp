#include "heroes/shots/zhunxing.h"

#include "enemies/GuaiBase.h"
#include "heroes/base/unit_common.h"

void zhunxing::start() { pos = obj().position(); }

void zhunxing::update() {
  if (obj().destroyRequested()) return;
  timer += units::dt();
  if (timer > kLife) obj().destroy();  // gone at the end of the frame; the rest still runs
  if (eng::SceneObject* m = units::live(lockTar)) {
    GuaiBase* g = m->get<GuaiBase>();
    eng::SceneObject* anchor = g ? units::live(g->guadian) : nullptr;
    Vector3 p = anchor ? anchor->position() : m->position();
    pos = {p.x, p.y, -2};
    obj().setPosition(pos);
  }
}
