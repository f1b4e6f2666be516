// Round 1-2's tutorial overlays on the pre-battle panel: a ring on hero
// slot 2 (then on the mage in the pool) and a ring on card slot 2 (then on
// the spear soldier in the card pool), each with a portrait and a line.
// A tap anywhere on an overlay is its next step, so it always closes.
// Defence-line rounds: tchNe41 sends the player to the card screen, tchNe51
// leads through the building loadout and starts the battle.
#include "data/CommonSet.h"
#include "menu/SelBuidMgr.h"
#include "menu/UISetting.h"
#include "scenes/menu_scene_teach_kit.h"
#include "scenes/menu_scene_war_kit.h"
#include "tutorial/PanelNe4.h"
#include "tutorial/PanelTchNe5.h"
#include "tutorial/TeachCfgHero.h"
#include "tutorial/shoumove.h"

namespace scenes::menu::war {
using eng::SceneObject;
using eng::Vec2;

namespace {
using ObjRefT = eng::Ref<SceneObject>;

template <class C>
SceneObject* overlay(const std::string& name, SceneObject* root, Vec2 ringAt, Vec2 toPool, const std::string& say) {
  auto* o = eng::makeUI(name, root, {0, 0}, {4000, 3000});  // wide enough to cover the panel when moved
  auto* catcher = o->add<eng::Image>();
  catcher->color = {0, 0, 0, 0.35f};
  catcher->raycastTarget = true;
  auto* c = o->add<C>();
  c->shiftX = toPool.x;
  c->shiftY = toPool.y;
  auto* q = panel("quan", o, ringAt, {130, 130}, {1, 1, 1, 1}, "UI/teach/ring");
  auto* s = panel("shou", q, {45, -45}, {48, 60}, {1, 1, 1, 1}, "UI/teach/hand");
  auto* m = s->add<shoumove>();
  m->dis = 30;
  m->speed = 4;
  m->dir = {-0.7f, 0.7f};
  c->hero = panel("hero", o, {-470, 60}, {130, 130}, {1, 1, 1, 1}, CommonSet::getChHeroLogo(GameData::HeroType::Fashi))
                ->ref();
  auto* bg = panel("bg", o, {80, 150}, {620, 100}, {0.05f, 0.06f, 0.12f, 0.92f});
  c->bg = bg->ref();
  c->Txt = makeText("Txt", bg, say, 24, {0, 0}, {590, 90})->owner()->ref();
  eng::Ref<C> r = c->template ref<C>();
  o->add<eng::Button>()->addListener([r] {
    if (auto* p = r.get()) p->dobyStep();
  });
  o->setActive(false);
  return o;
}

// tchNe41: its line and a go button with the ring on it (the menu's card
// button lies under the pre-battle panel, so a ring there circled nothing).
void toCards(Menu& m, WarConfig& w, SceneObject* root) {
  auto* o = eng::makeUI("tchNe41", root, {0, 0}, {10, 10});
  auto* p = o->add<PanelNe4_1>();
  p->cavas = m.canvas->ref();
  p->warcfg = root->ref();
  if (auto* k = m.ui->kapai.get()) p->tchNe4_2 = k->find("tchNe4_2") ? k->find("tchNe4_2")->ref() : ObjRefT();
  p->texShow = tkit::speech(o, {0, 250});
  auto* go = button("btnGo", o, "前 往", {330, 250}, {120, 56});
  auto* q = tkit::ring(o, go->ref(), 130);
  p->quan = q->ref();
  p->shou = q->find("shou")->ref();
  tkit::onTap(q, p, &PanelNe4_1::clQuan);
  p->btnGo = go->ref();
  tkit::onTap(go, p, &PanelNe4_1::clQuan);
  w.tchNe41 = o->ref();
  o->setActive(false);
}

// tchNe51 and its steps: slot 1's chooser, sword soldiers, slot 2's chooser,
// thunder storms, then tchNe55's lines and the start button.
void loadout(WarConfig& w, SceneObject* root) {
  SceneObject* bd = w.selBuid.get();
  SelBuidMgr* mgr = bd ? bd->get<SelBuidMgr>() : nullptr;
  if (!mgr) return;
  auto* o = eng::makeUI("tchNe51", root, {0, 0}, {10, 10});
  auto* p = o->add<PanelTchNe51>();
  p->selBuidMgr = bd->ref();
  p->showBuid = mgr->showBuid;
  p->texShow = tkit::speech(o, {0, 250});
  auto* q = tkit::ring(o, mgr->lsBtnBuid[0], 100);
  p->quan = q->ref();
  p->shou = q->find("shou")->ref();
  tkit::onTap(q, p, &PanelTchNe51::clQuan2);
  auto entry = [&](size_t k) { return k < mgr->lsBuids.size() ? mgr->lsBuids[k].get() : nullptr; };
  p->tchNe52 = tkit::stepRing("tchNe52", root, entry(0), p, &PanelTchNe51::clQuan52)->ref();
  p->tchNe53 = tkit::stepRing("tchNe53", root, mgr->lsBtnBuid[1].get(), p, &PanelTchNe51::clQuan53)->ref();
  p->tchNe54 = tkit::stepRing("tchNe54", root, entry(1), p, &PanelTchNe51::clQuan54)->ref();

  auto* o55 = eng::makeUI("tchNe55", root, {0, 0}, {10, 10});
  auto* p55 = o55->add<PanelTchNe55>();
  p55->wcf = root->ref();
  p55->texShow = tkit::speech(o55, {0, 250});
  SceneObject* start = root->find("box/btnStart");
  auto* q55 = tkit::ring(o55, start ? start->ref() : ObjRefT(), 110);
  p55->quan = q55->ref();
  p55->shou = q55->find("shou")->ref();
  tkit::onTap(q55, p55, &PanelTchNe55::clQuan2);
  o55->setActive(false);
  p->tchNe55 = o55->ref();
  w.tchNe51 = o->ref();
  o->setActive(false);
}
// teachCfgHero3: once three heroes are won, a ring on hero slot 3 (at
// (-160, -120) on the panel); a tap anywhere closes it.
void thirdSlot(WarConfig& w, SceneObject* root) {
  auto* o = eng::makeUI("teachCfgHero3", root, {0, 0}, {4000, 3000});
  auto* catcher = o->add<eng::Image>();
  catcher->color = {0, 0, 0, 0.35f};
  catcher->raycastTarget = true;
  auto* q = panel("quan", o, {-160, -120}, {130, 130}, {1, 1, 1, 1}, "UI/teach/ring");
  auto* s = panel("shou", q, {45, -45}, {48, 60}, {1, 1, 1, 1}, "UI/teach/hand");
  auto* m = s->add<shoumove>();
  m->dis = 30;
  m->speed = 4;
  m->dir = {-0.7f, 0.7f};
  auto* bg = panel("bg", o, {80, 150}, {620, 100}, {0.05f, 0.06f, 0.12f, 0.92f});
  makeText("Txt", bg, "第三个出战位已开启，快来配置第三位英雄吧！", 24, {0, 0}, {590, 90});
  o->add<eng::Button>();
  on(o, w.ref<WarConfig>(), &WarConfig::chaTchCfgHer3);
  o->setActive(false);
  w.teachCfgHero3 = o->ref();
}
}  // namespace

void buildWarTeach(Menu& m, WarConfig& w, SceneObject* root) {
  toCards(m, w, root);
  loadout(w, root);
  // Slot 2 at (-300, -120) on the panel, the mage's pool entry at (-110, 40).
  auto* h = overlay<TeachCfgHero>("teachCfgHero", root, {-300, -120}, {190, 160}, "点击这里，让法师一起出战吧！");
  // Card slot 2 at (155, -90), the spear soldier's pool entry at (-280, 90).
  auto* c = overlay<TeachCfgCard>("teachCfgCard", root, {155, -90}, {-435, 180}, "再把长矛兵卡牌加入出战卡组！");
  h->get<TeachCfgHero>()->warCfg = c->get<TeachCfgCard>()->warCfg = root->ref();
  w.teachCfgHero = h->ref();
  w.teachCfgCard = c->ref();
  thirdSlot(w, root);
}

}  // namespace scenes::menu::war
