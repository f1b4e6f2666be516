// Placeholders for the hero side until it is written; each does nothing.
#include "battle/HeroHandlMSG.h"
#include "heroes/HeroBase.h"
#include "heroes/Xiaolong.h"
#include "heroes/cry_bing.h"
#include "heroes/zhaohuan.h"

// Messages, hits, buffs and bonuses sent to HeroBase end in these bodies: callers may call them,
// but no life, stat or buff changes.
void HeroBase::doByMSG(int) {}
void HeroBase::beDamaged(eng::SceneObject*, const EnemyArgsPtr&) {}
void HeroBase::handBuffs(BuffBean) {}
void HeroBase::addFang(float, float) {}
void HeroBase::addGong(float, float) {}
void HeroBase::addHpDL() {}
void HeroBase::todoByType(int, int) {}
void HeroBase::soGgong10() {}
void HeroBase::soGgSped10() {}
void HeroBase::soGBao10() {}
void HeroBase::soGgCd10() {}
void HeroBase::soFHp10() {}
void HeroBase::soFFang20() {}
void HeroBase::soFKillGod() {}

// Unlike the empty bodies around it, this one records the kind in ht, so code that reads ht
// afterwards sees it.
void cry_bing::HeroInitByType(GameData::HeroType kind) { ht = kind; }
void zhaohuan::start() {}
void Xiaolong::resetIns(int) {}
void Xiaolong::doByMSG(int) {}

void HeroHandlMSG::todoByMSG(int) {}
void HeroHandlMSG::todoByType(int, int) {}
// Gives 0 for every argument; setHeroIns keeps nothing, so a value passed there is not read back
// here.
int HeroHandlMSG::getHeroIns(int) { return 0; }
bool HeroHandlMSG::getHeroBollIns(int) { return false; }
void HeroHandlMSG::setHeroIns(int, int) {}
void HeroHandlMSG::BeDam(eng::SceneObject*, const EnemyArgsPtr&) {}
