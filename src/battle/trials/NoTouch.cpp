/*
 * Polls button 0 each update and passes a press to Click.
 */
#include "battle/trials/NoTouch.h"

#include "engine/world.h"
#include "platform/log.h"

void NoTouch::update() {
  if (eng::world().input().getMouseButtonDown(0)) Click();
}

void NoTouch::Click() { plat::logDebug("Button..."); }
