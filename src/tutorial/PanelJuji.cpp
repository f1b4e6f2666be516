#include "tutorial/PanelJuji.h"

#include "battle/crystal/ShuijingManager.h"
#include "battle/director/battle_access.h"
#include "data/SingtonData.h"
#include "engine/object.h"
#include "engine/world.h"

void PanelJuji::dobyStep() {
  ShuijingManager* sj = battle::crystal();
  if (step == 1) {
    obj().localPosition.x += 100;
    if (sj) sj->teachJjShow();
    step = 2;
    return;
  }
  if (step != 2) return;
  if (sj) sj->teachJjZhao();
  obj().setActive(false);
  eng::world().setTimeScale(1);
  // Done once: later battles of the round neither pay the 100 nor take the slot again.
  SingtonData& d = SingtonData::getInstance();
  d.mysaveData.ifTeach4 = false;
  d.SaveMyData();
  step = 3;
}
