#pragma once
// The second defence-line panel: says where to drop the unit and resumes
// once its line is typed. Its touch catcher NoSeeTch62 passes on to PanelNe63.
#include "tutorial/TeachPanel.h"

class PanelNe62 : public TeachPanel {
 public:
  ObjRef texShowFs;

  void clQuan2() { hideSelf(); }
  void doUpBtn() {}

 protected:
  void setUp() override;
  void endOfLine() override;
  ObjRef target() const override { return texShowFs; }
};
