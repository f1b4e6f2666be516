/*
 * Starts a half-second tween of the owner's local position when move() is called.
 */
#include "battle/trials/TstBtn.h"

#include "engine/object.h"
#include "engine/tween.h"

void TstBtn::move() { eng::tw::localMove(owner(), {0.2f, 0.2f, 0.2f}, 0.5f); }
