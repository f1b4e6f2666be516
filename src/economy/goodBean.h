#pragma once
// goodBean: one of the shop's six daily cells. Cell 1 is taken by watching a
// video; cells 2-6 are bought for diamonds, or gold for equipment.
#include "data/goodData.h"
#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"

class ShopMgr;

class goodBean : public eng::Component {
 public:
  eng::Ref<eng::SceneObject> ming, logo, showVedio, showGold, showZuan, showBuy, btnBuy, num;
  eng::Ref<ShopMgr> shop;
  goodData gdt;
  int dayGoodId = 0, count = 0, ii = 0, detailId = 0, priceZuan = 0, priceGold = 0;
  bool ifbuy = false;

  void initByData(const goodData& gd);     // a bought cell
  void initByDataVid(const goodData& gd);  // the video cell
  void clBuy();
  void clVedio();
  // The video cell's reward (type 3).
  void getReward();

 private:
  void copy(const goodData& gd);
  void sold();
};
