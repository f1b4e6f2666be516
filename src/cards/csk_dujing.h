#pragma once
// The poison trap (card 19): trigger 1.2, blast 2, burst "csk_dubao".
#include "cards/card_trap.h"

class csk_dujing : public card_trap {
 protected:
  Kind kind() const override { return {19, 1.2f, 2, 49, "中毒"}; }
};
