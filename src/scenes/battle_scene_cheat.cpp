// The hidden cheat panel on the HUD canvas: "Canvas/AtstUIM" carries the
// component; its password field "passwor" (with the confirm button "btnSure")
// and the button panel "guaBtns" (btnTst1-8, kaiguai1-6) are hidden until
// the component lets them show.
#include <string>

#include "battle/hud/UIManager.h"
#include "battle/trials/AtstUIM.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "platform/log.h"
#include "scenes/battle_scene_parts.h"
#include "scenes/scene_common.h"

namespace scenes {
namespace {
using eng::SceneObject;

// The listener keeps a Ref and resolves it on each tap, so a tap after the panel component is gone
// does nothing. btn must already carry a Button, since get's result is used unchecked.
void bindNumber(SceneObject* btn, eng::Ref<AtstUIM> panel, void (AtstUIM::*fn)(int), int pam) {
  btn->get<eng::Button>()->addListener([panel, fn, pam] {
    if (auto* p = panel.get()) (p->*fn)(pam);
  });
}
}  // namespace

// Needs the HUD canvas to exist; without one it builds nothing.
void buildCheatPanel(eng::World& w) {
  auto* canvas = w.find("Canvas");
  if (!canvas) return;
  auto* root = eng::makeUI("AtstUIM", canvas, {0, 0}, screenUnits());
  auto panel = root->add<AtstUIM>()->ref<AtstUIM>();

  auto* pw = eng::makeUI("passwor", root, {140, -130}, {220, 48}, {0, 1});
  pw->add<eng::Image>()->color = {0.95f, 0.95f, 0.95f, 0.9f};
  pw->add<eng::InputField>();
  auto* sure = makeButton("btnSure", pw, "确定", {170, 0}, {100, 48});
  sure->get<eng::Button>()->addListener([panel] {
    if (auto* p = panel.get()) p->clSurePs();
  });
  // Only the child is hidden: root, which carries the component, is left active.
  pw->setActive(false);

  auto* btns = eng::makeUI("guaBtns", root, {140, -380}, {240, 400}, {0, 1});
  const char* tst[] = {"冻结", "胜利", "慢速", "失败", "测试波", "+999", "下一波", "火电+999"};
  for (int i = 0; i < 8; ++i) {
    // Rows step down by 50 from 175, so the eighth sits at -175 and its 44-high button ends at
    // -197, inside the panel's lower edge at -200.
    auto* b = makeButton("btnTst" + std::to_string(i + 1), btns, tst[i], {-60, 175 - 50.0f * i}, {110, 44});
    bindNumber(b, panel, &AtstUIM::ATst2, i + 1);
  }
  const char* sk[] = {"追踪", "地波", "闪电链", "火球", "风", "火电"};
  for (int i = 0; i < 6; ++i) {
    auto* b = makeButton("kaiguai" + std::to_string(i + 1), btns, sk[i], {60, 175 - 50.0f * i}, {110, 44});
    bindNumber(b, panel, &AtstUIM::kaiguai, i + 1);
  }
  btns->setActive(false);

  AtstUIM* p = panel.get();
  p->passwor = pw->ref();
  p->guaBtns = btns->ref();
}

// The hook holds w by reference and compares for equality, so it acts only when frameCount is
// exactly step. The HUD is looked up at that moment, so it may be built after this call.
void winBattleAt(eng::World& w, long step) {
  w.addPreStepHook([&w, step] {
    if (w.time().frameCount != step) return;
    if (auto* hud = w.findComponent<UIManager>()) hud->showSuccess(true, true);
    else plat::logWarn("--win-at: no battle on screen at step ", step);
  });
}

}  // namespace scenes
