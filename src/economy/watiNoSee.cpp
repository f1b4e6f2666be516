/*
 * Hides a popup by timer or press, whichever comes first.
 */
#include "economy/watiNoSee.h"

void watiNoSee::doInit() {
  delayNamed("hide", 2, [this] { doByPam(); });
}

void watiNoSee::doByPam() {
  // Cancels the pending timer, so an early press is not followed by a second hide.
  stopDelay("hide");
  if (auto* t = target.get()) t->setActive(false);
}
