#pragma once
namespace eng {
class SceneObject;
class World;
}  // namespace eng

// One template per monster kind the waves and summons use: a labelled shape
// carrying GuaiCtrl, EneBeDam, a clip player with the kind's clips, the
// effect anchors and the health bar.
void registerMonsterTemplates(eng::World& w);

// Life bars draw above the bodies on the field, under the crystal's menu.
constexpr int kBarOrder = 6;
// Sizes the bar's frame and fill for the bar scale of a kind.
void fitLifeBar(eng::SceneObject& bar, eng::SceneObject& fill, float scaleX, float scaleY);
// The fill at that share of the life, drained from the right.
void placeLifeFill(eng::SceneObject& fill, double lifeShare);
// Dead or underground: no bar floats where no monster stands.
void hideLifeBar(eng::SceneObject* bar);
