#include "enemies/prototypes/BianfuCtrl.h"
#include "enemies/prototypes/RenmaAMove.h"

// speed, end offset, end radius, model scale, bar scale, idle clip,
// states (attack done, skill, skill done, death, dead), the two flights,
// locks the knight, arrival distance, stands still while flying.
const GuaiProto::Kind RenmaAMove::kKind{1.8f, {1.5f, -1.3f, 0}, 1.1f, 1.1f, -1, "待机", 28, 7, 26, 9, 29,
                                        22, 0.14f, 44, -600, 30, 0.4f, 46, -255, true, 0.1f, true};
const GuaiProto::Kind BianfuCtrl::kKind{4, {1.1f, -0.3f, 0}, 1.5f, 0.7f, 0.9f, "移动", 11, 5, 9, 7, 12,
                                        18, 0.1f, 36, -500, 40, 0.33f, 45, -245, false, 0.5f, false};
