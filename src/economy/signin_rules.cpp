/*
 * Runs the sign-in record kept in the save: refresh brings it up to date with the clock, and
 * claimDay pays out one day through grantItem. refresh has to come first, because it gives the day
 * list the length claimDay insists on. The cycle start is stored as a day boundary, so days change
 * at that hour and not at the hour of the first visit.
 */
#include "economy/signin_rules.h"

#include <algorithm>
#include <climits>

#include "data/CommonSet.h"
#include "data/SaveData.h"
#include "data/SingtonData.h"
#include "data/hero_hand.h"
#include "economy/goods.h"
#include "platform/saturate.h"

namespace signin {
using HT = GameData::HeroType;

int dayNumber(const plat::DateTime& start, plat::DateTime now) {
  // Either direction: a start left ahead by a clock that was wrong then ends
  // the cycle instead of locking it until that date comes.
  const int64_t hours = CommonSet::DateDiff2(start, now).hours();
  // 23 hours give day 1, 24 give day 2 and 672 give day 29, which ends the cycle. The cap is
  // applied in 64 bits, before the narrowing to int.
  return int(std::min<int64_t>(hours / 24 + 1, INT_MAX));
}

namespace {
void startCycle(SaveData& s, plat::DateTime now) {
  s.timeQianOne = CommonSet::GetTimeStamp(CommonSet::dayBoundary(now));
}
}  // namespace

bool refresh(SaveData& s, std::optional<plat::DateTime> now, Today& today) {
  // Reset before the clock check, so a caller without a valid time sees day 0 and not an earlier
  // result.
  today = {};
  if (!now) return false;
  bool changed = false;
  // Comes before everything that indexes the list. Resizing keeps the existing entries and fills
  // new ones with NotYet.
  if (s.lsQian.size() != size_t(kDays)) {
    s.lsQian.resize(size_t(kDays), NotYet);
    changed = true;
  }
  // After this block the stamp has been checked or freshly written, so it can be parsed below.
  if (!s.ifOpenQian || s.timeQianOne.empty() || !CommonSet::stampReadable(s.timeQianOne)) {
    s.ifOpenQian = true;
    startCycle(s, *now);
    changed = true;
  }
  int day = dayNumber(CommonSet::GetTime(s.timeQianOne), *now);
  if (day > kDays) {
    std::fill(s.lsQian.begin(), s.lsQian.end(), NotYet);
    startCycle(s, *now);
    day = 1;
    changed = true;
  }
  // Stops before today, which stays open. Only NotYet becomes Missed, so claimed days are kept and
  // a second refresh on the same day reports no change.
  for (int d = 1; d < day; ++d)
    if (int& st = s.lsQian[size_t(d - 1)]; st == NotYet) st = Missed, changed = true;
  today.day = day;
  today.claimable = s.lsQian[size_t(day - 1)] != Claimed;
  return changed;
}

void grantItem(SaveData& s, int item, int count, bool doubled) {
  SingtonData& sd = SingtonData::getInstance();
  // Doubling saturates instead of overflowing. It matters only for counted rewards: the hero and
  // the card below ignore count.
  if (doubled) count = plat::satMul(count, 2);
  switch (item) {
    case 1: goods::grant({.goodId = 2, .count = count}); break;
    case 2: goods::grant({.goodId = 3, .count = count}); break;
    case 3: goods::grant({.goodId = 4, .count = count}); break;
    case 4: {
      SavedHeroMsg& h = sd.s_dataObj(HT::Jujishou);
      // Level and instance are set on the first unlock only, so a repeated reward does not put a
      // levelled hero back to 1.
      if (!h.unLock) {
        h.hero_lv = 1;
        h.unLock = true;
        sd.setHeroIns(1, HT::Jujishou);
      }
      if (std::find(s.lsUnlockHero.begin(), s.lsUnlockHero.end(), HT::Jujishou) == s.lsUnlockHero.end())
        s.lsUnlockHero.push_back(HT::Jujishou);
      // The hand is always three entries: the sniper takes the first empty one.
      hand::fillFirstEmpty(s.lsHandHeroCfg, HT::Jujishou);
      break;
    }
    case 5: {
      SavedCardMsg& c = sd.sCardObj(3);
      if (c.lv <= 0) c.lv = 1;
      if (std::find(s.lsUnlockCard.begin(), s.lsUnlockCard.end(), 3) == s.lsUnlockCard.end())
        s.lsUnlockCard.push_back(3);
      // The card joins the hand only if it is absent and there is room; with a full hand it is
      // still unlocked.
      if (std::find(s.lsHandCardCfg.begin(), s.lsHandCardCfg.end(), 3) == s.lsHandCardCfg.end() &&
          s.lsHandCardCfg.size() < SaveLimits::kCardHand)
        s.lsHandCardCfg.push_back(3);
      break;
    }
    case 7: s.boxYaoshi = plat::satAdd(s.boxYaoshi, count); break;
    default: break;  // 6 and unknown ids: nothing to grant
  }
}

// The day is not compared with the current one, so a missed day is made up through this same call.
// An item that grants nothing still marks its day claimed and returns true.
bool claimDay(SaveData& s, int day, bool doubled) {
  if (day < 1 || day > kDays || s.lsQian.size() != size_t(kDays)) return false;
  int& st = s.lsQian[size_t(day - 1)];
  if (st == Claimed) return false;
  SingtonData& sd = SingtonData::getInstance();
  const int item = CommonSet::strToInt(sd.getQianData(day, 1));
  const int count = CommonSet::strToInt(sd.getQianData(day, 3));
  grantItem(s, item, count, doubled);
  st = Claimed;
  return true;
}

}  // namespace signin
