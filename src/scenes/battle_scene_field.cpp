// The battle floor and the scenery of the two chapters.
#include <algorithm>

#include "battle/director/battle_access.h"
#include "battle/effects/CamManager.h"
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
  // The most the camera will show on this screen (a boss's arrival widens
  // the view): the scenery reaches every edge of it.
  const FatRect view = CamManager::allViews();
  const float left = std::min(all.x1, view.x1) - 0.2f, right = std::max(all.x2, view.x2) + 0.2f;
  const float top = std::max(all.y2, view.y2) + 0.2f, bottom = std::min(all.y1, view.y1) - 0.2f;

  // Backdrop strips above the field, one per chapter.
  eng::Vec3 skyPos{(left + right) / 2, (war.y2 - 0.8f + top) / 2, 5};
  eng::Vec2 skySize{right - left, top - war.y2 + 0.8f};
  shape(w, "scenObj1", skyPos, skySize, {0.25f, 0.45f, 0.35f, 1}, -30)->setActive(!two);
  shape(w, "scenObj2", skyPos, skySize, {0.45f, 0.3f, 0.25f, 1}, -30)->setActive(two);

  // The floor: taps on the field hit its collider. Its picture (with the
  // lanes) keeps to the field; the plain ground behind it runs to the
  // screen's edges, and the lanes go on to the right edge where monsters come in.
  auto* floor = shape(w, "diban", {(war.x1 + war.x2) / 2, (war.y1 + war.y2) / 2, 4}, {war.x2 - war.x1, war.y2 - war.y1},
                      {0.22f, 0.32f, 0.2f, 1}, -20);
  floor->tag = "diban";
  floor->get<eng::SpriteRenderer>()->sprite = two ? "sprites/diban2" : "sprites/diban1";  // the chapter's ground
  auto* col = floor->add<eng::Collider2D>();
  col->size = {war.x2 - war.x1, war.y2 - war.y1};
  const eng::Vec3 groundAt{(left + right) / 2, (bottom + war.y2) / 2, 4.5f};
  const eng::Vec2 groundSize{right - left, war.y2 - bottom};
  shape(w, "dibanBg1", groundAt, groundSize, {0.3f, 0.47f, 0.22f, 1}, -25)->setActive(!two);
  shape(w, "dibanBg2", groundAt, groundSize, {0.41f, 0.29f, 0.22f, 1}, -25)->setActive(two);
  if (right > war.x2 + 0.05f) {
    // The picture's lanes leave its right edge level, at these heights (from the top) and widths.
    const float h = war.y2 - war.y1, len = right - war.x2 + 0.1f, x = war.x2 + len / 2 - 0.1f;
    for (float at : {0.2f, 0.5f, 0.8f})
      shape(w, two ? "laneEnd2" : "laneEnd1", {x, war.y2 - h * at, 4.2f}, {len, h * 78 / 775}, {1, 1, 1, 1}, -21);
  }

  // The crystal's pedestal, where the crystal stands.
  shape(w, "nodeCry1", {-5.2f, -0.75f, 3}, {2.4f, 0.8f}, {0.35f, 0.4f, 0.5f, 1}, -10)->setActive(!two);
  shape(w, "nodeCry2", {-5.2f, -0.75f, 3}, {2.4f, 0.8f}, {0.5f, 0.35f, 0.35f, 1}, -10)->setActive(two);
}

}  // namespace scenes
