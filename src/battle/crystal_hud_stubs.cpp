// Placeholders for the crystal and the HUD core until they are written.
#include "battle/ShuijingManager.h"
#include "battle/UIManager.h"

// These bodies only satisfy the linker: callers run on unchanged, and a call has no effect. A hit,
// for instance, takes no life from the crystal here, and a teaching step neither shows a menu nor
// spends gold.
void ShuijingManager::beDamaged(eng::SceneObject*, const EnemyArgsPtr&) {}
void ShuijingManager::ReBorn() {}
void ShuijingManager::handBuffs(BuffBean) {}
void ShuijingManager::teachShowCry() {}
void ShuijingManager::teachUpCry() {}
void ShuijingManager::teachFsShow() {}
void ShuijingManager::teachFsZhao() {}
void ShuijingManager::teachJjShow() {}
void ShuijingManager::teachJjZhao() {}
void ShuijingManager::addHp30() {}
void ShuijingManager::synBingCardData() {}
void ShuijingManager::zhaohuanHero(Vector3, GameData::HeroType, int) {}

void UIManager::updateNum(int) {}
void UIManager::showzi(bool, const std::string&, Vector3) {}
void UIManager::showBuzu() {}
void UIManager::logoHei(int) {}
// The one method here that must return a value. It answers 1 for any hero type, so callers cannot
// tell heroes apart by their place.
int UIManager::getWhichPos(GameData::HeroType) { return 1; }
void UIManager::upHeroOn(GameData::HeroType, int) {}
void UIManager::onHero1_skill() {}
void UIManager::onHero2_skill() {}
void UIManager::onHero3_skill() {}
void UIManager::zhaohuan(Vector3, GameData::HeroType) {}
void UIManager::backMainScene() {}
void UIManager::delyShowSc(int) {}
void UIManager::showSuccess(bool, bool) {}
void UIManager::handSuccessData() {}
void UIManager::CotuGame() {}
void UIManager::reGame() {}
