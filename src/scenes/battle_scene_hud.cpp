// The battle HUD canvas. Object names are the HUD's field names, so a path
// such as "Canvas/panalRtDown/hero2/skill2/skHei2/skBtn_per_2" reads as the
// field it fills. Panels without art are labelled shapes.
#include "battle/UIManager.h"
#include "data/GameData.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "scenes/battle_scene_parts.h"
#include "scenes/scene_common.h"

namespace scenes {
namespace {
using eng::SceneObject;
using eng::Vec2;

SceneObject* panel(const std::string& name, SceneObject* parent, Vec2 pos, Vec2 size, eng::Color c,
                   Vec2 anchor = {0.5f, 0.5f}, const std::string& sprite = {}) {
  auto* o = eng::makeUI(name, parent, pos, size, anchor);
  auto* img = o->add<eng::Image>();
  img->color = c;
  img->sprite = sprite;
  img->raycastTarget = false;
  return o;
}

// A small caption in the panel's top-left corner, naming what the panel is.
void caption(SceneObject* o, const std::string& text) {
  auto* t = makeText("caption", o, text, 14, {6, -10}, {o->size.x - 12, 20});
  t->owner()->anchor = {0.5f, 1};
  t->align = eng::Text::Align::Left;
  t->color = {1, 1, 1, 0.75f};
}

SceneObject* button(const std::string& name, SceneObject* parent, const std::string& label, Vec2 pos, Vec2 size,
                    Vec2 anchor = {0.5f, 0.5f}) {
  auto* b = makeButton(name, parent, label, pos, size);
  b->anchor = anchor;
  return b;
}

void bind(SceneObject* o, eng::Ref<UIManager> ui, void (UIManager::*fn)()) {
  if (auto* b = o ? o->get<eng::Button>() : nullptr)
    b->addListener([ui, fn] { if (auto* u = ui.get()) (u->*fn)(); });
}

// A filled bar image (energy, cooldowns).
SceneObject* fill(const std::string& name, SceneObject* parent, Vec2 pos, Vec2 size, eng::Color c,
                  eng::Image::Fill method) {
  auto* o = panel(name, parent, pos, size, c);
  auto* img = o->get<eng::Image>();
  img->filled = true;
  img->fillMethod = method;
  img->fillAmount = 0;
  return o;
}

struct Hud {
  SceneObject* canvas;
  eng::Ref<UIManager> ui;
};

void buildTop(Hud& h) {
  auto* top = panel("PanelTop", h.canvas, {0, -45}, {1280, 90}, {0.05f, 0.07f, 0.1f, 0.55f}, {0.5f, 1});
  auto* zl = makeText("zhaoLabel", top, "召唤币", 20, {70, 0}, {90, 40});
  zl->owner()->anchor = {0, 0.5f};
  auto* zhao = panel("showZhao", top, {190, 0}, {140, 52}, {1, 0.8f, 0.2f, 1}, {0, 0.5f}, "UI/battle/zhaobi");
  makeText("Text", zhao, "0", 28, {0, 0}, {140, 52})->color = {0.15f, 0.1f, 0, 1};
  auto* wl = makeText("waveLabel", top, "波次", 20, {-200, 0}, {80, 40});
  (void)wl;
  auto* wave = panel("showWave", top, {-100, 0}, {120, 52}, {0.5f, 0.7f, 1, 1}, {0.5f, 0.5f}, "UI/battle/boci");
  makeText("Text", wave, "1/4", 28, {0, 0}, {120, 52})->color = {0.05f, 0.1f, 0.2f, 1};
  bind(button("ButtonNX", top, "下一波", {-300, 0}, {160, 66}, {1, 0.5f}), h.ui, &UIManager::ondClickNT);
  bind(button("btnPause", top, "暂停", {-90, 0}, {110, 66}, {1, 0.5f}), h.ui, &UIManager::cl_puase);
  bind(button("startBtn", top, "开始", {120, 0}, {140, 66}), h.ui, &UIManager::startGame);
}

void buildEnergy(Hud& h) {
  auto* right = panel("PanelRight", h.canvas, {-95, 80}, {170, 200}, {0.05f, 0.07f, 0.1f, 0.5f}, {1, 0.5f});
  auto* msk = panel("MSKpanal", right, {0, -10}, {150, 160}, {0.1f, 0.1f, 0.2f, 0.6f});
  caption(msk, "能量");
  for (int i = 1; i <= 3; ++i) {
    const float y = 45 - 40 * float(i - 1);
    const std::string n = std::to_string(i);
    fill("tiao" + n, msk, {-12, y}, {110, 22}, {0.4f, 0.6f, 1, 1}, eng::Image::Fill::Horizontal);
    panel("bao" + n, msk, {58, y}, {22, 22}, {1, 0.9f, 0.3f, 1}, {0.5f, 0.5f}, "UI/battle/bao")->setActive(false);
    panel("zhe" + n, msk, {-12, y}, {110, 22}, {0, 0, 0, 0.45f});
  }
}

void buildHeroBar(Hud& h) {
  auto* bar = panel("panalRtDown", h.canvas, {-290, 85}, {560, 150}, {0.05f, 0.07f, 0.1f, 0.5f}, {1, 0});
  caption(bar, "英雄");
  void (UIManager::*slot[3])() = {&UIManager::onHero1, &UIManager::onHero2, &UIManager::onHero3};
  void (UIManager::*skill[3])() = {&UIManager::onHero1_skill, &UIManager::onHero2_skill, &UIManager::onHero3_skill};
  for (int i = 1; i <= 3; ++i) {
    const std::string n = std::to_string(i);
    const float x = -180 + 180 * float(i - 1);
    auto* hero = eng::makeUI("hero" + n, bar, {x - 35, -8}, {96, 96});
    hero->add<eng::Button>();
    bind(hero, h.ui, slot[i - 1]);
    panel("leftBtn_" + n, hero, {0, 0}, {96, 96}, {0.8f, 0.8f, 0.9f, 1}, {0.5f, 0.5f}, "UI/hero/leftBtn_" + n)
        ->get<eng::Image>()->raycastTarget = true;
    panel("rightBtn_" + n, hero, {32, -32}, {36, 36}, {0.9f, 0.9f, 1, 1}, {0.5f, 0.5f}, "UI/hero/rightBtn_" + n);
    auto* sk = button("skill" + n, bar, "技能", {x + 50, -8}, {64, 64});
    bind(sk, h.ui, skill[i - 1]);
    auto* hei = panel("skHei" + n, sk, {0, 0}, {64, 64}, {0, 0, 0, 0.55f});
    fill("skBtn_per_" + n, hei, {0, 0}, {64, 64}, {0.2f, 0.2f, 0.25f, 0.8f}, eng::Image::Fill::Radial);
  }
}

void buildCards(Hud& h) {
  auto* p3 = panel("panalCard3", h.canvas, {300, 85}, {520, 150}, {0.05f, 0.07f, 0.1f, 0.5f}, {0, 0});
  caption(p3, "卡牌");
  for (int i = 1; i <= 3; ++i) {
    const std::string n = std::to_string(i);
    auto* card = panel("bingCard_" + n, p3, {-170 + 170 * float(i - 1), -8}, {100, 120}, {0.75f, 0.6f, 0.4f, 1},
                       {0.5f, 0.5f}, "UI/card/bingCard");
    card->get<eng::Image>()->raycastTarget = true;
    card->add<eng::Button>();
    auto* fu = panel("cb_p" + n + "_fu", card, {0, 0}, {100, 120}, {0, 0, 0, 0.5f});
    fill("cardBtn_per_" + n, fu, {0, 0}, {100, 120}, {0.3f, 0.3f, 0.3f, 0.7f}, eng::Image::Fill::Vertical);
  }
  auto* p5 = panel("panalCard5", h.canvas, {300, 85}, {520, 150}, {0.05f, 0.1f, 0.07f, 0.5f}, {0, 0});
  caption(p5, "建造");
  p5->setActive(false);
  auto* p6 = panel("panalCard6", h.canvas, {300, 85}, {760, 150}, {0.1f, 0.07f, 0.05f, 0.5f}, {0, 0});
  caption(p6, "卡牌");
  p6->setActive(false);
  for (const char* m : {"zhezhao1", "zhezhao2"}) panel(m, h.canvas, {0, 0}, {1280, 720}, {0, 0, 0, 0.3f})->setActive(false);
}

void buildPopups(Hud& h) {
  auto* buzu = panel("buzu", h.canvas, {0, 0}, {300, 80}, {0.1f, 0.05f, 0.05f, 0.9f});
  buzu->localPosition = {0, 2200, 2};  // out of sight until it pops
  makeText("Text", buzu, "召唤币不足", 28, {0, 0}, {300, 80})->color = {1, 0.4f, 0.3f, 1};

  auto* ps = panel("puaseAll", h.canvas, {0, 0}, {1280, 720}, {0, 0, 0, 0.6f});
  ps->get<eng::Image>()->raycastTarget = true;  // the paused game takes no taps
  makeText("Title", ps, "暂停", 48, {0, 200}, {400, 80});
  bind(button("btnGoOn", ps, "继续", {0, -200}, {220, 80}), h.ui, &UIManager::cha_pasue);
  bind(button("effOn", ps, "音效 开", {-150, 60}, {200, 70}), h.ui, &UIManager::EffOn);
  bind(button("effOff", ps, "音效 关", {-150, 60}, {200, 70}), h.ui, &UIManager::EffOff);
  bind(button("musiOn", ps, "音乐 开", {150, 60}, {200, 70}), h.ui, &UIManager::MusicOn);
  bind(button("musiOff", ps, "音乐 关", {150, 60}, {200, 70}), h.ui, &UIManager::MusicOff);
  bind(button("ps_cao_bing_left", ps, "左", {-150, -60}, {200, 70}), h.ui, &UIManager::cl_ps_bing_lf);
  bind(button("ps_cao_bing_right", ps, "右", {150, -60}, {200, 70}), h.ui, &UIManager::cl_ps_bing_rt);
  ps->setActive(false);
}

void buildResult(Hud& h) {
  auto* dlg = panel("uiSuccess", h.canvas, {0, 0}, {900, 560}, {0.1f, 0.1f, 0.15f, 0.95f});
  dlg->get<eng::Image>()->raycastTarget = true;
  panel("sucBg1", dlg, {0, 0}, {880, 540}, {0.2f, 0.3f, 0.45f, 1}, {0.5f, 0.5f}, "界面/结束界面/背景1");
  panel("sucBg2", dlg, {0, 0}, {880, 540}, {0.45f, 0.3f, 0.2f, 1}, {0.5f, 0.5f}, "界面/结束界面/背景2");
  panel("suc_show1", dlg, {0, 180}, {420, 110}, {1, 0.85f, 0.3f, 1}, {0.5f, 0.5f}, "界面/结束界面/胜利1");
  panel("suc_show2", dlg, {0, 180}, {420, 110}, {1, 0.75f, 0.3f, 1}, {0.5f, 0.5f}, "界面/结束界面/胜利2");
  panel("fail_show", dlg, {0, 180}, {420, 110}, {0.6f, 0.6f, 0.65f, 1}, {0.5f, 0.5f}, "界面/结束界面/失败背景");
  auto* drops = eng::makeUI("dropNode", dlg, {0, 10}, {600, 130});
  for (int i = 1; i <= 3; ++i) {
    auto* d = panel("drop" + std::to_string(i), drops, {-200 + 200 * float(i - 1), 0}, {110, 110},
                    {0.9f, 0.9f, 0.9f, 1}, {0.5f, 0.5f}, "图标/数据图标/drop" + std::to_string(i));
    makeText("Text", d, "x0", 22, {0, -70}, {110, 30});
  }
  auto* suc = eng::makeUI("btnsSuc", dlg, {0, -200}, {600, 90});
  bind(button("btnReGame", suc, "再来一次", {-130, 0}, {220, 80}), h.ui, &UIManager::reGame);
  bind(button("btnBack", suc, "返回", {130, 0}, {220, 80}), h.ui, &UIManager::backMainScene);
  auto* fail = eng::makeUI("btnsFail", dlg, {0, -200}, {800, 90});
  bind(button("btnCotu", fail, "继续", {-260, 0}, {220, 80}), h.ui, &UIManager::CotuGame);
  bind(button("btnReGame", fail, "重来", {0, 0}, {220, 80}), h.ui, &UIManager::reGame);
  bind(button("btnFback", fail, "返回", {260, 0}, {220, 80}), h.ui, &UIManager::backMainScene);
  dlg->setActive(false);
}

void buildOffer(Hud& h) {
  auto* so = panel("sanOneUI", h.canvas, {0, 0}, {1100, 520}, {0.08f, 0.08f, 0.12f, 0.95f});
  so->get<eng::Image>()->raycastTarget = true;
  const char* bg[3] = {"zuoBiao", "midBiao", "youBiao"};
  const char* text[3] = {"gongShow", "fangShow", "fuShow"};
  const char* logo[3] = {"gongLogo", "fangLogo", "fuLogo"};
  for (int i = 0; i < 3; ++i) {
    auto* o = panel(bg[i], so, {-340 + 340 * float(i), 0}, {300, 440}, {0.3f, 0.3f, 0.4f, 1}, {0.5f, 0.5f},
                    std::string("UI/sanone/") + bg[i]);
    o->get<eng::Image>()->raycastTarget = true;
    o->add<eng::Button>();
    panel(logo[i], o, {0, 100}, {120, 120}, {0.9f, 0.8f, 0.5f, 1}, {0.5f, 0.5f}, std::string("UI/sanone/") + logo[i]);
    makeText(text[i], o, "", 20, {0, -80}, {260, 160});
  }
  so->setActive(false);

  auto* big = panel("sanOneBig", h.canvas, {0, 0}, {800, 300}, {0.1f, 0.1f, 0.2f, 0.95f});
  big->localPosition = {-2000, 0, 0};  // parked until an advanced skill is announced
  panel("logoBig", big, {-280, 0}, {180, 180}, {0.9f, 0.8f, 0.4f, 1}, {0.5f, 0.5f}, "UI/sanone/logoBig");
  makeText("color_name", big, "", 30, {80, 90}, {500, 50});
  makeText("lb_name", big, "", 26, {80, 30}, {500, 50});
  makeText("lb_show", big, "", 20, {80, -60}, {500, 120});
}

// Tutorial prompts and panels: hidden until the tutorial shows them.
void buildTutorials(Hud& h) {
  for (const char* n : {"showTchNe1", "showTchNe2", "showTchNe61", "showTchNe62", "teach1", "teach2", "teach3",
                        "teach4", "teach5", "teach6", "teach8", "teach10", "teach11", "teach12", "teachLei_1",
                        "teachLei_2", "teachLei_3", "teachBatl", "teachSk"}) {
    auto* t = panel(n, h.canvas, {0, 0}, {1280, 720}, {0, 0, 0, 0.5f});
    caption(t, n);
    t->setActive(false);
  }
}

// The fields of the HUD that the scene fills.
void wire(Hud& h) {
  UIManager* ui = h.ui.get();
  if (!ui) return;
  auto at = [&](const char* path) { return eng::Ref<SceneObject>(h.canvas->find(path)); };
  ui->startBtn = at("PanelTop/startBtn");
  ui->showZhao = at("PanelTop/showZhao");
  ui->showWave = at("PanelTop/showWave");
  ui->buzu = at("buzu");
  ui->uiSuccess = at("uiSuccess");
  ui->sanOneUI = at("sanOneUI");
  ui->sanOneBig = at("sanOneBig");
  ui->showTchNe1 = at("showTchNe1");
  ui->showTchNe2 = at("showTchNe2");
  ui->showTchNe61 = at("showTchNe61");
  ui->teach1 = at("teach1");
  ui->teach4 = at("teach4");
  ui->teach5 = at("teach5");
  ui->teach6 = at("teach6");
  ui->teach10 = at("teach10");
  ui->teach12 = at("teach12");
}
}  // namespace

SceneObject* buildBattleHud(eng::World& w) {
  Hud h;
  h.canvas = addCanvas(w);
  h.canvas->tag = GameData::tagUi;
  h.ui = h.canvas->add<UIManager>()->ref<UIManager>();
  buildTop(h);
  buildEnergy(h);
  buildHeroBar(h);
  buildCards(h);
  eng::makeUI("piaozi", h.canvas, {0, 0}, {1280, 720});  // floating texts go here
  buildPopups(h);
  buildResult(h);
  buildOffer(h);
  buildTutorials(h);
  wire(h);
  return h.canvas;
}

}  // namespace scenes
