// The settings dialog in "Canvas/setting/box": music and effect switches,
// the code box, the information panel, the data reset with its confirmation
// and the review prompt. SetMgr on the panel's root does the work.
#include <string>

#include "data/GameData.h"
#include "economy/SetMgr.h"
#include "engine/ui.h"
#include "menu/UISetting.h"
#include "scenes/menu_scene_kit.h"

namespace scenes::menu {
using eng::SceneObject;
using eng::Vec2;

namespace {
const eng::Color kOn{0.25f, 0.65f, 0.4f, 1}, kOff{0.45f, 0.45f, 0.48f, 1}, kBlue{0.25f, 0.5f, 0.85f, 1},
    kRed{0.75f, 0.25f, 0.2f, 1}, kPopup{0.1f, 0.12f, 0.2f, 1}, kGold{1, 0.9f, 0.55f, 1};

using kit::onTap;

// A modal card over the dialog: a veil over the whole box swallows taps and
// dims what is behind; the card's texts and buttons are the veil's children.
SceneObject* card(const std::string& name, SceneObject* box, Vec2 size, const std::string& title,
                 eng::Ref<SetMgr> r) {
  auto* veil = panel(name, box, {0, 0}, box->size, {0.04f, 0.05f, 0.09f, 0.9f});
  veil->get<eng::Image>()->raycastTarget = true;
  veil->add<eng::Button>();
  onTap(veil, r, &SetMgr::clBlank);  // a tap beside the card only clicks
  panel("card", veil, {0, -10}, size, kPopup, "界面/通用界面/奖励弹窗");
  makeText("title", veil, title, 30, {0, size.y / 2 - 50}, {size.x - 40, 44})->color = kGold;
  return veil;
}
void line(SceneObject* p, const std::string& name, const std::string& s, int size, Vec2 at, float w) {
  makeText(name, p, s, size, at, {w, float(size) * 1.6f})->color = {0.92f, 0.92f, 0.95f, 1};
}
}  // namespace

void buildSettings(Menu& m) {
  SceneObject* root = m.ui->setting.get();
  if (!root) return;
  SceneObject* box = root->find("box");
  auto* mgr = root->add<SetMgr>();
  eng::Ref<SetMgr> r = mgr->ref<SetMgr>();

  // The switches: the button shows the state and a tap changes it.
  struct Switch { const char* label; float y; eng::Ref<SceneObject>* on; eng::Ref<SceneObject>* off;
                  void (SetMgr::*turnOff)(); void (SetMgr::*turnOn)(); const char* onName; const char* offName; };
  const Switch sw[] = {
      {"背景音乐", 160, &mgr->musiOn, &mgr->musiOff, &SetMgr::MusicOn, &SetMgr::MusicOff, "musiOn", "musiOff"},
      {"音效", 70, &mgr->effOn, &mgr->effOff, &SetMgr::EffOn, &SetMgr::EffOff, "effOn", "effOff"},
  };
  for (const Switch& s : sw) {
    line(box, std::string(s.onName) + "Label", s.label, 28, {-200, s.y}, 240);
    auto* on = button(s.onName, box, "开", {60, s.y}, {130, 56}, kOn);
    auto* off = button(s.offName, box, "关", {60, s.y}, {130, 56}, kOff);
    off->get<eng::Image>()->sprite = GameData::btnPos_hui;
    onTap(on, r, s.turnOff);
    onTap(off, r, s.turnOn);
    *s.on = on->ref();
    *s.off = off->ref();
  }

  // The code box and its confirm button.
  line(box, "maziLabel", "兑换码", 28, {-200, -20}, 240);
  auto* field = panel("mazi", box, {60, -20}, {300, 56}, {0.95f, 0.95f, 0.95f, 0.95f});
  field->get<eng::Image>()->raycastTarget = true;
  auto* in = field->add<eng::InputField>();
  in->characterLimit = 32;
  mgr->mazi = in->ref<eng::InputField>();
  onTap(button("btnSure", box, "兑换", {300, -20}, {130, 56}, kBlue), r, &SetMgr::clSure);

  onTap(button("btnMaker", box, "关于游戏", {-150, -140}, {200, 60}), r, &SetMgr::clMaker);
  onTap(button("btnReset", box, "重置数据", {150, -140}, {200, 60}, kRed), r, &SetMgr::ResetData);

  // The information panel: a tap anywhere on it closes it.
  auto* mk = card("maker", box, {640, 380}, "关于游戏", r);
  line(mk, "Text1", "水晶守卫", 28, {0, 60}, 560);
  line(mk, "Text2", "守护水晶，抵御一波又一波的怪物。", 22, {0, 10}, 560);
  line(mk, "Text3", "音乐与音效均为程序合成。", 22, {0, -30}, 560);
  auto* mkClose = button("btnClose", mk, "关闭", {0, -130}, {160, 56}, kRed);
  onTap(mkClose, r, &SetMgr::closeMaker);
  mgr->maker = mk->ref();
  // The developer box: a round table row (scene*100000 + round*100 + 1) whose
  // waves are checked; the result goes to the log only.
  line(mk, "tstLabel", "数据检查", 18, {-190, -75}, 120);
  auto* tst = panel("maziTst", mk, {-20, -75}, {200, 40}, {0.95f, 0.95f, 0.95f, 0.95f});
  tst->get<eng::Image>()->raycastTarget = true;
  auto* tin = tst->add<eng::InputField>();
  tin->characterLimit = 9;
  mgr->maziTst = tin->ref<eng::InputField>();
  onTap(button("btnTest", mk, "检查", {150, -75}, {100, 40}, kOff), r, &SetMgr::clTest);

  // The reset confirmation.
  auto* cf = card("confirm", box, {620, 340}, "重置数据", r);
  line(cf, "Text", "确定要清除全部进度吗？\n此操作无法撤销。", 24, {0, 20}, 560);
  onTap(button("btnYes", cf, "确定", {-120, -110}, {170, 60}, kRed), r, &SetMgr::clYes);
  onTap(button("btnNo", cf, "取消", {120, -110}, {170, 60}, kBlue), r, &SetMgr::clNo);
  mgr->confirm = cf->ref();

  // The review prompt.
  auto* sg = card("saygood", box, {660, 380}, "给我们评价", r);
  line(sg, "Text", "喜欢水晶守卫吗？\n去商店给个好评，首次前往奖励 1000 钻石！", 24, {0, 30}, 600);
  onTap(button("btnGoSay", sg, "去评价", {-130, -120}, {190, 60}, kOn), r, &SetMgr::clGoSay);
  onTap(button("btnNext", sg, "以后再说", {130, -120}, {190, 60}, kOff), r, &SetMgr::clNext);
  mgr->saygood = sg->ref();
}

}  // namespace scenes::menu
