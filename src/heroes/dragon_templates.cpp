/*
 * Builds the dragon side's objects: four heroes, the little dragon, four projectiles and the
 * behaviours of three vortex stages. One hero builder is shared, so those kinds differ in
 * controller, colour and, for Tianlong, an extra mouth point. Projectiles pair a registered shape
 * with a body and their own component. The vortex stages get no shape here, only a component
 * attached under the effect's name.
 */
#include "heroes/dragon_templates.h"

#include "battle/HeroHandlMSG.h"
#include "battle/SpawnManager.h"
#include "data/CommonSet.h"
#include "engine/clip.h"
#include "engine/physics.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "heroes/DilongCtrl.h"
#include "heroes/HeroCtrl.h"
#include "heroes/TianlongCtrl.h"
#include "heroes/Xiaolong.h"
#include "heroes/YuanguCtrl.h"
#include "heroes/dan_xl.h"
#include "heroes/huixuandao.h"
#include "heroes/longjuan.h"
#include "heroes/tieqiu.h"
#include "heroes/xuanwo_bao.h"
#include "heroes/xuanwo_fang.h"
#include "heroes/xuanwo_shou.h"
#include "scenes/battle_templates.h"

namespace {
using HT = GameData::HeroType;
// Hero pieces below use orders from 4 to 9, so shots at 15 are drawn over all of them.
constexpr int kHeroOrder = 5, kShotOrder = 15;

// Makes a visible child. Pure anchor points such as guadian have no sprite and are created
// directly instead.
eng::SceneObject* part(eng::SceneObject& parent, const char* name, Vector3 local, Vector2 size, eng::Color c,
                       bool circle = false, int order = kHeroOrder) {
  eng::SceneObject* o = eng::world().create(name, &parent);
  o->localPosition = local;
  auto* sr = o->add<eng::SpriteRenderer>();
  sr->size = size;
  sr->color = c;
  sr->circle = circle;
  sr->sortingOrder = order;
  return o;
}

// The hero object: body, tag, clips, router and the children the hero base
// finds by name (bar, anchor, ring, swap panel with its buttons).
template <class T>
void buildHero(eng::SceneObject& root, HT ht, eng::Color c) {
  const std::string templ = SpawnManager::heroTemplate(ht);
  root.tag = CommonSet::GetHeroTag(ht);
  auto* sr = root.add<eng::SpriteRenderer>();
  sr->size = {0.9f, 1.3f};
  sr->color = c;
  sr->sortingOrder = kHeroOrder;
  root.add<eng::Collider2D>()->size = {0.9f, 1.3f};
  root.add<eng::Body2D>();
  root.add<eng::ClipPlayer>()->templateName = templ;
  // Added after the sprite, collider, body and clip player, so the controller finds them on the
  // object. The child names below are lookup keys: renaming one here breaks the code that searches
  // for it.
  root.add<T>();
  root.add<HeroHandlMSG>();
  eng::world().create("guadian", &root)->localPosition = {0, 0.2f, 0};
  eng::SceneObject* bar = part(root, "xuetiao", {0, 0.85f, 0}, {1, 0.14f}, {0.15f, 0.15f, 0.15f, 1});
  // A child of the bar, so it moves along with it, and one order higher, so the red fill covers
  // the dark background.
  part(*bar, "hong", {}, {1, 0.1f}, {0.9f, 0.1f, 0.1f, 1}, false, kHeroOrder + 1);
  // One order below the body and hidden at first; zhaohuan::heroUp, for example, shows the ring
  // for a hero that arrives selected.
  part(root, "taoquan", {0, -0.6f, 0}, {1.1f, 0.4f}, {0.3f, 1, 0.4f, 0.8f}, true, kHeroOrder - 1)->setActive(false);
  eng::SceneObject* panel = eng::world().create("changeHero", &root);
  panel->localPosition = {0, 1.35f, 0};
  // Left and right are the same pair mirrored in x. The centres lie 0.9 apart and the two tap
  // radii add up to 0.56, so the tap circles leave a gap of 0.34 and one tap cannot hit both.
  for (auto [name, lock, x] : {std::tuple{"leftHero", "lfLock", -0.45f}, std::tuple{"rightHero", "rtLock", 0.45f}}) {
    eng::SceneObject* b = part(*panel, name, {x, 0, 0}, {0.55f, 0.55f}, {0.95f, 0.85f, 0.3f, 1}, true, 8);
    auto* bc = b->add<eng::Collider2D>();
    bc->shape = eng::Collider2D::Shape::Circle;
    bc->radius = 0.28f;
    // Hung on the panel rather than on the button, so lock and button can be shown independently;
    // order 9 puts it over the button's 8.
    part(*panel, lock, {x, 0, 0}, {0.25f, 0.25f}, {0.2f, 0.2f, 0.2f, 1}, false, 9);
  }
  // Switching off the parent hides buttons and locks together.
  panel->setActive(false);
  // TianlongCtrl::start looks this child up by name and flashes its roar and summon effects there.
  if (ht == HT::Tianlong) eng::world().create("shot_zui", &root)->localPosition = {0.5f, 0.3f, 0};
}

template <class T>
void shot(eng::World& w, const char* name, scenes::ShapeLook look) {
  scenes::registerShape(w, name, look, [](eng::SceneObject& root) {
    // The shape may come with a body already; the check avoids adding a second.
    if (!root.get<eng::Body2D>()) root.add<eng::Body2D>();
    root.add<T>();
  });
}

template <class T>
void effectStage(const char* name) {
  scenes::setEffectBehaviour(name, [](eng::SceneObject& root) { root.add<T>(); });
}
}  // namespace

void registerDragonTemplates(eng::World& w) {
  // Replaces the stand-in templates of these kinds, under the director's names.
  w.registerTemplate(SpawnManager::heroTemplate(HT::Dilong),
                     [](eng::SceneObject& r) { buildHero<DilongCtrl>(r, HT::Dilong, {0.55f, 0.4f, 0.25f, 1}); });
  w.registerTemplate(SpawnManager::heroTemplate(HT::Tianlong),
                     [](eng::SceneObject& r) { buildHero<TianlongCtrl>(r, HT::Tianlong, {0.35f, 0.6f, 0.95f, 1}); });
  w.registerTemplate(SpawnManager::heroTemplate(HT::Tiejuren),
                     [](eng::SceneObject& r) { buildHero<HeroCtrl>(r, HT::Tiejuren, {0.5f, 0.5f, 0.55f, 1}); });
  w.registerTemplate(SpawnManager::heroTemplate(HT::Yuangu),
                     [](eng::SceneObject& r) { buildHero<YuanguCtrl>(r, HT::Yuangu, {0.7f, 0.35f, 0.8f, 1}); });

  scenes::registerShape(w, "xiaolong", {{0.7f, 0.5f}, {0.3f, 0.7f, 0.3f, 1}, false, kHeroOrder, {0.6f, 0.6f, 0.6f}},
                        [](eng::SceneObject& root) {
                          // Every little dragon gets this same tag, so a lookup by tag cannot tell
                          // two of them apart.
                          root.tag = GameData::heroTagXiaolong;
                          root.add<eng::Body2D>();
                          root.add<Xiaolong>();
                          root.add<HeroHandlMSG>();
                        });
  shot<longjuan>(w, "longjuan", {{0.6f, 0.9f}, {0.7f, 0.9f, 0.9f, 0.85f}, false, kShotOrder});
  shot<dan_xl>(w, "dan_xl", {{0.3f, 0.2f}, {1, 0.6f, 0.3f, 1}, true, kShotOrder});
  shot<huixuandao>(w, "huixuan", {{0.6f, 0.6f}, {0.8f, 0.8f, 0.85f, 1}, true, kShotOrder});
  // The name comes from the component's own constant, so it is written down in one place.
  shot<tieqiu>(w, tieqiu::kTemplate, {{0.45f, 0.45f}, {0.35f, 0.35f, 0.4f, 1}, true, kShotOrder});

  // DilongCtrl adds xuanwo_fang itself when its effect copy arrives without it, so the two places
  // have to agree on the component.
  effectStage<xuanwo_fang>("xuanwo_fang");
  effectStage<xuanwo_shou>("xuanwo_shou");
  effectStage<xuanwo_bao>("xuanwo_bao");
}
