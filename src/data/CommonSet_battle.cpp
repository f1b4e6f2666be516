// Helpers the battle objects share: hit records, the hero objects by kind,
// the pointer against the interface and the camera.
#include "battle/records/AttackEventArgs.h"
#include "battle/records/CardEventArgs.h"
#include "data/CommonSet.h"
#include "engine/camera.h"
#include "engine/ui.h"
#include "engine/world.h"

std::shared_ptr<AttackEventArgs> CommonSet::getNowArgs(int skillId, HeroType ht, const HeroData* data, float range,
                                                       int damage, Vector3 pos, bool toRight,
                                                       const std::string& message,
                                                       eng::Ref<eng::SceneObject> target) {
  return std::make_shared<AttackEventArgs>(skillId, ht, data, range, damage, pos, toRight, message,
                                           std::move(target));
}

std::shared_ptr<CardEventArgs> CommonSet::GetCardEvent(int id, int lv, int damage, float per, Vector3 pos) {
  return std::make_shared<CardEventArgs>(id, lv, damage, per, pos);
}

eng::SceneObject* CommonSet::heroObj(HeroType ht) {
  if (ht == HeroType::Nobody) return nullptr;
  const std::string tag = GetHeroTag(ht);
  if (tag == GameData::heroTagBing) return nullptr;  // soldiers are many; no kind object
  eng::SceneObject* o = eng::world().findWithTag(tag);
  return o && !o->destroyRequested() ? o : nullptr;
}

bool CommonSet::IsPointerOverUIObject(Vector2 screenPos) { return eng::uiPick(screenPos) != nullptr; }

Vector2 CommonSet::WorldPointToScreenPoint(Vector3 pos) {
  eng::Camera* cam = eng::world().mainCamera();
  if (!cam) return {};
  return cam->worldToScreenPoint(pos).xy();
}

Vector3 CommonSet::pointerWorldPos() {
  eng::Camera* cam = eng::world().mainCamera();
  Vector2 s = eng::world().input().mousePosition();
  if (!cam) return {s.x, s.y, 0};
  Vector3 p = cam->screenToWorldPoint({s.x, s.y, 0});
  return {p.x, p.y, 0};
}
