#include "tutorial/PanelNew1.h"

#include <algorithm>

#include "battle/hud/UIManager.h"
#include "data/GameData.h"
#include "platform/log.h"

void PanelNew1::setUp() {
  beginLine(GameData::techNe1, teach::Clock::game, 0.1f);
  show(logFs);
  cl_step = 0;
}

void PanelNew1::endOfLine() {
  static const std::string* const next[] = {&GameData::techNe2, &GameData::techNe3, &GameData::techNe4};
  if (step >= 1 && step <= 3) {
    biao = 0;
    canClickNext = true;
    lsLag1 = teach::splitWords(*next[step - 1]);
    if (step != 1) timer = 0;
    step = step * 10 + 1;
    return;
  }
  canClickNext = true;
  step = 5;
  timer = 0;
  biao = 0;
  delay(0.5f, [] { plat::logDebug("开始游戏            、、"); });
}

void PanelNew1::test() {
  switch (step) {
    case 11:
      show(logFs, false);
      show(logQs);
      setText(texShowFs, "");
      step = 2;
      break;
    case 21:
      show(logFs);
      show(logQs, false);
      setText(texShowQs, "");
      step = 3;
      break;
    case 31:
      show(logFs, false);
      setText(texShowFs, "");
      show(logQs);
      step = 4;
      break;
    case 5:
      hideSelf();
      if (UIManager* u = hud()) u->onFirst();
      break;
    default:
      // The whole line at the next tick; a tap on a line already shown in full
      // does not hold its end back (taps faster than the ticks would never end it).
      biao = std::max(biao, int(lsLag1.size()) - 1);
      break;
  }
}
