/*
 * Decides which step a hero can take next, whether the save can pay for it, and carries it out.
 * nextStep picks the step from the saved record, check compares its price with what the save
 * holds, and up spends, changes the record, recounts the hero and saves. raiseSts does the same
 * for relics, with the price looked up in a table row. A refused call leaves gold, medals, marks
 * and levels as they were.
 */
#include "menu/HeroGrowth.h"

#include <algorithm>

#include "data/CommonSet.h"
#include "data/hero_hand.h"
#include "data/SingtonData.h"

namespace hero_growth {

bool isAdvanceLevel(int lv) { return lv >= 29 && lv <= 179 && (lv + 1) % 30 == 0; }

// Takes the first threshold strictly above lv: level 29 measures against the need for 30, the same
// number check asks for, while level 30 already measures against 60.
int barNeed(int lv) {
  for (int l : {30, 60, 90, 120, 150})
    if (l > lv) return CommonSet::getJinNum(l);
  return CommonSet::getJinNum(180);
}

Step nextStep(SingtonData& sd, HT ht) {
  const SavedHeroMsg& s = sd.s_dataObj(ht);
  if (!s.unLock)
    return (ht == HT::Guiwu || ht == HT::Cike || ht == HT::Jujishou) ? Step::NotHere : Step::Unlock;
  // Beyond the table's last level stat and name lookups would miss.
  if (s.hero_lv >= sd.getHeroMaxLv(ht)) return Step::Top;
  return isAdvanceLevel(s.hero_lv) ? Step::Advance : Step::LevelUp;
}

void fillFirstEmptyHandSlot(SingtonData& sd, HT ht) {
  auto& h = sd.mysaveData.lsHandHeroCfg;
  // Pads a short list with empty slots; a longer one is not cut.
  if (h.size() < 3) h.resize(3, HT::Nobody);
  hand::fillFirstEmpty(h, ht);
}

Result check(SingtonData& sd, HT ht) {
  const SavedHeroMsg& s = sd.s_dataObj(ht);
  sd.hesuanHero(ht);
  const HeroData::HeroMsg& m = sd.dataObj(ht).heroMsg;
  switch (nextStep(sd, ht)) {
    case Step::NotHere:
    case Step::Top:
      return Result::Refused;
    case Step::Unlock:
      return s.card_num < m.getCard ? Result::NoCard : Result::Done;
    case Step::Advance:
      return s.card_num < CommonSet::getJinNum(s.hero_lv + 1) ? Result::NoCard : Result::Done;
    case Step::LevelUp:
      // Without the first test a negative price would pass the comparison with the gold held.
      return m.upGold < 0 || sd.mysaveData.getGold() < m.upGold ? Result::NoGold : Result::Done;
  }
  return Result::Refused;
}

bool possible(SingtonData& sd, HT ht) { return check(sd, ht) == Result::Done; }

Result up(SingtonData& sd, HT ht) {
  const Result r = check(sd, ht);
  if (r != Result::Done) return r;
  SavedHeroMsg& s = sd.s_dataObj(ht);
  SaveData& sv = sd.mysaveData;
  const HeroData::HeroMsg& m = sd.dataObj(ht).heroMsg;
  // Nothing in the record has changed since check, so this is the step it approved.
  switch (nextStep(sd, ht)) {
    case Step::NotHere:
    case Step::Top:
      return Result::Refused;
    case Step::Unlock: {
      s.card_num -= m.getCard;
      s.hero_lv = 1;
      s.unLock = true;
      if (std::find(sv.lsUnlockHero.begin(), sv.lsUnlockHero.end(), ht) == sv.lsUnlockHero.end())
        sv.lsUnlockHero.push_back(ht);
      fillFirstEmptyHandSlot(sd, ht);
      break;
    }
    case Step::Advance:
      // The need is read before the level moves: from 29 it is the one for 30, afterwards it would
      // be the one for 31.
      s.card_num -= CommonSet::getJinNum(s.hero_lv + 1);
      s.hero_lv += 1;
      sd.upJobFishData(9);
      break;
    case Step::LevelUp:
      sv.setGold(-m.upGold);
      s.hero_lv += 1;
      sd.upJobFishData(9);
      break;
  }
  sd.hesuanHero(ht);
  sd.SaveMyData();
  return Result::Done;
}

// The first row of the hero's block of ten; the relic level is added to it, so Fashi at relic
// level 3 reads row 63.
int stsRow(HT ht) {
  switch (ht) {
    case HT::Dilong: return 10;
    case HT::Tianlong: return 20;
    case HT::Zhongjian: return 30;
    case HT::Jujishou: return 40;
    case HT::Fashi: return 60;
    case HT::Cike: return 70;
    case HT::Yuangu: return 80;
    case HT::Guiwu: return 90;
    case HT::Tiejuren: return 100;
    default: return 0;
  }
}

int stsPrice(SingtonData& sd, HT ht) {
  return CommonSet::strToInt(sd.getStsData(stsRow(ht) + sd.s_dataObj(ht).sts_lv, GameData::sts_zd_pric));
}

bool canRaiseSts(SingtonData& sd, HT ht) {
  const SavedHeroMsg& s = sd.s_dataObj(ht);
  return s.unLock && s.hero_lv >= 30 && s.sts_lv < 6;
}

bool raiseSts(SingtonData& sd, HT ht) {
  if (!canRaiseSts(sd, ht)) return false;
  const int price = stsPrice(sd, ht);
  SaveData& sv = sd.mysaveData;
  // A negative price is refused, since subtracting it would add marks.
  if (price < 0 || sv.crystlNum < price) return false;
  sv.crystlNum -= price;
  sd.s_dataObj(ht).sts_lv += 1;
  sd.SaveMyData();
  return true;
}

}  // namespace hero_growth
