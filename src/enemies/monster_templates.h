#pragma once
namespace eng { class World; }

// One template per monster kind the waves and summons use: a labelled shape
// carrying GuaiCtrl, EneBeDam, a clip player with the kind's clips, the
// effect anchors and the health bar.
void registerMonsterTemplates(eng::World& w);
