#pragma once
// Stand-alone bat prototype (bianfu = bat): flies to its end point beside
// the crystal and plays its attack there, never hitting.
#include "enemies/prototypes/GuaiProto.h"

class BianfuCtrl : public GuaiProto {
 public:
  static const Kind kKind;
  BianfuCtrl() : GuaiProto(kKind) {}
};
