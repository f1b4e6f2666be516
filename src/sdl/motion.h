#pragma once
// How a clip reads without text: the playing clip's name, time and length
// turn into a small transform of the sprite (idle bob, walk sway, attack lunge
// and flash, the skill's own motion, death fade).
#include <string>

namespace sdlfront {

enum class ClipKind { Idle, Walk, Attack, Skill, Rise, Fall, Spin, Dash, Death, Effect };

// The kind of motion a clip name stands for.
ClipKind clipKind(const std::string& clip);

struct Motion {
  float dx = 0, dy = 0;    // offset, in sprite heights (x forward along the facing)
  float sx = 1, sy = 1;    // scale
  float degrees = 0;       // tilt, counter-clockwise
  float alpha = 1;         // multiplies the sprite's alpha
  float flash = 0;         // 0..1 white added on top
};

// `t` seconds into a clip of `length`; `phase` (0..1) keeps a crowd out of step.
Motion motionFor(ClipKind kind, float t, float length, bool playing, float phase);

}  // namespace sdlfront
