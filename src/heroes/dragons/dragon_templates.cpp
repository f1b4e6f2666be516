/*
 * Fills the world with the recipes for the dragon and giant heroes, the little dragon and their
 * projectiles. Each recipe is a lambda that receives a bare root object and hangs parts and one
 * behaviour on it, so the building work sits in those lambdas and not in registerDragonTemplates.
 * Heroes share one layout through buildHero, projectiles add a body and a script to a plain shape
 * through shot, and the vortex stages only attach a script to an effect known by name.
 */
#include "heroes/dragons/dragon_templates.h"

#include "battle/director/HeroHandlMSG.h"
#include "battle/director/SpawnManager.h"
#include "data/CommonSet.h"
#include "engine/clip.h"
#include "engine/physics.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "heroes/dragons/DilongCtrl.h"
#include "heroes/giants/HeroCtrl.h"
#include "heroes/dragons/TianlongCtrl.h"
#include "heroes/dragons/Xiaolong.h"
#include "heroes/giants/YuanguCtrl.h"
#include "heroes/shots/dan_xl.h"
#include "heroes/base/hero_parts.h"
#include "heroes/shots/huixuandao.h"
#include "heroes/shots/longjuan.h"
#include "heroes/shots/tieqiu.h"
#include "heroes/shots/xuanwo_bao.h"
#include "heroes/shots/xuanwo_fang.h"
#include "heroes/shots/xuanwo_shou.h"
#include "battle/effects/templates.h"

namespace {
using HT = GameData::HeroType;
constexpr int kHeroOrder = heroparts::kBodyOrder, kShotOrder = 15;

// The hero object: body, tag, clips, router and the children the hero base
// finds by name when it starts (bar, anchor, ring, swap panel with its
// buttons, each button followed by its lock mark).
template <class T>
void buildHero(eng::SceneObject& root, HT ht, eng::Color c) {
  const std::string templ = SpawnManager::heroTemplate(ht);
  root.tag = CommonSet::GetHeroTag(ht);
  heroparts::heroBody(root, templ, c);
  root.add<T>();
  root.add<HeroHandlMSG>();
  heroparts::barAndAnchor(root, nullptr, 0.2f, 0.85f, {1, 0.14f}, {1, 0.1f});
  heroparts::selectionRing(root, nullptr);
  eng::SceneObject* panel = heroparts::swapPanel(root, nullptr);
  // Button and lock mark get the same x, so the mark sits on its button: -0.45 for the left pair,
  // 0.45 for the right.
  for (auto [name, lock, x] : {std::tuple{"leftHero", "lfLock", -0.45f}, std::tuple{"rightHero", "rtLock", 0.45f}}) {
    heroparts::swapButton(*panel, name, x);
    heroparts::lockMark(*panel, lock, x);
  }
  // Switched off last, once its children are in place, so a new hero shows no swap buttons until
  // something turns the panel on.
  panel->setActive(false);
  if (ht == HT::Tianlong) eng::world().create("shot_zui", &root)->localPosition = {0.5f, 0.3f, 0};
}

template <class T>
void shot(eng::World& w, const char* name, templates::ShapeLook look) {
  templates::registerShape(w, name, look, [](eng::SceneObject& root) {
    // Keeps a body the shape may already have brought and adds one only when it is missing. It
    // comes before the script, so T can count on finding a body on its object.
    if (!root.get<eng::Body2D>()) root.add<eng::Body2D>();
    root.add<T>();
  });
}

template <class T>
void effectStage(const char* name) {
  templates::setEffectBehaviour(name, [](eng::SceneObject& root) { root.add<T>(); });
}
}  // namespace

void registerDragonTemplates(eng::World& w) {
  // Replaces the stand-in templates of these kinds, under the director's names.
  w.registerTemplate(SpawnManager::heroTemplate(HT::Dilong),
                     [](eng::SceneObject& r) { buildHero<DilongCtrl>(r, HT::Dilong, {0.55f, 0.4f, 0.25f, 1}); });
  w.registerTemplate(SpawnManager::heroTemplate(HT::Tianlong),
                     [](eng::SceneObject& r) { buildHero<TianlongCtrl>(r, HT::Tianlong, {0.35f, 0.6f, 0.95f, 1}); });
  // Despite its general name, HeroCtrl is the iron giant's own behaviour: its constructor fixes
  // the type to Tiejuren.
  w.registerTemplate(SpawnManager::heroTemplate(HT::Tiejuren),
                     [](eng::SceneObject& r) { buildHero<HeroCtrl>(r, HT::Tiejuren, {0.5f, 0.5f, 0.55f, 1}); });
  w.registerTemplate(SpawnManager::heroTemplate(HT::Yuangu),
                     [](eng::SceneObject& r) { buildHero<YuanguCtrl>(r, HT::Yuangu, {0.7f, 0.35f, 0.8f, 1}); });

  // Built without buildHero, so it has no life bar, selection ring or swap panel. It still gets
  // the message router next to its script, because doByMSG keeps its attacker count.
  templates::registerShape(w, "xiaolong", {{0.7f, 0.5f}, {0.3f, 0.7f, 0.3f, 1}, false, kHeroOrder, {0.6f, 0.6f, 0.6f}},
                        [](eng::SceneObject& root) {
                          root.tag = GameData::heroTagXiaolong;
                          root.add<eng::Body2D>();
                          root.add<Xiaolong>();
                          root.add<HeroHandlMSG>();
                        });
  shot<longjuan>(w, "longjuan", {{0.6f, 0.9f}, {0.7f, 0.9f, 0.9f, 0.85f}, false, kShotOrder});
  shot<dan_xl>(w, "dan_xl", {{0.3f, 0.2f}, {1, 0.6f, 0.3f, 1}, true, kShotOrder});
  shot<huixuandao>(w, "huixuan", {{0.6f, 0.6f}, {0.8f, 0.8f, 0.85f, 1}, true, kShotOrder});
  shot<tieqiu>(w, tieqiu::kTemplate, {{0.45f, 0.45f}, {0.35f, 0.35f, 0.4f, 1}, true, kShotOrder});

  effectStage<xuanwo_fang>("xuanwo_fang");
  effectStage<xuanwo_shou>("xuanwo_shou");
  effectStage<xuanwo_bao>("xuanwo_bao");
}
