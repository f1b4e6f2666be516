#pragma once
// The card hand and the bonus offer in the dump's battle section.
#include "platform/json_io.h"

namespace cards {
// Adds `cards`, `drawPile`, `offer` and the bonuses taken to the battle object.
void dumpInto(plat::Json& battle);
}
