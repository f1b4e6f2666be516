#pragma once
// Draws a world: the camera's view of the sprites as pictures moved by their
// clips, then every canvas with its widgets, into an SDL renderer of the
// world's screen size.
#include <SDL.h>

#include <string>

#include "engine/math.h"
#include "sdl/draw_order.h"
#include <vector>
#include "sdl/shapes.h"
#include "sdl/pictures.h"
#include "sdl/text_cache.h"

namespace eng {
class World;
class SceneObject;
class Image;
class Button;
class FloatTexts;
}  // namespace eng

namespace sdlfront {

class Painter {
 public:
  explicit Painter(SDL_Renderer* r) : r_(r), shapes_(r), text_(r), pictures_(r) {}
  void draw(eng::World& w);
  // Text being composed in the platform's input method, shown in the focused field.
  void setComposition(std::string s) { composition_ = std::move(s); }
  TextCache& text() { return text_; }
  Pictures& pictures() { return pictures_; }
  // Names, clip states and colliders over the world, for developers (off by default).
  void setOverlay(bool on) { overlay_ = on; }
  bool overlay() const { return overlay_; }

 private:
  void drawWorld(eng::World& w);
  void drawUiNode(eng::World& w, eng::SceneObject& o, SDL_Rect clip);
  // Large interface nodes that paint their rectangle with opaque pixels, in
  // drawing order: what an earlier node draws wholly inside one of them never
  // shows and is skipped (the software renderer pays for every blended pixel).
  void findOccluders(eng::SceneObject& o, SDL_Rect clip, int& index);
  bool opaqueRect(eng::SceneObject& o, SDL_Rect clip, SDL_Rect& out);
  bool occludedAfter(int index, SDL_Rect r) const;
  // A see-through fill drawn around the largest later occluder inside it.
  void fillAround(eng::Rect r, eng::Color c, SDL_Rect clip);
  void drawOverlay(const void* view, float ppu);
  // A picture centred at `c` (window pixels), rasterised at pw x ph.
  void picture(const std::string& path, eng::Vec2 c, eng::Vec2 half, int pw, int ph, float deg, bool mirror,
               float alpha, float flash);
  void drawImage(eng::SceneObject& o, eng::Rect r, float k);
  void drawPictureImage(const eng::Image& img, const eng::Button* b, eng::Rect r, bool still);
  void drawText(eng::SceneObject& o, eng::Rect r, float k);
  void drawSlider(eng::SceneObject& o, eng::Rect r);
  void drawField(eng::World& w, eng::SceneObject& o, eng::Rect r, float k);
  void drawFloatTexts(const eng::FloatTexts& ft, float k);
  // Darkens the whole window (a dialog's shade), then draws on within `clip` again.
  void dimScreen(float alpha, SDL_Rect clip);
  // Text centred at a window point on a dark box, so it reads on any colour.
  // Not drawn when wider than maxWidth.
  void label(const std::string& s, int px, eng::Vec2 at, eng::Color c, float maxWidth = 1e9f);
  // Draws text in a window rectangle; returns the drawn width.
  int textIn(const std::string& s, int px, eng::Rect r, TextAlign a, eng::Color c, bool wrap);

  SDL_Renderer* r_;
  Shapes shapes_;
  TextCache text_;
  Pictures pictures_;
  bool overlay_ = false;
  std::string composition_;
  std::vector<SpriteItem> items_;
  std::vector<eng::SceneObject*> texts_;
  int screenH_ = 0, screenW_ = 0;
  struct Occluder {
    int index;
    SDL_Rect r;
  };
  std::vector<Occluder> occluders_;
  int cover_ = -1;  // the last occluder of the whole screen: the world under it is not drawn
  int node_ = 0;    // the index of the node being drawn
};

}  // namespace sdlfront
