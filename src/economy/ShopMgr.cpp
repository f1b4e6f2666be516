// The shop's refresh, countdowns, daily goods, special offer and exchanges.
// Box openings are in ShopMgr_boxes.cpp.
#include "economy/ShopMgr.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/effects/AudioManager.h"
#include "data/CommonSet.h"
#include "data/GameData.h"
#include "data/SingtonData.h"
#include "data/hero_hand.h"
#include "data/two_clocks.h"
#include "economy/UiTools.h"
#include "economy/boxGoodBean.h"
#include "economy/countdown_text.h"
#include "economy/goodBean.h"
#include "economy/gomore.h"
#include "economy/goods.h"
#include "economy/net_clock.h"
#include "economy/shop_look.h"
#include "economy/shop_rolls.h"
#include "economy/video_offer.h"
#include "engine/tween.h"
#include "engine/ui.h"
#include "engine/ui_refs.h"
#include "engine/world.h"
#include "menu/UISetting.h"
#include "menu/badges.h"
#include "platform/log.h"
#include "platform/saturate.h"

using HT = GameData::HeroType;

namespace {
using eng::refs::act;
using eng::refs::setText;
using eng::refs::setSprite;
// Whole seconds between a stored stamp and now, either way; a span past the
// int range (a stamp from a clock centuries off) reads as the largest int.
int elapsed(const std::string& stamp, plat::DateTime now) {
  return plat::satIntFrom(CommonSet::DateDiff2(CommonSet::GetTime(stamp), now).totalSeconds());
}
SingtonData& data() { return SingtonData::getInstance(); }
}  // namespace

void ShopMgr::sound(int id) {
  if (auto* a = AudioManager::audiomanger.get()) a->playEffct(id);
}

void ShopMgr::upTitle() {
  if (auto* c = eng::world().find("Canvas"))
    if (auto* u = c->get<UISetting>()) u->updateTitle();
}

void ShopMgr::start() {
  for (size_t i = 0; i < lsGoods.size(); ++i)
    if (auto* g = lsGoods[i].get()) lsPos[i] = g->owner()->localPosition;
  act(buzu_gold, false);
  act(buzu_zuan, false);
  eng::Ref<ShopMgr> me = ref<ShopMgr>();
  UiTools::setRewardHandler(2, [me](UiTools&) { if (auto* m = me.get()) m->rewardTejia(); });
  UiTools::setRewardHandler(3, [me](UiTools&) { if (auto* m = me.get()) m->rewardDayOne(); });
  UiTools::setRewardHandler(5, [me](UiTools&) { if (auto* m = me.get()) m->rewarBoxji(); });
  UiTools::setRewardHandler(6, [me](UiTools&) { if (auto* m = me.get()) m->rewardMore(); });
  doInit();
}

void ShopMgr::doInit() {
  act(panlShowBox, false);
  act(showSale, false);
  refresh();
}

void ShopMgr::refresh() {
  SingtonData& sd = data();
  const plat::DateTime dev = econ::deviceNow();
  const std::optional<plat::DateTime> net = econ::netNow();
  setText(xingnum, "星星：" + std::to_string(sd.mysaveData.xingNum));
  upTejia(dev);
  upBoxJl(net, dev);
  // The daily goods and the key box wait for a valid network time.
  const bool rolled = net && upDayGoods(*net);
  act(txtWait, !net);
  upDagsByLs();
  badges::set(5, rolled);
  upShen(net);
  sd.SaveMyData();
}

// ---- special offer

void ShopMgr::upTejia(plat::DateTime dev) {
  // The button holds its counter label ("lbl") and the sold-out mark.
  auto soldOut = [this](bool sold) {
    if (!btnTejia) return;
    if (auto* l = btnTejia->find("lbl")) l->setActive(!sold);
    if (auto* x = btnTejia->find("soldOut")) x->setActive(sold);
  };
  QiyData& q = data().mysaveData.qyshop;
  if (q.numOpen < 10) {
    const int el = q.ifTiming ? elapsed(q.timeStr, dev) : 0;
    if (q.ifTiming && el < q.cd) {
      tmLeftGao = q.cd - el;
      timerGao = 0;
      ifLockGao = true;
      act(tmObjGao, true);
      econ::showMinSec(fenGao, miaoGao, tmLeftGao);
      act(tejiaTex, false);
      setSprite(btnTejia, GameData::btnPos_hui);
    } else {
      ifLockGao = false;
      q.ifTiming = false;
      act(tmObjGao, false);
      act(tejiaTex, true);
      setText(tejiaTex, std::to_string(q.numOpen) + "/10");
      setSprite(btnTejia, GameData::btnPos_lan);
    }
    soldOut(false);
    return;
  }
  ifLockGao = false;
  act(tmObjGao, false);
  setSprite(btnTejia, GameData::btnPos_hui);
  soldOut(true);
}

void ShopMgr::clTejia() {
  sound(25);
  SingtonData& sd = data();
  QiyData& q = sd.mysaveData.qyshop;
  if (q.numOpen > 9 || q.ifTiming) return;
  videoOffer::ask(2, [this] { rewardTejia(); });
}

void ShopMgr::rewardTejia() {
  SingtonData& sd = data();
  SaveData& s = sd.mysaveData;
  QiyData& q = s.qyshop;
  if (!videoOffer::count(q, 10)) return;
  setText(tejiaTex, std::to_string(q.numOpen) + "/10");
  if (q.numOpen > 9) {
    s.setGold(10000);
    s.setZuan(1000);
    SavedHeroMsg& h = sd.s_dataObj(HT::Zhongjian);
    if (!h.unLock) {
      h.hero_lv = 1;
      sd.setHeroIns(1, HT::Zhongjian);
      h.unLock = true;
      if (std::find(s.lsUnlockHero.begin(), s.lsUnlockHero.end(), HT::Zhongjian) == s.lsUnlockHero.end())
        s.lsUnlockHero.push_back(HT::Zhongjian);
      // One slot only: a hero twice in the hand is not a hand.
      hand::fillFirstEmpty(s.lsHandHeroCfg, HT::Zhongjian);
    }
  }
  sd.SaveMyData();
  refresh();
  upTitle();
}

// ---- video box

bool ShopMgr::boxJlDay(plat::DateTime net, plat::DateTime dev) {
  SaveData& s = data().mysaveData;
  // The last opening is stamped on the network time (timeBoxJili) and on the
  // device clock (timeAdboxji): a new day needs both to have turned, so a
  // device clock behind the network day, or a time page moved back, does
  // not refill the count on every refresh. The 180 s wait is left running.
  if (!twoclocks::newDayOnBoth(s.timeBoxJili, net, s.timeAdboxji, dev)) return false;
  s.boxJlLeft = 5;
  return true;
}

void ShopMgr::upBoxJl(std::optional<plat::DateTime> net, plat::DateTime dev) {
  SaveData& s = data().mysaveData;
  auto available = [&] {
    setSprite(btnBox1, GameData::btnPos_lan);
    act(txtBox1, true);
    act(txtBoxFree, true);
    act(timerBox1, false);
    ifadtmgo = false;
  };
  if (net) boxJlDay(*net, dev);
  if (twoclocks::secondsSince(s.timeAdboxji, dev) < -1) {
    // The device clock went back past the last opening: the wait runs from now.
    s.timeAdboxji = CommonSet::GetTimeStamp(dev);
  }
  const int el = elapsed(s.timeAdboxji, dev);
  if (s.boxJlLeft < 1) {
    setSprite(btnBox1, GameData::btnPos_hui);
    act(txtBox1, false);
    act(timerBox1, false);
    act(txtBoxFree, true);
    ifadtmgo = false;
  } else if (el > jiliCd) {
    available();
  } else {
    timAdbj = jiliCd - el;
    timerAd = 0;
    ifadtmgo = true;
    act(timerBox1, true);
    econ::showMinSec(adFen, adMiao, timAdbj);
    setSprite(btnBox1, GameData::btnPos_hui);
    act(txtBoxFree, false);
  }
  setText(txtBox1, "今天剩余次数：" + std::to_string(s.boxJlLeft));
}

// ---- daily goods

bool ShopMgr::upDayGoods(plat::DateTime net) {
  SingtonData& sd = data();
  SaveData& s = sd.mysaveData;
  // A list with a good that cannot be granted (an edited save) is rolled again.
  const bool sellable = std::all_of(s.lsDayGoods.begin(), s.lsDayGoods.end(), [](const goodData& g) {
    return goods::grantable(g) && g.priceGold >= 0 && g.priceZuan >= 0;
  });
  if (!sellable) plat::logWarn("shop: the daily goods hold one that cannot be granted; rolled again");
  // A stamp ahead of the time (left by a wrong clock) is due, as a past day is.
  if (!CommonSet::ifNewDayByBoundary(s.timeShopDay, net) && s.lsDayGoods.size() == 6 && sellable) return false;
  s.lsDayGoods = shop::rollDailyGoods();
  s.timeShopDay = CommonSet::GetTimeStamp(net);
  sd.SaveMyData();
  return true;
}

void ShopMgr::upDagsByLs() {
  const auto& ls = data().mysaveData.lsDayGoods;
  for (size_t i = 0; i < goodBeans.size(); ++i) {
    goodBean* b = goodBeans[i].get();
    if (!b) continue;
    const bool has = i < ls.size();
    b->owner()->setActive(has);
    if (!has) continue;
    if (i == 0) b->initByDataVid(ls[0]);
    else b->initByData(ls[i]);
  }
}

// ---- key box

void ShopMgr::upShen(std::optional<plat::DateTime> net) {
  SaveData& s = data().mysaveData;
  auto countdown = [&](bool on) {
    ifTmGo = on;
    timer1 = 0;
    act(tmObj1, on);
    if (on) {
      setText(tmshi, shop::two(timShen / 3600));
      setText(tmfen, shop::two(timShen / 60 % 60));
      setText(tmmiao, shop::two(timShen % 60));
    }
  };
  if (s.boxYaoshi >= 1) {
    act(shenLock, true);
    act(shenFree, false);
    act(shenzuan, false);
    countdown(false);
    return;
  }
  act(shenLock, false);
  if (!s.ifShenCd) {
    act(shenFree, true);
    act(shenzuan, false);
    countdown(false);
    return;
  }
  act(shenFree, false);
  act(shenzuan, true);
  if (!net) {  // the 48 hours start (and are measured) only on a valid network time
    countdown(false);
    return;
  }
  // The 48 hours run from the stamp to now, on both clocks; a stamp ahead of
  // either (a clock that went back) starts them again from now.
  const plat::DateTime dev = econ::deviceNow();
  const int64_t el = s.timeBoxShen.empty() || !CommonSet::stampReadable(s.timeBoxShen)
                         ? -2
                         : twoclocks::passedOnBoth(s.timeBoxShen, *net, s.timeBoxShenDev, dev);
  if (el < -1) {
    s.timeBoxShen = CommonSet::GetTimeStamp(*net);
    s.timeBoxShenDev = CommonSet::GetTimeStamp(dev);
    timShen = cdShen;
    countdown(true);
    return;
  }
  if (el < cdShen) {
    timShen = cdShen - int(std::max<int64_t>(el, 0));
    countdown(true);
    return;
  }
  s.ifShenCd = false;
  act(shenFree, true);
  act(shenzuan, false);
  countdown(false);
}

// ---- exchanges and notices

void ShopMgr::exchange(int zuan, int gold) {
  sound(70);
  SingtonData& sd = data();
  if (sd.mysaveData.getZuan() < zuan) {
    showBuzu(2);
    return;
  }
  sd.mysaveData.setZuan(-zuan);
  sd.mysaveData.setGold(gold);
  sd.SaveMyData();
  upTitle();
}

void ShopMgr::clXing() {
  SingtonData& sd = data();
  if (sd.mysaveData.xingNum < 1) {
    sound(26);
    return;
  }
  sound(70);
  sd.mysaveData.xingNum -= 1;
  sd.mysaveData.setZuan(20);
  setText(xingnum, "星星：" + std::to_string(sd.mysaveData.xingNum));
  sd.SaveMyData();
  upTitle();
}

void ShopMgr::clShowSal() { sound(26), act(showSale, true); }
void ShopMgr::chaShowSal() { sound(26), act(showSale, false); }

void ShopMgr::showBuzu(int type) {
  eng::SceneObject* o = (type == 1 ? buzu_gold : buzu_zuan).get();
  act(buzu_gold, false);
  act(buzu_zuan, false);
  if (!o) return;
  eng::tw::killAll(o);
  o->setActive(true);
  o->localPosition = {0, -40, 0};
  o->localScale = {1, 0.2f, 1};
  eng::tw::scale(o, {1, 1, 1}, 0.2f);
  eng::tw::localMove(o, {0, 80, 0}, 1.0f);
  eng::Ref<eng::SceneObject> r = o->ref();
  delayNamed("buzu", 1.2f, [r] { if (r) r->setActive(false); });
}

// ---- countdowns, once a second of game time

void ShopMgr::update() {
  const float dt = eng::world().deltaTime();
  SingtonData& sd = data();
  if (ifadtmgo && (timerAd += dt) > 1) {
    timerAd -= 1;
    timAdbj -= 1;
    econ::showMinSec(adFen, adMiao, timAdbj);
    if (timAdbj <= 0) {
      ifadtmgo = false;
      act(timerBox1, false);
      refresh();
      return;
    }
  }
  if (ifLockGao && (timerGao += dt) > 1) {
    timerGao -= 1;
    tmLeftGao -= 1;
    econ::showMinSec(fenGao, miaoGao, tmLeftGao);
    if (tmLeftGao <= 0) {
      ifLockGao = false;
      sd.mysaveData.qyshop.ifTiming = false;
      sd.SaveMyData();
      refresh();
      return;
    }
  }
  if (ifTmGo && (timer1 += dt) > 1) {
    timer1 -= 1;
    timShen -= 1;
    setText(tmshi, shop::two(std::max(timShen, 0) / 3600));
    setText(tmfen, shop::two(std::max(timShen, 0) / 60 % 60));
    setText(tmmiao, shop::two(std::max(timShen, 0) % 60));
    if (timShen <= 0) {
      ifTmGo = false;
      act(tmObj1, false);
      sd.mysaveData.ifShenCd = false;
      sd.SaveMyData();
      refresh();
    }
  }
}

// The daily video cell's reward goes to that cell.
void ShopMgr::rewardDayOne() {
  if (auto* b = goodBeans[0].get()) b->getReward();
}
