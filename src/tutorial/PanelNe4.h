#pragma once
// The card screen's tutorial (ifTchNe4), started from the pre-battle panel of
// round 1-4: PanelNe4_1 sends the player to the card screen; PanelNe4_2 has
// sword soldiers (card 1) recruited and finished at once, PanelTchNe45 the
// same for two thunder-storm spells (card 12); PanelNe48 clears the flag and
// leads back to round 4. Step objects are rings whose taps call the named
// handlers; every handler performs the card screen's own action.
#include "tutorial/TeachPanel.h"

class CardBean;

class PanelNe4_1 : public TeachPanel {
 public:
  ObjRef cavas, warcfg, tchNe4_2, btnGo, texShow;
  void clQuan();

 protected:
  void setUp() override;
  void endOfLine() override;
  ObjRef target() const override { return texShow; }
};

// The recruit steps shared by the two card panels: select the tile, open the
// tutorial build dialog, confirm it, ask to finish at once, confirm that.
class PanelCardSteps : public TeachPanel {
 public:
  ObjRef cardMgr, texShow;
  ObjRef selTile;  // the tile to work on (card1 or card12)
  ObjRef stBuild, stConfirm, stNow, stNowYes, stNext;  // the step objects in order

  void clQuan();     // select the tile
  void clBuild();    // the tutorial build dialog
  void clConfirm();  // confirm the build
  void clNow();      // ask to finish at once
  void clNowYes();   // confirm finishing

 protected:
  int goldAtLeast = 0;      // the top-up before the build
  bool setGoldTo = false;   // replace the gold rather than add
  int zuanAtLeast = 0;      // the top-up before finishing at once
  virtual void openBuild(CardBean& b) = 0;
  ObjRef target() const override { return texShow; }
  CardBean* tile() const;
};

class PanelNe4_2 : public PanelCardSteps {
 public:
  void clQuan43() { clBuild(); }
  void clQuan431() { clConfirm(); }
  void clQuan44() { clNow(); }
  void clQuan441() { clNowYes(); }

 protected:
  void setUp() override;
  void openBuild(CardBean& b) override;
};

class PanelTchNe45 : public PanelCardSteps {
 public:
  void clQuan46() { clBuild(); }
  void clQuan461() { clConfirm(); }
  void clQuan47() { clNow(); }
  void clQuan471() { clNowYes(); }

 protected:
  void setUp() override;
  void openBuild(CardBean& b) override;
};

// Only types its line over the finish-at-once step.
class PanelTchNe44 : public TeachPanel {
 public:
  ObjRef texShow;
  void clQuan() {}

 protected:
  void setUp() override;
  ObjRef target() const override { return texShow; }
};

class PanelNe48 : public TeachPanel {
 public:
  ObjRef cavas, TchNe49, texShow;
  void clQuan();
  void clRound();

 protected:
  void setUp() override;
  void endOfLine() override;
  ObjRef target() const override { return texShow; }
};
