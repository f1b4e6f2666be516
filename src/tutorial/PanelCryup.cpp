#include "tutorial/PanelCryup.h"

#include "battle/crystal/ShuijingManager.h"
#include "battle/director/battle_access.h"
#include "data/SingtonData.h"
#include "tutorial/shoumove.h"
#include "tutorial/teach_ui.h"

using teach::show;

// step starts at 1 with the object: a tap may come before this first update.
void PanelCryup::start() { teach::pauseGame(); }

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
  teach::resumeGame();
  show(hero, true);
  show(bg, true);
  show(Txt, true);
  obj().setActive(false);
  step = 1;
}
