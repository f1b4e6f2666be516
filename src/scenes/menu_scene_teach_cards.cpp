// The card screen's tutorial chain on "Canvas/kapai": the first panel asks
// for sword soldiers, rings then lead through the tile's own build and
// finish-now dialogs, the same again for thunder storms, and a last panel
// leads back to round 4 (its hint on the canvas). Started from the
// pre-battle panel's tchNe41 (menu_scene_war_teach.cpp).
#include "menu/CardBean.h"
#include "menu/CardMgr.h"
#include "menu/UISetting.h"
#include "platform/log.h"
#include "scenes/menu_scene_teach_kit.h"
#include "tutorial/PanelNe4.h"

namespace scenes::menu {
using eng::SceneObject;
using namespace tkit;

namespace {
SceneObject* find(SceneObject* o, const std::string& path) { return o ? o->find(path) : nullptr; }

// The five rings of one card's recruit steps, the last one leading to `next`.
template <class P>
void cardSteps(P* p, SceneObject* root, SceneObject* tile, SceneObject* box, const std::string& names,
               void (P::*build)(), void (P::*confirm)(), void (P::*now)(), void (P::*yes)()) {
  p->stBuild = stepRing("tchNe" + names + "_build", root, find(tile, "btnBuid1"), p, build)->ref();
  p->stConfirm = stepRing("tchNe" + names + "_cfm", root, find(box, "buidCfm/btnCfm"), p, confirm)->ref();
  p->stNow = stepRing("tchNe" + names + "_now", root, find(tile, "btnBuid2"), p, now)->ref();
  p->stNowYes = stepRing("tchNe" + names + "_yes", root, find(box, "buidNow/btnYes"), p, yes)->ref();
}
}  // namespace

void buildCardTutorials(Menu& m) {
  UISetting& ui = *m.ui;
  SceneObject* kapai = ui.kapai.get();
  CardMgr* cm = kapai ? kapai->get<CardMgr>() : nullptr;
  CardBean* b1 = cm ? cm->bean(1) : nullptr;
  CardBean* b12 = cm ? cm->bean(12) : nullptr;
  SceneObject* box = kapai ? kapai->find("box") : nullptr;
  if (!cm || !b1 || !b12 || !box) {
    plat::logWarn("menu: no card screen for its tutorial");
    return;
  }
  const eng::Ref<SceneObject> canvas = m.canvas->ref();

  // Last first: each panel needs the next one's object.
  auto* h49 = eng::makeUI("TchNe49", m.canvas, {0, 0}, {10, 10});
  auto* p48o = eng::makeUI("tchNe48", kapai, {0, 0}, {10, 10});
  auto* p48 = p48o->add<PanelNe48>();
  p48->cavas = canvas;
  p48->TchNe49 = h49->ref();
  p48->texShow = speech(p48o, {0, 250});
  auto* q48 = ring(p48o, find(box, "btnClose") ? find(box, "btnClose")->ref() : eng::Ref<SceneObject>(), 90);
  p48->quan = q48->ref();
  p48->shou = q48->find("shou")->ref();
  onTap(q48, p48, &PanelNe48::clQuan);
  makeText("say", panel("bg", h49, {0, 150}, {560, 70}, kBox), "前往第4天，开始防线战斗吧！", 22, {0, 0}, {530, 60});
  auto* q49 = ring(h49, {}, 110);
  onTap(q49, p48, &PanelNe48::clRound);
  onTap(h49->find("bg"), p48, &PanelNe48::clRound);
  h49->setActive(false);
  p48o->setActive(false);

  auto* p45o = eng::makeUI("tchNe45", kapai, {0, 0}, {10, 10});
  auto* p45 = p45o->add<PanelTchNe45>();
  p45->cardMgr = kapai->ref();
  p45->selTile = b12->obj().ref();
  p45->texShow = speech(p45o, {0, 250});
  p45->stNext = p48o->ref();
  auto* q45 = ring(p45o, b12->obj().ref(), 110);
  p45->quan = q45->ref();
  onTap(q45, p45, &PanelTchNe45::clQuan);
  cardSteps(p45, kapai, &b12->obj(), box, "46", &PanelTchNe45::clQuan46, &PanelTchNe45::clQuan461,
            &PanelTchNe45::clQuan47, &PanelTchNe45::clQuan471);
  p45o->setActive(false);

  auto* p42o = eng::makeUI("tchNe4_2", kapai, {0, 0}, {10, 10});
  auto* p42 = p42o->add<PanelNe4_2>();
  p42->cardMgr = kapai->ref();
  p42->selTile = b1->obj().ref();
  p42->texShow = speech(p42o, {0, 250});
  p42->stNext = p45o->ref();
  auto* q42 = ring(p42o, b1->obj().ref(), 110);
  p42->quan = q42->ref();
  onTap(q42, p42, &PanelNe4_2::clQuan);
  cardSteps(p42, kapai, &b1->obj(), box, "43", &PanelNe4_2::clQuan43, &PanelNe4_2::clQuan431, &PanelNe4_2::clQuan44,
            &PanelNe4_2::clQuan441);
  // The finish-now step also says what it does.
  auto* p44 = p42->stNow->add<PanelTchNe44>();
  p44->texShow = speech(p42->stNow.get(), {0, 250});
  p42o->setActive(false);
}

}  // namespace scenes::menu
