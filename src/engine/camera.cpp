/*
 * Converts between world units and screen pixels for an orthographic view centred on the camera's
 * object. Both directions share one pixel rectangle and the same half extents, and z travels as an
 * offset from the camera.
 */
#include "engine/camera.h"

#include "engine/object.h"
#include "engine/world.h"

namespace eng {

Rect Camera::pixelRect() const {
  float w = float(world().screenWidth()), h = float(world().screenHeight());
  return Rect{viewport.x * w, viewport.y * h, viewport.w * w, viewport.h * h};
}

float Camera::aspect() const {
  Rect r = pixelRect();
  return r.h > 0 ? r.w / r.h : 1;
}

Vec3 Camera::worldToScreenPoint(Vec3 p) const {
  Rect r = pixelRect();
  Vec3 c = obj().position();
  float halfH = orthographicSize, halfW = orthographicSize * aspect();
  // With size 5 and a 1280x720 rectangle, halfW is about 8.89, and a point at the camera's x lands
  // on pixel 640.
  float sx = r.x + (p.x - c.x + halfW) / (2 * halfW) * r.w;
  float sy = r.y + (p.y - c.y + halfH) / (2 * halfH) * r.h;
  return {sx, sy, p.z - c.z};
}

Vec3 Camera::screenToWorldPoint(Vec3 s) const {
  Rect r = pixelRect();
  Vec3 c = obj().position();
  float halfH = orthographicSize, halfW = orthographicSize * aspect();
  float wx = c.x - halfW + (r.w > 0 ? (s.x - r.x) / r.w : 0) * 2 * halfW;
  float wy = c.y - halfH + (r.h > 0 ? (s.y - r.y) / r.h : 0) * 2 * halfH;
  return {wx, wy, c.z + s.z};
}

}  // namespace eng
