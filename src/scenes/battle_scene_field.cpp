// The battle floor and the scenery of the two chapters.
#include "battle/director/battle_access.h"
#include "data/SingtonData.h"
#include "engine/physics.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "scenes/battle_scene_parts.h"

namespace scenes {
namespace {
eng::SceneObject* shape(eng::World& w, const char* name, eng::Vec3 pos, eng::Vec2 size, eng::Color c, int order) {
  auto* o = w.create(name);
  o->localPosition = pos;
  auto* sr = o->add<eng::SpriteRenderer>();
  sr->size = size;
  sr->color = c;
  sr->sortingOrder = order;
  return o;
}
}  // namespace

void buildBattleField(eng::World& w) {
  SingtonData* d = battle::data();
  FatRect war = d ? d->warRect : FatRect{-6.52f, 12, -3.75f, 4};
  FatRect all = d ? d->sceneRect : FatRect{-7, 13, -4, 5};
  const bool two = d && d->sceneNum == 2;

  // Backdrop strips above the field, one per chapter.
  eng::Vec3 skyPos{(all.x1 + all.x2) / 2, (war.y2 + all.y2) / 2 + 0.4f, 5};
  eng::Vec2 skySize{all.x2 - all.x1, all.y2 - war.y2 + 0.8f};
  shape(w, "scenObj1", skyPos, skySize, {0.25f, 0.45f, 0.35f, 1}, -30)->setActive(!two);
  shape(w, "scenObj2", skyPos, skySize, {0.45f, 0.3f, 0.25f, 1}, -30)->setActive(two);

  // The floor: taps on the field hit its collider.
  auto* floor = shape(w, "diban", {(war.x1 + war.x2) / 2, (war.y1 + war.y2) / 2, 4}, {war.x2 - war.x1, war.y2 - war.y1},
                      {0.22f, 0.32f, 0.2f, 1}, -20);
  floor->tag = "diban";
  floor->get<eng::SpriteRenderer>()->sprite = two ? "sprites/diban2" : "sprites/diban1";  // the chapter's ground
  auto* col = floor->add<eng::Collider2D>();
  col->size = {war.x2 - war.x1, war.y2 - war.y1};

  // The crystal's pedestal, where the crystal stands.
  shape(w, "nodeCry1", {-5.2f, -0.75f, 3}, {2.4f, 0.8f}, {0.35f, 0.4f, 0.5f, 1}, -10)->setActive(!two);
  shape(w, "nodeCry2", {-5.2f, -0.75f, 3}, {2.4f, 0.8f}, {0.5f, 0.35f, 0.35f, 1}, -10)->setActive(two);
}

}  // namespace scenes
