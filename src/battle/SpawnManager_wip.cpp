// Director operations not written yet; each does nothing.
#include "battle/SpawnManager.h"

void SpawnManager::awake() {}
void SpawnManager::start() {}
void SpawnManager::initHeros() {}
void SpawnManager::initHerosByCfg() {}
void SpawnManager::zhaohuanHero(Vector3, GameData::HeroType, int, bool) {}
void SpawnManager::OnSuc() {}
void SpawnManager::OffAllHero() {}
void SpawnManager::onLineCfgHero() {}
void SpawnManager::CtrlHeroStand() {}
void SpawnManager::noSelAllHero() {}
// Null whatever the type, so a caller has to test the result before using it.
eng::SceneObject* SpawnManager::createBing(GameData::HeroType) { return nullptr; }
void SpawnManager::reMoveHeroLs(int) {}
void SpawnManager::reAddHeroInLs(eng::SceneObject*, GameData::HeroType) {}
// This query and the next answer false for any argument.
bool SpawnManager::ifInGuaiLs(int) const { return false; }
bool SpawnManager::isOnField(const eng::SceneObject*) const { return false; }
void SpawnManager::startGuaiUp() {}
void SpawnManager::removeDeathGuai(eng::SceneObject*) {}
void SpawnManager::OnClickNX() {}
// The first result other than none wins: a later call returns false and leaves result_ as it was,
// so just one caller gets true for a finished battle. Passing none while the latch is open stores
// none and returns true, and the latch stays open.
bool SpawnManager::latchResult(BattleResult r) {
  if (result_ != BattleResult::none) return false;
  result_ = r;
  return true;
}
bool SpawnManager::initGuaiList(int, int, int) { return false; }
void SpawnManager::GuaiMaker() {}
void SpawnManager::testAddGuai(int, int, int) {}
void SpawnManager::createEnyms(int, int, int, float) {}
void SpawnManager::setPosByZhen(int) {}
// The vector keeps the order the caller gave it.
void SpawnManager::shuffle(std::vector<Vector3>&) {}
// This and the next three give a default-built Vector3, so whatever is placed by them lands on one
// point.
Vector3 SpawnManager::getRandomBornPos2() const { return {}; }
Vector3 SpawnManager::getRandomBornMid() const { return {}; }
Vector3 SpawnManager::getRandomBornFar() const { return {}; }
Vector3 SpawnManager::getRandomBornFarFar() const { return {}; }
void SpawnManager::addBfShi(GameData::GuaiType, Vector3) {}
void SpawnManager::addTwoSlm(GameData::GuaiType, Vector3) {}
void SpawnManager::zhaoSpider(Vector3) {}
void SpawnManager::BosszhaoSpider(Vector3) {}
void SpawnManager::creatSpider(float, int, Vector3) {}
void SpawnManager::addSpider(Vector3) {}
void SpawnManager::dunJuChange(int, Vector3, double, double) {}
void SpawnManager::dunJuChange(eng::SceneObject*, Vector3, double, double) {}
// Like createBing, null for any type.
eng::SceneObject* SpawnManager::spawnMonster(GameData::GuaiType, Vector3, const char*) { return nullptr; }
void SpawnManager::subscribeSkills(eng::SceneObject*) {}
void SpawnManager::showSuccDelay() {}
void SpawnManager::tutorialChecks() {}
void SpawnManager::setNextWaveButton(bool) {}
