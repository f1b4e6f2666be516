/*
 * Creates the monsters' shots and registers the templates they are built from. A fire function
 * places an effect beside or on the monster, makes sure it carries its projectile component, and
 * fills in args and whatever speed, direction or target that component needs. From then on the
 * component's own start() and update() run the shot. All but fireBossJian also add the shot to
 * SingtonData's list. Those that return an object give null when the component could not be had.
 */
#include "enemies/projectiles/enemy_shots.h"

#include "battle/effects/AudioManager.h"
#include "battle/director/battle_access.h"
#include "battle/skills/zidan_crystl_shared.h"
#include "data/CommonSet.h"
#include "data/SingtonData.h"
#include "enemies/GuaiCtrl.h"
#include "enemies/projectiles/DanDantou.h"
#include "enemies/projectiles/FbossDan.h"
#include "enemies/projectiles/dan_danmu.h"
#include "enemies/projectiles/dan_fengmo.h"
#include "enemies/projectiles/danAddHP.h"
#include "enemies/projectiles/danLock.h"
#include "enemies/projectiles/danSanhua.h"
#include "enemies/projectiles/danShao.h"
#include "enemies/projectiles/danTegong.h"
#include "enemies/projectiles/fBossDimian.h"
#include "enemies/projectiles/fBossJian.h"
#include "enemies/projectiles/laserGuai.h"
#include "engine/world.h"

namespace enemyshots {
namespace {
void registerLive(eng::SceneObject* o) {
  if (o) SingtonData::getInstance().addDanG(o->ref());
}
void sound(int id) {
  if (auto* a = battle::sound()) a->playEffct(id);
}
void sound2(int id) {
  if (auto* a = battle::sound()) a->playEff2(id);
}
// Gives a direction of length 1 in the plane, ignoring z: an offset of (3, 4) becomes (0.6, 0.8).
// The fallback serves when there is no target, or when it stands exactly at the starting point and
// no direction exists.
Vector2 towards(Vector3 from, eng::SceneObject* to, Vector2 fallback) {
  if (!to || to->destroyRequested()) return fallback;
  Vector3 d = to->position() - from;
  Vector2 n = Vector2{d.x, d.y}.normalized();
  return n.length() > 0 ? n : fallback;
}
// A unit already marked for destruction counts as no lock, so callers need only test for null.
eng::SceneObject* locked(GuaiCtrl& g) {
  auto* o = g.lockHero.get();
  return o && !o->destroyRequested() ? o : nullptr;
}
Vector3 at(GuaiCtrl& g, Vector3 off) { return g.obj().position() + off; }
}  // namespace

eng::SceneObject* fireFengmo(GuaiCtrl& g) {
  Vector3 p = g.obj().position();
  auto* o = skillfx::effect(38, "gp_fengmo", at(g, {-0.5f, 0.5f, 0}), "dan_fengmo");
  auto* b = skillfx::ensure<dan_fengmo>(o);
  if (!b) return nullptr;
  b->speed = 7;
  // The aim is taken from the monster's own position, not from the offset point where the blade
  // appears, so the blade flies parallel to the line between monster and target. With no lock it
  // goes straight left.
  b->_dir = towards(p, locked(g), {-1, 0});
  b->args = g.getNowArgs(1);
  registerLive(o);
  sound(42);
  return o;
}

void fireDanmu(GuaiCtrl& g) {
  // Fetched once, so the three bullets share one record.
  auto rec = g.getNowArgs(1);
  // A fan of three around 180 degrees, 10 degrees apart. A bullet that cannot be made is skipped
  // and the others still fly.
  for (float a : {170.f, 180.f, 190.f}) {
    auto* o = skillfx::effect(37, "gp_danmu", at(g, {-0.5f, 0.5f, 0}), "dan_danmu");
    auto* b = skillfx::ensure<dan_danmu>(o);
    if (!b) continue;
    b->speed = 7;
    b->_dir = CommonSet::AngleToDir(a);
    b->args = rec;
    registerLive(o);
  }
  sound2(11);
}

eng::SceneObject* fireDantou(GuaiCtrl& g) {
  auto* o = skillfx::effect2(4, "gp_dantou", at(g, {-0.5f, 0.5f, -2}));
  auto* b = skillfx::ensure<DanDantou>(o);
  if (!b) return nullptr;
  // The shell must already stand at its launch point, because randShot() measures the arc and the
  // ring from its position.
  b->randShot();
  b->args = g.getNowArgs(1);
  registerLive(o);
  sound2(6);
  return o;
}

eng::SceneObject* fireLock(GuaiCtrl& g) {
  auto* o = skillfx::effect2(16, "gp_lock", at(g, {-0.5f, 0.5f, -2}));
  auto* b = skillfx::ensure<danLock>(o);
  if (!b) return nullptr;
  // Without a lock targetObj stays empty and danLock::start() removes the bolt, though it is still
  // registered and returned here.
  if (auto* t = locked(g)) b->targetObj = t->ref();
  b->args = g.getNowArgs(1);
  registerLive(o);
  return o;
}

eng::SceneObject* fireTegong(GuaiCtrl& g) {
  Vector3 p = g.obj().position();
  auto* o = skillfx::effect2(19, "gp_tegong", at(g, {-0.5f, 0.5f, 0}));
  auto* b = skillfx::ensure<danTegong>(o);
  if (!b) return nullptr;
  b->speed = 7;
  b->_dir = towards(p, locked(g), {-1, 0});
  b->args = g.getNowArgs(1);
  registerLive(o);
  sound2(8);
  return o;
}

eng::SceneObject* fireShao(GuaiCtrl& g) {
  auto* o = skillfx::effect2(22, "gp_shao", at(g, {-0.5f, 0.5f, 0}));
  auto* b = skillfx::ensure<danShao>(o);
  if (!b) return nullptr;
  if (auto* t = locked(g)) {
    b->targetObj = t->ref();
    // The position is copied once, so the shot goes to where the unit stood even if it walks on.
    b->destination = t->position();
  } else {
    // With no lock the shot flies to a point 6 units left of the monster and bursts there without
    // striking a unit first.
    b->destination = at(g, {-6, 0, 0});
  }
  b->args = g.getNowArgs(1);
  registerLive(o);
  return o;
}

eng::SceneObject* fireAddHp(GuaiCtrl& g, eng::SceneObject* wounded) {
  // Checked before the effect is made, so a refused call leaves no stray shot behind.
  if (!wounded || wounded->destroyRequested()) return nullptr;
  Vector3 p = g.obj().position();
  auto* o = skillfx::effect2(18, "gp_addhp", at(g, {-0.5f, 0.5f, -2}));
  auto* b = skillfx::ensure<danAddHP>(o);
  if (!b) return nullptr;
  b->target = wounded->ref();
  b->_dir = towards(p, wounded, {-1, 0});
  b->args = g.getNowArgs(1);
  registerLive(o);
  return o;
}

eng::SceneObject* fireBossDan(GuaiCtrl& g) {
  // A positive guaiDir.x means left here, and zero goes right. A monster at (3, 1) facing left
  // fires from (0.5, 1.75); facing right, from (5.5, 1.5).
  const bool left = g.guaiDir.x > 0;
  auto* o = skillfx::effect2(6, "gp_bossdan", at(g, left ? Vector3(-2.5f, 0.75f, 0) : Vector3(2.5f, 0.5f, 0)));
  auto* b = skillfx::ensure<FbossDan>(o);
  if (!b) return nullptr;
  b->_dir = left ? Vector2(-1, 0) : Vector2(1, 0);
  b->speed = 7;
  b->args = g.getNowArgs(1);
  registerLive(o);
  sound2(19);
  return o;
}

eng::SceneObject* fireBossJian(GuaiCtrl& g) {
  auto* o = skillfx::effect2(7, "gp_bossjian", at(g, g.guaiDir.x > 0 ? Vector3(-0.5f, 1, 0) : Vector3(0.5f, 1, 0)));
  auto* b = skillfx::ensure<fBossJian>(o);
  if (!b) return nullptr;
  b->speed = 7;
  // Uses index 2, where the other shots in this file ask for 1.
  b->args = g.getNowArgs(2);
  return o;
}

void fireZuandiRing(GuaiCtrl& g) {
  auto rec = g.getNowArgs(1);
  Vector3 p = g.obj().position();
  for (int k = 0; k < 10; ++k) {
    auto* o = skillfx::effect2(26, "gp_fengmo", p);
    auto* b = skillfx::ensure<dan_fengmo>(o);
    if (!b) continue;
    b->speed = 2;
    // Ten blades 36 degrees apart, from 0 to 324. They share a record but not their struck lists,
    // and all start at the monster's position, so a unit close to it can be struck by several.
    b->_dir = CommonSet::AngleToDir(36.f * float(k));
    b->args = rec;
    registerLive(o);
  }
}

namespace {
template <class T>
void reg(eng::World& w, const char* name, float sw, float sh, float r, float g, float b, bool circle = false) {
  // The first registration of a name wins, which makes a second call harmless.
  if (w.hasTemplate(name)) return;
  // Captures by value because the template function can run after reg() has returned and its
  // parameters are gone.
  w.registerTemplate(name, [=](eng::SceneObject& root) {
    skillfx::shape(root, sw, sh, r, g, b, circle);
    root.add<T>();
  });
}
// For markers with no behaviour: a shape half as high as it is wide, so gp_ring is 1.6 by 0.8.
// Whoever creates one has to remove it, as DanDantou does with its ring.
void mark(eng::World& w, const char* name, float sw, float r, float g, float b) {
  if (w.hasTemplate(name)) return;
  w.registerTemplate(name, [=](eng::SceneObject& root) { skillfx::shape(root, sw, sw * 0.5f, r, g, b, true); });
}
}  // namespace

// These names have to match the strings given to the effect calls, here and in the projectiles:
// gp_fengmo also serves danSanhua's burst, and gp_ring the shell's landing mark.
void registerTemplates(eng::World& w) {
  reg<dan_fengmo>(w, "gp_fengmo", 0.5f, 0.25f, 0.6f, 0.9f, 0.6f);
  reg<dan_danmu>(w, "gp_danmu", 0.2f, 0.2f, 0.9f, 0.4f, 0.9f, true);
  reg<DanDantou>(w, "gp_dantou", 0.35f, 0.35f, 0.4f, 0.3f, 0.3f, true);
  reg<danLock>(w, "gp_lock", 0.3f, 0.2f, 0.5f, 0.2f, 0.6f);
  reg<danTegong>(w, "gp_tegong", 0.4f, 0.2f, 1, 0.35f, 0.1f);
  reg<danShao>(w, "gp_shao", 0.35f, 0.35f, 1, 0.25f, 0.05f, true);
  reg<danSanhua>(w, "gp_sanhua", 0.2f, 0.2f, 1, 0.6f, 0.2f, true);
  reg<danAddHP>(w, "gp_addhp", 0.3f, 0.3f, 0.3f, 1, 0.4f, true);
  reg<FbossDan>(w, "gp_bossdan", 1.2f, 0.5f, 0.6f, 0.3f, 0.8f);
  reg<fBossJian>(w, "gp_bossjian", 0.25f, 1, 0.8f, 0.8f, 0.9f);
  reg<fBossDimian>(w, "gp_dimian", 0.25f, 1, 0.9f, 0.9f, 1);
  reg<laserGuai>(w, "gp_laser", 0.3f, 0.3f, 1, 0.2f, 0.2f);
  mark(w, "gp_ring", 1.6f, 0.9f, 0.3f, 0.2f);
  mark(w, "gp_quan", 2.0f, 1, 0.2f, 0.2f);
}

}  // namespace enemyshots
