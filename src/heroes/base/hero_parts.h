#pragma once
// The labelled shapes the hero and unit templates are built from: the body,
// the health bar with its effect anchor, the selection ring and the swap
// panel's buttons. Given a HeroBase, each is wired into it as it is made;
// without one the unit finds them by name when it starts.
#include <string>

#include "data/Vec.h"
#include "engine/math.h"

namespace eng { class SceneObject; }
class HeroBase;

namespace heroparts {

// Units draw above the floor and the monsters; the swap buttons above the units.
constexpr int kBodyOrder = 5, kButtonOrder = 8;

// A child shape of `parent` at `local`.
eng::SceneObject* part(eng::SceneObject& parent, const char* name, Vector3 local, Vector2 size, eng::Color c,
                       bool circle = false, int order = kBodyOrder);
// The drawn shape of `root` itself.
void bodyShape(eng::SceneObject& root, Vector2 size, eng::Color c, bool circle = false, int order = kBodyOrder);
// A hero's body: its shape, collider, physics body and clip player, in that order.
void heroBody(eng::SceneObject& root, const std::string& clipTemplate, eng::Color c);
// The effect anchor "guadian", then the bar "xuetiao" with its red fill "hong".
void barAndAnchor(eng::SceneObject& root, HeroBase* hb, float anchorY, float barY, Vector2 bar, Vector2 fill);
// The selection ring "taoquan", hidden.
void selectionRing(eng::SceneObject& root, HeroBase* hb);
// The empty swap panel "changeHero" (hide it once its buttons are in).
eng::SceneObject* swapPanel(eng::SceneObject& root, HeroBase* hb);
// A round tappable swap button and the lock mark drawn over it.
eng::SceneObject* swapButton(eng::SceneObject& panel, const char* name, float x);
eng::SceneObject* lockMark(eng::SceneObject& panel, const char* name, float x);
// The ring, then the hidden panel with both buttons and then both lock marks.
void ringAndPanel(eng::SceneObject& root, HeroBase* hb);

}  // namespace heroparts
