// Placeholders for the skill channel until it is written.
#include "battle/SpawnManager.h"

void SpawnManager::receiveSkillMessage(eng::SceneObject*, const AttackArgsPtr&) {}
Vector3 SpawnManager::getPosRd(Vector3 posSt) { return posSt; }
