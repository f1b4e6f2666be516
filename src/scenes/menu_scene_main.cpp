// The menu's main screen: backdrop, title bar with gold and diamonds, the
// chapter buttons with their progress and the buttons that open the panels.
#include "data/GameData.h"
#include "engine/text_join.h"
#include "engine/ui.h"
#include "menu/UISetting.h"
#include "scenes/menu_scene_parts.h"
#include "scenes/scene_common.h"

namespace scenes::menu {
using eng::SceneObject;

namespace {
// A currency counter: icon and amount (the amount is the text among its children).
SceneObject* counter(const std::string& name, SceneObject* parent, float x, const std::string& icon, eng::Color c) {
  auto* o = panel(name, parent, {x, 0}, {210, 50}, {0, 0, 0, 0.45f}, {}, {1, 0.5f});
  panel("icon", o, {-80, 0}, {44, 44}, c, icon);
  auto* t = makeText("Text", o, "0", 26, {22, 0}, {150, 44});
  t->color = {1, 0.95f, 0.8f, 1};
  return o;
}

// A main button's face shows its icon: above the label on the tall buttons,
// left of it on the wide ones.
void iconFace(SceneObject* b, const std::string& label, bool wide) {
  b->get<eng::Image>()->sprite = std::string(wide ? "界面/主界面/横按钮_" : "界面/主界面/图标按钮_") + label;
  auto* t = b->child(0);
  if (wide) {
    t->localPosition = {b->size.y * 0.42f, 0, 0};
  } else {
    t->localPosition = {0, -b->size.y * 0.26f, 0};
    t->get<eng::Text>()->fontSize = 26;
  }
}

struct Main {
  const char* name;
  const char* label;
  eng::Vec2 pos;
  void (UISetting::*fn)();
};
}  // namespace

void buildMain(Menu& m) {
  UISetting& ui = *m.ui;
  auto* bg = panel("bg", m.canvas, {0, 0}, screenCover({1280, 720}), {1, 1, 1, 1}, "界面/主界面/背景");
  ui.mainBg = bg->ref();

  auto* top = panel("title", m.canvas, {0, -40}, {screenUnits().x, 80}, {0.05f, 0.07f, 0.12f, 0.8f}, {}, {0.5f, 1});
  // The bar reaches both screen edges: the name keeps to the left, the rest to the right.
  auto* name = makeText("gameName", top, "水晶守卫", 36, {160, 0}, {300, 60});
  name->owner()->anchor = {0, 0.5f};
  name->color = {1, 0.9f, 0.55f, 1};
  ui.outGold = counter("outGold", top, -480, GameData::uiPos_coin_gold, {1, 0.8f, 0.2f, 1})->ref();
  ui.outZuan = counter("outZuan", top, -250, GameData::uiPos_coin_zuan, {0.95f, 0.3f, 0.35f, 1})->ref();
  auto* setting = button("btnSetting", top, "设置", {-70, 0}, {110, 56}, {1, 1, 1, 1}, {1, 0.5f});
  iconFace(setting, "设置", true);
  bind(setting, m.ui, &UISetting::mainSettingClick);
  hideUnderWarPanel(top, setting, m.ui);  // a challenge's panel opens over the lobby

  // The two chapters, with the round reached in each.
  struct Chapter { const char* name; const char* label; float x; void (UISetting::*fn)(); eng::Ref<SceneObject>* jindu; int total; };
  const Chapter chapters[] = {
      {"scene_btn_1", "第一章", -170, &UISetting::scene_btn_1, &ui.jindu1, 25},
      {"scene_btn_2", "第二章", 170, &UISetting::scene_btn_2, &ui.jindu2, 35},
  };
  for (const Chapter& c : chapters) {
    auto* b = button(c.name, m.canvas, c.label, {c.x, 40}, {280, 200}, {1, 1, 1, 1});
    b->get<eng::Image>()->sprite = c.x < 0 ? "界面/主界面/章节1" : "界面/主界面/章节2";
    b->child(0)->localPosition = {0, 50, 0};
    b->child(0)->get<eng::Text>()->fontSize = 40;
    makeText("jinduLabel", b, "当前关卡", 20, {0, -20}, {200, 30});
    auto* j = panel(std::string("jindu") + (c.x < 0 ? "1" : "2"), b, {-20, -60}, {80, 40}, {0, 0, 0, 0});
    auto* reached = makeText("Text", j, "1", 30, {0, 0}, {80, 40});
    auto* total = makeText("total", b, "/ " + std::to_string(c.total), 26, {40, -60}, {80, 40});
    // The round reached and the chapter's size read as one count.
    auto* count = makeText("count", b, "", 30, {0, -60}, {200, 40});
    count->color = {1, 0.9f, 0.5f, 1};
    count->owner()->add<eng::TextJoin>()->part(reached).words(" ").part(total);
    *c.jindu = j->ref();
    bind(b, m.ui, c.fn);
  }
  // Chapter 2 shows a padlock until chapter 1 is complete (it still opens, every round closed).
  panel("lock", m.canvas->find("scene_btn_2"), {0, 0}, {280, 200}, {1, 1, 1, 1}, "界面/主界面/章节锁");

  // The columns keep to the screen's side edges and the row to its bottom
  // edge, whatever the screen's shape.
  const Main left[] = {
      {"btnHero", "英雄", {80, 190}, &UISetting::mainHeroClick},
      {"btnKp", "卡牌", {80, 70}, &UISetting::mainKapaiClick},
      {"btnDz", "铸造", {80, -50}, &UISetting::mainZhuzaoClick},
      {"btnShop", "商店", {80, -170}, &UISetting::mainShopClick},
  };
  const Main right[] = {
      {"btnRenwu", "任务", {-80, 190}, &UISetting::mainRenwuClick},
      {"btnChengjiu", "成就", {-80, 70}, &UISetting::mainCheJiuClick},
      {"btnTz", "挑战", {-80, -50}, &UISetting::mainTiaozhClick},
      {"btnQiandao", "签到", {-80, -170}, &UISetting::mainQiandaoClick},
  };
  const Main bottom[] = {
      {"btnQiyuan", "许愿", {-260, 70}, &UISetting::mainQiyuanClick},
      {"btnZhiyuan", "补给", {-90, 70}, &UISetting::mainZhiyClick},
      {"btnGongao", "公告", {80, 70}, &UISetting::mainGongClick},
      {"btnQun", "玩家群", {250, 70}, &UISetting::gotoQQ},
  };
  auto make = [&](const Main& b, eng::Vec2 size, bool wide, eng::Vec2 anchor) {
    auto* o = button(b.name, m.canvas, b.label, b.pos, size, {1, 1, 1, 1}, anchor);
    iconFace(o, b.label, wide);
    bind(o, m.ui, b.fn);
    return o;
  };
  for (const Main& b : left) make(b, {130, 100}, false, {0, 0.5f});
  for (const Main& b : right) make(b, {130, 100}, false, {1, 0.5f});
  for (const Main& b : bottom) make(b, {150, 64}, true, {0.5f, 0});
  make({"btnQuit", "退出", {-80, 60}, &UISetting::quitGame}, {150, 64}, true, {1, 0});

  // Child 1 of each feature button is its lock mark.
  auto lockMark = [&](const char* name, const char* text, eng::Ref<SceneObject>* field) {
    SceneObject* b = m.canvas->find(name);
    auto* lock = panel("lock", b, {0, 0}, b->size, {0.05f, 0.05f, 0.08f, 0.7f}, "界面/通用界面/锁");
    // The hint sits on an opaque strip over the button's own label, so the two never mix.
    auto* strip = panel("hint", lock, {0, -b->size.y * 0.26f}, {b->size.x - 10, 30}, {0.06f, 0.06f, 0.1f, 1});
    makeText("Text", strip, text, 16, {0, 0}, {b->size.x, 24})->color = {1, 0.8f, 0.6f, 1};
    *field = b->ref();
  };
  lockMark("btnKp", "通关第2关解锁", &ui.btnKp);
  lockMark("btnDz", "通关第5关解锁", &ui.btnDz);
  lockMark("btnTz", "通关第10关解锁", &ui.btnTz);

  // The red dots are added with their owner once every panel is built (buildDots).
  auto* hd = eng::makeUI("hdMgr", m.canvas, {0, 0}, {1, 1});
  ui.hdMgr = hd->ref();

  // The hero-panel tutorial mark: a hint over the heroes button that opens it.
  auto* tch = button("tchNe3_1", m.canvas, "点击查看英雄", {240, 190}, {180, 60}, {0.95f, 0.75f, 0.2f, 1}, {0, 0.5f});
  bind(tch, m.ui, &UISetting::clShowNe3_1);
  tch->setActive(false);
  ui.tchNe3_1 = tch->ref();
}

}  // namespace scenes::menu
