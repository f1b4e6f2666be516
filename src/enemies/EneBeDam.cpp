// Every hero-side and card hit on a monster enters here.
#include "enemies/EneBeDam.h"

#include "enemies/GuaiCtrl.h"
#include "engine/sprite.h"
#include "engine/world.h"

namespace {
// A hit shows as a short white flash of the monster's picture.
void flash(eng::SceneObject& o) {
  if (auto* sr = o.get<eng::SpriteRenderer>()) sr->flashUntil = eng::world().time().time + 0.1;
}
}  // namespace

GuaiCtrl* EneBeDam::getCompOfGuai() { return obj().get<GuaiCtrl>(); }

void EneBeDam::eneBeDam(eng::SceneObject* sender, const AttackArgsPtr& e) {
  flash(obj());
  if (auto* g = getCompOfGuai()) g->beDamaged(sender, e);
}

void EneBeDam::eneBeDamCard(eng::SceneObject* sender, const CardArgsPtr& e) {
  flash(obj());
  if (auto* g = getCompOfGuai()) g->beDamByCard(sender, e);
}
