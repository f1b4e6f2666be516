// The shop screen's content in its frame "Canvas/shop": six daily cells, the
// special offer, three boxes, the exchanges and the box-opening panel.
#include <string>

#include "data/GameData.h"
#include "economy/ShopMgr.h"
#include "economy/boxGoodBean.h"
#include "economy/goodBean.h"
#include "engine/ui.h"
#include "menu/UISetting.h"
#include "scenes/menu_scene_parts.h"
#include "scenes/menu_scene_shop_kit.h"
#include "scenes/scene_common.h"

namespace scenes::menu {
using eng::SceneObject;
using eng::Vec2;

namespace {
using namespace shopkit;

// "MM:SS" (or "HH:MM:SS") from separate number texts under `parent`.
SceneObject* clock(const std::string& name, SceneObject* parent, Vec2 pos, const std::string& tail,
                   std::initializer_list<std::pair<const char*, eng::Ref<SceneObject>*>> parts) {
  auto* o = eng::makeUI(name, parent, pos, {220, 28});
  // Starts further left the more parts there are, which keeps the row roughly centred. Two parts
  // put the digits at -66 and -30 and the tail at 36; three put them at -84, -48 and -12 and the
  // tail at 54.
  float x = -float(parts.size()) * 18 - 30;
  bool first = true;
  for (auto [n, field] : parts) {
    // A colon goes before each part but the first, halfway across the 36 step from the previous
    // digits.
    if (!first) txt("colon", o, ":", 20, {x - 18, 0}, {12, 28}, kGold);
    *field = txt(n, o, "00", 20, {x, 0}, {30, 28}, kGold);
    x += 36;
    first = false;
  }
  txt("tail", o, tail, 16, {x + 30, 0}, {100, 28}, kDim);
  return o;
}

// Builds daily cell i, from 0 to 5. Object names count from 1 but goodBeans counts from 0, so
// "goodBean1" is entry 0. The centres run from -450 to 450 in steps of 180, leaving 12 between
// cells.
void dailyCell(SceneObject* box, eng::Ref<ShopMgr> mgr, int i) {
  auto* o = panel("goodBean" + std::to_string(i + 1), box, {-450 + 180.0f * i, 150}, {168, 206}, kCell);
  auto* b = o->add<goodBean>();
  b->shop = mgr;
  b->ming = txt("ming", o, "", 18, {0, 82}, {160, 28}, kGold);
  b->logo = panel("logo", o, {0, 26}, {72, 72}, {1, 1, 1, 1})->ref();
  b->num = txt("num", o, "", 18, {0, -22}, {120, 24});
  // The video, diamond and gold texts share one spot, so they would print over each other if more
  // than one were shown.
  b->showVedio = txt("showVedio", o, "看视频免费领取", 15, {0, -50}, {160, 22}, kDim);
  b->showZuan = txt("showZuan", o, "", 16, {0, -50}, {160, 22}, {0.6f, 0.85f, 1, 1});
  b->showGold = txt("showGold", o, "", 16, {0, -50}, {160, 22}, kGold);
  auto* btn = sbtn("btnBuy", o, i == 0 ? "领取" : "购买", {0, -80}, {120, 34});
  b->btnBuy = btn->ref();
  b->showBuy = txt("showBuy", o, "已售出", 20, {0, 26}, {120, 30}, {1, 0.4f, 0.35f, 1});
  eng::Ref<goodBean> br = b->ref<goodBean>();
  // Cell 0 is the free one, claimed through clVedio, and the other five are bought. The button's
  // label above makes the same choice on i, so the two must change together.
  on(btn, br, i == 0 ? &goodBean::clVedio : &goodBean::clBuy);
  mgr->goodBeans[size_t(i)] = br;
}

// Builds the special offer cell. Its counts and rewards are plain text that buildInfoPanels
// repeats in the showSale panel, so both need the same edit.
void offer(SceneObject* box, ShopMgr& s, eng::Ref<ShopMgr> mgr) {
  auto* o = panel("tejia", box, {-420, -80}, {260, 230}, kCell);
  txt("title", o, "特惠礼包", 22, {0, 92}, {240, 30}, kGold);
  txt("info", o, "看满10次视频得\n10000金币 1000钻石\n并解锁英雄重剑士", 16, {0, 35}, {240, 70}, kDim);
  on(sbtn("btnSale", o, "详情", {96, 92}, {56, 28}), mgr, &ShopMgr::clShowSal);
  auto* b = sbtn("btnTejia", o, "", {0, -45}, {170, 46});
  // The button's own label is hidden because two others take its place: the progress count in its
  // holder "lbl", and the sold-out mark.
  b->find("Text")->setActive(false);
  auto* labels = eng::makeUI("lbl", b, {0, 0}, {170, 46});
  s.tejiaTex = txt("tejiaTex", labels, "0/10", 22, {0, 0}, {160, 40});
  txt("soldOut", b, "已售罄", 22, {0, 0}, {160, 40}, {0.9f, 0.9f, 0.9f, 1});
  // The label holder first, the sold-out mark second.
  b->find("soldOut")->setActive(false);
  s.btnTejia = b->ref();
  s.tmObjGao = clock("tmObjGao", o, {0, -88}, "后可再看", {{"fenGao", &s.fenGao}, {"miaoGao", &s.miaoGao}})->ref();
  on(b, mgr, &ShopMgr::clTejia);
}

// Builds the three chest cells. The child names "title", "icon" and "btnPer" repeat in each cell,
// so look them up from the cell and not from the whole box.
void boxes(SceneObject* box, ShopMgr& s, eng::Ref<ShopMgr> mgr) {
  auto* v = panel("box1", box, {-140, -80}, {260, 230}, kCell);
  txt("title", v, "视频宝箱", 22, {0, 92}, {240, 30}, kGold);
  panel("icon", v, {0, 40}, {84, 70}, {1, 1, 1, 1}, "UI/shop/boxVedio");
  on(sbtn("btnPer", v, "概率", {96, 92}, {56, 28}), mgr, &ShopMgr::clPershow1);
  s.txtBox1 = txt("txtBox1", v, "今天剩余次数：5", 16, {0, -5}, {240, 24}, kDim);
  auto* b1 = sbtn("btnBox1", v, "看视频开启", {0, -45}, {170, 46});
  s.btnBox1 = b1->ref();
  // The rule text and the countdown share the spot under the button, so only one of them can be
  // readable at a time.
  s.txtBoxFree = txt("txtBoxFree", v, "每天5次，间隔3分钟", 14, {0, -88}, {240, 22}, kDim);
  s.timerBox1 = clock("timerBox1", v, {0, -88}, "后可开启", {{"adFen", &s.adFen}, {"adMiao", &s.adMiao}})->ref();
  on(b1, mgr, &ShopMgr::clBoxJl);

  auto* z = panel("box2", box, {140, -80}, {260, 230}, kCell);
  txt("title", z, "钻石宝箱", 22, {0, 92}, {240, 30}, kGold);
  panel("icon", z, {0, 40}, {84, 70}, {1, 1, 1, 1}, "UI/shop/boxZuan");
  txt("info", z, "每开5次必得青铜装备", 16, {0, -5}, {240, 24}, kDim);
  on(sbtn("btnPer", z, "概率", {96, 92}, {56, 28}), mgr, &ShopMgr::clPershow2);
  on(sbtn("btnBoxZuan", z, "300钻石开启", {0, -45}, {170, 46}), mgr, &ShopMgr::clBoxZuan);

  auto* k = panel("box3", box, {420, -80}, {260, 230}, kCell);
  txt("title", k, "神秘宝箱", 22, {0, 92}, {240, 30}, kGold);
  panel("icon", k, {0, 40}, {84, 70}, {1, 1, 1, 1}, "UI/shop/boxShen");
  txt("info", k, "每开10次必得寒铁装备", 16, {0, -5}, {240, 24}, kDim);
  on(sbtn("btnPer", k, "概率", {96, 92}, {56, 28}), mgr, &ShopMgr::clPershow3);
  auto* b3 = sbtn("btnBoxShen", k, "", {0, -45}, {170, 46});
  // The plain label gives way to three texts on the same spot: key, free and diamonds. They are
  // separate objects, so a state is shown by switching one on and the others off.
  b3->find("Text")->setActive(false);
  s.shenLock = txt("shenLock", b3, "用钥匙开启", 20, {0, 0}, {160, 40});
  s.shenFree = txt("shenFree", b3, "免费开启", 20, {0, 0}, {160, 40});
  s.shenzuan = txt("shenzuan", b3, "500钻石开启", 20, {0, 0}, {160, 40});
  s.tmObj1 = clock("tmObj1", k, {0, -88}, "后免费",
                   {{"tmshi", &s.tmshi}, {"tmfen", &s.tmfen}, {"tmmiao", &s.tmmiao}})->ref();
  on(b3, mgr, &ShopMgr::clBoxShen);
}

// Builds the row of exchanges. The amounts appear here only in the labels; the handlers take no
// arguments, so a label edited here doesn't change what its handler pays.
void exchanges(SceneObject* box, ShopMgr& s, eng::Ref<ShopMgr> mgr) {
  auto* o = eng::makeUI("duihuan", box, {0, -255}, {1120, 60});
  struct Ex { const char* name; const char* label; void (ShopMgr::*fn)(); float x; };
  const Ex ex[] = {{"btnBuyk5", "100钻石→1000金币", &ShopMgr::clBuyk5, -430},
                   {"btnBuyw15", "300钻石→3000金币", &ShopMgr::clBuyw15, -160},
                   {"btnBuyw25", "500钻石→5000金币", &ShopMgr::clBuyw25, 110},
                   {"btnXing", "1星星→20钻石", &ShopMgr::clXing, 360}};
  // The last button is centred at 360 and ends at 475, just short of the star count, whose 100
  // wide text starts at 480.
  for (const Ex& e : ex) on(sbtn(e.name, o, e.label, {e.x, 0}, {230, 46}), mgr, e.fn);
  s.xingnum = txt("xingnum", o, "星星：0", 18, {530, 0}, {100, 30}, kGold);
}

// An invisible button.
SceneObject* hitArea(const std::string& name, SceneObject* parent, Vec2 pos, Vec2 size) {
  auto* o = eng::makeUI(name, parent, pos, size);
  o->add<eng::Image>()->color = {0, 0, 0, 0};
  o->add<eng::Button>();
  return o;
}

// Builds the box-opening panel. The order of creation matters: the skip area goes in first so that
// the chest and the buttons made later get their own taps.
void openPanel(SceneObject* box, ShopMgr& s, eng::Ref<ShopMgr> mgr) {
  auto* p = panel("panlShowBox", box, {0, 0}, {1160, 640}, {0.05f, 0.06f, 0.1f, 1});
  p->get<eng::Image>()->raycastTarget = true;
  // Under everything else: a tap on the panel skips the animation.
  auto* skip = hitArea("skipOpen", p, {0, 0}, {1160, 640});
  on(skip, mgr, &ShopMgr::skipOpen);
  txt("title", p, "开启宝箱", 30, {0, 260}, {400, 44}, kGold);
  // A tiny marker at the chest's place. buildChests and btnChest use the same point (0, -40), so
  // move all three together.
  s.baseStart = eng::makeUI("baseStart", p, {0, -40}, {1, 1})->ref();
  buildChests(p, s, {0, -40});
  // The chest itself: a sound, and the same skip.
  auto* chest = hitArea("btnChest", p, {0, -40}, {120, 100});
  // The chest's area lies over the skip area and takes the tap itself, which is why the skip has
  // to be bound here again beside the sound.
  on(chest, mgr, &ShopMgr::clAudio);
  on(chest, mgr, &ShopMgr::skipOpen);
  // Seven slots cover the largest haul the odds panels describe: five from the third box and two
  // more for the video. Taken in order, the first three fill the top row, the next two flank the
  // chest, and the last two stand at the outer edges.
  const Vec2 pos[7] = {{-300, 135}, {0, 135}, {300, 135}, {-150, -40}, {150, -40}, {-450, -40}, {450, -40}};
  for (int i = 0; i < 7; ++i) {
    auto* c = panel("good" + std::to_string(i + 1), p, pos[i], {180, 150}, kCell);
    auto* g = c->add<boxGoodBean>();
    g->ming = txt("ming", c, "", 18, {0, 52}, {170, 26}, kGold);
    g->logo = panel("logo", c, {0, 2}, {64, 64}, {1, 1, 1, 1})->ref();
    g->num = txt("num", c, "", 18, {0, -52}, {120, 26});
    s.lsGoods[size_t(i)] = g->ref<boxGoodBean>();
  }
  auto* more = sbtn("btnMoreVedio", p, "看视频再得2件", {-220, -230}, {220, 52});
  s.btnMoreVedio = more->ref();
  on(more, mgr, &ShopMgr::clVedioMore);
  on(sbtn("btnGetAll", p, "收下", {60, -230}, {160, 52}), mgr, &ShopMgr::getAll);
  on(button("btnShut", p, "关闭", {280, -230}, {140, 52}, {0.75f, 0.25f, 0.2f, 1}), mgr, &ShopMgr::shutBoxOp);
  txt("hint", p, "宝箱里的物品已放入背包", 16, {0, -180}, {400, 24}, kDim);
  s.panlShowBox = p->ref();
}
}  // namespace

// Fills the shop frame, which must already exist with a child named "box"; with an empty ref
// nothing is built. The ShopMgr is added before any content, since every builder writes into its
// fields or binds taps to it.
void buildShop(Menu& m) {
  SceneObject* root = m.ui->shop.get();
  if (!root) return;
  auto* box = root->find("box");
  auto* s = root->add<ShopMgr>();
  eng::Ref<ShopMgr> mgr = s->ref<ShopMgr>();
  txt("daily", box, "每日商品（每天6:00刷新）", 16, {-440, 268}, {300, 24}, kDim);
  for (int i = 0; i < 6; ++i) dailyCell(box, mgr, i);
  // Sits at the height of the daily cells and is made after them, so it shows across their row.
  s->txtWait = txt("txtWait", box, "正在获取网络时间，每日商品稍后刷新", 20, {0, 150}, {600, 30}, kDim);
  offer(box, *s, mgr);
  boxes(box, *s, mgr);
  exchanges(box, *s, mgr);
  // The opening panel and the info panels come after the cells they have to cover.
  openPanel(box, *s, mgr);
  buildInfoPanels(box, *s, mgr);
  // The two shortage notices are made last, so they lie over the panels too. They share one spot
  // and are meant to be seen one at a time.
  s->buzu_gold = txt("buzu_gold", box, "金币不足", 26, {0, -40}, {300, 40}, {1, 0.35f, 0.3f, 1});
  s->buzu_zuan = txt("buzu_zuan", box, "钻石不足", 26, {0, -40}, {300, 40}, {1, 0.35f, 0.3f, 1});
}

}  // namespace scenes::menu
