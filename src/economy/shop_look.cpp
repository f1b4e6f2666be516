/*
 * Turns a goods entry into the name and icon a shop cell shows. dailyLook handles the ids that
 * differ in the daily list and passes the rest to boxLook, so a new id added to boxLook appears in
 * both.
 */
#include "economy/shop_look.h"

#include "data/CommonSet.h"
#include "data/GameData.h"
#include "data/SingtonData.h"

namespace shop {

Look boxLook(const goodData& gd) {
  switch (gd.goodId) {
    case 1: return {"金币", GameData::uiPos_coin_gold};
    case 2: return {"钻石", GameData::uiPos_coin_zuan};
    case 3: return {"技能石", GameData::uiPos_coin_skTone};
    case 4: return {"水晶之痕", GameData::uiPos_coin_crystl};
    case 5: return {"英雄勋章", CommonSet::getHerCard(gd.secId)};
    case 6: return {"卡牌碎片", CommonSet::getCdSpLogo(gd.secId)};
    case 7: case 8: case 9:
      return {SingtonData::getInstance().getEquipData(gd.secId, 1), CommonSet::getEquipLogo(gd.secId)};
    // An unlisted id, 15 included, gives an empty name and icon; only dailyLook knows 15.
    default: return {};
  }
}

Look dailyLook(const goodData& gd) {
  switch (gd.goodId) {
    case 5: return {"勋章", CommonSet::getHerCard(gd.secId)};
    case 6: return {"碎片", CommonSet::getCdSpLogo(gd.secId)};
    case 15: return {CommonSet::getCaiName(gd.secId), CommonSet::getCaiLogo(gd.secId)};
    default: return boxLook(gd);
  }
}

std::string countText(int count) { return "X" + std::to_string(count); }

// Negative input counts as zero: -3 gives "00", 7 gives "07", and 123 keeps its three digits.
std::string two(int n) { return (n < 10 ? "0" : "") + std::to_string(n < 0 ? 0 : n); }

}  // namespace shop
