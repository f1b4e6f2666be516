#pragma once
// The knight (qishi). Declared here for the heal a monster hit grants it; the
// knight's behaviour comes with the hero work.
#include "heroes/HeroBase.h"

class QishiCtrl : public HeroBase {
 public:
  void addHpByMain(int /*dam30*/) {}
};
