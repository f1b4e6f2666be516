// The daily screens: the supply strip (zhiyuan), the 28-day sign-in
// (qiandao) and idle gold on the main screen (its bubbles' page and clock).
#include <string>
#include <vector>

#include "data/CommonSet.h"
#include "data/GameData.h"
#include "data/SingtonData.h"
#include "economy/QianMgr.h"
#include "economy/ZhiBean.h"
#include "economy/ZhiyMgr.h"
#include "economy/qianBean.h"
#include "economy/watiNoSee.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "menu/UISetting.h"
#include "scenes/menu_scene_parts.h"
#include "scenes/scene_common.h"

namespace scenes::menu {
using eng::SceneObject;
using eng::Vec2;

namespace {
// Builds the node trees of the supply strip, the sign-in grid and the idle-gold box, then leaves
// references to the nodes in the code that runs them: ZhiyMgr, QianMgr and UISetting. The supply
// and sign-in builders add their manager to the panel's root and do nothing when that root is
// missing. Button listeners hold an eng::Ref to their target and test it on the tap, so a tap
// after the target is gone has no effect. The countdown, the sign-in marks and the item
// description start hidden.
constexpr eng::Color kGreen{0.25f, 0.7f, 0.35f, 1}, kBlue{0.25f, 0.5f, 0.85f, 1};

// The supply cell: background, icon, name, count and the claimed tick.
void registerSupplyCell(eng::World& w) {
  // The template is kept in the world under its name, so building the menu again in the same world
  // keeps the first registration.
  if (w.hasTemplate(ZhiyMgr::kCellTemplate)) return;
  w.registerTemplate(ZhiyMgr::kCellTemplate, [](SceneObject& root) {
    root.size = {150, 200};
    auto* bg = root.add<eng::Image>();
    bg->sprite = GameData::posZhiNot;
    bg->color = {0.32f, 0.36f, 0.5f, 1};
    // The cell takes no presses of its own: claiming goes through btnGet below the strip.
    bg->raycastTarget = false;
    auto* b = root.add<ZhiBean>();
    b->bg = bg->ref<eng::Image>();
    b->logo = panel("logo", &root, {0, 30}, {84, 84}, {1, 1, 1, 1})->get<eng::Image>()->ref<eng::Image>();
    b->ming = makeText("ming", &root, "", 20, {0, -38}, {144, 28})->ref<eng::Text>();
    auto* num = makeText("num", &root, "", 22, {0, -72}, {144, 28});
    num->color = {1, 0.9f, 0.5f, 1};
    b->num = num->ref<eng::Text>();
    // The shade covers the whole 150 x 200 cell and carries the tick and its text as children, so
    // switching gou alone shows or hides all three.
    auto* gou = panel("gou", &root, {0, 0}, {150, 200}, {0, 0, 0, 0.45f});
    auto* tick = panel("tick", gou, {0, 30}, {96, 40}, kGreen);
    makeText("Text", tick, "已领取", 20, {0, 0}, {96, 40});
    b->gou = gou->ref();
  });
}

void buildSupply(Menu& m) {
  SceneObject* root = m.ui->zhiyuan.get();
  if (!root) return;
  auto* box = root->find("box");
  // Registered before the manager is added, so the template exists whenever the manager first asks
  // for it. No cells are made here; the content starts with just the good1 marker.
  registerSupplyCell(eng::world());
  auto* mgr = root->add<ZhiyMgr>();
  makeText("tip", box, "依次领取补给，每次领取后需等待一段时间，每天 6:00 刷新", 20, {0, 220}, {900, 30})->color = {1, 1, 1, 0.8f};
  auto* view = eng::makeUI("list", box, {0, 50}, {1080, 230});
  auto* sv = view->add<eng::ScrollView>();
  sv->horizontal = true, sv->vertical = false;
  view->add<eng::Image>()->color = {0, 0, 0, 0.2f};
  auto* content = eng::makeUI("content", view, {0, 0}, {1080, 230});
  sv->content = content->ref();
  mgr->scrCont = content->ref();
  mgr->beanBase = content->ref();
  // An empty node marking a place near the content's left edge: the edge is at -1080 / 2 = -540
  // from the centre, and the marker lies half of ZhiyMgr::del plus 8 units to the right of it.
  mgr->good1 = eng::makeUI("good1", content, {-1080 / 2 + ZhiyMgr::del / 2 + 8, 0}, {1, 1})->ref();

  auto* get = button("btnGet", box, "领 取", {0, -170}, {220, 70}, kBlue);
  get->get<eng::Image>()->sprite = GameData::btnPos_lan;
  eng::Ref<ZhiyMgr> mr = mgr->ref<ZhiyMgr>();
  get->get<eng::Button>()->addListener([mr] { if (auto* z = mr.get()) z->clBtnGet(); });
  mgr->btnGet = get->ref();

  // The countdown takes the same spot as btnGet, (0, -170), so the two are meant to take turns. It
  // starts hidden, which leaves the button in view first.
  auto* tm = eng::makeUI("tmObj1", box, {0, -170}, {420, 90});
  makeText("label", tm, "下次领取", 22, {-140, 18}, {120, 30});
  mgr->tmfen = makeText("tmfen", tm, "00", 30, {-30, 18}, {50, 36})->ref<eng::Text>();
  makeText("colon", tm, ":", 30, {0, 18}, {20, 36});
  mgr->tmmiao = makeText("tmmiao", tm, "00", 30, {30, 18}, {50, 36})->ref<eng::Text>();
  panel("barBg", tm, {0, -22}, {400, 18}, {0.08f, 0.08f, 0.1f, 1});
  auto* bar = panel("perBar", tm, {-200, -22}, {400, 18}, {0.3f, 0.85f, 0.4f, 1}, "界面/通用界面/进度条", {0.5f, 0.5f});
  // Replaces the x of -200 passed to panel above, so the bar lies at the same point as barBg,
  // which has the same 400 x 18 size.
  bar->localPosition = {0, -22, 0};
  mgr->perBar = bar->ref();
  tm->setActive(false);
  mgr->tmObj1 = tm->ref();
}

// The picture of a sign-in reward by its item kind (empty: none).
std::string signIcon(int item) {
  // Kind 6 has no case and ends in the default like an unknown number; signDay then leaves out the
  // icon but still shows the reward's name.
  switch (item) {
    case 1: return GameData::uiPos_coin_zuan;
    case 2: return GameData::uiPos_coin_skTone;
    case 3: return GameData::uiPos_coin_crystl;
    case 4: return CommonSet::getHeroLogo(GameData::HeroType::Jujishou);
    case 5: return CommonSet::getCdYesLg(3);
    case 7: return "界面/通用界面/宝箱钥匙";
    default: return {};
  }
}

// One day of the sign-in: day, reward, and the states' marks.
SceneObject* signDay(SceneObject* grid, QianMgr* mgr, int day, Vec2 pos) {
  // The sign-in table is read by day: column 1 holds the item kind as text, column 2 the reward's
  // name.
  SingtonData& sd = SingtonData::getInstance();
  const int item = CommonSet::strToInt(sd.getQianData(day, 1));
  const std::string name = sd.getQianData(day, 2);
  auto* o = panel("day" + std::to_string(day), grid, pos, {148, 96}, {0.22f, 0.27f, 0.4f, 1});
  auto* bean = o->add<qianBean>();
  bean->day = day;
  bean->qian = mgr->ref<QianMgr>();
  makeText("date", o, "第" + std::to_string(day) + "天", 20, {-22, 28}, {96, 26})->color = {1, 0.9f, 0.6f, 1};
  if (const std::string icon = signIcon(item); !icon.empty()) panel("icon", o, {46, 26}, {36, 36}, {1, 1, 1, 1}, icon);
  // A tap on the reward shows what it is.
  auto* logo = button("logo", o, name.empty() ? "奖励" : name, {0, -6}, {140, 40}, {0.16f, 0.2f, 0.3f, 1});
  if (auto* t = logo->getInChildren<eng::Text>(true)) t->fontSize = 18;
  eng::Ref<QianMgr> mr = mgr->ref<QianMgr>();
  // item is copied into the listener, because the tap comes after this function has returned.
  logo->get<eng::Button>()->addListener([mr, item] { if (auto* q = mr.get()) q->showMsg(item); });
  // Later siblings draw on top: the shade dims the date, icon and reward, while the tick and the
  // make-up button, added after it, stay bright.
  auto* hei = panel("bgHei", o, {0, 0}, {148, 96}, {0, 0, 0, 0.55f});
  auto* gou = panel("gou", o, {0, -6}, {96, 36}, kGreen);
  makeText("Text", gou, "已签到", 20, {0, 0}, {96, 36});
  auto* bu = button("btnBu", o, "补签", {0, -32}, {100, 28}, {0.85f, 0.55f, 0.15f, 1});
  if (auto* t = bu->getInChildren<eng::Text>(true)) t->fontSize = 18;
  eng::Ref<qianBean> br = bean->ref<qianBean>();
  // The make-up tap goes to the bean, which holds its own day, and not straight to the manager.
  bu->get<eng::Button>()->addListener([br] { if (auto* b = br.get()) b->clBuqian(); });
  bean->bgHei = hei->ref(), bean->gou = gou->ref(), bean->btnBu = bu->ref();
  hei->setActive(false), gou->setActive(false), bu->setActive(false);
  return o;
}

void buildSignIn(Menu& m) {
  SceneObject* root = m.ui->qiandao.get();
  if (!root) return;
  auto* box = root->find("box");
  // Added before the grid, since each day's cell takes a reference to the manager.
  auto* mgr = root->add<QianMgr>();
  auto* day = makeText("txtDay", box, "", 24, {-440, 246}, {220, 32});
  day->color = {1, 0.9f, 0.6f, 1};
  mgr->txtDay = day->ref<eng::Text>();
  makeText("tip", box, "每日 6:00 可签到一次，错过的日子可观看视频补签", 18, {250, 246}, {600, 30})->color = {1, 1, 1, 0.75f};
  auto* grid = eng::makeUI("grid", box, {0, 30}, {1100, 440});
  for (int d = 1; d <= 28; ++d) {
    // Seven days to a row, with column 3 in the middle. Day 10 gives col 9 % 7 = 2 and row 9 / 7 =
    // 1, so it lands at x = (2 - 3) * 155 = -155, y = 150 - 106 = 44.
    const int col = (d - 1) % 7, row = (d - 1) / 7;
    auto* o = signDay(grid, mgr, d, {float(col - 3) * 155, 150 - float(row) * 106});
    // Pushed in day order, so entry d - 1 belongs to day d.
    mgr->lsQBean.push_back(o->get<qianBean>()->ref<qianBean>());
  }
  eng::Ref<QianMgr> mr = mgr->ref<QianMgr>();
  auto* get = button("btnGet", box, "签 到", {-130, -262}, {200, 64}, kBlue);
  get->get<eng::Button>()->addListener([mr] { if (auto* q = mr.get()) q->clGet(); });
  auto* get2 = button("btnGet2", box, "双倍签到", {130, -262}, {200, 64}, kGreen);
  get2->get<eng::Button>()->addListener([mr] { if (auto* q = mr.get()) q->clGetDoub(); });
  mgr->btnGet = get->ref(), mgr->btnGet2 = get2->ref();

  // The item description: a shade and a box; a press on either closes it.
  auto* msg = eng::makeUI("msgShow", root, {0, 0}, screenUnits());
  auto* bg1 = panel("msgbg1", msg, {0, 0}, screenUnits(), {0, 0, 0, 0.35f});
  auto* bg2 = panel("msgbg2", msg, {0, 0}, {520, 200}, {0.1f, 0.12f, 0.2f, 1}, "界面/通用界面/奖励弹窗");
  // Both pictures must take presses, or a press would reach the sign-in buttons behind them. Both
  // target the whole msg node, so shade and box go away together.
  for (SceneObject* bg : {bg1, bg2}) {
    bg->get<eng::Image>()->raycastTarget = true;
    bg->add<watiNoSee>()->target = msg->ref();
  }
  mgr->texShow = makeText("texShow", bg2, "", 26, {0, 0}, {460, 120})->ref<eng::Text>();
  mgr->msgShow = msg->ref(), mgr->msgbg1 = bg1->ref(), mgr->msgbg2 = bg2->ref();
  msg->setActive(false);
}

// Idle gold: the rate and clock beside the page its bubbles drift on.
void buildIdleGold(Menu& m) {
  UISetting& ui = *m.ui;
  auto* gua = panel("guaGold", m.canvas, {-360, -150}, {240, 120}, {0, 0, 0, 0.45f});
  // The rate is the first text: the controller writes it there.
  makeText("Text", gua, "+10/分钟", 22, {0, 4}, {220, 30})->color = {1, 0.85f, 0.3f, 1};
  makeText("title", gua, "挂机金币", 22, {0, 38}, {220, 30})->color = {1, 0.9f, 0.55f, 1};
  // makeText gives the Text component, while the clock fields of UISetting take the node that owns
  // it, hence owner().
  auto clockPart = [&](const char* name, float x) { return makeText(name, gua, "00", 24, {x, -34}, {44, 30})->owner()->ref(); };
  ui.guahour = clockPart("guahour", -50);
  makeText("c1", gua, ":", 24, {-25, -34}, {10, 30});
  ui.guamini = clockPart("guamini", 0);
  makeText("c2", gua, ":", 24, {25, -34}, {10, 30});
  ui.guasecond = clockPart("guasecond", 50);
  ui.guaGold = gua->ref();
  // 2000 x 1200 page units at a quarter scale; bubbles keep to x 200-1800,
  // y 300-900, the strip between the chapter buttons and the bottom row.
  auto* page = eng::makeUI("goldPage", m.canvas, {0, -150}, {2000, 1200});
  // At this scale the page covers 500 x 300 canvas units, and the bubbles' range of 1600 x 600
  // page units comes to 400 x 150.
  page->localScale = {0.25f, 0.25f, 1};
  ui.goldPage = page->ref();
  // Both belong to the main screen: the round map and the panels built before
  // them draw on top.
  std::vector<SceneObject*> above;
  // Without jiemBack the hero panel marks where the covering panels begin; with neither, nothing
  // is moved.
  SceneObject* first = ui.jiemBack.get() ? ui.jiemBack.get() : ui.hero.get();
  if (first) {
    // The nodes are gathered in a separate list first, because moving them reorders the children
    // that kids refers to. gua and page were added last and are skipped: the order A, hero, B,
    // gua, page becomes A, gua, page, hero, B.
    const auto& kids = m.canvas->children();
    for (size_t i = size_t(first->siblingIndex()); i < kids.size(); ++i)
      if (kids[i] != gua && kids[i] != page) above.push_back(kids[i]);
  }
  m.canvas->moveChildrenLast(above);
}
}  // namespace

// The idle-gold step reorders the canvas children present at that moment, so panels that must
// cover it have to exist before this call.
void buildDaily(Menu& m) {
  buildSupply(m);
  buildSignIn(m);
  buildIdleGold(m);
}

}  // namespace scenes::menu
