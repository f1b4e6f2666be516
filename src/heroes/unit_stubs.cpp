// Placeholders for the little dragon until it is written.
#include "heroes/Xiaolong.h"

void Xiaolong::resetIns(int) {}
void Xiaolong::doByMSG(int) {}
