#pragma once
// A card spell or trap hitting a monster.
#include <memory>

#include "battle/records/EventArgs.h"
#include "data/Vec.h"

struct CardEventArgs : EventArgs {
  int32_t id = 0;
  int32_t lv = 0;  // always 1; receivers take the level from the save record
  int32_t damag = 0;
  float per = 0;
  Vector3 pos;

  CardEventArgs() = default;
  CardEventArgs(int32_t id_, int32_t lv_, int32_t damag_, float per_, Vector3 pos_)
      : id(id_), lv(lv_), damag(damag_), per(per_), pos(pos_) {}
};

using CardArgsPtr = std::shared_ptr<const CardEventArgs>;
