// The menu's tutorial panels: the hero panel's chain (level up, then equip).
// Hidden until the hero panel shows the first one while ifTchNe3 is set.
#include "menu/HeroPanel.h"
#include "menu/UISetting.h"
#include "platform/log.h"
#include "scenes/menu_scene_parts.h"
#include "scenes/scene_common.h"
#include "scenes/menu_scene_teach_kit.h"
#include "tutorial/PanelNew3.h"

namespace scenes::menu {
using eng::SceneObject;

using namespace tkit;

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
  // The speech box sits in the empty strip under the hero list and the
  // level-up price, clear of the title, the level, the tabs and both rings.
  const eng::Vec2 sayAt{-265, -265};

  auto* p33 = eng::makeUI("tchNe3_3", box, {0, 0}, {10, 10});
  auto* c33 = p33->add<PanelNew3_3>();
  c33->cavas = canvas;
  c33->texShow = speech(p33, sayAt);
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
  c3->texShow = speech(p3, sayAt);
  auto* q3 = ring(p3, hp->mid_btn, 90);
  c3->quan = q3->ref();
  c3->shou = q3->find("shou")->ref();
  onTap(q3, c3, &PanelNew3::clQuan2);
  p3->setActive(false);
  ui.tchNe3_2 = p3->ref();
  buildCardTutorials(m);
}

}  // namespace scenes::menu
