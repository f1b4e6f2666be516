#include "economy/goods.h"

#include "data/CommonSet.h"
#include "data/SaveData.h"
#include "data/SingtonData.h"
#include "platform/saturate.h"

namespace goods {

using plat::satAdd;

bool grant(const goodData& gd) {
  SingtonData& sd = SingtonData::getInstance();
  SaveData& sv = sd.mysaveData;
  // Every count saturates: a grant at the top of the range keeps the largest count.
  switch (gd.goodId) {
    case 1: sv.setGold(gd.count); break;
    case 2: sv.setZuan(gd.count); break;
    case 3: sv.setSkup(gd.count); break;
    case 4: sv.crystlNum = satAdd(sv.crystlNum, gd.count); break;
    case 5: {
      int& medals = sd.s_dataObj(CommonSet::getHt(gd.secId)).card_num;
      medals = satAdd(medals, gd.count);
      break;
    }
    // Card 17 is drawn as the fragment of card 12.
    case 6: sd.sCardObj(gd.secId == 17 ? 12 : gd.secId).setSpAdd(gd.count); break;
    case 7: case 8: case 9: case 10: case 11: case 12: CommonSet::setEquipSataAdd(gd.secId, gd.count); break;
    case 15: CommonSet::setCaidSata(gd.secId, satAdd(CommonSet::getCaidSata(gd.secId), gd.count)); break;
    case 16: sv.luckGold = satAdd(sv.luckGold, gd.count); break;
    default: return false;
  }
  return true;
}

bool grantable(const goodData& gd) {
  if (gd.count < 0) return false;
  const auto within = [&](size_t n) { return gd.secId >= 1 && size_t(gd.secId) <= n; };
  switch (gd.goodId) {
    case 1: case 2: case 3: case 4: case 5: case 16: return true;  // medals of an unknown hero go to the knight
    case 6: return within(SaveLimits::kCards);
    case 7: case 8: case 9: case 10: case 11: case 12: return within(SaveLimits::kEquipment);
    case 15: return within(SaveLimits::kMaterials);
    default: return false;
  }
}

}  // namespace goods
