// Placeholders for the monster behaviour until it is written; each does nothing.
#include "enemies/EneBeDam.h"
#include "enemies/GuaiCtrl.h"

void GuaiCtrl::start() { initStart(); }
void GuaiCtrl::update() {}
// Idle is the only state set in this file, and start() reaches it through here.
void GuaiCtrl::initStart() { _state = GameData::GuaiState::Idle; }
void GuaiCtrl::updateState() {}
void GuaiCtrl::upDir() {}
void GuaiCtrl::delayLuxian() {}
void GuaiCtrl::setByLuxian() {}
eng::SceneObject* GuaiCtrl::getTarget() { return nullptr; }
// Hands out a fresh default record on each call, whatever the index, so the result is never null.
// A caller that wants several shots to share one record has to fetch it once and pass it on.
EnemyArgsPtr GuaiCtrl::getNowArgs(int) { return std::make_shared<EnemyAttackEventArgs>(); }
void GuaiCtrl::castAttack(eng::SceneObject*, const EnemyArgsPtr&) {}
void GuaiCtrl::beDamaged(eng::SceneObject*, const AttackArgsPtr&) {}
void GuaiCtrl::beDamByCard(eng::SceneObject*, const CardArgsPtr&) {}
void GuaiCtrl::feiSlm_dt(int) {}
void GuaiCtrl::feiSlm_dt2(int) {}
void GuaiCtrl::handBuffs(BuffBean) {}
void GuaiCtrl::updateBuffs() {}
void GuaiCtrl::handle_dead() {}

void EneBeDam::eneBeDam(eng::SceneObject*, const AttackArgsPtr&) {}
void EneBeDam::eneBeDamCard(eng::SceneObject*, const CardArgsPtr&) {}
