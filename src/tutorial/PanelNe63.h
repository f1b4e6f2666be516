#pragma once
// The last defence-line panel: its ring deselects the building card, clears
// the tutorial flag and resumes.
#include "tutorial/TeachPanel.h"

class PanelNe63 : public TeachPanel {
 public:
  ObjRef texShowFs;
  ObjRef cavas;  // the building card

  void clQuan2();
  void doUpBtn() {}

 protected:
  void setUp() override;
  ObjRef target() const override { return texShowFs; }
};
