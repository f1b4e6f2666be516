#include "enemies/monster_templates.h"

#include <algorithm>
#include <cmath>

#include "battle/director/SpawnManager.h"
#include "enemies/EneBeDam.h"
#include "enemies/GuaiCtrl.h"
#include "engine/clip.h"
#include "engine/sprite.h"
#include "engine/world.h"

namespace {
using GT = GameData::GuaiType;

struct Look {
  float size;
  eng::Color color;
};

// Size and colour of the stand-in shape by family.
Look lookOf(GT gt) {
  const int k = int(gt);
  if (k <= 3) return {0.7f + 0.15f * float(k % 4), {0.95f, 0.8f, 0.2f, 1}};
  if (k <= 7) return {0.7f + 0.15f * float(k % 4), {0.4f, 0.85f, 0.3f, 1}};
  if (k >= 12 && k <= 15) return {0.7f + 0.15f * float(k % 4), {0.9f, 0.3f, 0.25f, 1}};
  if (gt == GT::BossFenmo || gt == GT::BossZuandi) return {2.0f, {0.6f, 0.2f, 0.7f, 1}};
  if (k >= 17 && k <= 22) return {0.7f, {0.45f, 0.35f, 0.6f, 1}};
  return {1.0f, {0.65f, 0.5f, 0.4f, 1}};
}

void build(eng::SceneObject& root, GT gt, const std::string& templ) {
  Look look = lookOf(gt);
  auto* sr = root.add<eng::SpriteRenderer>();
  sr->size = {look.size, look.size};
  sr->color = look.color;
  sr->circle = int(gt) <= 15;
  auto* clips = root.add<eng::ClipPlayer>();
  clips->templateName = templ;
  auto* gc = root.add<GuaiCtrl>();
  root.add<EneBeDam>();
  auto& w = eng::world();
  auto anchor = [&](const char* name, Vector3 local) {
    auto* o = w.create(name, &root);
    o->localPosition = local;
    return o;
  };
  gc->guadian = anchor("guadian", {0, look.size * 0.5f, 0});
  gc->gd_xia = anchor("gd_xia", {0, 0, 0});
  gc->gd_up = anchor("gd_up", {0, look.size, 0});
  // The life bar sits just above the head, framed, over every body.
  auto* bar = anchor("xuetiao", {0, look.size * 0.5f + 0.14f, 0});
  auto* frameSr = bar->add<eng::SpriteRenderer>();
  frameSr->sortingOrder = kBarOrder;
  auto* fill = w.create("hong", bar);
  auto* fillSr = fill->add<eng::SpriteRenderer>();
  fillSr->color = {0.9f, 0.1f, 0.1f, 1};
  fillSr->sortingOrder = kBarOrder + 1;
  fitLifeBar(*bar, *fill, 0.5f, 0.3f);
  gc->xuetiao = bar;
  gc->hong = fill;
  if (gt == GT::BianfuTou) gc->bfChong = anchor("bfChong", {0, -0.3f, 0});
}
}  // namespace

void fitLifeBar(eng::SceneObject& bar, eng::SceneObject& fill, float scaleX, float scaleY) {
  // The bar's scale comes with the kind; its pictures are sized against it so
  // that every bar shows the same few pixels high and a width that grows with
  // the kind's bar scale.
  const float sx = std::max(0.05f, std::fabs(scaleX)), sy = std::max(0.05f, std::fabs(scaleY));
  const float width = std::clamp(1.6f * sx, 0.7f, 2.2f), high = 0.1f, edge = 0.03f;
  if (auto* f = bar.get<eng::SpriteRenderer>()) f->size = {(width + 2 * edge) / sx, (high + 2 * edge) / sy};
  if (auto* f = fill.get<eng::SpriteRenderer>()) f->size = {width / sx, high / sy};
}

void placeLifeFill(eng::SceneObject& fill, double lifeShare) {
  // Drains towards the left edge of the frame (the bar is never mirrored on
  // screen: its scale flips with the body's).
  auto* f = fill.get<eng::SpriteRenderer>();
  const float share = float(std::max(0.0, lifeShare));
  fill.localScale = {share, 1, 1};
  fill.localPosition.x = f ? -(1 - share) * f->size.x / 2 : 0;
}

void hideLifeBar(eng::SceneObject* bar) {
  if (bar && bar->activeSelf()) bar->setActive(false);
}

void registerMonsterTemplates(eng::World& w) {
  for (int k = 0; k <= int(GT::BossZuandi); ++k) {
    const GT gt = GT(k);
    const char* templ = SpawnManager::monsterTemplate(gt);
    if (!*templ || w.hasTemplate(templ)) continue;
    w.registerTemplate(templ, [gt, t = std::string(templ)](eng::SceneObject& root) { build(root, gt, t); });
  }
  // The bomb bat's small bat comes only from its summon.
  if (!w.hasTemplate("bianfuShi"))
    w.registerTemplate("bianfuShi", [](eng::SceneObject& root) { build(root, GT::BianfuShi, "bianfuShi"); });
}
