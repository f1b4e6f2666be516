/*
 * Delivers card hits through EneBeDam, to one given monster or to those around a point.
 */
#include "cards/card_hits.h"

#include "cards/card_rules.h"
#include "data/CommonSet.h"
#include "enemies/EneBeDam.h"
#include "engine/object.h"

namespace cards {

void hitOne(eng::SceneObject* sender, eng::SceneObject& monster, const CardArgsPtr& args) {
  if (auto* d = monster.get<EneBeDam>()) d->eneBeDamCard(sender, args);
}

int hitAround(eng::SceneObject* sender, Vector3 centre, float radius, const CardArgsPtr& args,
              const std::function<bool(eng::SceneObject&)>& pick) {
  int n = 0;
  for (auto& r : monsterSnapshot()) {
    eng::SceneObject* m = r.get();  // empty once an earlier hit of the pass killed it
    // The edge is excluded: with radius 3, a monster at exactly 3 is not hit.
    if (!m || CommonSet::GetDistance(m->position(), centre) >= radius) continue;
    if (pick && !pick(*m)) continue;
    hitOne(sender, *m, args);
    // Counts accepted monsters, including one without an EneBeDam, for which hitOne does nothing.
    ++n;
  }
  return n;
}

}  // namespace cards
