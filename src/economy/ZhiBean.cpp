/*
 * Draws one supply item and its claim state. initByDt picks a name and icon from the goods id,
 * looking the icon up by secId for ids 5 to 8, and then fills the fields and widgets; setUI is
 * separate and touches only the background and the tick.
 */
#include "economy/ZhiBean.h"

#include <string>

#include "data/CommonSet.h"
#include "data/GameData.h"
#include "data/SingtonData.h"

void ZhiBean::initByDt(const goodData& gd) {
  std::string name, icon;
  switch (gd.goodId) {
    case 1: name = "金币", icon = GameData::uiPos_coin_gold; break;
    case 2: name = "钻石", icon = GameData::uiPos_coin_zuan; break;
    case 3: name = "技能石", icon = GameData::uiPos_coin_skTone; break;
    case 4: name = "水晶之痕", icon = GameData::uiPos_coin_crystl; break;
    case 5: name = "英雄勋章", icon = CommonSet::getHerCard(gd.secId); break;
    case 6: name = "卡牌碎片", icon = CommonSet::getCdSpLogo(gd.secId); break;
    case 7: case 8:
      name = SingtonData::getInstance().getEquipData(gd.secId, 1);
      icon = CommonSet::getEquipLogo(gd.secId);
      break;
    // An unknown id leaves before anything is written, so the cell keeps its previous fields and
    // look.
    default: return;
  }
  gdId = gd.goodId, count = gd.count, detailId = gd.secId;
  if (auto* t = ming.get()) t->text = name;
  if (auto* t = num.get()) t->text = "X" + std::to_string(gd.count);
  if (auto* i = logo.get()) i->sprite = icon, i->color = {1, 1, 1, 1};
}

void ZhiBean::setUI(int state) {
  if (auto* b = bg.get()) b->sprite = state == 2 ? GameData::posZhiYes : GameData::posZhiNot;
  if (auto* g = gou.get()) g->setActive(state == 1);
}
