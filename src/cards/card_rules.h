#pragma once
// What every deck shares: a card's kind, price, level factor and name, the
// snapshot of live monsters a hit pass walks, and the summon of soldiers.
#include <string>
#include <vector>

#include "data/GameData.h"
#include "data/Vec.h"
#include "engine/ref.h"

namespace eng { class SceneObject; }

namespace cards {

GameData::CardType kindOf(int id);
// Summoning gold a placement from the hand costs.
int priceOf(int id);
// 1 + 0.1 x (saved level - 1); a locked card counts as level 1.
float levelFactor(int id);
// The card's name from the card table ("" without one).
std::string nameOf(int id);

// The live monsters as weak handles, taken before a pass that can kill, so
// deaths during the pass never shift the walk.
std::vector<eng::Ref<eng::SceneObject>> monsterSnapshot();
std::vector<eng::Ref<eng::SceneObject>> unitSnapshot();

// Creates `offsets.size()` soldiers of card id's kind at point + offset, in
// order; returns how many stood up.
int summonSoldiers(int id, Vector3 point, const std::vector<Vector2>& offsets);

// Plays a sound effect on the battle's sound player.
void sound(int id);
// Shows or hides an object behind a handle.
void show(const eng::Ref<eng::SceneObject>& o, bool on);

}  // namespace cards
