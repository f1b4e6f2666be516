// A battle-shaped load, in the style gameplay code uses the engine (Refs,
// position(), get<T>()), next to the same work over plain arrays:
// 500 monsters with sprite, collider and clip walking across the field,
// 60 units choosing the nearest monster, 800 projectiles testing hits against
// every monster, 13 kills and respawns a step. Prints ms per step of both,
// their ratio, and heap allocations per step.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "alloc_count.h"
#include "engine/clip.h"
#include "engine/physics.h"
#include "engine/sprite.h"
#include "engine/world.h"

namespace {
// Both battles read these, so a change here alters the two loads together. Keep kKillsPerStep at
// or below kBullets, or one step would arm the same bullet twice and kill fewer monsters than it
// claims.
constexpr int kMonsters = 500, kUnits = 60, kBullets = 800, kKillsPerStep = 13;
constexpr float kFieldW = 40, kFieldH = 20, kHitRadius = 0.4f, kRange = 8;

// A small fixed generator: the same field every run.
struct Lcg {
  uint32_t s = 12345;
  // Unsigned overflow wraps, which serves as the modulus. Dropping the low 8 bits leaves 24, which
  // a float holds exactly, so the result runs from 0 up to 16777215/16777216 and never reaches 1.
  float next() {
    s = s * 1664525u + 1013904223u;
    return float(s >> 8) / float(1 << 24);
  }
};

// ---------------------------------------------------------------- engine style
struct Monster : eng::Component {
  float speed = 1;
  int hp = 3;
  void update() override {
    auto& p = obj().localPosition;
    p.x -= speed * eng::world().deltaTime();
    // Leaving at the left edge re-enters at the right: x = -0.01 becomes 39.99.
    if (p.x < 0) p.x += kFieldW;
  }
};

struct Field;

struct Unit : eng::Component {
  Field* field = nullptr;
  eng::Ref<Monster> target;
  void update() override;
};

struct Bullet : eng::Component {
  Field* field = nullptr;
  eng::Vec2 vel;
  // Set by EngineBattle::run before the world steps and cleared in update, so one arming gives at
  // most one kill.
  bool armed = false;
  void update() override;
};

struct Field : eng::Component {
  std::vector<eng::Ref<Monster>> monsters;
  Lcg rng;
  long kills = 0, hits = 0;
  // Draws x, y, then speed (0.5 up to 1.5) from rng. ArrayBattle::spawn draws in the same order,
  // and since both generators start from the same seed, both fields begin alike. Keep the two in
  // step.
  eng::Ref<Monster> spawn() {
    eng::SceneObject* o = eng::world().instantiate("monster", {rng.next() * kFieldW, rng.next() * kFieldH, 0});
    auto* m = o->get<Monster>();
    m->speed = 0.5f + rng.next();
    return m->ref<Monster>();
  }
  // The replacement takes the dead monster's slot, so the list keeps its length and indices stay
  // valid for the bullets that update later in the same step.
  void kill(size_t i) {
    monsters[i]->obj().destroy();
    monsters[i] = spawn();
    ++kills;
  }
};

void Unit::update() {
  eng::Vec2 me = obj().position().xy();
  // Starting at kRange rather than a huge number means a monster 8 or more away is never picked.
  // With none in range, pick stays empty and clears the old target.
  float best = kRange;
  eng::Ref<Monster> pick;
  for (auto& m : field->monsters) {
    if (!m) continue;
    float d = eng::distance(m->obj().position().xy(), me);
    if (d < best) {
      best = d;
      pick = m;
    }
  }
  target = pick;
}

void Bullet::update() {
  auto& p = obj().localPosition;
  p.x += vel.x * eng::world().deltaTime();
  p.y += vel.y * eng::world().deltaTime();
  if (p.x < 0) p.x += kFieldW;
  if (p.x > kFieldW) p.x -= kFieldW;
  if (p.y < 0) p.y += kFieldH;
  if (p.y > kFieldH) p.y -= kFieldH;
  // Read after the move and the wrap, so distances are measured from this step's position.
  eng::Vec2 me = obj().position().xy();
  float best = 1e9f;
  size_t nearest = 0;
  for (size_t i = 0; i < field->monsters.size(); ++i) {
    auto& m = field->monsters[i];
    // A monster already asked to be destroyed must not be hit or chosen for a second kill.
    if (!m || m->obj().destroyRequested()) continue;
    float d = eng::distance(m->obj().position().xy(), me);
    // Looks up the collider only for monsters closer than 1, which spares a component lookup for
    // the rest. A collider radius above 1 would therefore need a wider limit here.
    if (d < 1) {
      auto* col = m->obj().get<eng::Collider2D>();
      if (col && d < col->radius) ++field->hits;
    }
    if (d < best) {
      best = d;
      nearest = i;
    }
  }
  if (armed) {
    armed = false;
    // best still at 1e9 means no live monster was found, and then nearest is only its initial 0,
    // not a choice.
    if (best < 1e9f) field->kill(nearest);
  }
}

struct EngineBattle {
  Field* field = nullptr;
  std::vector<eng::Ref<Bullet>> bullets;
  long step = 0;

  EngineBattle() {
    eng::resetWorld();
    eng::World& w = eng::world();
    // The clip is stored before any monster is spawned, because the template starts playing it.
    // ArrayBattle wraps clipT at the same 0.8.
    eng::ClipLibrary::instance().set("monster", "walk", {0.8f, {}});
    w.registerTemplate("monster", [](eng::SceneObject& o) {
      o.tag = "Monster";
      auto* s = o.add<eng::SpriteRenderer>();
      s->sprite = "monster";
      auto* c = o.add<eng::Collider2D>();
      c->shape = eng::Collider2D::Shape::Circle;
      c->radius = kHitRadius;
      auto* clip = o.add<eng::ClipPlayer>();
      clip->templateName = "monster";
      clip->play("walk", true);
      o.add<Monster>();
    });
    // Field comes first: its generator places everything below, and units and bullets keep a plain
    // pointer to it.
    field = w.create("Field")->add<Field>();
    for (int i = 0; i < kMonsters; ++i) field->monsters.push_back(field->spawn());
    for (int i = 0; i < kUnits; ++i) {
      auto* o = w.create("unit");
      o->localPosition = {field->rng.next() * kFieldW, field->rng.next() * kFieldH, 0};
      o->add<eng::SpriteRenderer>();
      o->add<Unit>()->field = field;
    }
    for (int i = 0; i < kBullets; ++i) {
      auto* o = w.create("bullet");
      o->localPosition = {field->rng.next() * kFieldW, field->rng.next() * kFieldH, 0};
      o->add<eng::SpriteRenderer>();
      auto* b = o->add<Bullet>();
      b->field = field;
      // Each velocity component lies from -5 up to 5. The draws follow ArrayBattle's order of x,
      // y, vx, vy.
      b->vel = {field->rng.next() * 10 - 5, field->rng.next() * 10 - 5};
      bullets.push_back(b->ref<Bullet>());
    }
    // Takes one step with no bullet armed, so construction itself causes no kills.
    w.step();
  }
  ~EngineBattle() { eng::resetWorld(); }
  void run(bool churn) {
    // Arms the next 13 bullets in turn, wrapping at the end of the list: step 0 takes 0 to 12, and
    // step 61 takes 793 to 799 and then 0 to 5. A bullet whose Ref yields null is skipped.
    if (churn)
      for (int k = 0; k < kKillsPerStep; ++k)
        if (auto* b = bullets[size_t((step * kKillsPerStep + k) % kBullets)].get()) b->armed = true;
    eng::world().step();
    ++step;
  }
};

// ---------------------------------------------------------------- plain arrays
struct ArrayBattle {
  // clipT stands in for the engine monster's playing clip, so that work has a counterpart here.
  struct M { float x, y, speed, clipT; int hp; };
  struct U { float x, y; int target; };
  struct B { float x, y, vx, vy; bool armed; };
  std::vector<M> ms;
  std::vector<U> us;
  std::vector<B> bs;
  Lcg rng;
  long step = 0, kills = 0, hits = 0;
  M spawn() { return M{rng.next() * kFieldW, rng.next() * kFieldH, 0.5f + rng.next(), 0, 3}; }
  ArrayBattle() {
    for (int i = 0; i < kMonsters; ++i) ms.push_back(spawn());
    for (int i = 0; i < kUnits; ++i) us.push_back({rng.next() * kFieldW, rng.next() * kFieldH, -1});
    for (int i = 0; i < kBullets; ++i)
      bs.push_back({rng.next() * kFieldW, rng.next() * kFieldH, rng.next() * 10 - 5, rng.next() * 10 - 5, false});
  }
  void run(bool churn) {
    // At 0.02 a step, a bullet with vx = 5 moves 0.1.
    const float dt = 0.02f;
    if (churn)
      for (int k = 0; k < kKillsPerStep; ++k) bs[size_t((step * kKillsPerStep + k) % kBullets)].armed = true;
    for (auto& m : ms) {
      m.x -= m.speed * dt;
      if (m.x < 0) m.x += kFieldW;
      m.clipT = std::fmod(m.clipT + dt, 0.8f);
    }
    for (auto& u : us) {
      float best = kRange;
      // -1 marks a unit with no monster within kRange.
      u.target = -1;
      for (size_t i = 0; i < ms.size(); ++i) {
        float d = std::hypot(ms[i].x - u.x, ms[i].y - u.y);
        if (d < best) {
          best = d;
          u.target = int(i);
        }
      }
    }
    for (auto& b : bs) {
      b.x += b.vx * dt;
      b.y += b.vy * dt;
      if (b.x < 0) b.x += kFieldW;
      if (b.x > kFieldW) b.x -= kFieldW;
      if (b.y < 0) b.y += kFieldH;
      if (b.y > kFieldH) b.y -= kFieldH;
      float best = 1e9f;
      size_t nearest = 0;
      for (size_t i = 0; i < ms.size(); ++i) {
        float d = std::hypot(ms[i].x - b.x, ms[i].y - b.y);
        // The d < 1 test changes no result while kHitRadius is 0.4; it mirrors the early check in
        // Bullet::update.
        if (d < 1 && d < kHitRadius) ++hits;
        if (d < best) {
          best = d;
          nearest = i;
        }
      }
      if (b.armed) {
        b.armed = false;
        // Overwrites the slot in place, so bullets later in this loop already meet the new
        // monster, as with Field::kill.
        ms[nearest] = spawn();
        ++kills;
      }
    }
    ++step;
  }
};

template <class F>
double msPerStep(int steps, F&& fn) {
  // Averages wall time over all steps, so steps must not be zero; main keeps it at 10 or more.
  auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < steps; ++i) fn();
  std::chrono::duration<double, std::milli> d = std::chrono::steady_clock::now() - t0;
  return d.count() / steps;
}
}  // namespace

int main(int argc, char** argv) {
  int steps = argc > 1 ? std::atoi(argv[1]) : 300;
  // Text that is not a number reads as 0 and also ends up as 10.
  if (steps < 10) steps = 10;
  double engineMs, arrayMs, quietMs;
  double allocChurn, allocQuiet;
  long engineKills;
  {
    // The scope ends the engine battle, and its destructor resets the world, before the array
    // battle is built and timed.
    EngineBattle e;
    for (int i = 0; i < 20; ++i) e.run(true);  // warm up pools and caches
    long a0 = benchalloc::g_count;
    engineMs = msPerStep(steps, [&] { e.run(true); });
    // The difference from a0 leaves out setup and warm-up allocations.
    allocChurn = double(benchalloc::g_count - a0) / steps;
    // Untimed quiet steps, so what the last kills leave behind does not count against the no-churn
    // figures.
    for (int i = 0; i < 20; ++i) e.run(false);
    a0 = benchalloc::g_count;
    quietMs = msPerStep(steps, [&] { e.run(false); });
    allocQuiet = double(benchalloc::g_count - a0) / steps;
    // Copied out before the battle is destroyed. It includes the warm-up: 300 steps give up to (20
    // + 300) * 13 = 4160.
    engineKills = e.field->kills;
  }
  ArrayBattle a;
  for (int i = 0; i < 20; ++i) a.run(true);
  arrayMs = msPerStep(steps, [&] { a.run(true); });

  std::printf("battle step, %d monsters, %d units, %d projectiles, %d kills a step (%d steps)\n", kMonsters, kUnits,
              kBullets, kKillsPerStep, steps);
  std::printf("  engine style:        %8.3f ms/step  (%.1f heap allocations a step)\n", engineMs, allocChurn);
  std::printf("  engine, no churn:    %8.3f ms/step  (%.1f heap allocations a step)\n", quietMs, allocQuiet);
  std::printf("  plain arrays:        %8.3f ms/step\n", arrayMs);
  std::printf("  ratio engine/arrays: %8.2f\n", engineMs / arrayMs);
  // Divides all allocations of a churn step by 13, including those not caused by kills: 26 a step
  // prints as 2.0.
  std::printf("  allocations per kill and respawn: %.1f\n", allocChurn / kKillsPerStep);
  std::printf("  (kills counted: engine %ld)\n", engineKills);
  return 0;
}
