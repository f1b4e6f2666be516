#include "sdl/painter.h"

#include <algorithm>
#include <cmath>

#include "engine/camera.h"
#include "engine/clip.h"
#include "engine/object.h"
#include "sdl/draw_order.h"
#include "sdl/look.h"
#include "engine/sprite.h"
#include "engine/world.h"

namespace sdlfront {
namespace {
eng::Color darker(eng::Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

float totalRotation(const eng::SceneObject& o) {
  float deg = 0;
  for (const eng::SceneObject* p = &o; p; p = p->parent()) deg += p->rotationZ;
  return deg;
}

// The camera's mapping, or a default view of ±5 units around the origin.
struct View {
  eng::Camera* cam = nullptr;
  eng::Rect px;  // engine screen pixels
  float halfH = 5, halfW = 5;
  eng::Vec2 centre;
  eng::Vec2 toScreen(eng::Vec3 p) const {
    if (cam) return cam->worldToScreenPoint(p).xy();
    return {px.x + (p.x - centre.x + halfW) / (2 * halfW) * px.w, px.y + (p.y - centre.y + halfH) / (2 * halfH) * px.h};
  }
  float pixelsPerUnit() const { return halfH > 0 ? px.h / (2 * halfH) : 1; }
};

View viewOf(eng::World& w) {
  View v;
  eng::Camera* cam = w.mainCamera();
  if (cam && cam->isActiveAndEnabled()) {
    v.cam = cam;
    v.px = cam->pixelRect();
    v.halfH = cam->orthographicSize;
  } else {
    v.px = {0, 0, float(w.screenWidth()), float(w.screenHeight())};
  }
  v.halfW = v.halfH * (v.px.h > 0 ? v.px.w / v.px.h : 1);
  return v;
}
}  // namespace

void Painter::draw(eng::World& w) {
  screenH_ = w.screenHeight();
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
  SDL_RenderSetClipRect(r_, nullptr);
  SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
  SDL_RenderClear(r_);
  drawWorld(w);
  SDL_Rect full{0, 0, w.screenWidth(), w.screenHeight()};
  for (eng::SceneObject* canvas : canvasesInOrder(w)) drawUiNode(w, *canvas, full);
  SDL_RenderSetClipRect(r_, nullptr);
  text_.endFrame();
}

void Painter::drawWorld(eng::World& w) {
  View v = viewOf(w);
  eng::Rect vp = toWindow(v.px, screenH_);
  SDL_Rect clip{int(std::floor(vp.x)), int(std::floor(vp.y)), int(std::ceil(vp.w)), int(std::ceil(vp.h))};
  SDL_RenderSetClipRect(r_, &clip);
  shapes_.rect(vp, v.cam ? v.cam->background : eng::Color{0.1f, 0.12f, 0.16f, 1});
  const float ppu = v.pixelsPerUnit();
  const int labelPx = std::max(10, int(13.0f * screenH_ / 720));

  const int clipPx = std::max(9, int(11.0f * screenH_ / 720));
  worldSprites(w, items_);
  for (const SpriteItem& it : items_) {
    eng::SceneObject& o = *it.obj;
    eng::Vec2 c = toWindow(v.toScreen(o.position()), screenH_);
    float halfH = 0;
    if (it.sprite) {
      const eng::SpriteRenderer& s = *it.sprite;
      eng::Vec3 sc = o.lossyScale();
      eng::Vec2 half{std::fabs(s.size.x * sc.x) * ppu / 2, std::fabs(s.size.y * sc.y) * ppu / 2};
      halfH = half.y;
      eng::Color fill = tinted(colorFor(s.sprite.empty() ? o.name : s.sprite), s.color);
      float deg = totalRotation(o);
      if (s.circle) shapes_.ellipse(c, half, deg, fill, darker(fill, 0.5f));
      else shapes_.roundedBox(c, half, std::min(half.x, half.y) * 0.3f, deg, fill, darker(fill, 0.5f));
      // A name only where it fits inside the shape: a crowd of small sprites stays legible and cheap.
      if (fill.a > 0.2f && half.x * 2 >= labelPx * 2.5f && half.y * 2 >= labelPx * 1.2f)
        label(shortLabel(o, s.sprite), labelPx, c, {1, 1, 1, std::min(1.0f, fill.a)}, half.x * 2);
    }
    // What an animated object is doing, small under it, where there is room.
    if (it.clip && (!it.sprite || halfH * 2 >= clipPx * 2.5f)) {
      const eng::ClipPlayer& cp = *it.clip;
      float below = it.sprite ? halfH + clipPx * 0.8f : 8;
      eng::Color col = cp.isPlaying() ? eng::Color{1, 0.95f, 0.6f, 1} : eng::Color{0.75f, 0.75f, 0.75f, 1};
      label(cp.lastClip(), clipPx, {c.x, c.y + below}, col);
    }
  }
  // The one-shot flashes, above the sprites.
  const eng::Flashes& fx = w.flashes();
  for (uint32_t id : fx.drawOrder()) {
    const eng::FlashLook& l = fx.look(id);
    const eng::Color fill = tinted(colorFor(l.name), l.color);
    for (const eng::Flash& f : fx.live(id)) {
      eng::Vec2 c = toWindow(v.toScreen(f.pos), screenH_);
      eng::Vec2 half{std::fabs(l.size.x * f.scale.x) * ppu / 2, std::fabs(l.size.y * f.scale.y) * ppu / 2};
      if (l.circle) shapes_.ellipse(c, half, 0, fill, darker(fill, 0.5f));
      else shapes_.roundedBox(c, half, std::min(half.x, half.y) * 0.3f, 0, fill, darker(fill, 0.5f));
    }
  }
  SDL_RenderSetClipRect(r_, nullptr);
}

void Painter::label(const std::string& s, int px, eng::Vec2 at, eng::Color c, float maxWidth) {
  TextTexture t = text_.get(s, px, 0, TextAlign::Center);
  if (!t.tex || t.w > maxWidth) return;
  SDL_FRect d{std::round(at.x - t.w / 2.0f), std::round(at.y - t.h / 2.0f), float(t.w), float(t.h)};
  SDL_Color col = toSdl(c);
  SDL_SetTextureColorMod(t.tex, 0, 0, 0);
  SDL_SetTextureAlphaMod(t.tex, Uint8(col.a * 0.8f));
  SDL_FRect sh{d.x + 1, d.y + 1, d.w, d.h};
  SDL_RenderCopyF(r_, t.tex, nullptr, &sh);
  SDL_SetTextureColorMod(t.tex, col.r, col.g, col.b);
  SDL_SetTextureAlphaMod(t.tex, col.a);
  SDL_RenderCopyF(r_, t.tex, nullptr, &d);
}

int Painter::textIn(const std::string& s, int px, eng::Rect r, TextAlign a, eng::Color c, bool wrap) {
  TextTexture t = text_.get(s, px, wrap && r.w > px ? int(r.w) : 0, a);
  if (!t.tex) return 0;
  float x = a == TextAlign::Left ? r.x : a == TextAlign::Right ? r.x + r.w - t.w : r.x + (r.w - t.w) / 2;
  SDL_FRect d{std::round(x), std::round(r.y + (r.h - t.h) / 2), float(t.w), float(t.h)};
  SDL_Color col = toSdl(c);
  SDL_SetTextureColorMod(t.tex, col.r, col.g, col.b);
  SDL_SetTextureAlphaMod(t.tex, col.a);
  SDL_RenderCopyF(r_, t.tex, nullptr, &d);
  return t.w;
}

}  // namespace sdlfront
