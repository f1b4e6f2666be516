#pragma once
// The paralysis trap (card 18): trigger 1.7, blast 3, burst "csk_mabibao".
#include "cards/card_trap.h"

class csk_majing : public card_trap {
 protected:
  Kind kind() const override { return {18, 1.7f, 3, 51, "麻痹"}; }
};
