#pragma once
// The building loadout's tutorial (ifTchNe5) on a defence-line round's
// pre-battle panel: PanelTchNe51 has sword soldiers (card 1) put into slot 1
// and thunder storms (card 12) into slot 2 through the loadout's own chooser;
// PanelTchNe55 explains, clears the flag and starts the battle.
#include "tutorial/TeachPanel.h"

class SelBuidMgr;

class PanelTchNe51 : public TeachPanel {
 public:
  ObjRef selBuidMgr, showBuid, texShow;
  ObjRef tchNe52, tchNe53, tchNe54, tchNe55;  // the step objects in order

  void clQuan2();  // the chooser for slot 1
  void clQuan52();  // sword soldiers into it
  void clQuan53();  // the chooser for slot 2
  void clQuan54();  // thunder storms into it

 protected:
  void setUp() override;
  void endOfLine() override;
  ObjRef target() const override { return texShow; }

 private:
  SelBuidMgr* mgr() const;
};

class PanelTchNe55 : public TeachPanel {
 public:
  ObjRef wcf, texShow;
  void clQuan2();

 protected:
  void setUp() override;
  bool typing() const override { return step == 1 || step == 2; }
  void endOfLine() override;
  ObjRef target() const override { return texShow; }
};
