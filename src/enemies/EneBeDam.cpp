// Every hero-side and card hit on a monster enters here.
#include "enemies/EneBeDam.h"

#include "enemies/GuaiCtrl.h"

GuaiCtrl* EneBeDam::getCompOfGuai() { return obj().get<GuaiCtrl>(); }

void EneBeDam::eneBeDam(eng::SceneObject* sender, const AttackArgsPtr& e) {
  if (auto* g = getCompOfGuai()) g->beDamaged(sender, e);
}

void EneBeDam::eneBeDamCard(eng::SceneObject* sender, const CardArgsPtr& e) {
  if (auto* g = getCompOfGuai()) g->beDamByCard(sender, e);
}
