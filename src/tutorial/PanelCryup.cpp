#include "tutorial/PanelCryup.h"

#include "battle/crystal/ShuijingManager.h"
#include "battle/director/battle_access.h"
#include "data/SingtonData.h"
#include "tutorial/PinOver.h"
#include "tutorial/teach_ui.h"

using teach::show;

// step starts at 1 with the object: a tap may come before this first update.
void PanelCryup::start() { teach::pauseGame(); }

void PanelCryup::dobyStep() {
  ShuijingManager* sj = battle::crystal();
  if (step == 1) {
    if (sj) sj->teachShowCry();
    // The ring (and its hand) goes onto the menu's upgrade button itself,
    // wherever the screen size puts it, so the tap it asks for is the upgrade.
    if (auto* q = quan.get()) {
      quanAt_ = q->localPosition;
      auto* pin = q->get<PinOver>() ? q->get<PinOver>() : q->add<PinOver>();
      if (sj) pin->target = sj->cry_up;
      pin->update();
    }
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
  if (auto* q = quan.get()) {
    if (auto* pin = q->get<PinOver>()) pin->target = {};
    q->localPosition = quanAt_;
  }
  obj().setActive(false);
  step = 1;
}
