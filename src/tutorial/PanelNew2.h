#pragma once
// After the first victory: one line, then the confirm button leads to the menu.
#include "tutorial/TeachPanel.h"

class PanelNew2 : public TeachPanel {
 public:
  ObjRef texShowFs, btnSure;

  void clQuan();

 protected:
  void setUp() override;
  void endOfLine() override;
  ObjRef target() const override { return texShowFs; }
};
