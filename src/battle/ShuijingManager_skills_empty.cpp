// Empty until the crystal skills and bonuses are written; the crystal calls
// these every step and from its hit handler.
#include "battle/ShuijingManager.h"

void ShuijingManager::doBySanone(int) {}
void ShuijingManager::upBo() {}
void ShuijingManager::upDan() {}
void ShuijingManager::soDunQuan() {}
void ShuijingManager::upDian() {}
void ShuijingManager::upHuodan() {}
void ShuijingManager::upHDian() {}
void ShuijingManager::upFeng() {}
void ShuijingManager::castKill(ObjRef) {}
// The bolt object (zidan_crystl) takes targetObj and args here.
void ShuijingManager::aimBolt(eng::SceneObject*, ObjRef, AttackArgsPtr) {}
