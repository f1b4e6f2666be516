// The shop's box animation (the chest that opens before the cells fly out),
// skipping it, and the panels that only show: the odds of each box, the
// special offer's details.
#include <string>

#include "battle/effects/UseOnceEff.h"
#include "economy/ShopMgr.h"
#include "economy/boxGoodBean.h"
#include "economy/shop_rolls.h"
#include "engine/clip.h"
#include "engine/tween.h"
#include "engine/ui_refs.h"

namespace {
using eng::refs::act;
constexpr const char* kIdleLater = "beike";
}  // namespace

// Any which other than 1 or 2 picks the jin pair. All six objects are hidden first, so a box left
// from an earlier showing does not stay under the new one.
void ShopMgr::showBeike(int which) {
  sound(17);
  for (const ObjRef* o : {&lanOpen, &lanIdle, &fenOpen, &fenIdle, &jinOpen, &jinIdle}) act(*o, false);
  const ObjRef& open = which == 1 ? lanOpen : which == 2 ? fenOpen : jinOpen;
  ObjRef idle = which == 1 ? lanIdle : which == 2 ? fenIdle : jinIdle;
  if (open) {
    open->setActive(true);
    if (auto* u = open->get<UseOnceNew>()) u->reinit();
  }
  // The lambda holds its own copy of idle, since this call returns long before the 0.9 seconds are
  // over, and tests it when it fires.
  delayNamed(kIdleLater, 0.9f, [idle] { if (idle) idle->setActive(true); });
}

void ShopMgr::stopOpening() {
  // Were the named delay left running, the idle box would appear after everything here had been
  // hidden.
  stopDelay(kIdleLater);
  for (size_t i = 0; i < lsGoods.size(); ++i) stopDelay(flyName(int(i)));
  for (const ObjRef* o : {&lanOpen, &fenOpen, &jinOpen})
    if (auto* clip = *o ? (*o)->get<eng::ClipPlayer>() : nullptr) clip->stop();
  for (const ObjRef* o : {&lanOpen, &lanIdle, &fenOpen, &fenIdle, &jinOpen, &jinIdle}) act(*o, false);
}

bool ShopMgr::opening() const {
  for (const ObjRef* o : {&lanOpen, &fenOpen, &jinOpen})
    if (*o && (*o)->activeInHierarchy()) return true;
  for (size_t i = 0; i < lsGoods.size(); ++i)
    if (isDelayRunning(flyName(int(i)))) return true;
  return false;
}

void ShopMgr::skipOpen() {
  // opening must be asked before stopOpening, which ends the very delays and objects it looks at.
  if (!panlShowBox || !panlShowBox->activeSelf() || lsBox1.empty() || !opening()) return;
  stopOpening();
  // stopOpening has just hidden the idle boxes as well, so this one is turned on after it.
  act(nowOpenBox == 1 ? lanIdle : nowOpenBox == 2 ? fenIdle : jinIdle, true);
  const int shown = shop::itemsGranted(nowOpenBox, ifOpenMore, int(lsBox1.size()));
  for (int i = 0; i < shown && i < int(lsGoods.size()); ++i)
    if (auto* c = lsGoods[size_t(i)].get()) {
      eng::SceneObject* o = c->owner();
      // Tweens still running would go on changing the cell after its end position and scale are
      // set. lsPos is indexed like lsGoods and needs an entry for each cell shown.
      eng::tw::killAll(o);
      o->setActive(true);
      o->localPosition = lsPos[size_t(i)];
      o->localScale = {1, 1, 1};
    }
}

void ShopMgr::clAudio() { sound(43); }

void ShopMgr::showPershow(int which) {
  sound(26);
  act(boxPershow1, which == 1);
  act(boxPershow2, which == 2);
  act(boxPershow3, which == 3);
}

void ShopMgr::chaPershow() {
  sound(26);
  act(boxPershow1, false);
  act(boxPershow2, false);
  act(boxPershow3, false);
}
