/*
 * Stretches a beam between a shot point and a moving beam object. start measures the unscaled beam
 * and hides it, so it must run before show. show fixes the goal and activates the beam; update
 * then moves it and has layOut recompute scale and angle, until the goal is reached and the beam
 * is reset and hidden.
 */
#include "battle/trials/TestTrans.h"

#include <cmath>

#include "engine/sprite.h"
#include "engine/world.h"

namespace {
constexpr float kRad2Deg = 57.29578f;

Vector3 moveTowards(Vector3 from, Vector3 to, float step) {
  float dx = to.x - from.x, dy = to.y - from.y, dz = to.z - from.z;
  float d = std::sqrt(dx * dx + dy * dy + dz * dz);
  // Returning the goal itself avoids overshooting and gives update an exact point to compare with;
  // the zero test prevents a division by 0.
  if (d <= step || d == 0) return to;
  return {from.x + dx / d * step, from.y + dy / d * step, from.z + dz / d * step};
}
}  // namespace

void TestTrans::start() {
  scale_huo = {1, 1, 1};
  delt_pos = {0.95f, 1.22f, 0};
  Vector3 p = owner()->position();
  if (auto* b = startqiu.get()) b->setPosition({p.x + delt_pos.x, p.y + delt_pos.y, p.z + delt_pos.z});
  if (auto* h = huozhu.get()) {
    x_scale_start = h->localScale.x;
    auto* sr = h->get<eng::SpriteRenderer>();
    start_length = sr ? sr->size.x * std::fabs(h->lossyScale().x) : 0;
    h->setActive(false);
  }
}

// Scales the beam by its distance from shot_pos relative to its starting length: length 2,
// distance 3 and starting scale 1 give an x scale of -1.5, the minus sign mirroring it.
void TestTrans::layOut(float yScale) {
  auto* h = huozhu.get();
  if (!h) return;
  Vector3 b = h->position();
  now_length = std::hypot(b.x - shot_pos.x, b.y - shot_pos.y);
  // A beam without a sprite width keeps its scale rather than dividing by 0.
  if (start_length > 0) h->localScale = {-(now_length / start_length * x_scale_start), yScale, 1};
  Vector2 d{b.x - shot_pos.x, b.y - shot_pos.y};
  float len = std::hypot(d.x, d.y);
  dir = len > 0 ? Vector2{d.x / len, d.y / len} : Vector2{0, 0};
  // The clamp keeps rounding from pushing dir.x beyond ±1, where acos has no result.
  result = len > 0 ? std::acos(std::fmax(-1.f, std::fmin(1.f, dir.x))) * kRad2Deg : 0;  // unsigned, from the right
  h->rotationZ = -result;
  yuan = shot_pos;
  xian = b;
}

void TestTrans::resetPos() {
  Vector3 p = owner()->position();
  shot_pos = {p.x + delt_pos.x, p.y + delt_pos.y, p.z + delt_pos.z};
  if (auto* b = startqiu.get()) b->setPosition(shot_pos);
  if (auto* h = huozhu.get()) h->setPosition({shot_pos.x - 0.5f, shot_pos.y - start_length, shot_pos.z});
  layOut(2);
}

void TestTrans::show() {
  isSheing = true;
  shexian_len = 4;
  now_length = start_length;
  if (auto* h = huozhu.get()) {
    h->setActive(true);
    Vector3 b = h->position();
    // Taken before resetPos moves the beam, so the goal is relative to where it stood when show
    // was called.
    goDir = {b.x + 4, b.y + 0.5f};
  }
  resetPos();
}

void TestTrans::update() {
  if (!isSheing) return;
  auto* h = huozhu.get();
  if (!h) return;
  if (auto* z = zui.get()) shot_pos = z->position();
  Vector3 b = h->position();
  // Uses the beam's own z, so the move stays in the plane and comparing x and y is enough.
  Vector3 goal{goDir.x, goDir.y, b.z};
  h->setPosition(moveTowards(b, goal, 4.1f * eng::world().time().deltaTime));
  layOut(2);
  Vector3 now = h->position();
  if (now.x == goal.x && now.y == goal.y) {
    isSheing = false;
    // Returns the beam to its starting place, from which the next show measures its goal.
    resetPos();
    h->setActive(false);
  }
}

void TestTrans::MoveToPoint2D(float spe, float deltaTime, Vector3 thisPos) {
  owner()->localPosition = moveTowards(owner()->localPosition, thisPos, spe * deltaTime);
}
