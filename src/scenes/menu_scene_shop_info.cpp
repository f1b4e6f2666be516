// Panels the shop only shows or hides: what each box can hold and how often
// (boxPershow1..3, the rows come from the box odds), and the special offer's
// details (showSale). Each covers the shop and has its own close button.
#include <string>

#include "economy/shop_odds.h"
#include "scenes/menu_scene_shop_kit.h"

namespace scenes::menu::shopkit {
namespace {
using eng::SceneObject;
using eng::Vec2;

// A cover over the whole shop (it swallows taps) with a box of `size`.
SceneObject* infoPanel(const std::string& name, SceneObject* parent, const std::string& title, Vec2 size) {
  auto* o = eng::makeUI(name, parent, {0, 0}, {1160, 640});
  auto* shade = o->add<eng::Image>();
  shade->color = {0, 0, 0, 0.6f};
  shade->raycastTarget = true;
  auto* box = panel("box", o, {0, 0}, size, {0.14f, 0.17f, 0.25f, 1});
  box->get<eng::Image>()->raycastTarget = true;
  txt("title", box, title, 28, {0, size.y / 2 - 36}, {size.x - 40, 40}, kGold);
  o->setActive(false);
  return o;
}

struct Per {
  int box;
  const char* name;
  const char* title;
  const char* count;
  const char* pity;
  eng::Ref<SceneObject> ShopMgr::*field;
};
const Per kPers[3] = {
    {1, "boxPershow1", "视频宝箱 物品概率", "每次开启得3件，看视频再得2件", "每天第4、5次开启：第1件必为英雄勋章或卡牌碎片",
     &ShopMgr::boxPershow1},
    {2, "boxPershow2", "钻石宝箱 物品概率", "每次开启得3件，看视频再得2件", "每开启5次：第1件必为青铜装备",
     &ShopMgr::boxPershow2},
    {3, "boxPershow3", "神秘宝箱 物品概率", "每次开启得5件，看视频再得2件", "每开启10次：第1件必为寒铁装备",
     &ShopMgr::boxPershow3},
};
}  // namespace

void buildInfoPanels(SceneObject* box, ShopMgr& s, eng::Ref<ShopMgr> mgr) {
  for (const Per& p : kPers) {
    auto* o = infoPanel(p.name, box, p.title, {600, 500});
    auto* b = o->find("box");
    txt("count", b, p.count, 18, {0, 166}, {560, 26}, kDim);
    float y = 126;
    int row = 1;
    for (const shop::Odds& odd : shop::boxOdds(p.box)) {
      auto* r = eng::makeUI("row" + std::to_string(row++), b, {0, y}, {360, 28});
      makeText("what", r, shop::oddsWhat(odd), 20, {-40, 0}, {280, 28})->align = eng::Text::Align::Left;
      makeText("pct", r, std::to_string(odd.percent) + "%", 20, {130, 0}, {100, 28})->align = eng::Text::Align::Right;
      y -= 32;
    }
    txt("pity", b, p.pity, 18, {0, -144}, {560, 26}, kGold);
    on(sbtn("btnClose", b, "关闭", {0, -205}, {160, 48}), mgr, &ShopMgr::chaPershow);
    s.*p.field = o->ref();
  }
  auto* sale = infoPanel("showSale", box, "特惠礼包", {600, 400});
  auto* b = sale->find("box");
  txt("how", b, "看满10次视频即可领取：", 20, {0, 110}, {560, 28}, kDim);
  txt("gold", b, "10000 金币", 24, {0, 66}, {400, 32});
  txt("zuan", b, "1000 钻石", 24, {0, 28}, {400, 32});
  txt("hero", b, "英雄 重剑士（尚未解锁时）", 24, {0, -10}, {500, 32});
  txt("cd", b, "每看一次视频，需等待5分钟才能再看", 18, {0, -60}, {560, 26}, kDim);
  on(sbtn("btnClose", b, "关闭", {0, -150}, {160, 48}), mgr, &ShopMgr::chaShowSal);
  s.showSale = sale->ref();
}

}  // namespace scenes::menu::shopkit
