#pragma once
// The first battle's dialogue: four lines, the mage and the knight taking
// turns. A tap while a line types shows all of it; a tap after it switches the
// speaker; the tap after the fourth line ends the dialogue (UIManager::onFirst).
#include "tutorial/TeachPanel.h"

class PanelNew1 : public TeachPanel {
 public:
  ObjRef logFs, logQs;          // the mage's and the knight's portraits (Fs: Fashi, Qs: Qishi)
  ObjRef texShowFs, texShowQs;  // their speech boxes
  int cl_step = 0;

  // The tap handler of the whole panel.
  void test();

 protected:
  void setUp() override;
  bool typing() const override { return step >= 1 && step <= 4; }
  void endOfLine() override;
  ObjRef target() const override { return step % 2 == 1 ? texShowFs : texShowQs; }
};
