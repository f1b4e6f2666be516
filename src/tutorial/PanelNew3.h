#pragma once
// The hero panel's tutorial: PanelNew3 has the selected hero levelled up (with
// a gold top-up to 500 and one piece of equipment granted), then PanelNew3_3
// has it put on with the one-tap equip and says goodbye.
#include "tutorial/TeachPanel.h"

class PanelNew3 : public TeachPanel {
 public:
  ObjRef cavas;     // the menu's "Canvas" (UISetting)
  ObjRef tchNe3_3;  // the next panel
  ObjRef texShow;

  void clQuan2();

 protected:
  void setUp() override;
  void endOfLine() override;
  ObjRef target() const override { return texShow; }
};

class PanelNew3_3 : public TeachPanel {
 public:
  ObjRef cavas;
  ObjRef texShow;

  void clQuan2();
  void chaTech();

 protected:
  void setUp() override;
  bool typing() const override { return step == 1 || step == 3 || step == 4; }
  void endOfLine() override;
  ObjRef target() const override { return texShow; }
};
