// Placeholders for the soldier and the little dragon until they are written.
#include "heroes/Xiaolong.h"
#include "heroes/cry_bing.h"

void cry_bing::HeroInitByType(GameData::HeroType kind) { ht = kind; }
void Xiaolong::resetIns(int) {}
void Xiaolong::doByMSG(int) {}
