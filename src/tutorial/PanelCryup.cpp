#include "tutorial/PanelCryup.h"

#include "battle/crystal/ShuijingManager.h"
#include "battle/director/battle_access.h"
#include "data/SingtonData.h"
#include "engine/world.h"
#include "tutorial/shoumove.h"

namespace {
void show(const eng::Ref<eng::SceneObject>& o, bool on) {
  if (auto* p = o.get()) p->setActive(on);
}
}  // namespace

// step starts at 1 with the object: a tap may come before this first update.
void PanelCryup::start() { eng::world().setTimeScale(0); }

void PanelCryup::dobyStep() {
  ShuijingManager* sj = battle::crystal();
  if (step == 1) {
    if (auto* h = shou.get())
      if (auto* m = h->get<shoumove>()) m->resetPos();
    if (auto* q = quan.get()) q->localPosition.x += 150;
    if (sj) sj->teachShowCry();
    show(hero, false);
    show(bg, false);
    show(Txt, false);
    step = 2;
    return;
  }
  if (sj) sj->teachUpCry();
  SingtonData::getInstance().mysaveData.ifTeach6 = false;
  eng::world().setTimeScale(1);
  show(hero, true);
  show(bg, true);
  show(Txt, true);
  obj().setActive(false);
  step = 1;
}
