// The menu's tutorial panels: the hero panel's chain (level up, then equip).
// Hidden until the hero panel shows the first one while ifTchNe3 is set.
#include "menu/HeroPanel.h"
#include "menu/UISetting.h"
#include "platform/log.h"
#include "scenes/menu_scene_parts.h"
#include "scenes/scene_common.h"
#include "tutorial/PanelNew3.h"
#include "tutorial/PinOver.h"
#include "tutorial/shoumove.h"

namespace scenes::menu {
using eng::SceneObject;

namespace {
const eng::Color kBox{0.05f, 0.06f, 0.12f, 0.92f};
const eng::Color kRing{1, 0.82f, 0.25f, 0.55f};

template <class C>
void onTap(SceneObject* o, C* c, void (C::*fn)()) {
  if (auto* img = o->get<eng::Image>()) img->raycastTarget = true;
  auto* b = o->get<eng::Button>();
  if (!b) b = o->add<eng::Button>();
  eng::Ref<C> r = c->template ref<C>();
  b->addListener([r, fn] {
    if (auto* p = r.get()) (p->*fn)();
  });
}

SceneObject* ring(SceneObject* parent, eng::Ref<SceneObject> over, float d) {
  auto* q = panel("quan", parent, {0, 0}, {d, d}, kRing);
  q->add<PinOver>()->target = over;
  auto* s = panel("shou", q, {40, 40}, {40, 52}, {1, 0.95f, 0.85f, 1});
  auto* m = s->add<shoumove>();
  m->dis = 30;
  m->speed = 4;
  m->dir = {-0.7f, 0.7f};
  return q;
}

eng::Ref<SceneObject> speech(SceneObject* parent, eng::Vec2 pos) {
  auto* box = panel("bg", parent, pos, {560, 90}, kBox);
  return makeText("texShow", box, "", 22, {0, 0}, {530, 80})->owner()->ref();
}
}  // namespace

void buildMenuTutorials(Menu& m) {
  UISetting& ui = *m.ui;
  SceneObject* hero = ui.hero.get();
  SceneObject* box = hero ? hero->find("box") : nullptr;
  HeroPanel* hp = hero ? hero->get<HeroPanel>() : nullptr;
  if (!box || !hp) {
    plat::logWarn("menu: no hero panel for its tutorial ", box != nullptr, hp != nullptr);
    return;
  }
  const eng::Ref<SceneObject> canvas = m.canvas->ref();

  auto* p33 = eng::makeUI("tchNe3_3", box, {0, 0}, {10, 10});
  auto* c33 = p33->add<PanelNew3_3>();
  c33->cavas = canvas;
  c33->texShow = speech(p33, {0, 250});
  auto* q33 = ring(p33, box->find("heroEquips/AonekeyChuan") ? box->find("heroEquips/AonekeyChuan")->ref()
                                                              : eng::Ref<SceneObject>(),
                   90);
  c33->quan = q33->ref();
  c33->shou = q33->find("shou")->ref();
  onTap(q33, c33, &PanelNew3_3::clQuan2);
  onTap(box->find("tchNe3_3/bg"), c33, &PanelNew3_3::chaTech);
  p33->setActive(false);

  auto* p3 = eng::makeUI("tchNe3_2", box, {0, 0}, {10, 10});
  auto* c3 = p3->add<PanelNew3>();
  c3->cavas = canvas;
  c3->tchNe3_3 = p33->ref();
  c3->texShow = speech(p3, {0, 250});
  auto* q3 = ring(p3, hp->mid_btn, 90);
  c3->quan = q3->ref();
  c3->shou = q3->find("shou")->ref();
  onTap(q3, c3, &PanelNew3::clQuan2);
  p3->setActive(false);
  ui.tchNe3_2 = p3->ref();
}

}  // namespace scenes::menu
