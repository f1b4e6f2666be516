// Life bars: shown only over a living monster above ground, the same few
// pixels high for every kind, framed, and draining from the left edge.
#include <cmath>

#include "engine/sprite.h"
#include "monsters_fixture.h"

namespace {
struct Drawn {
  float left, right, high;  // world units
};
// Gives the edges as they appear on screen, from the sprite's size times its scale in the world,
// with the position taken as the middle. The absolute values matter because a mirrored monster has
// a negative x scale, which would otherwise swap left and right.
Drawn drawn(eng::SceneObject& o) {
  const auto* s = o.get<eng::SpriteRenderer>();
  const Vector3 sc = o.lossyScale(), at = o.position();
  const float w = std::fabs(s->size.x * sc.x), h = std::fabs(s->size.y * sc.y);
  return {at.x - w / 2, at.x + w / 2, h};
}

// Every bar on the field that would be drawn, with the monster it hangs on.
std::vector<std::pair<eng::SceneObject*, GuaiCtrl*>> barsShown() {
  std::vector<std::pair<eng::SceneObject*, GuaiCtrl*>> out;
  eng::world().forEach([&](eng::SceneObject& o) {
    // A bar that is switched off, hangs under something switched off, or is already due for
    // destruction is not drawn, so it is left out.
    if (o.name != "xuetiao" || o.destroyRequested() || !o.activeInHierarchy()) return;
    auto* g = o.parent() ? o.parent()->get<GuaiCtrl>() : nullptr;
    if (g) out.push_back({&o, g});
  });
  return out;
}
}  // namespace

TEST_F(MonsterWorld, NoLifeBarWithoutALivingMonsterAboveGround) {
  auto alive = spawn(GT::SlameHg, {2, 1, 0});
  auto killed = spawn(GT::SlameLv, {3, 0, 0});
  auto swallowed = spawn(GT::SlameRed, {4, -1, 0});
  auto burrowed = spawn(GT::Zuandi, {5, 1, 0});
  auto laser = spawn(GT::ZuandiLaser, {5, -1, 0});
  killed->handle_damage(1000, false, {});
  swallowed->tunshi();
  step(2);
  ASSERT_TRUE(alive);
  for (auto [bar, g] : barsShown()) {
    EXPECT_FALSE(g->dead) << g->obj().name << " is dead but shows its bar";
    EXPECT_FALSE(g->ifDown) << g->obj().name << " is underground but shows its bar";
  }
  // The loop would also pass with no bar at all, so the untouched slime must show its own.
  EXPECT_TRUE(alive->xuetiao->activeInHierarchy());
  // One that comes up shows its bar again.
  if (burrowed) {
    burrowed->ifDown = false;
    burrowed->xuetiao->setActive(true);
    step();
    EXPECT_TRUE(burrowed->xuetiao->activeInHierarchy());
    // Here only the flag changes: a step by itself must hide the bar.
    burrowed->ifDown = true;
    step();
    EXPECT_FALSE(burrowed->xuetiao->activeInHierarchy());
  }
}

TEST_F(MonsterWorld, EveryKindsBarIsFramedAndAFewPixelsHigh) {
  // At 720 pixels for 10.8 world units a world unit is about 67 pixels.
  constexpr float kPx = 720 / 10.8f;
  const GT kinds[] = {GT::SlameHg, GT::SlameHg_big, GT::Bianfu, GT::Sishen, GT::HuomoGong,
                      GT::FengJuRen, GT::BossFenmo, GT::ZuandiGai};
  for (GT gt : kinds) {
    auto g = spawn(gt, {2, 0, 0});
    ASSERT_TRUE(g);
    g->ifDown = false;
    step();
    auto* frame = g->xuetiao.get();
    auto* fill = g->hong.get();
    ASSERT_TRUE(frame && fill && frame->get<eng::SpriteRenderer>());
    const Drawn f = drawn(*frame), in = drawn(*fill);
    // Dividing by the model's scale judges each kind as if drawn at scale 1. A frame 0.3 units
    // high on a model of scale 1.5 counts as 0.3 * 66.7 / 1.5 = 13.3 pixels, inside the limit of
    // 14.
    const float model = std::fabs(g->obj().lossyScale().y);
    EXPECT_GE(in.high * kPx / model, 5) << int(gt);
    EXPECT_LE(f.high * kPx / model, 14) << int(gt);
    EXPECT_GT(f.high, in.high) << int(gt) << ": the frame shows round the fill";
    EXPECT_GE((f.right - f.left) * kPx / model, 40) << int(gt);
    EXPECT_GT(frame->get<eng::SpriteRenderer>()->sortingOrder, 0) << "drawn over the bodies";
    g->obj().destroy();
    step();
  }
}

TEST_F(MonsterWorld, TheFillDrainsFromTheRightWhicheverWayTheMonsterFaces) {
  auto g = spawn(GT::SlameHg, {2, 0, 0}, 100);
  ASSERT_TRUE(g);
  struct Case { float dirX; double life; };
  const Case cases[] = {{1, 100}, {1, 50}, {1, 10}, {-1, 75}, {-1, 25}};
  for (const Case& c : cases) {
    g->guaiDir = {c.dirX, 0, 0};
    g->_life_now = c.life;
    g->refreshBar();
    g->upDir();
    const Drawn f = drawn(*g->xuetiao), in = drawn(*g->hong);
    // The border is half the height difference and comes off at both ends. A 1.0 by 0.2 frame
    // round a 0.14 high fill has a border of 0.03 and leaves 0.94, so half life should draw 0.47.
    const float inner = (f.right - f.left) - 2 * (f.high - in.high) / 2;
    // The left gap stays one border wide for both facings, so the lost length shows on the right.
    EXPECT_NEAR(in.left - f.left, (f.high - in.high) / 2, 0.01f) << c.dirX << " " << c.life;
    EXPECT_NEAR(in.right - in.left, inner * float(c.life / 100), 0.01f) << c.dirX << " " << c.life;
  }
}
