/*
 * Draws one card tile from its save record and carries out its actions: unlocking or levelling
 * with fragments, queueing units for gold, and turning queued units into stock second by second.
 * The actions fetch the record through rec(), test the rules again and change the record in place.
 * CardMgr drives the clock through productionSecond and owns the dialogs, which call back into
 * cfmBuid and clYesNow. startUptm has to run before the first tick, because it rebuilds the time
 * counters from the saved queue.
 */
#include "menu/CardBean.h"

#include <algorithm>

#include "battle/effects/AudioManager.h"
#include "data/CommonSet.h"
#include "data/SingtonData.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "menu/CardMgr.h"
#include "menu/card_rules.h"
#include "platform/clock.h"

namespace {
void sound(int id) {
  if (auto* o = eng::world().findWithTag(GameData::tagAudio))
    if (auto* a = o->get<AudioManager>()) a->playEffct(id);
}
void act(const CardBean::ObjRef& o, bool on) {
  if (o) o->setActive(on);
}
void text(const CardBean::ObjRef& o, const std::string& s) {
  if (auto* t = o ? o->getInChildren<eng::Text>(true) : nullptr) t->text = s;
}
void sprite(const CardBean::ObjRef& o, const std::string& s) {
  if (auto* i = o ? o->get<eng::Image>() : nullptr) i->sprite = s;
}
SingtonData& sd() { return SingtonData::getInstance(); }

// "costUp" of the level band row (spells: their single row).
std::string costUpCell(int id, int lv) {
  // Cards 1 to 10 have one row per band of 30 levels, and levels from 150 up share band 5. Card 3
  // at level 47 reads row 301, at level 200 row 305; card 12 reads row 1200 at any level.
  const int row = id <= 10 ? id * 100 + (lv < 150 ? lv / 30 : 5) : id * 100;
  return sd().getCardData(row, GameData::zd_cd_add_Cost);
}
}  // namespace

SavedCardMsg& CardBean::rec() const { return sd().sCardObj(id); }

void CardBean::start() {
  scaleBegin = obj().localScale;
  initData();
  startShow();
}

void CardBean::update() {
  if (punch_ > 0) {
    punch_ = std::max(0.0f, punch_ - eng::world().deltaTime());
    // The sine makes five full waves in 0.3 s while its size falls from 6 percent to nothing. At
    // punch_ = 0 the factor is exactly 1, so the last frame leaves the tile at scaleBegin.
    const float k = 1 + 0.06f * (punch_ / 0.3f) * std::sin((0.3f - punch_) * 10 * 6.2832f / 0.3f / 2);
    obj().localScale = scaleBegin * k;
  }
}

void CardBean::initData() {
  cardType = CommonSet::cardType(id);
  const cardrules::Production p = cardrules::production(id);
  maxBuid = p.limit;
  perTime = p.seconds;
}

void CardBean::startShow() {
  SaveData& s = sd().mysaveData;
  SavedCardMsg& r = rec();
  // Card 12 is granted here at level 1. The level is set before doByUp, which reads it from the
  // record, and later redraws skip this step because the level is no longer 0.
  if (s.unlock_sc1_lv1 > 2 && id == 12 && r.lv == 0) {
    r.lv = 1;
    handUnlock();
    if (auto* m = mgr.get()) m->doByUp(id);
  }
  cdlv = r.lv;
  spNeed = cardrules::spNeed(id, r.lv, costUpCell(id, r.lv));
  spTotol = r.sp;
  sprite(spLogo, CommonSet::getCdSpLogo(id));
  text(buidNum, std::to_string(r.yesBuid));
  text(spAll, std::to_string(r.sp));
  text(spUpNeed, std::to_string(spNeed));
  text(lvTxt, r.lv > 0 ? "Lv." + std::to_string(r.lv) : "未解锁");
  const bool enough = cardrules::enoughSp(r.sp, spNeed);
  if (r.lv == 0) {
    sprite(logo, CommonSet::getCdNotLg(id));
    const bool can = !cardrules::givenElsewhere(id) && enough && cardrules::conditionMet(id, s);
    act(upTxtLock, can);
    act(upTxtSp, !can);
    ifHong = can;
    act(upLogo, false);
  } else {
    sprite(logo, CommonSet::getCdYesLg(id));
    act(upTxtLock, false);
    act(upTxtSp, true);
    ifHong = enough && r.lv < r.MaxLv;
    act(upLogo, ifHong);
  }
  act(yuan, ifHong);
  act(kuang, ifSel);
  act(timerNode, r.ifBuiding);
  // Only an unselected tile hides its buttons, so a redraw of all tiles keeps the selected one's
  // controls open.
  if (!ifSel) {
    act(btnUp, false);
    act(btnBuid1, false);
    act(btnBuid2, false);
    act(btnDelet, false);
    act(howLockTxt, false);
  }
}

// Rebuilds the countdown from the save: three queued units of 20 seconds with gotm at 5 leave 3 *
// 20 - 5 = 55 seconds in tmAll. Without a running queue the progress is zeroed, so none of it
// carries over into the next order.
void CardBean::startUptm() {
  initData();
  SavedCardMsg& r = rec();
  if (r.ifBuiding && r.nowBuid > 0) {
    act(timerNode, true);
    tmAll = std::max(0, r.nowBuid * perTime - r.gotm);
    tmPer = r.gotm;
    showTime();
  } else {
    r.gotm = 0;
    r.ifBuiding = false;
    tmAll = tmPer = 0;
    act(timerNode, false);
  }
}

void CardBean::setButton(const ObjRef& b, const std::string& s) {
  if (auto* i = b ? b->get<eng::Image>() : nullptr) {
    i->sprite = s;
    if (s == GameData::btnPos_hui) i->color = {0.45f, 0.45f, 0.48f, 1};
    else if (s == GameData::btnPos_lv) i->color = {0.25f, 0.68f, 0.3f, 1};
    else i->color = {0.22f, 0.45f, 0.8f, 1};
  }
}

void CardBean::onClickDown() {
  sound(25);
  obj().localScale = scaleBegin;
  punch_ = 0.3f;
  select(true);
}

void CardBean::dobyClick() { select(false); }

void CardBean::select(bool) {
  SaveData& s = sd().mysaveData;
  SavedCardMsg& r = rec();
  act(kuang, true);
  // The same need as the drawing and the unlock use.
  spNeed = cardrules::spNeed(id, r.lv, costUpCell(id, r.lv));
  const bool enough = cardrules::enoughSp(r.sp, spNeed);
  act(btnUp, true);
  if (r.lv == 0) {
    ifCanLock = !cardrules::givenElsewhere(id) && cardrules::conditionMet(id, s) && enough;
    if (ifCanLock) {
      text(btnUpTxt, "解锁");
      setButton(btnUp, GameData::btnPos_lv);
      act(howLockTxt, false);
      act(upTxtLock, true);
      act(upTxtSp, false);
      act(upLogo, true);
    } else {
      text(howLockTxt, cardrules::lockText(id));
      act(howLockTxt, true);
      text(btnUpTxt, "解锁");
      setButton(btnUp, GameData::btnPos_hui);
      act(upLogo, false);
    }
    act(btnBuid1, false);
    act(btnBuid2, false);
    act(btnDelet, false);
  } else {
    act(howLockTxt, false);
    text(btnUpTxt, "升级");
    setButton(btnUp, enough ? GameData::btnPos_lv : GameData::btnPos_hui);
    act(upTxtSp, true);
    act(upLogo, enough);
    act(btnBuid1, true);
    setButton(btnBuid1, r.yesBuid + r.nowBuid >= maxBuid ? GameData::btnPos_hui : GameData::btnPos_lan);
    act(btnBuid2, r.ifBuiding);
    act(btnDelet, r.ifBuiding);
  }
  // Runs after the branch above, so a card at its top level turns grey even with enough fragments.
  if (r.lv > 0 && r.lv >= r.MaxLv) setButton(btnUp, GameData::btnPos_hui);
  ifSel = true;
  if (auto* m = mgr.get()) m->clCard(id);
}

void CardBean::backToBeagin() {
  act(btnUp, false);
  act(kuang, false);
  act(btnBuid1, false);
  act(btnBuid2, false);
  act(btnDelet, false);
  act(howLockTxt, false);
  ifSel = false;
}

void CardBean::clUpCard() {
  sound(26);
  SingtonData& d = sd();
  SavedCardMsg& r = rec();
  // The need belongs to the level before the change and is paid before the level rises; updateByUp
  // then works out the next one. The conditions are tested again because setButton only changes
  // how the button looks.
  spNeed = cardrules::spNeed(id, r.lv, costUpCell(id, r.lv));
  if (r.lv == 0) {
    ifCanLock = !cardrules::givenElsewhere(id) && cardrules::conditionMet(id, d.mysaveData) &&
                cardrules::enoughSp(r.sp, spNeed);
    if (!ifCanLock) return;
    r.sp -= spNeed;
    r.lv = 1;
    d.SaveMyData();
    act(btnBuid1, true);
    setButton(btnBuid1, GameData::btnPos_lan);
    act(btnBuid2, false);
  } else {
    if (r.lv >= r.MaxLv || !cardrules::enoughSp(r.sp, spNeed)) return;
    r.sp -= spNeed;
    r.lv += 1;
    d.upJobFishData(10);
    d.SaveMyData();
  }
  updateByUp();
  if (auto* m = mgr.get()) m->doByUp(id);
  handUnlock();
}

void CardBean::updateByUp() {
  SavedCardMsg& r = rec();
  cdlv = r.lv;
  if (r.lv > 0) {
    act(howLockTxt, false);
    sprite(logo, CommonSet::getCdYesLg(id));
  }
  spNeed = cardrules::spNeed(id, r.lv, costUpCell(id, r.lv));
  spTotol = r.sp;
  text(btnUpTxt, "升级");
  act(upTxtLock, false);
  act(upTxtSp, true);
  const bool enough = cardrules::enoughSp(r.sp, spNeed);
  ifHong = enough && r.lv < r.MaxLv;
  act(upLogo, enough);
  act(yuan, ifHong);
  setButton(btnUp, enough && r.lv < r.MaxLv ? GameData::btnPos_lv : GameData::btnPos_hui);
  text(spAll, std::to_string(r.sp));
  text(spUpNeed, std::to_string(spNeed));
  text(lvTxt, "Lv." + std::to_string(r.lv));
  if (auto* m = mgr.get()) m->upBadge();
}

int CardBean::unitPrice() const { return CommonSet::carBuidGold(id, rec().lv); }
int CardBean::getZuan() const { return cardrules::finishNowPrice(tmAll); }

void CardBean::openBuild(int count, int most) {
  if (auto* m = mgr.get()) m->showBuidCfm(this, count, count >= most, most);
}

void CardBean::clBuid() {
  sound(26);
  SavedCardMsg& r = rec();
  if (r.lv == 0 || r.yesBuid + r.nowBuid >= maxBuid) return;
  const int price = unitPrice();
  const int gold = sd().mysaveData.getGold();
  if (gold < price) {
    if (auto* m = mgr.get()) m->showBuzu(1);
    return;
  }
  // The dialog opens at what the gold buys, capped by the free room. With 500 gold, a price of
  // 120, a limit of 10 and 5 units in stock or queue, gold buys 4 and the room is 5, so it opens
  // at 4 of 5.
  const int a = gold / price;
  const int room = maxBuid - (r.yesBuid + r.nowBuid);
  openBuild(std::min(a, room), room);
}

void CardBean::clBuidTch1() { openBuild(9, 9); }
void CardBean::clBuidTch12() { openBuild(2, 2); }

bool CardBean::cfmBuid(int count) {
  SingtonData& d = sd();
  SavedCardMsg& r = rec();
  const int price = unitPrice();
  // Gold for all of them first; never below zero.
  if (count < 1 || int64_t(count) * price > d.mysaveData.getGold()) {
    if (auto* m = mgr.get()) m->showBuzu(1);
    return false;
  }
  const bool was = r.ifBuiding;
  d.mysaveData.setGold(-count * price);
  r.nowBuid += count;
  // paid holds one price per queued unit, oldest first. The resize fits it to the queue as it was
  // before this order and fills gaps with the current price: 3 queued, 1 price known and 2 ordered
  // grows it to 3, then to 5.
  r.paid.resize(size_t(std::max(0, r.nowBuid - count)), price);
  for (int i = 0; i < count; ++i) r.paid.push_back(price);
  r.ifBuiding = true;
  d.SaveMyData();
  act(timerNode, true);
  if (ifSel) act(btnBuid2, true), act(btnDelet, true);
  if (!was) {
    tmPer = 0;
    tmAll = 0;
    r.gotm = 0;
  }
  tmAll += count * perTime;
  showTime();
  if (ifSel) setButton(btnBuid1, r.yesBuid + r.nowBuid >= maxBuid ? GameData::btnPos_hui : GameData::btnPos_lan);
  return true;
}

void CardBean::showTime() {
  text(tm_fen, cardrules::twoDigits(tmAll / 60));
  text(tm_miao, cardrules::twoDigits(tmAll % 60));
}

// tmPer and gotm advance together; gotm is the saved copy that startUptm restores. The result is
// true even when no unit was finished, because gotm has changed and the caller has to save it.
bool CardBean::productionSecond() {
  SavedCardMsg& r = rec();
  if (!r.ifBuiding) {
    act(timerNode, false);
    return false;
  }
  act(timerNode, true);
  tmAll = std::max(0, tmAll - 1);
  tmPer += 1;
  r.gotm += 1;
  if (tmPer >= perTime) {
    tmPer = 0;
    r.gotm = 0;
    // The finished unit is the oldest, so its price leaves from the front of paid. Stock rises
    // before endProduction, which colours the build button by stock plus queue.
    r.yesBuid += 1;
    r.nowBuid = std::max(0, r.nowBuid - 1);
    if (!r.paid.empty()) r.paid.erase(r.paid.begin());
    sd().upJobFishData(14);
    r.timeStr = plat::deviceClock().nowLocal().toString();
    if (r.nowBuid == 0) endProduction();
    text(buidNum, std::to_string(r.yesBuid));
  }
  showTime();
  return true;
}

// Resets the queue state when the last unit is finished, bought out or cancelled. It does not
// save: clYesNow and clDelet do so afterwards, and CardMgr::advance does for a ticking queue.
void CardBean::endProduction() {
  SavedCardMsg& r = rec();
  r.ifBuiding = false;
  r.gotm = 0;
  r.paid.clear();
  act(timerNode, false);
  act(btnBuid2, false);
  act(btnDelet, false);
  tmAll = tmPer = 0;
  if (ifSel) setButton(btnBuid1, r.yesBuid + r.nowBuid >= maxBuid ? GameData::btnPos_hui : GameData::btnPos_lan);
}

void CardBean::clBuidNow() {
  sound(26);
  if (!rec().ifBuiding) return;
  if (auto* m = mgr.get()) m->showBuidNow(this, getZuan());
}

bool CardBean::clYesNow(int zuan) {
  sound(26);
  SingtonData& d = sd();
  SavedCardMsg& r = rec();
  // The queue may have run out while the dialog was open, so this is tested before any charge. The
  // price is the one passed in, not worked out again.
  if (!r.ifBuiding) return false;
  if (d.mysaveData.getZuan() < zuan) {
    if (auto* m = mgr.get()) m->showBuzu(2);
    return false;
  }
  d.mysaveData.setZuan(-zuan);
  const int n = r.nowBuid;
  r.yesBuid += n;
  r.nowBuid = 0;
  if (n > 0) d.upJobFishData(14, n);
  endProduction();
  d.SaveMyData();
  text(buidNum, std::to_string(r.yesBuid));
  return true;
}

void CardBean::clDelet() {
  sound(26);
  SingtonData& d = sd();
  SavedCardMsg& r = rec();
  if (!r.ifBuiding || r.nowBuid < 1) return;
  // The last unit ordered goes; it is refunded what was paid for it.
  int refund = unitPrice();
  // paid counts only when it matches the queue length: prices 100, 100 and 120 with 3 queued
  // refund 120. Otherwise the list is dropped, the refund is the current unit price, and the next
  // order refills the list.
  if (int(r.paid.size()) == r.nowBuid && !r.paid.empty()) {
    refund = r.paid.back();
    r.paid.pop_back();
  } else {
    r.paid.clear();
  }
  d.mysaveData.setGold(refund);
  r.nowBuid -= 1;
  // One unit's full time goes and tmPer stays, since the unit in work is the first in the queue.
  // Cancelling the only unit discards its progress.
  if (r.nowBuid > 0) tmAll = std::max(0, tmAll - perTime), showTime();
  else endProduction();
  d.SaveMyData();
}

void CardBean::handUnlock() {
  SingtonData& d = sd();
  std::vector<int>& hand = d.mysaveData.lsHandCardCfg;
  // The hand grows to eight cards at most and takes no duplicate, so the calls made on later
  // upgrades add nothing once the card is in it.
  if (hand.size() <= 7 && std::find(hand.begin(), hand.end(), id) == hand.end()) {
    hand.push_back(id);
    d.SaveMyData();
  }
}
