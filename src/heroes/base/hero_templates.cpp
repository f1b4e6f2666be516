/*
 * Registers the builders for the battle's heroes, the summon effect and two wave projectiles, and
 * puts the floor into the world. The builders are functions handed to the world, so registering
 * makes no hero; the floor is the one object created at once. Each hero builder tags the root,
 * adds a controller and then hangs the shared parts on it.
 */
#include "heroes/base/hero_templates.h"

#include <string>

#include "battle/director/HeroHandlMSG.h"
#include "battle/director/SpawnManager.h"
#include "data/CommonSet.h"
#include "data/SingtonData.h"
#include "engine/clip.h"
#include "engine/physics.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "heroes/base/IdleHero.h"
#include "heroes/knight/Jianqi.h"
#include "heroes/base/hero_parts.h"
#include "heroes/knight/QishiCtrl.h"
#include "heroes/knight/QishiXuetiao.h"
#include "heroes/base/zhaohuan.h"
#include "battle/effects/templates.h"

namespace {
using HT = GameData::HeroType;

// Stand-in shapes, drawn above the floor and the monsters.
constexpr int kHeroOrder = heroparts::kBodyOrder, kFloorOrder = -20;

// Zhongjian is the one registered kind without a case, so it takes the default red.
eng::Color colourOf(HT ht) {
  switch (ht) {
    case HT::Qishi: return {0.85f, 0.85f, 0.95f, 1};
    case HT::Dilong: return {0.55f, 0.4f, 0.25f, 1};
    case HT::Tianlong: return {0.35f, 0.6f, 0.95f, 1};
    case HT::Tiejuren: return {0.5f, 0.5f, 0.55f, 1};
    case HT::Yuangu: return {0.7f, 0.35f, 0.8f, 1};
    case HT::Jujishou: return {0.3f, 0.7f, 0.4f, 1};
    case HT::Fashi: return {0.95f, 0.6f, 0.2f, 1};
    default: return {0.85f, 0.3f, 0.3f, 1};
  }
}

void buildHero(eng::SceneObject& root, HT ht, const std::string& templ) {
  root.tag = CommonSet::GetHeroTag(ht);
  heroparts::heroBody(root, templ, colourOf(ht));
  // Only the knight has a real controller here. The cast gives both branches one type, and the
  // pointer is needed by the part builders below, so the controller must be added before them.
  HeroBase* hb = ht == HT::Qishi ? static_cast<HeroBase*>(root.add<QishiCtrl>()) : root.add<IdleHero>(ht);
  root.add<HeroHandlMSG>();
  heroparts::barAndAnchor(root, hb, 0.2f, 0.85f, {1, 0.14f}, {1, 0.1f});
  heroparts::ringAndPanel(root, hb);
  // The knight's bar follows it from above rather than turning with it.
  if (eng::SceneObject* bar = ht == HT::Qishi ? hb->xuetiao.get() : nullptr) bar->add<QishiXuetiao>()->Head = root.ref();
}

void buildSummon(eng::SceneObject& root) {
  auto* sr = root.add<eng::SpriteRenderer>();
  sr->size = {1.4f, 1.4f};
  sr->color = {0.6f, 0.9f, 1, 0.6f};
  sr->circle = true;
  // Two above the body, so the translucent circle covers the hero it brings on.
  sr->sortingOrder = kHeroOrder + 2;
  root.add<eng::ClipPlayer>()->templateName = "eff_zhaohuan";
  root.add<zhaohuan>();
}

void buildWave(eng::SceneObject& root, eng::Color c) {
  auto* sr = root.add<eng::SpriteRenderer>();
  sr->size = {0.25f, 0.6f};
  sr->color = c;
  sr->sortingOrder = kHeroOrder + 1;
  root.add<eng::Body2D>();
  root.add<Jianqi>();
}

// The battlefield floor; move orders are taps on it.
void addFloor(eng::World& w) {
  // The tag lookup keeps a single floor when registration runs again in the same world.
  if (w.findWithTag("diban")) return;
  eng::SceneObject* floor = w.create("diban");
  floor->tag = "diban";
  const FatRect r = SingtonData::getInstance().sceneRect;
  // Centre of the scene rectangle: x from -10 to 6 would give centre -2 and, below, width 16.
  floor->localPosition = {(r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2, 5};
  auto* sr = floor->add<eng::SpriteRenderer>();
  sr->size = {r.x2 - r.x1, r.y2 - r.y1};
  sr->color = {0.2f, 0.3f, 0.2f, 1};
  sr->sortingOrder = kFloorOrder;
  // Taken from the sprite, so the area that can be tapped matches the area drawn.
  floor->add<eng::Collider2D>()->size = sr->size;
}
}  // namespace

void registerHeroTemplates(eng::World& w) {
  for (HT ht : {HT::Qishi, HT::Dilong, HT::Tianlong, HT::Tiejuren, HT::Yuangu, HT::Jujishou, HT::Fashi,
                HT::Zhongjian}) {
    const std::string templ = SpawnManager::heroTemplate(ht);
    // Kind and name are captured by value because the builder outlives this loop pass. There is no
    // hasTemplate check here, unlike for the effect and the waves below, where an earlier
    // registration wins.
    w.registerTemplate(templ, [ht, templ](eng::SceneObject& root) { buildHero(root, ht, templ); });
  }
  // The effect manager's summon effect (effect 20) carries the summon itself.
  templates::setEffectBehaviour("eff_zhaohuan", [](eng::SceneObject& root) { root.add<zhaohuan>(); });
  if (!w.hasTemplate("eff_zhaohuan")) w.registerTemplate("eff_zhaohuan", buildSummon);
  if (!w.hasTemplate("jianqi"))
    w.registerTemplate("jianqi", [](eng::SceneObject& r) { buildWave(r, {0.7f, 0.95f, 1, 1}); });
  if (!w.hasTemplate("mini_dl"))
    w.registerTemplate("mini_dl", [](eng::SceneObject& r) { buildWave(r, {0.6f, 0.45f, 0.3f, 1}); });
  addFloor(w);
}
