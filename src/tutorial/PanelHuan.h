#pragma once
// The knight transfer (huan: change), shown paused at the start of scene 1
// round 2: two lines on the real clock, then the first ring opens the
// knight's swap panel and the second turns the knight into the sky dragon knight.
#include "tutorial/TeachPanel.h"

class PanelHuan : public TeachPanel {
 public:
  ObjRef texShow, logoQs, logoFs;  // the text, the knight's and the mage's portraits
  ObjRef quan2, shou2;             // the ring and hand over the swap panel's transfer button
  int cl_step = 0;

  void dobyStep();  // the panel
  void clQuan();    // first ring
  void clQuan1();
  void clQuan2();   // second ring
  void resetState();

 protected:
  void setUp() override;
  bool typing() const override { return twoLineTyping(); }
  void endOfLine() override { twoLineEnd(); }
  ObjRef target() const override { return texShow; }

 private:
  // The knight is gone: close the prompt and play on.
  void giveUp();
};
