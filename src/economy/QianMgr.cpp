/*
 * Shows the current day of the sign-in cycle and pays its reward. doInit is the centre: it has
 * signin::refresh work out the day from the network time, then sets the buttons, badge 7, the day
 * entries and the title from the result. Both ways of claiming go through signin::claimDay, save,
 * and run doInit again. Video rewards come back through the handlers registered in awake.
 */
#include "economy/QianMgr.h"

#include <string>

#include "battle/effects/AudioManager.h"
#include "data/GameData.h"
#include "data/SingtonData.h"
#include "economy/UiTools.h"
#include "economy/gomore.h"
#include "economy/net_clock.h"
#include "economy/qianBean.h"
#include "economy/signin_rules.h"
#include "economy/watiNoSee.h"
#include "engine/ui_refs.h"
#include "engine/world.h"
#include "menu/badges.h"
#include "platform/log.h"

namespace {
using eng::refs::act;
}  // namespace

void QianMgr::sound(int id) {
  if (auto* o = eng::world().findWithTag(GameData::tagAudio))
    if (auto* a = o->get<AudioManager>()) a->playEffct(id);
}

void QianMgr::awake() {
  eng::Ref<QianMgr> me = ref<QianMgr>();
  // The handlers keep a reference and test it when called, so a reward that arrives after this
  // screen is gone does nothing here.
  UiTools::setRewardHandler(9, [me](UiTools&) { if (auto* m = me.get()) m->rewardDouble(); });
  UiTools::setRewardHandler(7, [me](UiTools&) { if (auto* m = me.get()) m->rewardBuqian(); });
}

void QianMgr::start() {
  act(msgShow, false);
  doInit();
}

void QianMgr::update() {
  // Day 0 means no valid time yet. Once a day is known the first test fails and the clock is no
  // longer asked.
  if (dayWhich == 0 && econ::netNow()) doInit();
}

void QianMgr::doInit() {
  SingtonData& sd = SingtonData::getInstance();
  signin::Today today;
  const auto now = econ::netNow();
  if (!now) plat::logInfo("sign-in: no network time yet; the cycle waits");
  // Saves only when refresh reports a change, not on every redraw.
  if (signin::refresh(sd.mysaveData, now, today)) sd.SaveMyData();
  dayWhich = today.day;
  claimable_ = today.claimable;
  act(btnGet, claimable_);
  // Doubling works on the cycle's first day only; elsewhere the button would do nothing.
  act(btnGet2, claimable_ && dayWhich == 1);
  badges::set(7, claimable_);
  // The entries are redrawn after dayWhich and the buttons are settled.
  for (auto& r : lsQBean)
    if (auto* b = r.get()) b->initSet();
  redrawTitle();
}

void QianMgr::redrawTitle() {
  if (auto* t = txtDay.get())
    t->text = dayWhich > 0 ? "第" + std::to_string(dayWhich) + "天" : "正在获取网络时间…";
}

void QianMgr::clGet() {
  if (!claimable_) return;
  sound(26), sound(71);
  SingtonData& sd = SingtonData::getInstance();
  // The last argument selects the doubled reward; this is the plain claim.
  signin::claimDay(sd.mysaveData, dayWhich, false);
  sd.SaveMyData();
  doInit();
  act(btnGet, false), act(btnGet2, false);
}

void QianMgr::clGetDoub() {
  sound(26);
  if (!claimable_ || dayWhich != 1) return;
  SingtonData& sd = SingtonData::getInstance();
  // With noAds set the doubled reward is given at once. Otherwise type 9 goes out with the video
  // and returns through the handler to rewardDouble.
  if (sd.mysaveData.noAds) {
    rewardDouble();
    return;
  }
  if (gomore* g = gomore::Instance.get(); g && g->videoReady()) g->showExVedio(9);
}

void QianMgr::rewardDouble() {
  // The video may end after the day changed or the day was claimed: check again.
  doInit();
  if (!claimable_ || dayWhich != 1) return;
  sound(71);
  SingtonData& sd = SingtonData::getInstance();
  signin::claimDay(sd.mysaveData, dayWhich, true);
  sd.SaveMyData();
  doInit();
  act(btnGet, false), act(btnGet2, false);
}

void QianMgr::rewardBuqian() {
  // The day is read before both marks are cleared. The entry is preferred; the static buDay serves
  // when the entry no longer exists.
  const int day = qianb ? qianb->day : buDay;
  qianb = {};
  buDay = 0;
  for (auto& r : lsQBean)
    if (auto* q = r.get(); q && q->day == day) q->rewardBu();
}

const char* QianMgr::itemText(int which) {
  switch (which) {
    case 1: return "通用货币。";
    case 2: return "升级技能所需道具。";
    case 3: return "升级圣物所需道具。";
    case 4: return "解锁英雄“狙击手”。";
    case 5: return "解锁兵种“弓箭手”。";
    case 6: return "用于武器能力重铸的道具。";
    case 7: return "可以免费打开宝藏贝壳的道具。";
    default: return "";
  }
}

void QianMgr::showMsg(int which) {
  sound(43);
  act(msgShow, true);
  if (auto* t = texShow.get()) t->text = itemText(which);
  // Restarts the helper on each background of the message; a background without one is passed
  // over.
  for (const ObjRef& bg : {msgbg1, msgbg2})
    if (auto* w = bg ? bg->get<watiNoSee>() : nullptr) w->doInit();
}
