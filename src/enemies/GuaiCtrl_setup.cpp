// Set-up of a monster by its kind.
#include "enemies/GuaiCtrl.h"

void GuaiCtrl::initSetByType(int gt) { _gt = GameData::GuaiType(gt); }
void GuaiCtrl::setByDegree() {}
void GuaiCtrl::setStatsFromTables() {}
