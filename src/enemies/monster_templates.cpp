#include "enemies/monster_templates.h"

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
  auto* bar = anchor("xuetiao", {0, look.size + 0.15f, 0});
  auto* fill = w.create("hong", bar);
  auto* fillSr = fill->add<eng::SpriteRenderer>();
  fillSr->size = {1, 0.12f};
  fillSr->color = {0.9f, 0.1f, 0.1f, 1};
  gc->xuetiao = bar;
  gc->hong = fill;
  if (gt == GT::BianfuTou) gc->bfChong = anchor("bfChong", {0, -0.3f, 0});
}
}  // namespace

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
