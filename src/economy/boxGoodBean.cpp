/*
 * Copies one goods record into a box item cell, keeping its id, count and prices in fields and
 * drawing the name, icon and count text that the shop helpers supply.
 */
#include "economy/boxGoodBean.h"

#include "economy/shop_look.h"
#include "engine/ui.h"

void boxGoodBean::initByData(const goodData& gd) {
  if (gd.goodId < 1 || gd.goodId > 9) return;
  dayGoodId = gd.goodId;
  count = gd.count;
  detailId = gd.secId;
  priceZuan = gd.priceZuan;
  priceGold = gd.priceGold;
  const shop::Look l = shop::boxLook(gd);
  if (auto* t = ming ? ming->get<eng::Text>() : nullptr) t->text = l.name;
  if (auto* i = logo ? logo->get<eng::Image>() : nullptr) i->sprite = l.icon;
  if (auto* t = num ? num->get<eng::Text>() : nullptr) t->text = shop::countText(gd.count);
}
