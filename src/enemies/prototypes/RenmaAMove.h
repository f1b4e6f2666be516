#pragma once
// Stand-alone centaur prototype (renma = centaur): walks to the crystal,
// engages the knight while fewer than three others do, never hits.
#include "enemies/prototypes/GuaiProto.h"

class RenmaAMove : public GuaiProto {
 public:
  static const Kind kKind;
  RenmaAMove() : GuaiProto(kKind) {}
};
