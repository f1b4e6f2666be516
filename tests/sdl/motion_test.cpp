// Clips read without text: which motion a clip name gets, and the shape of
// the motions that must read at a glance (lunge forward, fade out, bob back).
#include <gtest/gtest.h>

#include "sdl/motion.h"

using sdlfront::ClipKind;
using sdlfront::clipKind;
using sdlfront::motionFor;

TEST(Motion, ClipNamesPickTheirMotion) {
  struct Case { const char* clip; ClipKind kind; };
  // Several names hold more than one hint, and these rows pin which one wins: "待机和移动" contains the
  // idle word and the walk word and must be Walk, while "龙刺_上升" and "龙刺_落下" differ only in their
  // ending.
  const Case cases[] = {
      {"待机", ClipKind::Idle},        {"待机和移动", ClipKind::Walk}, {"移动", ClipKind::Walk},
      {"攻击", ClipKind::Attack},      {"普攻", ClipKind::Attack},     {"挥刀", ClipKind::Attack},
      {"乱刺", ClipKind::Attack},      {"剑气斩", ClipKind::Attack},   {"龙刺_上升", ClipKind::Rise},
      {"龙刺_落下", ClipKind::Fall},   {"落地大招", ClipKind::Fall},   {"回旋刀", ClipKind::Spin},
      {"冲刺", ClipKind::Dash},        {"独角冲锋", ClipKind::Dash},   {"死亡", ClipKind::Death},
      {"Sprite", ClipKind::Effect},    {"龙吼", ClipKind::Skill},      {"原力守护", ClipKind::Skill},
  };
  for (const Case& c : cases) EXPECT_EQ(clipKind(c.clip), c.kind) << c.clip;
}

TEST(Motion, AttackLungesForwardAndReturns) {
  // u is the fraction of a 0.8 second clip that has passed, so at(0.5f) samples it at 0.4 seconds.
  auto at = [](float u) { return motionFor(ClipKind::Attack, u * 0.8f, 0.8f, true, 0); };
  EXPECT_NEAR(at(0).dx, 0, 1e-4);
  EXPECT_GT(at(0.5f).dx, 0.15f) << "forward at the strike";
  EXPECT_GT(at(0.5f).flash, 0.3f) << "the strike flashes";
  EXPECT_NEAR(at(1).dx, 0, 1e-3);
  // The same 0.4 seconds that gave the lunge above; only the playing flag differs.
  EXPECT_EQ(motionFor(ClipKind::Attack, 0.4f, 0.8f, false, 0).dx, 0) << "a finished attack stands still";
}

TEST(Motion, DeathFadesOutAndIdleComesBack) {
  // Starts above 1 so that a fully opaque first sample still passes the strict comparison.
  float last = 1.1f;
  for (float t = 0; t <= 1.0f; t += 0.25f) {
    float a = motionFor(ClipKind::Death, t, 1, true, 0).alpha;
    EXPECT_LT(a, last) << t;
    last = a;
  }
  EXPECT_LT(motionFor(ClipKind::Death, 1, 1, false, 0).alpha, 0.2f) << "stays faded once the clip ends";
  auto idle0 = motionFor(ClipKind::Idle, 0, 1, true, 0.3f), idle1 = motionFor(ClipKind::Idle, 1, 1, true, 0.3f);
  EXPECT_NEAR(idle0.sy, idle1.sy, 1e-4) << "one loop of the bob ends where it began";
  // Without this, a motion that never moves would pass the loop check above.
  EXPECT_NE(motionFor(ClipKind::Idle, 0.25f, 1, true, 0).sy, 1.0f);
}
