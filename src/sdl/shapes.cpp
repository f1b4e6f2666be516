#include "sdl/shapes.h"

#include <algorithm>
#include <cmath>

namespace sdlfront {
namespace {
constexpr float kPi = 3.14159265f;

SDL_FPoint rotated(eng::Vec2 c, float x, float y, float cs, float sn) {
  // Window y grows downwards, so a counter-clockwise turn flips the sine.
  return {c.x + x * cs + y * sn, c.y - x * sn + y * cs};
}
}  // namespace

SDL_Color toSdl(eng::Color c) {
  auto b = [](float v) { return Uint8(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

void Shapes::fan(eng::Vec2 c, const std::vector<SDL_FPoint>& ring, eng::Color fill, eng::Color edge, bool closed) {
  if (ring.size() < 2) return;
  SDL_Color f = toSdl(fill);
  std::vector<SDL_Vertex> v;
  v.reserve(ring.size() + 2);
  v.push_back({{c.x, c.y}, f, {0, 0}});
  for (auto& p : ring) v.push_back({p, f, {0, 0}});
  if (closed) v.push_back({ring.front(), f, {0, 0}});
  std::vector<int> idx;
  for (int i = 1; i + 1 < int(v.size()); ++i) idx.insert(idx.end(), {0, i, i + 1});
  if (f.a > 0) SDL_RenderGeometry(r_, nullptr, v.data(), int(v.size()), idx.data(), int(idx.size()));
  SDL_Color e = toSdl(edge);
  if (e.a == 0) return;
  SDL_SetRenderDrawColor(r_, e.r, e.g, e.b, e.a);
  std::vector<SDL_FPoint> line = ring;
  if (closed) line.push_back(ring.front());
  SDL_RenderDrawLinesF(r_, line.data(), int(line.size()));
}

void Shapes::roundedBox(eng::Vec2 c, eng::Vec2 half, float radius, float degrees, eng::Color fill, eng::Color edge) {
  half = {std::fabs(half.x), std::fabs(half.y)};
  radius = std::clamp(radius, 0.0f, std::min(half.x, half.y));
  float a = degrees * kPi / 180, cs = std::cos(a), sn = std::sin(a);
  const int seg = radius < 3 ? 1 : 6;
  std::vector<SDL_FPoint> ring;
  // Corners in window orientation: bottom-right, bottom-left, top-left, top-right.
  const eng::Vec2 corners[4] = {{half.x - radius, half.y - radius}, {-(half.x - radius), half.y - radius},
                                {-(half.x - radius), -(half.y - radius)}, {half.x - radius, -(half.y - radius)}};
  for (int k = 0; k < 4; ++k) {
    for (int i = 0; i <= seg; ++i) {
      float t = (k + float(i) / seg) * kPi / 2;
      float x = corners[k].x + radius * std::cos(t), y = corners[k].y + radius * std::sin(t);
      ring.push_back(rotated(c, x, y, cs, sn));
    }
  }
  fan(c, ring, fill, edge, true);
}

void Shapes::ellipse(eng::Vec2 c, eng::Vec2 half, float degrees, eng::Color fill, eng::Color edge) {
  float a = degrees * kPi / 180, cs = std::cos(a), sn = std::sin(a);
  int n = std::clamp(int(std::max(std::fabs(half.x), std::fabs(half.y))), 12, 64);
  std::vector<SDL_FPoint> ring;
  for (int i = 0; i < n; ++i) {
    float t = 2 * kPi * i / n;
    ring.push_back(rotated(c, half.x * std::cos(t), half.y * std::sin(t), cs, sn));
  }
  fan(c, ring, fill, edge, true);
}

void Shapes::pie(eng::Vec2 c, eng::Vec2 half, float amount, eng::Color fill) {
  amount = std::clamp(amount, 0.0f, 1.0f);
  if (amount <= 0) return;
  int n = std::max(2, int(48 * amount) + 1);
  std::vector<SDL_FPoint> ring;
  for (int i = 0; i <= n; ++i) {
    float t = 2 * kPi * amount * i / n;
    ring.push_back({c.x + half.x * std::sin(t), c.y - half.y * std::cos(t)});
  }
  fan(c, ring, fill, {0, 0, 0, 0}, false);
}

void Shapes::rect(eng::Rect r, eng::Color fill) {
  SDL_Color f = toSdl(fill);
  if (f.a == 0 || r.w <= 0 || r.h <= 0) return;
  SDL_SetRenderDrawColor(r_, f.r, f.g, f.b, f.a);
  SDL_FRect fr{r.x, r.y, r.w, r.h};
  SDL_RenderFillRectF(r_, &fr);
}

void Shapes::frame(eng::Rect r, eng::Color edge) {
  SDL_Color e = toSdl(edge);
  if (e.a == 0) return;
  SDL_SetRenderDrawColor(r_, e.r, e.g, e.b, e.a);
  SDL_FRect fr{r.x, r.y, r.w, r.h};
  SDL_RenderDrawRectF(r_, &fr);
}

}  // namespace sdlfront
