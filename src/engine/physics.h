#pragma once
// Simple 2D bodies and colliders: velocity, move-to-position and tap picking.
#include "engine/component.h"
#include "engine/math.h"

namespace eng {

class SceneObject;

class Body2D : public Component {
 public:
  Body2D() { kind_ = kBody; }
  Vec2 velocity;
  // Moves the object to p at the next physics step.
  void movePosition(Vec2 p) { target_ = p; hasTarget_ = true; }
  void physicsStep(float dt);

 private:
  Vec2 target_;
  bool hasTarget_ = false;
};

class Collider2D : public Component {
 public:
  enum class Shape { Circle, Box };
  Shape shape = Shape::Box;
  float radius = 0.5f;
  Vec2 size{1, 1};
  Vec2 offset;
  bool contains(Vec2 worldPoint) const;
};

// A zero-length ray cast at a world point: the topmost collider's object
// (highest sorting order of its sprite, then nearest z, then latest in order).
SceneObject* raycastPoint(Vec2 worldPoint);

}  // namespace eng
