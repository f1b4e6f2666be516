#pragma once
// The heavy slash's star shot lives with the other straight shots.
#include "heroes/shots/StraightShot.h"
