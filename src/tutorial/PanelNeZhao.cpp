/*
 * Types two lines around one ring tap: step 1 types, 2 waits, 3 types, 4 is done.
 */
#include "tutorial/PanelNeZhao.h"

#include "battle/hud/UIManager.h"
#include "data/GameData.h"
#include "data/SingtonData.h"

void PanelNeZhao::setUp() {
  beginLine(GameData::techNe20, teach::Clock::frames, 0.1f);
  data().zhaoGold += 50;
  if (UIManager* u = hud()) u->updateNum(2);
}

void PanelNeZhao::endOfLine() { lineTyped(step == 1 ? 2 : 4); }

void PanelNeZhao::clQuan2() {
  if (step != 2) return;
  if (UIManager* u = hud()) u->clickCard1();
  show(tourange);
  step = 3;
  show(quan, false);
  show(shou, false);
  // Appended, not assigned, so the second line follows on from the first.
  for (auto& w : teach::splitWords(GameData::techNe21)) lsLag1.push_back(w);
  if (auto* n = node.get()) n->localPosition += eng::Vec3{220, -180, 0};
}

void PanelNeZhao::clTourange() {
  // Step 3 is accepted too, so the panel can be closed while the second line types.
  if (step < 3) return;
  if (UIManager* u = hud()) u->chaT8();
  resume();
  hideSelf();
}
