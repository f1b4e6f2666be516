// The shop's three boxes and their opening panel. The items a box shows are
// granted when it opens (and the two extra items when their video pays), so
// closing the panel, or the game ending with it open, loses nothing paid for.
#include <string>

#include "data/CommonSet.h"
#include "data/GameData.h"
#include "data/SingtonData.h"
#include "economy/ShopMgr.h"
#include "economy/boxGoodBean.h"
#include "economy/gomore.h"
#include "economy/goods.h"
#include "economy/net_clock.h"
#include "economy/shop_rolls.h"
#include "engine/tween.h"
#include "engine/ui.h"
#include "engine/ui_refs.h"

namespace {
using eng::refs::act;
using eng::refs::setSprite;
bool showVideo(int type) {
  SingtonData& sd = SingtonData::getInstance();
  if (sd.mysaveData.noAds) return false;  // the caller grants at once
  if (auto* g = gomore::Instance.get(); g && g->videoReady()) g->showExVedio(type);
  return true;
}
}  // namespace

void ShopMgr::clBoxJl() {
  sound(25);
  nowOpenBox = 1;
  SaveData& s = SingtonData::getInstance().mysaveData;
  // The day's count is kept on the network time: none, no box.
  if (s.boxJlLeft <= 0 || ifadtmgo || !econ::netNow()) return;
  if (!showVideo(5)) rewarBoxji();
}

void ShopMgr::rewarBoxji() {
  SingtonData& sd = SingtonData::getInstance();
  SaveData& s = sd.mysaveData;
  const plat::DateTime dev = econ::deviceNow();
  const auto net = econ::netNow();
  if (!net) return;  // a video only starts with a network time, which then stays
  // A box watched across the day boundary belongs to the new day.
  boxJlDay(*net, dev);
  if (s.boxJlLeft <= 0) return;
  s.boxJlLeft -= 1;
  sd.upJobFishData(3);
  sd.upJobFishData(4);
  nowOpenBox = 1;
  // The day's count on the network time, the 180 s on the device clock.
  s.timeBoxJili = CommonSet::GetTimeStamp(*net);
  s.timeAdboxji = CommonSet::GetTimeStamp(dev);
  showBoxOpen(1);
  // Every state change is in; the refresh now shows the 180 s countdown.
  refresh();
}

void ShopMgr::clBoxZuan() {
  sound(70);
  SingtonData& sd = SingtonData::getInstance();
  if (sd.mysaveData.getZuan() < 300) {
    showBuzu(2);
    return;
  }
  sd.upJobFishData(3);
  sd.upJobFishData(4);
  sd.mysaveData.setZuan(-300);
  nowOpenBox = 2;
  showBoxOpen(2);
  refresh();
}

void ShopMgr::clBoxShen() {
  sound(70);
  SingtonData& sd = SingtonData::getInstance();
  SaveData& s = sd.mysaveData;
  if (s.boxYaoshi >= 1) {
    s.boxYaoshi -= 1;
  } else if (!s.ifShenCd) {
    // The free opening is marked used before anything is saved; without a
    // valid network time the 48 hours start at the next refresh that has one.
    s.ifShenCd = true;
    auto net = econ::netNow();
    s.timeBoxShen = net ? CommonSet::GetTimeStamp(*net) : std::string();
    s.timeBoxShenDev = CommonSet::GetTimeStamp(econ::deviceNow());
  } else if (s.getZuan() < 500) {
    showBuzu(2);
    return;
  } else {
    s.setZuan(-500);
  }
  sd.upJobFishData(3);
  sd.upJobFishData(4);
  nowOpenBox = 3;
  showBoxOpen(3);
  refresh();
}

void ShopMgr::grantRange(size_t from, size_t to) {
  for (size_t i = from; i < to && i < lsBox1.size(); ++i) goods::grant(lsBox1[i]);
}

void ShopMgr::showBoxOpen(int which) {
  SingtonData& sd = SingtonData::getInstance();
  stopOpening();
  ifOpenMore = false;
  setSprite(btnMoreVedio, GameData::btnPos_lan);
  for (auto& g : lsGoods)
    if (auto* c = g.get()) {
      if (baseStart) c->owner()->localPosition = baseStart->localPosition;
      c->owner()->setActive(false);
    }
  lsBox1 = shop::rollBox(sd.mysaveData, which);
  const int shown = shop::itemsGranted(which, false, int(lsBox1.size()));
  // Granted and saved before anything is shown: the animation only shows it.
  grantRange(0, size_t(shown));
  sd.SaveMyData();
  act(panlShowBox, true);
  for (int i = 0; i < shown; ++i)
    if (auto* c = lsGoods[size_t(i)].get()) c->initByData(lsBox1[size_t(i)]);
  showBeike(which);
  for (int i = 0; i < shown; ++i) flyIn(i, 0.6f + 0.2f * float(i));
  upTitle();
}

void ShopMgr::flyIn(int cell, float after) {
  boxGoodBean* c = lsGoods[size_t(cell)].get();
  if (!c) return;
  eng::Ref<eng::SceneObject> o = c->owner()->ref();
  const eng::Vec3 to = lsPos[size_t(cell)];
  delayNamed(flyName(cell), after, [o, to] {
    if (!o) return;
    o->setActive(true);
    o->localScale = {1.2f, 1.2f, 1.2f};
    eng::tw::localMove(o.get(), to, 0.3f)->setEase(eng::Ease::OutBack);
    eng::tw::scale(o.get(), {1, 1, 1}, 0.3f);
  });
}

void ShopMgr::clVedioMore() {
  sound(26);
  if (ifOpenMore || lsBox1.empty()) return;
  if (!showVideo(6)) rewardMore();
}

void ShopMgr::rewardMore() {
  if (ifOpenMore || lsBox1.empty()) return;
  ifOpenMore = true;
  setSprite(btnMoreVedio, GameData::btnPos_hui);
  const size_t from = size_t(shop::itemsGranted(nowOpenBox, false, int(lsBox1.size())));
  grantRange(from, lsBox1.size());
  SingtonData::getInstance().SaveMyData();
  for (size_t i = from; i < lsBox1.size() && i < lsGoods.size(); ++i) {
    if (auto* c = lsGoods[i].get()) c->initByData(lsBox1[i]);
    flyIn(int(i), 0.7f + (nowOpenBox == 3 ? 0.2f : 0.1f) * float(i - from));
  }
  showBeike(nowOpenBox);
  upTitle();
}

void ShopMgr::getAll() {
  sound(26);
  stopOpening();
  act(panlShowBox, false);
  lsBox1.clear();
  doInit();
}

void ShopMgr::shutBoxOp() {
  sound(26);
  stopOpening();
  lsBox1.clear();
  doInit();
}
