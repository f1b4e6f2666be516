#pragma once
// Shots fired, hits handed over and kills of the friendly shooters and their
// projectiles, by attacker kind name, for the dump.
#include "platform/json_io.h"

namespace heroes {
plat::Json shotTallyJson();
}
