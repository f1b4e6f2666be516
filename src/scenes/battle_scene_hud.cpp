// The battle HUD canvas: counters, energy meter, hero bar and card panels,
// wired to the UIManager and meter fields they fill. The overlays and dialogs
// are in battle_scene_hud_dialogs.cpp.
#include "battle/effects/CamManager.h"
#include "battle/hud/GoldFly.h"
#include "battle/hud/MSKpanal.h"
#include "battle/hud/SkillSlotLook.h"
#include "battle/hud/UIManager.h"
#include "battle/hud/ZhaoGoldGo.h"
#include "battle/hud/piaozi.h"
#include "data/GameData.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "scenes/battle_hud_kit.h"
#include "scenes/battle_scene_parts.h"
#include "battle/effects/templates.h"
#include "scenes/scene_common.h"

namespace scenes {
namespace hud {
using eng::SceneObject;
using eng::Vec2;

SceneObject* panel(const std::string& name, SceneObject* parent, Vec2 pos, Vec2 size, eng::Color c, Vec2 anchor,
                   const std::string& sprite) {
  auto* o = eng::makeUI(name, parent, pos, size, anchor);
  auto* img = o->add<eng::Image>();
  img->color = c;
  img->sprite = sprite;
  img->raycastTarget = false;
  return o;
}

void caption(SceneObject* o, const std::string& text) {
  auto* t = makeText("caption", o, text, 14, {6, -10}, {o->size.x - 12, 20});
  t->owner()->anchor = {0.5f, 1};
  t->align = eng::Text::Align::Left;
  t->color = {1, 1, 1, 0.75f};
}

void label(SceneObject* o, const std::string& text, int px, eng::Color c) {
  makeText("Text", o, text, px, {0, 0}, o->size)->color = c;
}

SceneObject* button(const std::string& name, SceneObject* parent, const std::string& label, Vec2 pos, Vec2 size,
                    Vec2 anchor) {
  auto* b = makeButton(name, parent, label, pos, size);
  b->anchor = anchor;
  return b;
}

void bind(SceneObject* o, eng::Ref<UIManager> ui, void (UIManager::*fn)()) {
  if (auto* b = o ? o->get<eng::Button>() : nullptr)
    b->addListener([ui, fn] { if (auto* u = ui.get()) (u->*fn)(); });
}

SceneObject* fill(const std::string& name, SceneObject* parent, Vec2 pos, Vec2 size, eng::Color c,
                  eng::Image::Fill method) {
  auto* o = panel(name, parent, pos, size, c);
  auto* img = o->get<eng::Image>();
  img->filled = true;
  img->fillMethod = method;
  img->fillAmount = 0;
  return o;
}

namespace {

// A counter's sprite has its icon in the left third: the number is centred in
// the rest, so "12/12" or four-digit coins stay clear of the dark icon.
void counterNumber(SceneObject* counter, const std::string& text, eng::Color c) {
  const float icon = counter->size.x / 3;
  makeText("Text", counter, text, 28, {icon / 2, 0}, {counter->size.x - icon, counter->size.y})->color = c;
}

// Both counters share one anchor: a defence-line round moves the wave
// counter to the currency counter's local position. Each caption is a child
// of its counter (after the number, which the HUD writes) so it moves with it.
void buildTop(Hud& h) {
  UIManager& ui = *h.ui;
  // The camera keeps the field clear of this bar and of the bottom row (CamManager's bars).
  constexpr float kTop = CamManager::kTopBar;
  auto* top = panel("PanelTop", h.canvas, {0, -kTop / 2}, {screenUnits().x, kTop}, {0.05f, 0.07f, 0.1f, 0.55f}, {0.5f, 1});
  // The counters keep to the left edge and the buttons to the right one, so a
  // screen of any shape shows them all.
  auto* zhao = panel("showZhao", top, {220, 0}, {140, 52}, {1, 0.8f, 0.2f, 1}, {0, 0.5f}, "UI/battle/zhaobi");
  counterNumber(zhao, "0", {0.15f, 0.1f, 0, 1});
  makeText("zhaoLabel", zhao, "召唤币", 20, {-120, 0}, {90, 40});
  ui.showZhao = zhao->ref();
  auto* wave = panel("showWave", top, {500, 0}, {120, 52}, {0.5f, 0.7f, 1, 1}, {0, 0.5f}, "UI/battle/boci");
  counterNumber(wave, "1/1", {0.05f, 0.1f, 0.2f, 1});
  makeText("waveLabel", wave, "波次", 20, {-100, 0}, {80, 40});
  ui.showWave = wave->ref();
  bind(button("ButtonNX", top, "下一波", {-300, 0}, {160, 66}, {1, 0.5f}), h.ui, &UIManager::ondClickNT);
  auto* pause = button("btnPause", top, "暂停", {-90, 0}, {110, 66}, {1, 0.5f});
  bind(pause, h.ui, &UIManager::cl_puase);
  ui.btnPause = pause->ref();
  auto* start = button("startBtn", top, "开始", {120, 0}, {140, 66});
  bind(start, h.ui, &UIManager::startGame);
  ui.startBtn = start->ref();
}

void buildEnergy(Hud& h) {
  // In the bottom strip between the cards and the heroes, clear of the field.
  auto* right = panel("PanelRight", h.canvas, {710, 53}, {140, 104}, {0.05f, 0.07f, 0.1f, 0.5f}, {0, 0});
  auto* msk = panel("MSKpanal", right, {0, -2}, {130, 96}, {0.1f, 0.1f, 0.2f, 0.6f});
  caption(msk, "能量");
  auto* m = msk->add<MSKpanal>();
  eng::Ref<SceneObject>* tiao[3] = {&m->tiao1, &m->tiao2, &m->tiao3};
  eng::Ref<SceneObject>* bao[3] = {&m->bao1, &m->bao2, &m->bao3};
  eng::Ref<SceneObject>* zhe[3] = {&m->zhe1, &m->zhe2, &m->zhe3};
  for (int i = 0; i < 3; ++i) {
    const float y = 16 - 24 * float(i);
    const std::string n = std::to_string(i + 1);
    panel("bg" + n, msk, {-10, y}, {94, 16}, {0.02f, 0.02f, 0.05f, 0.9f});
    *tiao[i] = fill("tiao" + n, msk, {-10, y}, {94, 16}, {0.4f, 0.6f, 1, 1}, eng::Image::Fill::Horizontal)->ref();
    auto* b = panel("bao" + n, msk, {50, y}, {20, 20}, {1, 0.9f, 0.3f, 1}, {0.5f, 0.5f}, "UI/battle/bao");
    b->setActive(false);
    *bao[i] = b->ref();
    *zhe[i] = panel("zhe" + n, msk, {-10, y}, {94, 16}, {0, 0, 0, 0.45f})->ref();
  }
}

// Hero slots along the lower right, below the field: the slot (tap selects or summons) with
// its two avatar images, and the slot's skill button with its dark overlay
// and cooldown fill.
void buildHeroBar(Hud& h) {
  UIManager& ui = *h.ui;
  auto* bar = panel("panalRtDown", h.canvas, {-250, 53}, {480, 104}, {0.05f, 0.07f, 0.1f, 0.5f}, {1, 0});
  caption(bar, "英雄");
  ui.panalRtDown = bar->ref();
  void (UIManager::*slot[3])() = {&UIManager::onHero1, &UIManager::onHero2, &UIManager::onHero3};
  void (UIManager::*skill[3])() = {&UIManager::onHero1_skill, &UIManager::onHero2_skill, &UIManager::onHero3_skill};
  eng::Ref<SceneObject>* left[3] = {&ui.leftBtn_1, &ui.leftBtn_2, &ui.leftBtn_3};
  eng::Ref<SceneObject>* right[3] = {&ui.rightBtn_1, &ui.rightBtn_2, &ui.rightBtn_3};
  eng::Ref<SceneObject>* per[3] = {&ui.skBtn_per_1, &ui.skBtn_per_2, &ui.skBtn_per_3};
  auto* look = bar->add<SkillSlotLook>();
  look->ui = h.ui;
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i + 1);
    const float x = -160 + 160 * float(i);
    auto* hero = eng::makeUI("hero" + n, bar, {x - 30, -6}, {80, 80});
    hero->add<eng::Button>();
    bind(hero, h.ui, slot[i]);
    auto* l = panel("leftBtn_" + n, hero, {0, 0}, {80, 80}, {0.8f, 0.8f, 0.9f, 1}, {0.5f, 0.5f}, "UI/hero/leftBtn_" + n);
    l->get<eng::Image>()->raycastTarget = true;
    *left[i] = l->ref();
    *right[i] =
        panel("rightBtn_" + n, hero, {27, -27}, {30, 30}, {0.9f, 0.9f, 1, 1}, {0.5f, 0.5f}, "UI/hero/rightBtn_" + n)
            ->ref();
    auto* sk = button("skill" + n, bar, "技能", {x + 42, -6}, {58, 58});
    bind(sk, h.ui, skill[i]);
    look->buttons[size_t(i)] = sk->get<eng::Image>()->ref<eng::Image>();
    // While it cools down the button stays readable under a light veil and a dial.
    auto* hei = panel("skHei" + n, sk, {0, 0}, {58, 58}, {0, 0, 0, 0.25f});
    *per[i] = fill("skBtn_per_" + n, hei, {0, 0}, {58, 58}, {0.1f, 0.1f, 0.15f, 0.55f}, eng::Image::Fill::Radial)->ref();
  }
}

void buildCards(Hud& h) {
  UIManager& ui = *h.ui;
  // The card panels share the strip below the field with the energy meter and the heroes.
  auto* p3 = panel("panalCard3", h.canvas, {300, 53}, {520, 104}, {0.05f, 0.07f, 0.1f, 0.5f}, {0, 0});
  caption(p3, "卡牌");
  ui.panalCard3 = p3->ref();
  auto* p5 = panel("panalCard5", h.canvas, {300, 53}, {520, 104}, {0.05f, 0.1f, 0.07f, 0.5f}, {0, 0});
  caption(p5, "建造");
  p5->setActive(false);
  ui.panalCard5 = p5->ref();
  auto* p6 = panel("panalCard6", h.canvas, {330, 53}, {580, 104}, {0.1f, 0.07f, 0.05f, 0.5f}, {0, 0});
  caption(p6, "卡牌");
  p6->setActive(false);
  ui.panalCard6 = p6->ref();
  ui.zhezhao1 = panel("zhezhao1", h.canvas, {0, 0}, screenUnits(), {0.2f, 0.6f, 0.2f, 0.15f})->ref();
  ui.zhezhao2 = panel("zhezhao2", h.canvas, {0, 0}, screenUnits(), {0.2f, 0.2f, 0.6f, 0.15f})->ref();
  ui.zhezhao1->setActive(false);
  ui.zhezhao2->setActive(false);
}

// Floating texts rise on their own layer; a dropped coin (effect "sprite_zhao")
// hops, then flies to the currency counter and pays there.
void buildFloatingTextAndCoins(Hud& h) {
  templates::setEffectBehaviour("sprite_zhao", [](SceneObject& coin) {
    coin.add<ZhaoGoldGo>();
    coin.add<GoldFly>();
  });
  auto* layer = eng::makeUI("piaozi", h.canvas, {0, 0}, screenUnits());
  layer->add<piaozi>();
  h.ui->piaozi = layer->ref();
}

}  // namespace
}  // namespace hud

// Runs after the crystal is built: the HUD keeps the crystal object.
eng::SceneObject* buildBattleHud(eng::World& w) {
  hud::Hud h;
  h.canvas = addCanvas(w);
  h.canvas->tag = GameData::tagUi;
  h.ui = h.canvas->add<UIManager>()->ref<UIManager>();
  h.ui->shuijing = w.findWithTag(GameData::tagShuij);
  hud::buildTop(h);
  hud::buildEnergy(h);
  hud::buildHeroBar(h);
  hud::buildCards(h);
  hud::buildCardObjects(h);  // battle_scene_cards.cpp
  hud::buildFloatingTextAndCoins(h);
  hud::buildTutorials(h);  // under the dialogs: a prompt never hides the result
  hud::buildPopups(h);
  hud::buildResult(h);
  hud::buildOffer(h);
  return h.canvas;
}

}  // namespace scenes
