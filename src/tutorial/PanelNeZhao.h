#pragma once
// The card summon (zhao: summon), shown paused once card slot 1 has slid in:
// 50 summoning gold, the ring raises card 1, then the touch catcher
// `tourange` resumes the game and closes the panel.
#include "tutorial/TeachPanel.h"

class PanelNeZhao : public TeachPanel {
 public:
  ObjRef texShowFs;
  ObjRef tourange;  // the touch catcher over the whole screen
  ObjRef node;      // the text group, moved aside for the second line

  void clQuan2();
  // The touch catcher: resumes and closes the panel. A button, so the tap
  // that showed the catcher does not also close it.
  void clTourange();

 protected:
  void setUp() override;
  bool typing() const override { return step == 1 || step == 3; }
  void endOfLine() override;
  ObjRef target() const override { return texShowFs; }
};
