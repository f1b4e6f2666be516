/*
 * Draws one daily shop cell and sells or gives away its goods. initByData or initByDataVid has to
 * run first, because both copy the entry into the cell and the click handlers work from that copy.
 * clBuy takes the price from the save record, while clVedio pays at once when ads are off and
 * otherwise asks gomore for a video of type 3. Both payouts grant the goods, mark the entry bought
 * in the cell and in the saved list, and then save once.
 */
#include "economy/goodBean.h"

#include "data/GameData.h"
#include "data/SingtonData.h"
#include "economy/ShopMgr.h"
#include "economy/gomore.h"
#include "economy/goods.h"
#include "economy/shop_look.h"
#include "engine/ui.h"
#include "engine/ui_refs.h"

namespace {
using eng::refs::act;
using eng::refs::setText;
using eng::refs::setSprite;
}  // namespace

void goodBean::copy(const goodData& gd) {
  gdt = gd;
  dayGoodId = gd.goodId;
  count = gd.count;
  ifbuy = gd.ifBuy;
  // The entry's position in lsDayGoods, which clBuy needs to mark the saved copy.
  ii = gd.ii;
  detailId = gd.secId;
  priceZuan = gd.priceZuan;
  priceGold = gd.priceGold;
  const shop::Look l = shop::dailyLook(gd);
  setText(ming, l.name);
  setSprite(logo, l.icon);
  setText(num, shop::countText(gd.count));
}

void goodBean::sold() {
  act(showVedio, false);
  act(showGold, false);
  act(showZuan, false);
  act(showBuy, true);
  setSprite(btnBuy, GameData::btnPos_hui);
}

void goodBean::initByDataVid(const goodData& gd) {
  copy(gd);
  act(showGold, false);
  act(showZuan, false);
  if (ifbuy) {
    sold();
    return;
  }
  act(showVedio, true);
  act(showBuy, false);
  setSprite(btnBuy, GameData::btnPos_lan);
}

void goodBean::initByData(const goodData& gd) {
  copy(gd);
  act(showVedio, false);
  if (ifbuy) {
    sold();
    return;
  }
  const bool gold = gd.goodId >= 7 && gd.goodId <= 9;
  act(showGold, gold);
  act(showZuan, !gold);
  setText(showGold, std::to_string(priceGold) + "金币");
  setText(showZuan, std::to_string(priceZuan) + "钻石");
  act(showBuy, false);
  setSprite(btnBuy, GameData::btnPos_lan);
}

void goodBean::clBuy() {
  ShopMgr::sound(70);
  // Id 0 is the field's default, so a cell that was never filled sells nothing.
  if (ifbuy || dayGoodId == 0) return;
  // What cannot be granted in full is not sold (nor is a negative price paid out).
  if (!goods::grantable(gdt) || priceGold < 0 || priceZuan < 0) return;
  SingtonData& sd = SingtonData::getInstance();
  SaveData& s = sd.mysaveData;
  const bool gold = dayGoodId == 7 || dayGoodId == 8;
  if (gold ? s.getGold() < priceGold : s.getZuan() < priceZuan) {
    if (auto* m = shop.get()) m->showBuzu(gold ? 1 : 2);
    return;
  }
  // setGold and setZuan add their argument, as goods::grant uses them, so a price goes in negated.
  if (gold) s.setGold(-priceGold);
  else s.setZuan(-priceZuan);
  goods::grant(gdt);
  // Marked before SaveMyData, so payment, goods and the bought mark reach the same save.
  ifbuy = gdt.ifBuy = true;
  if (ii >= 0 && ii < int(s.lsDayGoods.size())) s.lsDayGoods[size_t(ii)].ifBuy = true;
  sold();
  sd.upJobFishData(2);
  sd.SaveMyData();
  ShopMgr::upTitle();
}

void goodBean::clVedio() {
  ShopMgr::sound(26);
  if (ifbuy || dayGoodId == 0) return;
  SingtonData& sd = SingtonData::getInstance();
  if (sd.mysaveData.noAds) {
    getReward();
    return;
  }
  // The tests run left to right, so the save happens only once a video was really shown.
  if (auto* g = gomore::Instance.get(); g && g->videoReady() && g->showExVedio(3)) sd.SaveMyData();
}

void goodBean::getReward() {
  if (ifbuy || dayGoodId == 0 || !goods::grantable(gdt)) return;
  ShopMgr::sound(70);
  SingtonData& sd = SingtonData::getInstance();
  SaveData& s = sd.mysaveData;
  goods::grant(gdt);
  ifbuy = gdt.ifBuy = true;
  if (!s.lsDayGoods.empty()) s.lsDayGoods[0].ifBuy = true;
  sold();
  sd.upJobFishData(2);
  sd.SaveMyData();
  ShopMgr::upTitle();
}
