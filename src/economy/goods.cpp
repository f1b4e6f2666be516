#include "economy/goods.h"

#include "data/CommonSet.h"
#include "data/SingtonData.h"

namespace goods {

bool grant(const goodData& gd) {
  SingtonData& sd = SingtonData::getInstance();
  SaveData& sv = sd.mysaveData;
  switch (gd.goodId) {
    case 1: sv.setGold(gd.count); break;
    case 2: sv.setZuan(gd.count); break;
    case 3: sv.setSkup(gd.count); break;
    case 4: sv.crystlNum += gd.count; break;
    case 5: sd.s_dataObj(CommonSet::getHt(gd.secId)).card_num += gd.count; break;
    // Card 17 is drawn as the fragment of card 12.
    case 6: sd.sCardObj(gd.secId == 17 ? 12 : gd.secId).setSpAdd(gd.count); break;
    case 7: case 8: case 9: case 10: case 11: case 12: CommonSet::setEquipSataAdd(gd.secId, gd.count); break;
    case 15: CommonSet::setCaidSata(gd.secId, CommonSet::getCaidSata(gd.secId) + gd.count); break;
    case 16: sv.luckGold += gd.count; break;
    default: return false;
  }
  return true;
}

}  // namespace goods
