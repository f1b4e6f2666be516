// Placeholders for the soldier, little dragon and turret until they are written.
#include "heroes/Xiaolong.h"
#include "heroes/cry_bing.h"
#include "heroes/fu_crystle.h"

void cry_bing::HeroInitByType(GameData::HeroType kind) { ht = kind; }
void fu_crystle::beDamaged(eng::SceneObject*, const EnemyArgsPtr&) {}
void fu_crystle::castAttack() {}
