/*
 * Draws flat shapes on an SDL renderer, each with a fill colour and, for boxes, ellipses and
 * frames, an edge colour. Boxes and ellipses first try stamp, which copies a cached texture; when
 * it returns false they build a ring of outline points and hand it to fan, as pie does without
 * trying a stamp. Plain rectangles and frames go straight to SDL's own calls. The stamp textures
 * live until the cache is flushed or the object dies, while the vertex, index and line buffers are
 * refilled by each fan call.
 */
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
  // Adding 0.5 rounds to nearest: 0.5 gives 127.5 + 0.5 = 128, and 1.0 gives 255.5, cut to 255.
  // The clamp keeps out-of-range colours from wrapping in a byte.
  auto b = [](float v) { return Uint8(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

Shapes::~Shapes() {
  // The textures belong to the renderer, so this must run before the renderer is destroyed.
  for (auto& [k, t] : stamps_) SDL_DestroyTexture(t);
}

// Vertex 0 is the centre and every triangle joins it to two neighbouring ring points, so each ring
// point must be visible from `c`. A closed ring repeats its first point: 4 points make 6 vertices
// and 4 triangles. An open ring leaves that last gap unfilled.
void Shapes::fan(eng::Vec2 c, const std::vector<SDL_FPoint>& ring, eng::Color fill, eng::Color edge, bool closed) {
  if (ring.size() < 2) return;
  SDL_Color f = toSdl(fill);
  auto& v = verts_;
  v.clear();
  v.push_back({{c.x, c.y}, f, {0, 0}});
  for (auto& p : ring) v.push_back({p, f, {0, 0}});
  if (closed) v.push_back({ring.front(), f, {0, 0}});
  auto& idx = idx_;
  idx.clear();
  for (int i = 1; i + 1 < int(v.size()); ++i) idx.insert(idx.end(), {0, i, i + 1});
  if (f.a > 0) SDL_RenderGeometry(r_, nullptr, v.data(), int(v.size()), idx.data(), int(idx.size()));
  SDL_Color e = toSdl(edge);
  // A transparent fill still reaches this point, so a shape may be an outline only.
  if (e.a == 0) return;
  SDL_SetRenderDrawColor(r_, e.r, e.g, e.b, e.a);
  line_.assign(ring.begin(), ring.end());
  if (closed) line_.push_back(ring.front());
  SDL_RenderDrawLinesF(r_, line_.data(), int(line_.size()));
}

// Returns false when the shape is turned, too small, too large or its texture can't be made; the
// caller then draws a fan instead. Only successful textures are cached.
bool Shapes::stamp(bool circle, eng::Vec2 c, eng::Vec2 half, float radius, float degrees, eng::Color fill,
                   eng::Color edge) {
  constexpr int kMax = 320;
  if (std::fabs(degrees) > 0.01f) return false;
  // Sizes round up to whole pixels, so half extents of 10.2 give a stamp 21 wide and nearby sizes
  // share one.
  int w = int(std::ceil(2 * half.x)), h = int(std::ceil(2 * half.y)), r = int(std::lround(radius));
  if (w < 2 || h < 2 || w > kMax || h > kMax) return false;
  // Drawn once per size and colours: the software renderer copies a texture far
  // faster than it fills triangles, and untinted twice as fast as tinted.
  SDL_Color f = toSdl(fill), e = toSdl(edge);
  // Width and height get 9 bits each, enough for values up to 511, so kMax must stay below 512 or
  // the fields would overlap and different shapes would share a stamp.
  const std::pair<uint64_t, uint64_t> key{uint64_t(circle) | uint64_t(w) << 1 | uint64_t(h) << 10 | uint64_t(r) << 19,
                                          uint64_t(f.r) | uint64_t(f.g) << 8 | uint64_t(f.b) << 16 | uint64_t(f.a) << 24 |
                                              uint64_t(e.r) << 32 | uint64_t(e.g) << 40 | uint64_t(e.b) << 48 |
                                              uint64_t(e.a) << 56};
  auto it = stamps_.find(key);
  if (it == stamps_.end()) {
    // The whole cache is dropped at once, which bounds it when sizes or colours keep changing;
    // stamps still in use are made again on demand.
    if (stamps_.size() > 512) {
      for (auto& [k, t] : stamps_) SDL_DestroyTexture(t);
      stamps_.clear();
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return false;
    // The rim is the edge colour laid over the fill, as a line drawn over it would be.
    const float ea = e.a / 255.0f;
    const float rimR = f.r + (e.r - f.r) * ea, rimG = f.g + (e.g - f.g) * ea, rimB = f.b + (e.b - f.b) * ea;
    const float rimA = std::max(f.a, e.a);
    const float hx = w / 2.0f, hy = h / 2.0f;
    for (int y = 0; y < h; ++y) {
      auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
      for (int x = 0; x < w; ++x) {
        // `sd` is the signed distance in pixels from the pixel's centre to the outline, negative
        // inside.
        float px = x + 0.5f - hx, py = y + 0.5f - hy, sd;
        if (circle) {
          float d = std::sqrt((px / hx) * (px / hx) + (py / hy) * (py / hy));
          // `d` is 1 on the outline; scaling by the shorter half extent gives pixels, exact for a
          // circle and approximate for a stretched ellipse.
          sd = (d - 1) * std::min(hx, hy);
        } else {
          // Distances are taken from the inner box that the corner radius surrounds. With w = h =
          // 20 and r = 4, the pixel at x = 19, y = 10 has qx = 3.5 and qy = -5.5, so sd = 3.5 - 4
          // = -0.5.
          float qx = std::fabs(px) - (hx - r), qy = std::fabs(py) - (hy - r);
          float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
          sd = std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
        }
        // Smooths the outline over one pixel: sd of -0.5 is fully covered, 0 is half and 0.5 is
        // empty. The rim is the outermost pixel inside.
        const float cover = std::clamp(0.5f - sd, 0.0f, 1.0f);
        const bool rim = sd > -1.0f && e.a > 0;
        const float a = rim ? rimA : f.a;
        row[x] = Uint32(cover * a + 0.5f) << 24 | Uint32(rim ? rimR : f.r) << 16 | Uint32(rim ? rimG : f.g) << 8 |
                 Uint32(rim ? rimB : f.b);
      }
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(r_, s);
    SDL_FreeSurface(s);
    if (!t) return false;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    it = stamps_.emplace(key, t).first;
  }
  SDL_FRect d{c.x - w / 2.0f, c.y - h / 2.0f, float(w), float(h)};
  SDL_RenderCopyF(r_, it->second, nullptr, &d);
  return true;
}

void Shapes::roundedBox(eng::Vec2 c, eng::Vec2 half, float radius, float degrees, eng::Color fill, eng::Color edge) {
  half = {std::fabs(half.x), std::fabs(half.y)};
  // The extents were made positive first because std::clamp needs its upper bound not to be below
  // its lower one. The limit also keeps the corner centres from crossing.
  radius = std::clamp(radius, 0.0f, std::min(half.x, half.y));
  if (stamp(false, c, half, radius, degrees, fill, edge)) return;
  float a = degrees * kPi / 180, cs = std::cos(a), sn = std::sin(a);
  // Small corners get 2 points each and others 7, so the ring has 8 or 28 points.
  const int seg = radius < 3 ? 1 : 6;
  std::vector<SDL_FPoint> ring;
  // Corners in window orientation: bottom-right, bottom-left, top-left, top-right.
  const eng::Vec2 corners[4] = {{half.x - radius, half.y - radius}, {-(half.x - radius), half.y - radius},
                                {-(half.x - radius), -(half.y - radius)}, {half.x - radius, -(half.y - radius)}};
  for (int k = 0; k < 4; ++k) {
    for (int i = 0; i <= seg; ++i) {
      // Each corner sweeps its own quarter turn, k = 0 from right to bottom. Both ends are
      // included, so the straight sides arise from joining one corner's last point to the next
      // one's first.
      float t = (k + float(i) / seg) * kPi / 2;
      float x = corners[k].x + radius * std::cos(t), y = corners[k].y + radius * std::sin(t);
      ring.push_back(rotated(c, x, y, cs, sn));
    }
  }
  fan(c, ring, fill, edge, true);
}

void Shapes::ellipse(eng::Vec2 c, eng::Vec2 half, float degrees, eng::Color fill, eng::Color edge) {
  if (stamp(true, c, {std::fabs(half.x), std::fabs(half.y)}, 0, degrees, fill, edge)) return;
  float a = degrees * kPi / 180, cs = std::cos(a), sn = std::sin(a);
  // About one point per pixel of the longer half extent: 5 gives 12, 40 gives 40, 100 gives 64.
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
  // Slices grow with the arc: 0.25 gives 13 slices and 14 points. At least 2 are used for a thin
  // wedge.
  int n = std::max(2, int(48 * amount) + 1);
  std::vector<SDL_FPoint> ring;
  for (int i = 0; i <= n; ++i) {
    float t = 2 * kPi * amount * i / n;
    // Sine for x and minus cosine for y start at the top and run clockwise, as window y grows
    // downwards.
    ring.push_back({c.x + half.x * std::sin(t), c.y - half.y * std::cos(t)});
  }
  fan(c, ring, fill, {0, 0, 0, 0}, false);
}

void Shapes::rect(eng::Rect r, eng::Color fill) {
  SDL_Color f = toSdl(fill);
  if (f.a == 0 || r.w <= 0 || r.h <= 0) return;
  SDL_SetRenderDrawColor(r_, f.r, f.g, f.b, f.a);
  SDL_FRect fr{r.x, r.y, r.w, r.h};
  // An opaque fill needs no blending (much cheaper in the software renderer).
  if (f.a == 255) SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
  SDL_RenderFillRectF(r_, &fr);
  // fan and frame set a colour but no blend mode, so blending must be back on or their translucent
  // colours would overwrite the picture.
  if (f.a == 255) SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
}

void Shapes::frame(eng::Rect r, eng::Color edge) {
  SDL_Color e = toSdl(edge);
  if (e.a == 0) return;
  SDL_SetRenderDrawColor(r_, e.r, e.g, e.b, e.a);
  SDL_FRect fr{r.x, r.y, r.w, r.h};
  SDL_RenderDrawRectF(r_, &fr);
}

}  // namespace sdlfront
