/*
 * Moves its owner by speeds set from input: awake() sets the numbers, start() samples and logs a
 * curve that update() does not follow, and update() turns presses into moveSpeed and speed_a
 * before applying them. A launch fixes the forward speed once, while the climb is taken from
 * moveSpeed through the angle and so fades as speed_a lowers it.
 */
#include "enemies/prototypes/Jitui.h"

#include <cmath>

#include "engine/camera.h"
#include "engine/physics.h"
#include "engine/world.h"
#include "platform/log.h"

void Jitui::awake() {
  p1 = {1, 0, 0};
  p2 = {2, 2, 0};
  p3 = {6, 0, 0};
  startPoint = {0, 0, 0};
  endPoint = {1, 0, 0};
  speed_g_set = -500;
  xSpeed = 33;
  per = 0.1f;
  timeD = 0;
  moveSpeed_set = 66;
  speed_a_set = -500;
  angl = 18;
}

void Jitui::start() {
  owner()->setPosition({0, 0, 0});
  Vector3 c{(startPoint.x + endPoint.x) / 2, (startPoint.y + endPoint.y) / 2 + 1, (startPoint.z + endPoint.z) / 2};
  for (int i = 0; i < 14; ++i) {
    // With 14 samples over 26 the path stops at t = 0.54, just past the top: i = 12 gives t = 0.5
    // and the point (0.5, 0.5).
    float t = float(i + 1) / 26, u = 1 - t;
    Vector3 q{u * u * startPoint.x + 2 * u * t * c.x + t * t * endPoint.x,
              u * u * startPoint.y + 2 * u * t * c.y + t * t * endPoint.y,
              u * u * startPoint.z + 2 * u * t * c.z + t * t * endPoint.z};
    path[size_t(i)] = q;
    plat::logDebug("坐标", i + 1, "::", q.x, "::", q.y);
  }
}

void Jitui::update() {
  auto& w = eng::world();
  auto& in = w.input();
  float dt = w.time().deltaTime;
  if (in.getMouseButtonDown(0)) {
    eng::SceneObject* hit = nullptr;
    if (auto* camObj = w.findWithTag("MainCamera"))
      if (auto* cam = camObj->get<eng::Camera>()) {
        eng::Vec2 s = in.mousePosition();
        Vector3 wp = cam->screenToWorldPoint({s.x, s.y, 0});
        hit = eng::raycastPoint({wp.x, wp.y});
      }
    if (hit) {
      plat::logDebug("weojfwoijfweo");
      moveSpeed = 10;
      speed_a = 2;
      plat::logDebug("move...");
    } else {
      speed_a = -30;
      plat::logDebug("stop move...");
    }
  }
  // The engine reports key presses only: the press places it, the release
  // (at once) launches it.
  if (in.getKeyDown(eng::Key::Space)) {
    owner()->setPosition({-5, 0, 0});
    moveSpeed = speed_a = 0;
    timeD = 0;
    moveSpeed = moveSpeed_set;
    speed_a = speed_a_set;
    xSpeed = moveSpeed_set;
  }
  moveSpeed += speed_a * dt;
  Vector3& p = owner()->localPosition;
  // Under y = 0 the speeds are cleared every frame, so a pointer press can't restart the movement;
  // Space can, since it first puts the owner back at y = 0.
  if (owner()->position().y < 0) {
    moveSpeed = speed_a = xSpeed = ySpeed = 0;
    return;
  }
  timeD += dt;
  ySpeed = moveSpeed * std::sin((owner()->rotationZ + angl) / 57.29578f);
  p.x += xSpeed * dt * per;
  p.y += per * ySpeed * dt;
}
