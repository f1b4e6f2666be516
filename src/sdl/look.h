#pragma once
// How objects look with no art: colours from names, labels, and the flip from
// the engine's screen (origin bottom-left, y up) to the window's (top-left, y down).
#include <cstdint>
#include <string>

#include "engine/math.h"

namespace eng {
class SceneObject;
}

namespace sdlfront {

uint32_t hashName(const std::string& s);
// A clear, saturated colour that is the same for every object using `key`.
eng::Color colorFor(const std::string& key);
// The engine colour `c` tinted by `tint` (component-wise, alpha too).
eng::Color tinted(eng::Color c, eng::Color tint);
// The last segment of a sprite path without its extension.
std::string lastSegment(const std::string& path);
// An object's name without the "(Clone)" suffix, or the sprite's last segment.
std::string shortLabel(const eng::SceneObject& o, const std::string& sprite);
// The picture of a world sprite that names none: "sprites/<template>" for an
// object made from a template, else "sprites/<object name>".
std::string spritePath(const eng::SceneObject& o);

// Screen rectangle (x, y lower-left) to window coordinates (x, y top-left).
inline eng::Rect toWindow(eng::Rect r, int screenH) { return {r.x, float(screenH) - (r.y + r.h), r.w, r.h}; }
inline eng::Vec2 toWindow(eng::Vec2 p, int screenH) { return {p.x, float(screenH) - p.y}; }
// A window point (mouse) to the engine's screen point.
inline eng::Vec2 toScreen(float x, float y, int screenH) { return {x, float(screenH) - y}; }

}  // namespace sdlfront
