/*
 * Moves a shot along _dir and tests it against the monsters from its new position, all in one
 * shared update(). The derived kinds only choose reach, speed, sprite and piercing. Kinds that
 * turn along their path read _dir in start(), so the creator must have set it by then.
 */
#include "heroes/shots/StraightShot.h"

#include <algorithm>

#include "data/CommonSet.h"
#include "engine/clip.h"
#include "engine/object.h"
#include "heroes/base/unit_common.h"

void StraightShot::turnAlongDir() {
  // A zero vector has no angle, so the rotation stays as it was.
  if (_dir.x == 0 && _dir.y == 0) return;
  xuanzh = CommonSet::VectorAngle360(rotFrom, _dir);
  obj().rotationZ = xuanzh;
}

void StraightShot::update() {
  eng::SceneObject& self = obj();
  if (self.destroyRequested()) return;
  Vector3 p = self.position();
  // At speed 6 this is 13.2 units a second, or 0.66 in a frame of 0.05 s.
  const float step = speed * units::dt() * 2.2f;
  p.x += _dir.x * step;
  p.y += _dir.y * step;
  self.setPosition(p);
  const bool inside = CommonSet::allInScene(p);
  if (!pierce) {
    if (!inside) {
      self.destroy();
      return;
    }
    for (eng::SceneObject* m : units::monsters()) {
      if (CommonSet::GetDistance(p, m->position()) < touchDis) {
        // The object lasts until the end of the frame, so it can still be passed on as the sender
        // of the hit.
        self.destroy();
        units::hit(&self, m, args);
        return;
      }
    }
    return;
  }
  // With hitOutside a piercing shot still hits on the frame it leaves the scene, before it is
  // removed below.
  if (inside || hitOutside) {
    for (eng::SceneObject* m : units::monsters()) {
      const int id = m->instanceId();
      if (CommonSet::GetDistance(p, m->position()) >= touchDis) continue;
      if (std::find(guaiIDList.begin(), guaiIDList.end(), id) != guaiIDList.end()) continue;
      guaiIDList.push_back(id);
      units::hit(&self, m, args);
    }
  }
  if (!inside) self.destroy();
}

namespace {
void playSprite(eng::SceneObject& o) {
  if (auto* a = o.get<eng::ClipPlayer>()) {
    a->speed = 0.9f;
    a->play("Sprite", true);
  }
}
}  // namespace

void juji_dan::start() {
  touchDis = 0.5f;
  playSprite(obj());
  turnAlongDir();
}

void juji_chuan::start() {
  touchDis = 0.9f;
  pierce = true;
  guaiIDList.clear();
  playSprite(obj());
  turnAlongDir();
}

void dan_gong::initSet(float spd, Vector2 dir, AttackArgsPtr ags) {
  speed = spd;
  _dir = dir;
  args = std::move(ags);
}

void dan_gong::start() { touchDis = 0.5f; }

void danTa::start() {
  touchDis = 0.5f;
  speed = 6;
  // The template points down, so the turn is measured from there and not from the right.
  rotFrom = {0, -1};
  turnAlongDir();
}

qiZjAtk::qiZjAtk() {
  touchDis = 0.5f;
  pierce = true;
  hitOutside = true;
}

void qiZjAtk::start() {
  // Replaces any speed the creator has set.
  speed = 3;
  turnAlongDir();
}

void Shoulei::start() {
  touchDis = 0.5f;
  _dir = {1, 0};
  playSprite(obj());
}
