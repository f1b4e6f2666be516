/*
 * Turns the shared shot tally into JSON keyed by kind name, giving an empty object when nothing
 * was counted.
 */
#include "heroes/base/unit_dump.h"

#include "battle/director/battle_names.h"
#include "heroes/base/unit_common.h"

namespace heroes {

plat::Json shotTallyJson() {
  plat::Json out = plat::Json::object();
  for (auto& [ht, c] : units::tally())
    out[battle::heroTypeName(ht)] = {{"fired", c.fired}, {"hits", c.hits}, {"kills", c.kills}};
  return out;
}

}  // namespace heroes
