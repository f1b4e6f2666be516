// Helpers the battle objects share: hit records, the hero objects by kind,
// the pointer against the interface and the camera.
#include "battle/records/AttackEventArgs.h"
#include "battle/records/CardEventArgs.h"
#include "data/CommonSet.h"
#include "engine/camera.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "heroes/base/IdleHero.h"
#include "heroes/dragons/DilongCtrl.h"
#include "heroes/dragons/TianlongCtrl.h"
#include "heroes/giants/HeroCtrl.h"
#include "heroes/giants/YuanguCtrl.h"
#include "heroes/knight/QishiCtrl.h"
#include "heroes/ranged/FashiCtrl.h"
#include "heroes/ranged/Jujishou.h"
#include "heroes/ranged/Zhongjian.h"
#include "heroes/units/cry_bing.h"

std::shared_ptr<AttackEventArgs> CommonSet::getNowArgs(int skillId, HeroType ht, const HeroData* data, float range,
                                                       int damage, Vector3 pos, bool toRight,
                                                       const std::string& message,
                                                       eng::Ref<eng::SceneObject> target) {
  // target came in by value, so it is moved on rather than copied once more.
  return std::make_shared<AttackEventArgs>(skillId, ht, data, range, damage, pos, toRight, message,
                                           std::move(target));
}

std::shared_ptr<CardEventArgs> CommonSet::GetCardEvent(int id, int lv, int damage, float per, Vector3 pos) {
  return std::make_shared<CardEventArgs>(id, lv, damage, per, pos);
}

eng::SceneObject* CommonSet::heroObj(HeroType ht) {
  if (ht == HeroType::Nobody) return nullptr;
  // Molong is swapped for the knight's tag before the lookup, so the tests below see the knight.
  const std::string tag = ht == HeroType::Molong ? GameData::heroTagQishi : GetHeroTag(ht);
  if (tag == GameData::heroTagBing) return nullptr;  // soldiers are many; no kind object
  eng::SceneObject* o = eng::world().findWithTag(tag);
  // An object already asked to be destroyed can still be found by its tag; callers get null for
  // it, the same as for none.
  return o && !o->destroyRequested() ? o : nullptr;
}

namespace {
// T has to derive from HeroBase, since the found component is returned as its base pointer.
template <class T>
HeroBase* componentAs(const std::string& tag) {
  eng::SceneObject* o = eng::world().findWithTag(tag);
  if (!o || o->destroyRequested()) return nullptr;
  return o->get<T>();
}
}  // namespace

HeroBase* CommonSet::getHero(HeroType ht, const std::string& herTag) {
  using HT = HeroType;
  // Either match is enough, so the order of the tests below decides when kind and tag disagree: ht
  // Dilong with the knight's tag stops at the first test and asks for QishiCtrl. Moving a line
  // changes which class such a mixed call gets.
  auto is = [&](HT kind) { return ht == kind || herTag == GetHeroTag(kind); };
  // The kind only chooses the class; the object is the one tagged herTag.
  if (is(HT::Qishi)) return componentAs<QishiCtrl>(herTag);
  if (is(HT::Dilong)) return componentAs<DilongCtrl>(herTag);
  if (is(HT::Tiejuren)) return componentAs<HeroCtrl>(herTag);
  if (is(HT::Tianlong)) return componentAs<TianlongCtrl>(herTag);
  if (is(HT::Yuangu)) return componentAs<YuanguCtrl>(herTag);
  if (is(HT::Cike)) return componentAs<IdleHero>(herTag);  // kinds without a class of their own idle
  if (is(HT::Zhongjian)) return componentAs<Zhongjian>(herTag);
  if (is(HT::Guiwu)) return componentAs<IdleHero>(herTag);
  if (is(HT::Jujishou)) return componentAs<Jujishou>(herTag);
  if (is(HT::Fashi)) return componentAs<FashiCtrl>(herTag);
  // Reached when neither the kind nor the tag matched. herTag plays no part here, and as soldiers
  // share one tag, the result is whichever of them the world finds.
  return componentAs<cry_bing>(GameData::heroTagBing);
}

bool CommonSet::IsPointerOverUIObject(Vector2 screenPos) { return eng::uiPick(screenPos) != nullptr; }

Vector2 CommonSet::WorldPointToScreenPoint(Vector3 pos) {
  eng::Camera* cam = eng::world().mainCamera();
  // Without a main camera there is nothing to project with, and a default Vector2 comes back.
  if (!cam) return {};
  return cam->worldToScreenPoint(pos).xy();
}

Vector3 CommonSet::pointerWorldPos() {
  eng::Camera* cam = eng::world().mainCamera();
  Vector2 s = eng::world().input().mousePosition();
  // Without a camera the pixel position is passed on unconverted, so the numbers are screen pixels
  // and not plane units.
  if (!cam) return {s.x, s.y, 0};
  Vector3 p = cam->screenToWorldPoint({s.x, s.y, 0});
  // The camera's z is dropped, which puts the point on the plane.
  return {p.x, p.y, 0};
}
