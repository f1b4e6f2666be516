/*
 * Runs three limited wishes and a draw paid with lucky coins. Each use checks its state, fills
 * lsGoods with the prizes, grants and saves them, and then lets showUIGet reveal the same list on
 * the panel. upUIbyData turns the saved state into button sprites, locks and countdown values,
 * which update then counts down on frame time. The lock, seconds and timer members are thus shared
 * between the two, and the ifshowTan flags feed badge 3.
 */
#include "economy/QiyMgr.h"

#include <algorithm>
#include <string>

#include "data/CommonSet.h"
#include "data/GameData.h"
#include "data/SingtonData.h"
#include "economy/ShopMgr.h"
#include "economy/UiTools.h"
#include "economy/countdown_text.h"
#include "economy/gomore.h"
#include "economy/goods.h"
#include "economy/net_clock.h"
#include "economy/qiy_rolls.h"
#include "economy/qyGood.h"
#include "economy/video_offer.h"
#include "engine/tween.h"
#include "engine/ui.h"
#include "engine/ui_refs.h"
#include "engine/world.h"
#include "menu/badges.h"
#include "platform/saturate.h"

namespace {
using eng::refs::act;
using eng::refs::setText;
using eng::refs::setSprite;
SingtonData& data() { return SingtonData::getInstance(); }
void sound(int id) { ShopMgr::sound(id); }
// Clamped so that a count above the limit reads as 0 left.
std::string left(const QiyData& q, int max) { return "今日剩余：" + std::to_string(std::max(0, max - q.numOpen)); }
}  // namespace

void QiyMgr::start() {
  act(tmObj1, false);
  act(tmObj2, false);
  act(showGet, false);
  act(cirform, false);
  act(msgShow, false);
  lsGoods.clear();
  lsSele.clear();
  eng::Ref<QiyMgr> me = ref<QiyMgr>();
  // The handler checks its reference when called, because the screen may be gone by the time the
  // video ends.
  UiTools::setRewardHandler(4, [me](UiTools&) { if (auto* m = me.get()) m->rewardVedio(); });
  doInit();
}

void QiyMgr::doInit() {
  SingtonData& sd = data();
  const plat::DateTime now = econ::deviceNow();
  // The daily reset comes before the redraw, so the buttons show the new day's counts.
  if (qiy::resetDue(sd.mysaveData.timeQiyuan, now)) {
    qiy::reset(sd.mysaveData, now);
    sd.SaveMyData();
  }
  upUIbyData();
}

// Works out the state of each wish afresh from the save and the device clock. Besides drawing, it
// sets the lock and the seconds left that update relies on, so it has to run after any change to a
// wish.
void QiyMgr::upUIbyData() {
  SaveData& s = data().mysaveData;
  const plat::DateTime now = econ::deviceNow();
  // Bundles references to one wish's widgets and state so that a single loop serves both free
  // wishes; writing through f changes the members and the save data themselves.
  struct Free { QiyData& q; ObjRef& btn; ObjRef& tm; ObjRef& fen; ObjRef& miao; bool& lock; int& leftS; float& timer; bool& tan; };
  Free frees[2] = {{s.qyZuan, btnZuan, tmObj1, tmfenZuan, tmmiaoZuan, ifLock1, tmLeft1, timer1, ifshowTanz},
                   {s.qyWu, btnWu, tmObj2, tmfenWu, tmmiaoWu, ifLock2, tmLeft2, timer2, ifshowTanw}};
  for (Free& f : frees) {
    int rest = 0;
    switch (qiy::wishState(f.q, f.q.numMax, now, rest)) {
      case qiy::WishState::UsedUp:
        f.tan = false;
        f.lock = false;
        act(f.tm, false);
        setSprite(f.btn, GameData::btnPos_hui);
        break;
      case qiy::WishState::Cooling:
        f.leftS = rest;
        // Starting from zero gives the first displayed second its full length.
        f.timer = 0;
        f.lock = true;
        f.tan = false;
        act(f.tm, true);
        econ::showMinSec(f.fen, f.miao, rest);
        setSprite(f.btn, GameData::btnPos_hui);
        break;
      case qiy::WishState::Ready:
        f.lock = false;
        f.q.ifTiming = false;
        f.tan = true;
        act(f.tm, false);
        setSprite(f.btn, GameData::btnPos_lan);
        break;
    }
  }
  // Lit while either free wish is ready; the video wish has no part in it.
  badges::set(3, ifshowTanw || ifshowTanz);
  int rest = 0;
  // The video wish takes its limit of 5 from here and not from numMax; the same 5 is used in
  // clGao, rewardVedio and the text of uses left, so they must change together.
  switch (qiy::wishState(s.qygao, 5, now, rest)) {
    case qiy::WishState::UsedUp:
      ifLockGao = false;
      act(tmObjAd, false);
      setSprite(btnGao, GameData::btnPos_hui);
      setText(txtGao, "0");
      break;
    case qiy::WishState::Cooling:
      tmLeftAd = rest;
      timerAd = 0;
      ifLockGao = true;
      act(tmObjAd, true);
      econ::showMinSec(fenAd, miaoAd, rest);
      setSprite(btnGao, GameData::btnPos_hui);
      break;
    case qiy::WishState::Ready:
      ifLockGao = false;
      s.qygao.ifTiming = false;
      act(tmObjAd, false);
      setSprite(btnGao, GameData::btnPos_lan);
      break;
  }
  setText(txtZuanLeft, left(s.qyZuan, s.qyZuan.numMax));
  setText(txtWuLeft, left(s.qyWu, s.qyWu.numMax));
  setText(txtGaoLeft, left(s.qygao, 5));
  upLuckTexts();
}

void QiyMgr::upLuckTexts() { setText(txtLuck, "幸运币：" + std::to_string(data().mysaveData.luckGold)); }

// Serves both free wishes: item selects a rolled item, otherwise the fixed prize. The state is
// worked out again here, since the button can be pressed while the wish is cooling or used up.
void QiyMgr::wish(QiyData& q, bool item) {
  sound(26);
  int rest = 0;
  if (qiy::wishState(q, q.numMax, econ::deviceNow(), rest) != qiy::WishState::Ready) return;
  SingtonData& sd = data();
  sound(71);
  sd.upJobFishData(17);
  // The cooldown mark, the count and the time stamp are what wishState judges by, so they are set
  // before the redraw below.
  q.ifTiming = true;
  q.numOpen += 1;
  q.timeStr = CommonSet::GetTimeStamp(econ::deviceNow());
  lsGoods.clear();
  if (item) {
    lsGoods.push_back(qiy::rollItem(CommonSet::getNumByRd()));
  } else {
    goodData g;
    g.setInsBox(2, 0, 50);
    lsGoods.push_back(g);
  }
  // Granted before the save, so the used wish and its prize are stored together.
  getGood(lsGoods.back());
  sd.SaveMyData();
  upUIbyData();
  showUIGet();
  (item ? ifshowTanw : ifshowTanz) = false;
  ShopMgr::upTitle();
}

void QiyMgr::clZuan() { wish(data().mysaveData.qyZuan, false); }
void QiyMgr::clWu() { wish(data().mysaveData.qyWu, true); }

void QiyMgr::clGao() {
  sound(26);
  SingtonData& sd = data();
  int rest = 0;
  if (qiy::wishState(sd.mysaveData.qygao, 5, econ::deviceNow(), rest) != qiy::WishState::Ready) return;
  // No prize is given here; rewardVedio does that, whether it is reached by this callback or by
  // the handler for type 4.
  videoOffer::ask(4, [this] { rewardVedio(); });
}

void QiyMgr::rewardVedio() {
  SingtonData& sd = data();
  SaveData& s = sd.mysaveData;
  // The use is counted first; if count refuses it, nothing is granted.
  if (!videoOffer::count(s.qygao, 5)) return;
  sd.upJobFishData(17);
  // Once timeGao is above 9 it starts again from 0 and yields one lucky coin. satAdd holds the
  // coin count at its maximum instead of overflowing.
  if (s.timeGao > 9) {
    s.timeGao = 0;
    s.luckGold = plat::satAdd(s.luckGold, 1);
  }
  lsGoods.clear();
  goodData z;
  z.setInsBox(2, 0, 250);
  lsGoods.push_back(z);
  lsGoods.push_back(qiy::rollItem(CommonSet::getNumByRd()));
  // Both prizes are granted before the single save.
  for (const goodData& g : lsGoods) getGood(g);
  sd.SaveMyData();
  showUIGet();
  doInit();
  ShopMgr::upTitle();
}

// Passes on ids 1 to 4, 7 to 11 and 15; for another id, such as 5 or 12, it does nothing.
void QiyMgr::getGood(const goodData& gd) {
  const int id = gd.goodId;
  if ((id >= 1 && id <= 4) || (id >= 7 && id <= 11) || id == 15) goods::grant(gd);
}

// ---- the lucky-coin draw

void QiyMgr::clToubi() {
  sound(26);
  showCirfom();
}

void QiyMgr::showCirfom() {
  sound(26);
  act(cirform, true);
  // The dialog opens with every held coin staked; addNum and delNum then move the stake between 0
  // and the coins held. With 3 held, adding at 3 stays at 3.
  luckNum = data().mysaveData.luckGold;
  setText(txtLcuk, std::to_string(luckNum));
  setText(txtLcukShow, "拥有幸运币：" + std::to_string(data().mysaveData.luckGold));
}

void QiyMgr::addNum() {
  sound(26);
  luckNum = std::min(luckNum + 1, data().mysaveData.luckGold);
  setText(txtLcuk, std::to_string(luckNum));
}

void QiyMgr::delNum() {
  sound(26);
  luckNum = std::max(luckNum - 1, 0);
  setText(txtLcuk, std::to_string(luckNum));
}

void QiyMgr::clYesCfm() {
  act(cirform, false);
  sound(26);
  lsGoods.clear();
  SingtonData& sd = data();
  SaveData& s = sd.mysaveData;
  // The coins may have changed since the dialog opened: never spend more than are held.
  luckNum = std::min(luckNum, s.luckGold);
  // A stake of 0 just closes the dialog: no coin is spent and no task progress is counted.
  if (luckNum <= 0) return;
  sound(71);
  sd.upJobFishData(13);
  // The coins leave before the prize is rolled and granted, and one save covers both. With a stake
  // of 8 but 5 coins left, the clamp above makes it 5, and 0 remain.
  s.luckGold -= luckNum;
  lsGoods.push_back(qiy::rollDraw(luckNum));
  getGood(lsGoods.back());
  sd.SaveMyData();
  showUIGet();
  upLuckTexts();
  ShopMgr::upTitle();
}

void QiyMgr::clMsg() {
  act(msgShow, true);
  sound(26);
}

void QiyMgr::chaMsg() {
  act(msgShow, false);
  audYes();
}

void QiyMgr::audYes() { sound(26); }

void QiyMgr::chaShowGet() {
  sound(26);
  // Pending reveals are stopped first, or they would switch slots on again behind the closed
  // panel.
  stopReveals();
  act(showGet, false);
}

// The panel's slots are shared by every wish: a reveal still pending from the
// last one would show its prize beside the next wish's.
void QiyMgr::stopReveals() {
  // The names must match those used in showUIGet, which is why both take them from revealName.
  for (size_t i = 0; i < lsShow.size(); ++i) stopDelay(revealName(i));
  for (auto& o : lsShow) act(o, false);
}

std::string QiyMgr::revealName(size_t slot) { return "qyReveal" + std::to_string(slot); }

void QiyMgr::chaCirform() {
  sound(26);
  act(cirform, false);
}

void QiyMgr::showUIGet() {
  if (!showGet) return;
  showGet->setActive(true);
  showGet->localScale = {1, 1, 1};
  eng::tw::punchScale(showGet.get(), {0.1f, 0.1f, 0.1f}, 0.3f, 10, 1);
  // Has to run before the new reveals are scheduled, because it stops them by the same names.
  stopReveals();
  // panelSlots chooses which of the ten slots to use for this number of prizes; lsSele[i] is the
  // slot for lsGoods[i].
  lsSele = qiy::panelSlots(int(lsGoods.size()));
  for (size_t i = 0; i < lsSele.size() && i < lsGoods.size(); ++i) {
    eng::Ref<eng::SceneObject> o = lsShow[size_t(lsSele[i])];
    if (!o) continue;
    if (auto* c = o->get<qyGood>()) c->initByData(lsGoods[i]);
    // The reveals are staggered by 0.2 s: the first prize appears after 0.2 s, the second after
    // 0.4 s. The slot is filled beforehand, and its reference is tested again when the delay ends.
    delayNamed(revealName(i), 0.2f * float(i + 1), [o] {
      if (!o) return;
      o->setActive(true);
      o->localScale = {0.7f, 0.7f, 0.7f};
      eng::tw::punchScale(o.get(), {0.1f, 0.1f, 0.1f}, 0.3f, 10, 1);
    });
  }
}

// ---- countdowns on game time; the red dot once a second

void QiyMgr::update() {
  const float dt = eng::world().deltaTime();
  SingtonData& sd = data();
  SaveData& s = sd.mysaveData;
  // The same bundling as in upUIbyData, here for all three countdowns.
  struct Cd { bool& lock; int& leftS; float& timer; ObjRef& tm; ObjRef& fen; ObjRef& miao; ObjRef& btn; QiyData& q; };
  Cd cds[3] = {{ifLock1, tmLeft1, timer1, tmObj1, tmfenZuan, tmmiaoZuan, btnZuan, s.qyZuan},
               {ifLock2, tmLeft2, timer2, tmObj2, tmfenWu, tmmiaoWu, btnWu, s.qyWu},
               {ifLockGao, tmLeftAd, timerAd, tmObjAd, fenAd, miaoAd, btnGao, s.qygao}};
  for (Cd& c : cds) {
    // The timer grows only while the wish is locked, as the first test cuts the second short.
    if (!c.lock || (c.timer += dt) <= 1) continue;
    // Subtracting 1 keeps the fraction: at 1.02 s, 0.02 carries over, so the countdown does not
    // drift. After a long frame the rest is caught up one second per frame.
    c.timer -= 1;
    c.leftS -= 1;
    econ::showMinSec(c.fen, c.miao, c.leftS);
    if (c.leftS <= 0) {
      c.lock = false;
      act(c.tm, false);
      c.q.ifTiming = false;
      sd.SaveMyData();
      setSprite(c.btn, GameData::btnPos_lan);
      // The addresses tell which wish has ended; for the video wish neither flag is set.
      if (&c.q == &s.qyZuan) ifshowTanz = true;
      if (&c.q == &s.qyWu) ifshowTanw = true;
      return;
    }
  }
  if ((tim += dt) > 1) {
    // The badge is refreshed about once a second, not each frame.
    tim = 0;
    badges::set(3, ifshowTanw || ifshowTanz);
  }
}
