#pragma once
// The mage summon (Fashi: the mage), shown paused beside summoning circle 1:
// two lines, then the ring: its first tap opens the circle at price 40, its
// second summons the mage there, unlocks it and resumes.
#include "tutorial/TeachPanel.h"

class ShuijingManager;

class PanelFashi : public TeachPanel {
 public:
  ObjRef texShow;
  int cl_step = 0;  // ring taps taken

  void dobyStep() { nextLine(); }  // the panel
  void clQuan();                   // the ring

 protected:
  void setUp() override;
  bool typing() const override { return twoLineTyping(); }
  void endOfLine() override { twoLineEnd(); }
  ObjRef target() const override { return texShow; }
};
