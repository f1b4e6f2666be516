#pragma once
// Level tables and choices of the skill channel, open for tests and tools.
namespace eng { class SceneObject; }

namespace skilltable {

// Dilong skill 2: defence added and seconds; amount 0 buffs nobody.
struct FangBuff {
  float amount = 0, seconds = 10;
  bool heal = false;  // level 7 also tries addHpDL
};
FangBuff dilongFang(int lv);
// Zhongjian skill 2: attack added for 5 s.
float zhongjianGong(int lv);
// Tianlong skill 2: most monsters hit.
int tianlongCap(int lv);
// Fashi skill 4 below level 4: the unit to heal, or null with nobody on the field.
eng::SceneObject* fashiHealPick();

}  // namespace skilltable
