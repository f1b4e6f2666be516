#pragma once
// After the first victory: one line, then the confirm button leads to the menu.
#include "tutorial/TeachPanel.h"

class PanelNew2 : public TeachPanel {
 public:
  ObjRef texShowFs, btnSure;

  void clQuan();

 protected:
  void setUp() override;
  bool typing() const override { return step == 1; }
  void endOfLine() override;
  ObjRef target() const override { return texShowFs; }
};
