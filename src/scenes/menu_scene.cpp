/*
 * Builds the menu scene in code: camera and common set, the sound object, one canvas that carries
 * UISetting, then the screens through a run of builders. The builders share a Menu, which holds
 * the canvas and a ref to the UISetting, and they pass objects on through UISetting's fields, so
 * their order matters. The helpers in scenes::menu give them tapless panels, coloured buttons and
 * framed screens that start hidden.
 */
#include "scenes/menu_scene.h"

#include "battle/effects/AudioManager.h"
#include "data/GameData.h"
#include "economy/UiTools.h"
#include "engine/audio.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "menu/UISetting.h"
#include "menu/WarConfig.h"
#include "scenes/mark_when.h"
#include "scenes/menu_scene_parts.h"
#include "scenes/scene_common.h"

namespace scenes {
namespace menu {

eng::SceneObject* panel(const std::string& name, eng::SceneObject* parent, eng::Vec2 pos, eng::Vec2 size,
                        eng::Color c, const std::string& sprite, eng::Vec2 anchor) {
  auto* o = eng::makeUI(name, parent, pos, size, anchor);
  auto* img = o->add<eng::Image>();
  img->color = c;
  img->sprite = sprite;
  img->raycastTarget = false;
  return o;
}

eng::SceneObject* button(const std::string& name, eng::SceneObject* parent, const std::string& label, eng::Vec2 pos,
                         eng::Vec2 size, eng::Color c, eng::Vec2 anchor) {
  auto* b = makeButton(name, parent, label, pos, size);
  // pos counts from the anchor: btnClose in frame() has anchor {1, 1} and pos {-70, -34}, so it
  // sits 70 left of and 34 below the box's top right corner.
  b->anchor = anchor;
  b->get<eng::Image>()->color = c;
  return b;
}

// A null object or one without a Button is skipped silently. The listener holds a Ref, so a tap
// after the UISetting is gone does nothing.
void bind(eng::SceneObject* o, eng::Ref<UISetting> ui, void (UISetting::*fn)()) {
  if (auto* b = o ? o->get<eng::Button>() : nullptr)
    b->addListener([ui, fn] { if (auto* u = ui.get()) (u->*fn)(); });
}

eng::SceneObject* frame(Menu& m, const std::string& name, const std::string& title, void (UISetting::*close)(),
                        eng::Vec2 size) {
  // The root holds the screen's manager; its shade (which swallows taps) and
  // box are what shows.
  auto* root = eng::makeUI(name, m.canvas, {0, 0}, screenUnits());
  auto* shade = panel("shade", root, {0, 0}, screenUnits(), {0, 0, 0, 0.55f});
  shade->get<eng::Image>()->raycastTarget = true;
  auto* box = panel("box", root, {0, -20}, size, {0.13f, 0.16f, 0.24f, 1});  // opaque: hides what lies under it
  box->get<eng::Image>()->raycastTarget = true;
  auto* t = makeText("title", box, title, 34, {0, -34}, {600, 50});
  t->owner()->anchor = {0.5f, 1};
  t->color = {1, 0.9f, 0.6f, 1};
  bind(button("btnClose", box, "关闭", {-70, -34}, {110, 52}, {0.75f, 0.25f, 0.2f, 1}, {1, 1}), m.ui, close);
  hideAway(root);
  return root;
}

void hideUnderWarPanel(eng::SceneObject* host, eng::SceneObject* control, eng::Ref<UISetting> ui) {
  auto* marks = host->get<MarkWhen>();
  if (!marks) marks = host->add<MarkWhen>();
  // warCfg is read at each check, not when the mark is added, so controls can be registered before
  // buildMenuScene() fills that field. If the UISetting is gone, the control shows.
  marks->add(control, [ui] {
    const UISetting* u = ui.get();
    return !u || !u->shown(u->warCfg);
  });
}

void hideAway(eng::SceneObject* o) {
  o->setPosition({-2100, 2100, 0});
  UISetting::setShown(o, false);
}

}  // namespace menu

void buildMenuScene(eng::World& w) {
  addCamera(w);
  addCommonSet(w);

  // The sound object: effects play on a source of their own.
  auto* au = w.create("AudioManager");
  au->tag = GameData::tagAudio;
  auto* fx = w.create("effectmusic", au);
  auto* src = fx->add<eng::AudioSource>();
  src->clip = "bgmMenu";
  src->loop = true;
  au->add<AudioManager>()->effectmusic = src->ref<eng::AudioSource>();

  auto* canvas = addCanvas(w);
  menu::Menu m{canvas, canvas->add<UISetting>()->ref<UISetting>()};

  auto* tools = w.create("uiTools");
  auto* uit = tools->add<UiTools>();

  menu::buildMain(m);
  menu::buildMap(m);
  menu::buildPanels(m);
  menu::buildCards(m);
  menu::buildShop(m);
  menu::buildQiyuan(m);
  menu::buildSettings(m);
  menu::buildForge(m);
  menu::buildDaily(m);
  menu::buildMenuTutorials(m);

  auto* war = eng::makeUI("warCfg", canvas, {0, 0}, screenUnits());
  menu::buildWarConfig(m, war);
  // A builder above must have filled tiaozhan by now, or the challenges are left out.
  if (auto* tz = m.ui->tiaozhan.get()) menu::buildChallenges(tz, war);
  m.ui->warCfg = war->ref();
  uit->wcf = war->ref();
  // These copy the fields as they stand now, so a builder that fills one of them has to run
  // earlier.
  uit->shop = m.ui->shop;
  uit->xuyuan = m.ui->qiyuan;
  uit->qian = m.ui->qiandao;
  uit->skup = m.ui->hero;
  menu::buildDots(m);  // last: on buttons every other builder has made
}

}  // namespace scenes
