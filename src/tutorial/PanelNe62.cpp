/*
 * Types one line, then lets the game run again from endOfLine.
 */
#include "tutorial/PanelNe62.h"

#include "data/GameData.h"

void PanelNe62::setUp() {
  beginLine(GameData::techNe13, teach::Clock::real, 0.1f);
}

void PanelNe62::endOfLine() {
  lineTyped();
  resume();
}
