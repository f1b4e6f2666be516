/*
 * Offers two manual checks: startPao logs the distance between two objects and throws the first to
 * the right, and tst logs entries 1 to 24 of a card row.
 */
#include "battle/trials/TestObj.h"

#include "battle/trials/Dandao.h"
#include "data/CommonSet.h"
#include "data/SingtonData.h"
#include "platform/log.h"

void TestObj::start() { sington = &SingtonData::getInstance(); }

void TestObj::startPao() {
  auto* s = startobj.get();
  auto* e = endobj.get();
  if (!s || !e) return;
  plat::logDebug("longth:  ", CommonSet::GetDistance(s->position(), e->position()));
  if (auto* d = s->get<Dandao>()) d->jitui_xt(true);
}

void TestObj::tst() {
  // Lets tst work even before start has run.
  if (!sington) sington = &SingtonData::getInstance();
  for (int which = 1; which <= 24; ++which)
    plat::logDebug(">>>>>>>>>>>>>>>>>> ", sington->getCardData(100, which));
}
