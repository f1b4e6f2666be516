// The menu's red dots: one on each of the nine main buttons, and the hero
// panel's (list, tabs, main button, equipment slots), all owned by HondMgr on
// "Canvas/hdMgr". Built after the panels, so a button's earlier children
// (the feature buttons' lock mark is child 1) keep their places.
#include <string>

#include "engine/ui.h"
#include "menu/HondMgr.h"
#include "menu/UISetting.h"
#include "scenes/menu_scene_parts.h"
#include "scenes/scene_common.h"

namespace scenes::menu {
using eng::SceneObject;

namespace {
// A dot at the top-right corner of `on`, hidden until its owner shows it.
eng::Ref<SceneObject> dot(SceneObject* on, const std::string& name = "tan") {
  if (!on) return {};
  auto* d = panel(name, on, {on->size.x / 2 - 12, on->size.y / 2 - 12}, {24, 24}, {0.95f, 0.15f, 0.1f, 1},
                  "界面/通用界面/红点");
  d->setActive(false);
  return d->ref();
}
}  // namespace

void buildDots(Menu& m) {
  SceneObject* hd = m.ui->hdMgr.get();
  if (!hd) return;
  auto* mgr = hd->add<HondMgr>();
  // Red-dot index 1..9.
  static const char* mains[] = {"btnHero", "btnDz", "btnQiyuan", "btnKp", "btnShop",
                                "btnRenwu", "btnQiandao", "btnZhiyuan", "btnChengjiu"};
  for (size_t i = 0; i < 9; ++i) mgr->btnTan[i] = dot(m.canvas->find(mains[i]));

  SceneObject* box = m.canvas->find("hero/box");
  if (!box) return;
  // The list buttons in HondMgr's order.
  static const char* list[] = {"heroBtn_Qishi", "heroBtn_Tianlong", "heroBtn_Dilong", "heroBtn_Fashi",
                               "heroBtn_Jujish", "heroBtn_Tiejuren", "heroBtn_Yuangu", "heroBtn_Zhongj",
                               "heroBtn_Cike", "heroBtn_Guiwu"};
  for (size_t i = 0; i < 10; ++i) {
    SceneObject* b = box->find(list[i]);
    mgr->lsHeroHd[i] = dot(b);
    if (!b || i == 0) continue;  // the knight is always obtained
    auto* mark = panel("getMark", b, {0, -b->size.y / 2 + 11}, {b->size.x - 8, 18}, {0.05f, 0.05f, 0.08f, 0.75f});
    makeText("Text", mark, "未获得", 13, {0, 0}, {b->size.x - 8, 18})->color = {0.85f, 0.85f, 0.9f, 1};
    mark->setActive(false);
    mgr->lsHeroGet[i] = mark->ref();
  }
  mgr->herEqHd = dot(box->find("zb"));
  mgr->herEqHds = dot(box->find("zb_s"));
  mgr->herSkHd = dot(box->find("sk"));
  mgr->herSkHds = dot(box->find("sk_s"));
  mgr->herStHd = dot(box->find("sts"));
  mgr->herStHds = dot(box->find("sts_s"));
  mgr->herUpLkHd = dot(box->find("mid/up_btn_hero"));
  mgr->herWqHd = dot(box->find("heroEquips/eqObj_jian"));
  mgr->herFjHd = dot(box->find("heroEquips/eqObj_kai"));
  mgr->herSpHd = dot(box->find("heroEquips/eqObj_jie"));
}

}  // namespace scenes::menu
