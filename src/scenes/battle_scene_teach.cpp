// The battle's tutorial prompts and panels, hidden until the tutorial shows
// them. Without their art they are speech boxes with portraits, gold rings
// over the control to tap and a pointing hand. Object names are the field
// names the panels use, so "Canvas/teach1/quan" is PanelFashi's ring.
#include <functional>

#include "battle/hud/UIManager.h"
#include "data/GameData.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "scenes/battle_hud_kit.h"
#include "scenes/scene_common.h"
#include "tutorial/NoSeeTch62.h"
#include "tutorial/PanelCryup.h"
#include "tutorial/PanelFashi.h"
#include "tutorial/PanelHuan.h"
#include "tutorial/PanelJuji.h"
#include "tutorial/PanelNe62.h"
#include "tutorial/PanelNe63.h"
#include "tutorial/PanelNeZhao.h"
#include "tutorial/PanelNew1.h"
#include "tutorial/PanelNew2.h"
#include "tutorial/PanelTchNe6.h"
#include "tutorial/PanelTeach.h"
#include "tutorial/PinOver.h"
#include "tutorial/TeachMv.h"
#include "tutorial/shoumove.h"

namespace scenes::hud {
using eng::SceneObject;
using Ref = eng::Ref<SceneObject>;

namespace {
const eng::Color kBox{0.05f, 0.06f, 0.12f, 0.88f};

// A tap on o runs fn (o takes taps over its whole rectangle).
void onTap(SceneObject* o, std::function<void()> fn) {
  if (auto* img = o->get<eng::Image>()) img->raycastTarget = true;
  auto* b = o->get<eng::Button>();
  if (!b) b = o->add<eng::Button>();
  b->addListener(std::move(fn));
}

// Taps on o call fn on the component c while it lives.
template <class C>
void onTap(SceneObject* o, C* c, void (C::*fn)()) {
  eng::Ref<C> r = c->template ref<C>();
  onTap(o, [r, fn] {
    if (auto* p = r.get()) (p->*fn)();
  });
}

void onTapUi(SceneObject* o, eng::Ref<UIManager> ui, void (UIManager::*fn)()) {
  onTap(o, [ui, fn] {
    if (auto* u = ui.get()) (u->*fn)();
  });
}

// The root of a prompt: an empty rectangle that takes no taps itself.
SceneObject* root(const std::string& name, SceneObject* canvas, eng::Vec2 pos, eng::Vec2 size) {
  auto* o = eng::makeUI(name, canvas, pos, size);
  o->setActive(false);
  return o;
}

SceneObject* speech(const std::string& name, SceneObject* parent, eng::Vec2 pos, eng::Vec2 size) {
  return panel(name, parent, pos, size, kBox);
}

// A text object filling its box, typed into by the panels.
Ref textIn(const std::string& name, SceneObject* box, int px = 22) {
  auto* t = makeText(name, box, "", px, {0, 0}, {box->size.x - 24, box->size.y - 16});
  return t->owner()->ref();
}

// The speaker: the hero's portrait over a name strip. `c` is the frame's colour.
SceneObject* portrait(const std::string& name, SceneObject* parent, eng::Vec2 pos, const char* who,
                      eng::Color c) {
  auto* p = panel(name, parent, pos, {130, 150}, c);
  const std::string& face = std::string(who) == "骑士" ? GameData::logoPosQishi : GameData::logoPosFashi;
  panel("face", p, {0, 12}, {118, 118}, {1, 1, 1, 1}, {0.5f, 0.5f}, face);
  panel("nameBg", p, {0, -60}, {130, 30}, {0.08f, 0.1f, 0.16f, 0.9f});
  makeText("name", p, who, 20, {0, -60}, {124, 28});
  return p;
}

// A gold ring; pinned over `path` (a HUD or field object) when given.
SceneObject* ring(const std::string& name, SceneObject* parent, eng::Vec2 pos, float d, const std::string& path = {}) {
  auto* q = panel(name, parent, pos, {d, d}, {1, 1, 1, 1}, {0.5f, 0.5f}, "UI/teach/ring");
  if (!path.empty()) q->add<PinOver>()->path = path;
  q->setActive(false);
  return q;
}

// The pointing hand beside a ring, stroking towards it.
SceneObject* hand(const std::string& name, SceneObject* parent, eng::Vec2 pos) {
  auto* s = panel(name, parent, pos, {48, 60}, {1, 1, 1, 1}, {0.5f, 0.5f}, "UI/teach/hand");
  auto* m = s->add<shoumove>();
  m->dis = 30;
  m->speed = 4;
  m->dir = {-0.7f, 0.7f};
  s->setActive(false);
  return s;
}

SceneObject* hint(const std::string& name, SceneObject* canvas, const char* text) {
  auto* o = panel(name, canvas, {0, -130}, {760, 90}, kBox, {0.5f, 1});
  label(o, text, 20);
  o->setActive(false);
  return o;
}

void buildDialogue(Hud& h) {
  UIManager& ui = *h.ui;
  auto* p = panel("showTchNe1", h.canvas, {0, 0}, screenUnits(), {0, 0, 0, 0.35f});
  auto* c = p->add<PanelNew1>();
  c->logFs = portrait("logFs", p, {-520, -170}, "法师", {0.55f, 0.7f, 1, 1})->ref();
  c->logQs = portrait("logQs", p, {520, -170}, "骑士", {1, 0.75f, 0.5f, 1})->ref();
  c->logQs->setActive(false);
  auto* box = speech("bg", p, {0, -250}, {820, 130});
  c->texShowFs = textIn("texShowFs", box, 26);
  c->texShowQs = textIn("texShowQs", box, 26);
  makeText("tip", p, "点击继续", 16, {0, -330}, {200, 24})->color = {1, 1, 1, 0.6f};
  onTap(p, c, &PanelNew1::test);
  p->setActive(false);
  ui.showTchNe1 = p->ref();
}

void buildWalk(Hud& h) {
  UIManager& ui = *h.ui;
  auto* p = root("teach2", h.canvas, {0, 0}, {160, 160});
  auto* q = ring("quan", p, {0, 0}, 120);
  q->setActive(true);
  auto* mv = q->add<TeachMv>();
  mv->teachPanl = p->ref();
  onTap(q, mv, &TeachMv::clQuan);
  auto* s = hand("shou", p, {50, -50});
  s->setActive(true);
  auto* tip = speech("tip", p, {0, 110}, {300, 56});
  label(tip, "点击这里，骑士出发迎敌！", 20);
  ui.teach2 = p->ref();
  ui.teachBatl = hint("teachBatl", h.canvas, "怪物会从右侧一波波来袭，消灭它们，守护好水晶！");
}

void buildEnergyPrompt(Hud& h) {
  UIManager& ui = *h.ui;
  auto* p = root("teachSk", h.canvas, {0, 0}, screenUnits());
  auto* box = speech("bg", p, {0, 140}, {640, 80});
  label(box, "能量已满，点击释放英雄的主技能！", 22);
  auto* c = p->add<PanelTeach>();
  c->panlT_MSK = p->ref();
  auto* q = ring("quan", p, {0, 0}, 90, "Canvas/panalRtDown/skill1");
  q->setActive(true);
  hand("shou", q, {40, 40})->setActive(true);
  onTapUi(q, h.ui, &UIManager::ChaTsk);
  onTap(q, c, &PanelTeach::cl_TMSK);
  ui.teachSk = p->ref();
}

void buildMagePrompts(Hud& h) {
  UIManager& ui = *h.ui;
  auto* p = root("teach1", h.canvas, {0, 0}, {10, 10});
  auto* c = p->add<PanelFashi>();
  // Beside and a little below the circle: the flow hint at the top stays readable.
  auto* box = speech("bg", p, {330, -40}, {460, 150});
  c->texShow = textIn("texShow", box, 20);
  portrait("logFs", box, {300, 0}, "法师", {0.55f, 0.7f, 1, 1});
  onTap(box, c, &PanelFashi::dobyStep);
  auto* q = ring("quan", p, {0, 0}, 110, "shuijing/fazhen1");
  c->quan = q->ref();
  c->shou = hand("shou", q, {45, 45})->ref();
  c->shou->setActive(true);
  onTap(q, c, &PanelFashi::clQuan);
  ui.teach1 = p->ref();

  auto* t5 = hint("teach5", h.canvas, "法师的主技能可以为英雄治疗。");
  onTapUi(t5, h.ui, &UIManager::chaT5);
  ui.teach5 = t5->ref();
}

void buildCardPrompt(Hud& h) {
  UIManager& ui = *h.ui;
  auto* p = root("teach8", h.canvas, {0, 0}, screenUnits());
  auto* c = p->add<PanelNeZhao>();
  auto* node = eng::makeUI("node", p, {-120, 0}, {520, 120});
  c->node = node->ref();
  auto* box = speech("bg", node, {0, 0}, {520, 100});
  c->texShowFs = textIn("texShowFs", box, 22);
  // No wider than twice the slot card's centre height: the card sits on the
  // screen's bottom edge, and a wider ring would be cut there.
  auto* q = ring("quan", p, {0, 0}, 100, "Canvas/panalCard3/card1");
  q->setActive(true);
  c->quan = q->ref();
  c->shou = hand("shou", q, {45, 45})->ref();
  c->shou->setActive(true);
  onTap(q, c, &PanelNeZhao::clQuan2);
  // Over everything once shown: any tap resumes and closes the prompt.
  auto* tou = panel("tourange", p, {0, 0}, screenUnits(), {0, 0, 0, 0.01f});
  tou->get<eng::Image>()->raycastTarget = true;
  onTap(tou, c, &PanelNeZhao::clTourange);
  tou->setActive(false);
  c->tourange = tou->ref();
  ui.teach8 = p->ref();
}

void buildVictoryPrompt(Hud& h) {
  UIManager& ui = *h.ui;
  auto* p = root("showTchNe2", h.canvas, {0, 0}, screenUnits());
  auto* c = p->add<PanelNew2>();
  // Low on the screen: the result's drops it talks about stay in sight above it.
  portrait("logFs", p, {-420, -250}, "法师", {0.55f, 0.7f, 1, 1});
  auto* box = speech("bg", p, {20, -250}, {600, 120});
  c->texShowFs = textIn("texShowFs", box, 22);
  auto* ok = button("btnSure", p, "返回", {450, -250}, {200, 70});
  onTap(ok, c, &PanelNew2::clQuan);
  ok->setActive(false);
  c->btnSure = ok->ref();
  ui.showTchNe2 = p->ref();
}

void buildCrystalPrompt(Hud& h) {
  UIManager& ui = *h.ui;
  auto* p = root("teach6", h.canvas, {0, 0}, {10, 10});
  auto* c = p->add<PanelCryup>();
  // Level with the ring on the crystal and right of it, clear of the circles
  // beside it, of the lives above it and of the top bar's counters; the
  // speaker stands right of the box. PanelCryup keeps both on screen.
  c->bg = speech("bg", p, {340, -40}, {380, 70})->ref();
  c->Txt = textIn("Txt", c->bg.get(), 20);
  c->Txt->get<eng::Text>()->text = "点击水晶，升级水晶吧！";
  c->hero = portrait("hero", p, {605, -40}, "法师", {0.55f, 0.7f, 1, 1})->ref();
  auto* q = ring("quan", p, {0, -80}, 110);
  q->setActive(true);
  c->quan = q->ref();
  auto* s = hand("shou", q, {45, 45});  // on the ring: it follows it to the button
  s->setActive(true);
  c->shou = s->ref();
  onTap(q, c, &PanelCryup::dobyStep);
  ui.teach6 = p->ref();
}

void buildTransferPrompt(Hud& h) {
  UIManager& ui = *h.ui;
  auto* p = root("teach12", h.canvas, {0, 0}, {10, 10});
  auto* c = p->add<PanelHuan>();
  // Right of and below the knight's ring: the swap panel that the second ring
  // points at opens above the knight, and the top bar's counters stay clear;
  // the speaker stands right of the box.
  auto* box = speech("bg", p, {230, -130}, {520, 130});
  c->texShow = textIn("texShow", box, 20);
  c->logoFs = portrait("logoFs", box, {330, 0}, "法师", {0.55f, 0.7f, 1, 1})->ref();
  c->logoQs = portrait("logoQs", box, {330, 0}, "骑士", {1, 0.75f, 0.5f, 1})->ref();
  onTap(box, c, &PanelHuan::dobyStep);
  auto* q = ring("quan", p, {0, 0}, 110);
  q->add<PinOver>()->tag = GameData::heroTagQishi;
  c->quan = q->ref();
  c->shou = hand("shou", q, {45, 45})->ref();
  c->shou->setActive(true);
  onTap(q, c, &PanelHuan::clQuan);
  auto* q2 = ring("quan2", p, {0, 0}, 90);
  c->quan2 = q2->ref();
  c->shou2 = hand("shou2", q2, {40, 40})->ref();
  c->shou2->setActive(true);
  onTap(q2, c, &PanelHuan::clQuan2);
  ui.teach12 = p->ref();
}

void buildSniperPrompt(Hud& h) {
  UIManager& ui = *h.ui;
  auto* p = root("teach4", h.canvas, {0, 0}, {10, 10});
  auto* c = p->add<PanelJuji>();
  auto* box = speech("bg", p, {310, 0}, {420, 80});
  label(box, "召唤法阵二已开启：召唤狙击手吧！", 20);
  auto* q = ring("quan", p, {0, 0}, 110, "shuijing/fazhen2");
  q->setActive(true);
  hand("shou", q, {45, 45})->setActive(true);
  onTap(q, c, &PanelJuji::dobyStep);
  onTap(box, c, &PanelJuji::dobyStep);
  ui.teach4 = p->ref();
}

void buildDefenceLinePrompts(Hud& h) {
  UIManager& ui = *h.ui;
  const std::string card = "Canvas/panalCard5/buidBtn1";
  // The bar is still hidden here: looked up below it, inactive objects included.
  SceneObject* bar = h.ui->panalCard5.get();
  auto buidCard = [bar] {
    SceneObject* b = bar ? bar->find("buidBtn1") : nullptr;
    return b ? b->ref() : Ref();
  };
  // Held by reference, so the ring stays over the card's slot even when no
  // building card was brought (the card hidden): never over the prompt's text.
  auto pinToSlot = [&buidCard](SceneObject* q) {
    if (auto* pin = q->get<PinOver>()) pin->target = buidCard();
  };

  auto* p63 = root("tchNe63", h.canvas, {0, 0}, screenUnits());
  auto* c63 = p63->add<PanelNe63>();
  c63->texShowFs = textIn("texShowFs", speech("bg", p63, {0, 80}, {640, 90}), 22);
  c63->cavas = buidCard();
  auto* q63 = ring("quan", p63, {0, 0}, 100, card);
  pinToSlot(q63);
  q63->setActive(true);
  hand("shou", q63, {40, 40})->setActive(true);
  onTap(q63, c63, &PanelNe63::clQuan2);

  auto* p62 = root("tchNe6_2", h.canvas, {0, 0}, screenUnits());
  auto* c62 = p62->add<PanelNe62>();
  c62->texShowFs = textIn("texShowFs", speech("bg", p62, {0, 80}, {640, 90}), 22);
  auto* catcher = panel("noSee", p62, {0, 0}, screenUnits(), {0, 0, 0, 0.01f});
  catcher->get<eng::Image>()->raycastTarget = true;
  catcher->add<NoSeeTch62>()->ne63 = p63->ref();

  auto* p6 = root("showTchNe61", h.canvas, {0, 0}, screenUnits());
  auto* c6 = p6->add<PanelTchNe6>();
  c6->texShowFs = textIn("texShowFs", speech("bg", p6, {0, 80}, {640, 90}), 22);
  c6->cavas = buidCard();
  c6->tchNe6_2 = p62->ref();
  auto* q6 = ring("quan", p6, {0, 0}, 100, card);
  pinToSlot(q6);
  q6->setActive(true);
  hand("shou", q6, {40, 40})->setActive(true);
  onTap(q6, c6, &PanelTchNe6::clQuan2);
  ui.showTchNe61 = p6->ref();
}
}  // namespace

void buildTutorials(Hud& h) {
  UIManager& ui = *h.ui;
  // The prompts for circles 1 and 2 stand beside the crystal's circles.
  eng::World& w = h.canvas->homeWorld();
  if (!ui.tazuo1)
    if (auto* f = w.find("shuijing/fazhen1")) ui.tazuo1 = f->ref();
  if (!ui.tazuo2)
    if (auto* f = w.find("shuijing/fazhen2")) ui.tazuo2 = f->ref();
  buildWalk(h);
  buildMagePrompts(h);
  buildCrystalPrompt(h);
  buildTransferPrompt(h);
  buildSniperPrompt(h);
  buildCardPrompt(h);
  buildDefenceLinePrompts(h);
  auto* t10 = hint("teach10", h.canvas, "卡牌关卡：使用卡牌召唤友军和施放法术。");
  onTapUi(t10, h.ui, &UIManager::chaT10);
  ui.teach10 = t10->ref();
  auto* t11 = hint("teach11", h.canvas, "合理搭配英雄与友军，才能守住更难的关卡。");
  onTapUi(t11, h.ui, &UIManager::chaT11);
  ui.teach11 = t11->ref();
  buildEnergyPrompt(h);
  buildDialogue(h);
  buildVictoryPrompt(h);
}

}  // namespace scenes::hud
