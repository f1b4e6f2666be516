/*
 * Sorts a clip name into a kind of motion by the words in it, then computes that kind's offset,
 * scale, tilt, fade and flash for a moment in the clip. Both steps are pure functions without
 * state, so the same input gives the same pose. Fields a kind does not set keep their neutral
 * defaults.
 */
#include "sdl/motion.h"

#include <algorithm>
#include <cmath>

namespace sdlfront {
namespace {
constexpr float kPi = 3.14159265f;
bool has(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }
}  // namespace

// The first match wins, so the order of the tests matters. "冲刺" contains "刺" and must be caught as
// Dash before the Attack test, and "回旋斩" is a Spin although it contains "斩". "龙刺" alone is no
// Attack and ends as Skill.
ClipKind clipKind(const std::string& c) {
  if (has(c, "死亡")) return ClipKind::Death;
  if (c == "Sprite" || c == "newAnimation" || has(c, "爆炸")) return ClipKind::Effect;
  if (has(c, "移动")) return ClipKind::Walk;
  if (has(c, "待机")) return ClipKind::Idle;
  if (has(c, "冲刺") || has(c, "冲锋")) return ClipKind::Dash;
  if (has(c, "回旋")) return ClipKind::Spin;
  if (has(c, "攻击") || has(c, "普攻") || has(c, "挥刀") || has(c, "斩") || (has(c, "刺") && !has(c, "龙刺")) ||
      has(c, "撞击") || has(c, "投掷"))
    return ClipKind::Attack;
  if (has(c, "上升") || has(c, "召唤")) return ClipKind::Rise;
  if (has(c, "落下") || has(c, "落地")) return ClipKind::Fall;
  if (has(c, "旋")) return ClipKind::Spin;
  return ClipKind::Skill;
}

Motion motionFor(ClipKind kind, float t, float length, bool playing, float phase) {
  Motion m;
  // A clip with no usable length is treated as one second long, which avoids dividing by zero.
  const float len = length > 0.01f ? length : 1;
  const float u = std::clamp(t / len, 0.0f, 1.0f);  // progress through the clip
  const float wave = std::sin(2 * kPi * (u + phase));
  switch (kind) {
    case ClipKind::Idle:
      m.sy = 1 + 0.035f * wave;
      m.sx = 1 - 0.02f * wave;
      break;
    case ClipKind::Walk:
      // Two sways a clip; the absolute value below lifts the sprite on each half swing, four times
      // in all.
      m.degrees = 5 * std::sin(4 * kPi * (u + phase));
      m.dy = 0.05f * std::fabs(std::sin(4 * kPi * (u + phase)));
      break;
    case ClipKind::Attack: {
      if (!playing) break;
      // Wind up, strike at the middle, return.
      float strike = std::sin(kPi * u);
      // The second term pulls back a little first: about -0.01 at u = 0.1, then 0.22 at the
      // middle.
      m.dx = 0.22f * strike * strike - 0.05f * std::sin(2 * kPi * u);
      m.degrees = -8 * strike;
      // A short peak around the strike: 0.45 at u = 0.5, half of that at 0.45, and nothing outside
      // 0.4 to 0.6.
      m.flash = u > 0.4f && u < 0.6f ? 0.45f * (1 - std::fabs(u - 0.5f) * 10) : 0;
      break;
    }
    case ClipKind::Skill:
      if (!playing) break;
      m.sx = m.sy = 1 + 0.2f * std::sin(kPi * u);
      m.flash = 0.35f * std::sin(kPi * u);
      break;
    case ClipKind::Rise:
      if (!playing) break;
      m.dy = 0.5f * std::sin(kPi * u * 0.5f);
      m.sx = m.sy = 1 + 0.1f * u;
      break;
    case ClipKind::Fall:
      if (!playing) break;
      m.dy = 0.5f * (1 - u);
      // Over the last 15% of the clip the sprite is squashed and flashes, as the landing.
      m.sy = u > 0.85f ? 0.8f : 1;
      m.flash = u > 0.85f ? 0.5f : 0;
      break;
    case ClipKind::Spin:
      if (playing) m.degrees = -360 * u;
      break;
    case ClipKind::Dash:
      if (!playing) break;
      m.dx = 0.35f * std::sin(kPi * u);
      m.sx = 1 + 0.25f * std::sin(kPi * u);
      m.sy = 1 - 0.1f * std::sin(kPi * u);
      break;
    case ClipKind::Death:
      // Death has no early exit when the clip stops: the body stays at alpha 0.1, where the fade
      // ended, instead of springing back to full.
      m.alpha = playing ? 1 - 0.9f * u : 0.1f;
      m.degrees = 70 * u;
      m.dy = -0.15f * u;
      m.flash = u < 0.15f ? 0.5f : 0;
      break;
    case ClipKind::Effect:
      if (!playing) break;
      m.sx = m.sy = 1 + 0.08f * wave;
      break;
  }
  return m;
}

}  // namespace sdlfront
