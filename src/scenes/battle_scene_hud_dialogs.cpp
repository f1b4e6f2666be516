// The HUD's overlays and dialogs: shortage popup, pause, result with its
// drops and the bonus offer (the tutorial panels: battle_scene_teach.cpp).
#include <algorithm>

#include "battle/effects/CamManager.h"
#include "battle/hud/SuccedMgr.h"
#include "battle/hud/UIManager.h"
#include "data/GameData.h"
#include "data/SingtonData.h"
#include "engine/screen_dim.h"
#include "engine/ui.h"
#include "engine/ui_fit.h"
#include "engine/world.h"
#include "scenes/battle_hud_kit.h"
#include "scenes/scene_common.h"

namespace scenes::hud {
using eng::SceneObject;

void buildPopups(Hud& h) {
  UIManager& ui = *h.ui;
  auto* buzu = panel("buzu", h.canvas, {0, 0}, {300, 80}, {0.1f, 0.05f, 0.05f, 0.9f});
  buzu->localPosition = {0, 2200, 2};  // out of sight until it pops
  label(buzu, "召唤币不足", 28, {1, 0.4f, 0.3f, 1});
  ui.buzu = buzu->ref();

  auto* ps = panel("puaseAll", h.canvas, {0, 0}, screenUnits(), {0, 0, 0, 0.6f});
  ps->get<eng::Image>()->raycastTarget = true;  // the paused game takes no taps
  ui.puaseAll = ps->ref();
  makeText("Title", ps, "暂停", 48, {0, 200}, {400, 80});
  bind(button("btnGoOn", ps, "继续", {0, -200}, {220, 80}), h.ui, &UIManager::cha_pasue);
  struct Toggle { const char* name; const char* text; float x; void (UIManager::*fn)(); eng::Ref<SceneObject>* field; };
  const Toggle toggles[] = {
      {"effOn", "音效 开", -150, &UIManager::EffOn, &ui.effOn},
      {"effOff", "音效 关", -150, &UIManager::EffOff, &ui.effOff},
      {"musiOn", "音乐 开", 150, &UIManager::MusicOn, &ui.musiOn},
      {"musiOff", "音乐 关", 150, &UIManager::MusicOff, &ui.musiOff},
  };
  for (const Toggle& t : toggles) {
    auto* b = button(t.name, ps, t.text, {t.x, 60}, {200, 70});
    bind(b, h.ui, t.fn);
    *t.field = b->ref();
  }
  auto* lf = button("ps_cao_bing_left", ps, "士兵栏 左", {-150, -60}, {200, 70});
  bind(lf, h.ui, &UIManager::cl_ps_bing_lf);
  ui.ps_cao_bing_left = lf->ref();
  auto* rt = button("ps_cao_bing_right", ps, "士兵栏 右", {150, -60}, {200, 70});
  bind(rt, h.ui, &UIManager::cl_ps_bing_rt);
  ui.ps_cao_bing_right = rt->ref();
  ps->setActive(false);
}

void buildResult(Hud& h) {
  UIManager& ui = *h.ui;
  auto* dlg = panel("uiSuccess", h.canvas, {0, 0}, {900, 560}, {0.1f, 0.1f, 0.15f, 1});
  dlg->get<eng::Image>()->raycastTarget = true;
  dlg->add<eng::ScreenDim>()->alpha = 0.6f;  // the field and the HUD behind the result
  // Between the top row and the bottom bars at every shape; at 0.8 the drop captions still read.
  auto* fit = dlg->add<eng::FitInRoom>();
  fit->top = CamManager::kTopBar;
  fit->bottom = CamManager::kBottomBar;
  fit->margin = 8;
  fit->minScale = 0.8f;
  ui.uiSuccess = dlg->ref();
  auto* sm = dlg->add<SuccedMgr>();
  ui.sucBg1 = panel("sucBg1", dlg, {0, 0}, {880, 540}, {0.2f, 0.3f, 0.45f, 1}, {0.5f, 0.5f}, "界面/结束界面/背景1")->ref();
  ui.sucBg2 = panel("sucBg2", dlg, {0, 0}, {880, 540}, {0.45f, 0.3f, 0.2f, 1}, {0.5f, 0.5f}, "界面/结束界面/背景2")->ref();
  struct Banner {
    const char* name; const char* sprite; const char* text; eng::Color c; eng::Color ink; eng::Ref<SceneObject>* field;
  };
  // Dark letters on the gold victory banners, light ones on the dark defeat banner.
  const eng::Color dark{0.1f, 0.1f, 0.1f, 1}, light{0.92f, 0.92f, 0.95f, 1};
  const Banner banners[] = {
      {"suc_show1", "界面/结束界面/胜利1", "胜利", {1, 0.85f, 0.3f, 1}, dark, &ui.suc_show1},
      {"suc_show2", "界面/结束界面/胜利2", "胜利", {1, 0.75f, 0.3f, 1}, dark, &ui.suc_show2},
      {"fail_show", GameData::posFailSc1.c_str(), "失败", {0.6f, 0.6f, 0.65f, 1}, light, &ui.fail_show},
  };
  for (const Banner& b : banners) {
    auto* o = panel(b.name, dlg, {0, 180}, {420, 110}, b.c, {0.5f, 0.5f}, b.sprite);
    label(o, b.text, 56, b.ink);
    *b.field = o->ref();
  }
  auto* drops = eng::makeUI("dropNode", dlg, {0, 10}, {600, 130});
  sm->dropNode = drops->ref();
  eng::Ref<SceneObject>* d[3] = {&sm->drop1, &sm->drop2, &sm->drop3};
  // The special drop's picture comes with the drop; gold and diamonds are fixed.
  const std::string icons[3] = {"", GameData::uiPos_coin_gold, GameData::uiPos_coin_zuan};
  for (int i = 0; i < 3; ++i) {
    auto* o = panel("drop" + std::to_string(i + 1), drops, {-200 + 200 * float(i), 0}, {110, 110},
                    {0.9f, 0.9f, 0.9f, 1}, {0.5f, 0.5f}, icons[i]);
    makeText("Text", o, "", 22, {0, -70}, {110, 30});
    makeText("name", o, "", 18, {0, -96}, {160, 26})->color = {1, 0.9f, 0.6f, 1};
    *d[i] = o->ref();
  }
  auto* suc = eng::makeUI("btnsSuc", dlg, {0, -200}, {600, 90});
  ui.btnsSuc = suc->ref();
  bind(button("btnReGame", suc, "再来一次", {-130, 0}, {220, 80}), h.ui, &UIManager::reGame);
  bind(button("btnBack", suc, "返回", {130, 0}, {220, 80}), h.ui, &UIManager::backMainScene);
  auto* fail = eng::makeUI("btnsFail", dlg, {0, -200}, {800, 90});
  ui.btnsFail = fail->ref();
  bind(button("btnCotu", fail, "继续", {-260, 0}, {220, 80}), h.ui, &UIManager::CotuGame);
  bind(button("btnReGame", fail, "重来", {0, 0}, {220, 80}), h.ui, &UIManager::reGame);
  auto* back = button("btnFback", fail, "返回", {260, 0}, {220, 80});
  bind(back, h.ui, &UIManager::backMainScene);
  ui.btnFback = back->ref();
  dlg->setActive(false);
}

// The older in-HUD offer's banner; the offer panel itself is battle_scene_cards.cpp's.
void buildOffer(Hud& h) {
  UIManager& ui = *h.ui;
  auto* big = panel("sanOneBig", h.canvas, {0, 0}, {800, 300}, {0.1f, 0.1f, 0.2f, 1});
  big->localPosition = {-2000, 0, 0};  // parked until an advanced skill is announced
  ui.sanOneBig = big->ref();
  panel("logoBig", big, {-280, 0}, {180, 180}, {0.9f, 0.8f, 0.4f, 1}, {0.5f, 0.5f}, "UI/sanone/logoBig");
  makeText("color_name", big, "", 30, {80, 90}, {500, 50});
  makeText("lb_name", big, "", 26, {80, 30}, {500, 50});
  makeText("lb_show", big, "", 20, {80, -60}, {500, 120});
}

}  // namespace scenes::hud
