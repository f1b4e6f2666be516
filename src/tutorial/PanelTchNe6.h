#pragma once
// The defence-line deployment, shown paused at the first hero summon of a
// defence-line battle: its ring selects the building card and passes on to
// `tchNe6_2` (PanelNe62).
#include "tutorial/TeachPanel.h"

class PanelTchNe6 : public TeachPanel {
 public:
  ObjRef texShowFs;
  ObjRef cavas;     // the building card (buidDrag) the panel points at
  ObjRef tchNe6_2;  // the next panel

  void clQuan2();
  void doUpBtn() {}

 protected:
  void setUp() override;
  ObjRef target() const override { return texShowFs; }
};
