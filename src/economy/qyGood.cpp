/*
 * Fills one prize cell with an icon and a count. The icon is chosen before anything is written, so
 * an id without one returns with fields and picture untouched; sub ids matter only for materials
 * and equipment, whose icons are looked up.
 */
#include "economy/qyGood.h"

#include <string>

#include "data/CommonSet.h"
#include "data/GameData.h"
#include "engine/object.h"
#include "engine/ui.h"

void qyGood::initByData(const goodData& gd) {
  std::string icon;
  switch (gd.goodId) {
    case 1: icon = GameData::uiPos_coin_gold; break;
    case 2: icon = GameData::uiPos_coin_zuan; break;
    case 3: icon = GameData::uiPos_coin_skTone; break;
    case 4: icon = GameData::uiPos_coin_crystl; break;
    case 15: icon = CommonSet::getCaiLogo(gd.secId); break;
    case 7: case 8: case 9: case 10: case 11: icon = CommonSet::getEquipLogo(gd.secId); break;
    default: return;
  }
  goodId = gd.goodId;
  secId = gd.secId;
  count = gd.count;
  if (auto* i = owner()->get<eng::Image>()) i->sprite = icon;
  if (auto* t = owner()->getInChildren<eng::Text>(true)) t->text = "X" + std::to_string(gd.count);
}
