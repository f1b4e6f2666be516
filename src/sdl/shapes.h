#pragma once
// Filled shapes in window coordinates, drawn as triangle fans.
#include <SDL.h>

#include <cstdint>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/math.h"

namespace sdlfront {

SDL_Color toSdl(eng::Color c);

class Shapes {
 public:
  explicit Shapes(SDL_Renderer* r) : r_(r) {}
  // A box centred at `c` with half extents `half`, corner radius and rotation (degrees, counter-clockwise on screen).
  void roundedBox(eng::Vec2 c, eng::Vec2 half, float radius, float degrees, eng::Color fill, eng::Color edge);
  void ellipse(eng::Vec2 c, eng::Vec2 half, float degrees, eng::Color fill, eng::Color edge);
  // A pie from twelve o'clock clockwise over `amount` (0..1) of the turn.
  void pie(eng::Vec2 c, eng::Vec2 half, float amount, eng::Color fill);
  // Axis-aligned rectangle, window coordinates (x, y top-left).
  void rect(eng::Rect r, eng::Color fill);
  void frame(eng::Rect r, eng::Color edge);

 private:
  void fan(eng::Vec2 c, const std::vector<SDL_FPoint>& ring, eng::Color fill, eng::Color edge, bool closed);
  // Upright shapes whose edge is half the fill's brightness come from a cached
  // white stamp tinted by the fill: one copy instead of a triangle fan.
  bool stamp(bool circle, eng::Vec2 c, eng::Vec2 half, float radius, float degrees, eng::Color fill, eng::Color edge);
  SDL_Renderer* r_;
  std::map<std::pair<uint64_t, uint64_t>, SDL_Texture*> stamps_;  // (shape and size, fill and edge colours)
  std::vector<SDL_Vertex> verts_;
  std::vector<int> idx_;
  std::vector<SDL_FPoint> ring_, line_;

 public:
  ~Shapes();
  Shapes(const Shapes&) = delete;
  Shapes& operator=(const Shapes&) = delete;
};

}  // namespace sdlfront
