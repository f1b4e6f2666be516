#pragma once
// Draws a world with no art: the camera's view of the sprites, then every
// canvas with its widgets, into an SDL renderer of the world's screen size.
#include <SDL.h>

#include <string>

#include "engine/math.h"
#include "sdl/draw_order.h"
#include <vector>
#include "sdl/shapes.h"
#include "sdl/text_cache.h"

namespace eng {
class World;
class SceneObject;
class FloatTexts;
}  // namespace eng

namespace sdlfront {

class Painter {
 public:
  explicit Painter(SDL_Renderer* r) : r_(r), shapes_(r), text_(r) {}
  void draw(eng::World& w);
  // Text being composed in the platform's input method, shown in the focused field.
  void setComposition(std::string s) { composition_ = std::move(s); }
  TextCache& text() { return text_; }

 private:
  void drawWorld(eng::World& w);
  void drawUiNode(eng::World& w, eng::SceneObject& o, SDL_Rect clip);
  void drawImage(eng::SceneObject& o, eng::Rect r, float k);
  void drawText(eng::SceneObject& o, eng::Rect r, float k);
  void drawSlider(eng::SceneObject& o, eng::Rect r);
  void drawField(eng::World& w, eng::SceneObject& o, eng::Rect r, float k);
  void drawFloatTexts(const eng::FloatTexts& ft, float k);
  // Text centred at a window point, with a dark shadow so it reads on any colour.
  // Not drawn when wider than maxWidth.
  void label(const std::string& s, int px, eng::Vec2 at, eng::Color c, float maxWidth = 1e9f);
  // Draws text in a window rectangle; returns the drawn width.
  int textIn(const std::string& s, int px, eng::Rect r, TextAlign a, eng::Color c, bool wrap);

  SDL_Renderer* r_;
  Shapes shapes_;
  TextCache text_;
  std::string composition_;
  std::vector<SpriteItem> items_;
  int screenH_ = 0;
};

}  // namespace sdlfront
