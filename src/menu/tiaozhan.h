#pragma once
// tiaozhan (challenge): the daily challenge screen on "Canvas/tiaozhan". Four
// buttons, each with its label child and a second child shown in state 2.
#include <array>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"

class tiaozhan : public eng::Component {
 public:
  using ObjRef = eng::Ref<eng::SceneObject>;
  std::array<ObjRef, 4> btnRd, txtLeft;
  ObjRef btnRd5, txtLeft5;  // a fifth challenge, not playable yet
  ObjRef warCfg;  // the pre-battle panel

  // Daily reset when due, then draws the buttons.
  void doInit();
  void clRond(int n);  // 1 to 4
  void clRond5();      // only the tap sound
};
