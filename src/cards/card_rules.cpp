/*
 * Answers card lookups from SingtonData and reaches the battle's units and monsters through
 * SpawnManager. Where a manager is missing, the helpers fall back to a neutral result: price 0,
 * factor 1, an empty name or list, or no soldiers.
 */
#include "cards/card_rules.h"

#include "battle/director/SpawnManager.h"
#include "battle/director/battle_access.h"
#include "battle/effects/AudioManager.h"
#include "data/CommonSet.h"
#include "data/SingtonData.h"
#include "engine/object.h"

namespace cards {

GameData::CardType kindOf(int id) { return CommonSet::cardType(id); }

int priceOf(int id) {
  SingtonData* d = battle::data();
  return d ? d->card_Obj(id).cost : 0;
}

// Levels under 1 are lifted to 1, so the factor never falls below 1: level 0 gives 1, level 4
// gives 1 + 0.1 x 3 = 1.3.
float levelFactor(int id) {
  SingtonData* d = battle::data();
  const int lv = d ? d->sCardObj(id).lv : 1;
  return 1 + 0.1f * float((lv < 1 ? 1 : lv) - 1);
}

std::string nameOf(int id) {
  SingtonData* d = battle::data();
  return d && id >= 1 && id <= 19 ? d->card_Obj(id).name : std::string();
}

// Entries already empty are left out, but a handle can still become empty during the caller's
// walk, so callers check each one again.
std::vector<eng::Ref<eng::SceneObject>> monsterSnapshot() {
  std::vector<eng::Ref<eng::SceneObject>> out;
  if (SpawnManager* sp = battle::spawnMgr())
    for (auto& g : sp->guaiStructList)
      if (g.obj) out.push_back(g.obj);
  return out;
}

std::vector<eng::Ref<eng::SceneObject>> unitSnapshot() {
  std::vector<eng::Ref<eng::SceneObject>> out;
  if (SpawnManager* sp = battle::spawnMgr())
    for (auto& h : sp->heroListOnline)
      if (h.obj) out.push_back(h.obj);
  return out;
}

int summonSoldiers(int id, Vector3 point, const std::vector<Vector2>& offsets) {
  SpawnManager* sp = battle::spawnMgr();
  const GameData::HeroType kind = CommonSet::getKpByID(id);
  if (!sp || kind == GameData::HeroType::Nobody) return 0;
  int n = 0;
  for (Vector2 off : offsets) {
    eng::SceneObject* b = sp->createBing(kind);
    // A soldier that could not be created is skipped and the rest still follow, so the result can
    // be lower than the number of offsets.
    if (!b) continue;
    b->setPosition({point.x + off.x, point.y + off.y, point.z});
    ++n;
  }
  return n;
}

void sound(int id) {
  if (AudioManager* a = battle::sound()) a->playEffct(id);
}

void show(const eng::Ref<eng::SceneObject>& o, bool on) {
  if (auto* p = o.get()) p->setActive(on);
}

}  // namespace cards
