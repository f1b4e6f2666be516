#pragma once
// The mage summon (Fashi: the mage), shown paused beside summoning circle 1:
// two lines, then the ring: its first tap opens the circle at price 40, its
// second summons the mage there, unlocks it and resumes.
#include "tutorial/TeachPanel.h"

class ShuijingManager;

class PanelFashi : public TeachPanel {
 public:
  ObjRef texShow;
  std::vector<std::string> lsLag2;
  int cl_step = 0;  // ring taps taken

  void dobyStep();  // the panel
  void clQuan();    // the ring

 protected:
  void setUp() override;
  bool typing() const override { return step == 0 || step == 2; }
  void endOfLine() override;
  ObjRef target() const override { return texShow; }
};
