// WarConfig: the actions of round 1-2's tutorial overlays, which put the
// mage into hero slot 2 and the spear soldier card into the hand.
#include "data/CommonSet.h"
#include "data/SingtonData.h"
#include "data/hero_hand.h"
#include "menu/WarConfig.h"
#include "menu/war_ui.h"

using HT = GameData::HeroType;

using war_ui::act;

namespace {
size_t poolEntry(HT t) {
  for (size_t k = 0; k < WarConfig::kPool.size(); ++k)
    if (WarConfig::kPool[k] == t) return k;
  return 0;
}
}  // namespace

void WarConfig::TeachCfgCl1() {
  cl_pos_hero(2);
  showPoolEntry(poolEntry(HT::Fashi), true);
}

void WarConfig::TeachCfgCl2() {
  SingtonData& sd = SingtonData::getInstance();
  SaveData& sv = sd.mysaveData;
  act(teachCfgHero, false);
  act(showHero, false);
  // Unlocked first: the pool refuses a locked hero.
  SavedHeroMsg& mage = sd.s_dataObj(HT::Fashi);
  if (!mage.unLock) {
    if (mage.hero_lv < 1) mage.hero_lv = 1;
    sd.setHeroIns(mage.hero_lv, HT::Fashi);
    mage.unLock = true;
  }
  bool known = false;
  for (HT h : sv.lsUnlockHero) known = known || h == HT::Fashi;
  if (!known) sv.lsUnlockHero.push_back(HT::Fashi);
  // The pick's own bookkeeping (it writes the saved hand) puts it in slot 2.
  whichHeroBtn = 2;
  int index = 0;
  for (int i = 1; i <= 10; ++i)
    if (CommonSet::getHt(i) == HT::Fashi) index = i;
  cl_poolHero(index);
  hand::fillFirstEmpty(sv.lsHandHeroCfg, HT::Fashi);
  for (size_t i = 0; i < 2; ++i) act(lockHero[i], false);
  sd.lockZhen1 = false;
  sd.lockZhen2 = sd.lockZhen3 = sd.lockZhen4 = true;
  sd.SaveMyData();
  if (!lsLockCardImg.empty()) act(lsLockCardImg[0], false);
}

void WarConfig::TeachCfgCd1() {
  beforCdID = 0;  // the overlay adds the card; a pool pick swaps nothing
  upCardState();
  act(showHero, false);
  act(showBing, true);
  if (lsCardShowLock.size() >= 2) act(lsCardShowLock[1], false);
}

void WarConfig::TeachCfgCd2() {
  act(showBing, false);
  whichHeroBtn = 2;
  SingtonData::getInstance().SaveMyData();
}
