/*
 * Paints a frame with the SDL renderer: the world through the camera's view, then the canvases
 * over it. drawWorld takes the sorted list from worldSprites, adjusts each sprite by its clip's
 * Motion and hands it to picture, which fetches a raster of the right size and turn and copies it.
 * Texts, flashes and the optional overlay follow in that order. Engine positions have y pointing
 * up and are flipped with toWindow before drawing. Cached textures are shared between draws, so
 * their colour, alpha and blend settings have to be set or restored around each copy.
 */
#include "sdl/painter.h"

#include <algorithm>
#include <cmath>

#include "engine/camera.h"
#include "engine/clip.h"
#include "engine/object.h"
#include "sdl/draw_order.h"
#include "sdl/look.h"
#include "sdl/motion.h"
#include "engine/physics.h"
#include "engine/sprite.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace sdlfront {
namespace {

// Adds up the z rotations from the object to its root, since each rotationZ is relative to the
// parent.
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
    // Maps the view's span linearly onto the pixel rectangle: with halfW = 5 and 1000 pixels, x =
    // 0 lands at 500 and x = 5 at 1000.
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
  // The width follows from the pixel shape: 1280x720 with a half height of 5 gives a half width of
  // about 8.89.
  v.halfW = v.halfH * (v.px.h > 0 ? v.px.w / v.px.h : 1);
  return v;
}
}  // namespace

void Painter::draw(eng::World& w) {
  screenW_ = w.screenWidth();
  screenH_ = w.screenHeight();
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
  SDL_RenderSetClipRect(r_, nullptr);
  SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
  SDL_RenderClear(r_);
  SDL_Rect full{0, 0, w.screenWidth(), w.screenHeight()};
  const auto canvases = canvasesInOrder(w);
  // Canvases are searched before anything is painted, because a cover_ of 0 or more means the
  // world is not drawn at all. Both fields are reset here, or the last frame's result would carry
  // over.
  cover_ = -1;
  occluders_.clear();
  int index = 0;
  for (eng::SceneObject* canvas : canvases) findOccluders(*canvas, full, index);
  if (cover_ < 0) drawWorld(w);
  node_ = 0;
  for (eng::SceneObject* canvas : canvases) drawUiNode(w, *canvas, full);
  SDL_RenderSetClipRect(r_, nullptr);
  // The caches are told of the frame's end only after the last lookup of the frame.
  text_.endFrame();
  pictures_.endFrame();
}

void Painter::drawWorld(eng::World& w) {
  View v = viewOf(w);
  eng::Rect vp = toWindow(v.px, screenH_);
  SDL_Rect clip{int(std::floor(vp.x)), int(std::floor(vp.y)), int(std::ceil(vp.w)), int(std::ceil(vp.h))};
  SDL_RenderSetClipRect(r_, &clip);
  shapes_.rect(vp, v.cam ? v.cam->background : eng::Color{0.1f, 0.12f, 0.16f, 1});
  const float ppu = v.pixelsPerUnit();
  // items_ and texts_ are members so that their storage is reused; drawOverlay reads the same
  // items_ later in the frame.
  worldSprites(w, items_, &texts_);
  for (const SpriteItem& it : items_) {
    if (!it.sprite) continue;
    eng::SceneObject& o = *it.obj;
    const eng::SpriteRenderer& s = *it.sprite;
    eng::Vec2 c = toWindow(v.toScreen(o.position()), screenH_);
    eng::Vec3 sc = o.lossyScale();
    eng::Vec2 half{std::fabs(s.size.x * sc.x) * ppu / 2, std::fabs(s.size.y * sc.y) * ppu / 2};
    // A negative scale and flipX cancel each other out, so mirrored means exactly one of them is
    // set.
    const bool mirror = (sc.x < 0) != s.flipX;
    float deg = totalRotation(o), alpha = s.color.a;
    float flash = 0;
    if (it.clip) {
      const eng::ClipPlayer& cp = *it.clip;
      // Name hash and instance id spread copies of one unit over the cycle. The largest value is
      // (96 + 12) / 110, about 0.98, so the phase stays below 1.
      const float phase = float(hashName(o.name) % 97 + uint32_t(o.instanceId()) % 13) / 110.0f;
      Motion m = motionFor(clipKind(cp.lastClip()), cp.clipTime(), cp.clipLength(), cp.isPlaying(), phase);
      const float facing = mirror ? -1.0f : 1.0f;
      // Motion offsets are in sprite heights, and half.y * 2 is that height in pixels. The offsets
      // must be applied before half.y is scaled below, or a squashed sprite would also move less.
      c.x += m.dx * facing * half.y * 2;
      // Subtracted because window y points down while the motion's y points up.
      c.y -= m.dy * half.y * 2;
      half.x *= m.sx;
      half.y *= m.sy;
      deg += m.degrees * facing;
      alpha *= m.alpha;
      flash = m.flash;
    }
    // A running hit flash sets a floor of 0.7; a stronger flash from the clip is kept.
    if (s.flashUntil > w.time().time) flash = std::max(flash, 0.7f);
    if (alpha <= 0.01f || half.x < 0.5f || half.y < 0.5f) continue;
    const int pw = int(std::lround(half.x * 2)), ph = int(std::lround(half.y * 2));
    picture(s.sprite.empty() ? spritePath(o) : s.sprite, c, half, pw, ph, deg, mirror, alpha, flash);
  }
  // Texts on world objects: small, on a dark pill under their object's centre.
  const float k = eng::canvasScaleFor(w);
  for (eng::SceneObject* o : texts_) {
    const eng::Text& t = *o->get<eng::Text>();
    eng::Vec2 c = toWindow(v.toScreen(o->position()), screenH_);
    // The font size is capped at 18 units before scaling and never falls below 10 pixels, so it
    // stays readable in a small window.
    int px = std::max(10, int(std::lround(std::min(t.fontSize, 18) * k)));
    // A text colour with alpha 0 is replaced by white, so the label is still seen.
    label(t.text, px, {c.x, c.y + ppu * 0.28f}, t.color.a > 0 ? t.color : eng::Color{1, 1, 1, 1});
  }
  // The one-shot flashes, above the sprites; each fades over the second half of its life.
  const eng::Flashes& fx = w.flashes();
  const double now = w.time().time;
  for (uint32_t id : fx.drawOrder()) {
    const eng::FlashLook& l = fx.look(id);
    for (const eng::Flash& f : fx.live(id)) {
      eng::Vec2 c = toWindow(v.toScreen(f.pos), screenH_);
      eng::Vec2 half{std::fabs(l.size.x * f.scale.x) * ppu / 2, std::fabs(l.size.y * f.scale.y) * ppu / 2};
      if (half.x < 0.5f || half.y < 0.5f) continue;
      const float age = l.life > 0 ? float((now - f.made) / l.life) : 0;
      // Full until half of the life has passed, then down to nothing: age 0.75 gives a factor of
      // 0.5. A look without a life has age 0 and does not fade.
      const float alpha = l.color.a * std::clamp(2.0f - 2.0f * age, 0.0f, 1.0f);
      if (alpha <= 0.01f) continue;
      picture(l.picture, c, half, int(std::lround(half.x * 2)), int(std::lround(half.y * 2)), 0, f.scale.x < 0,
              alpha, 0);
    }
  }
  if (overlay_) drawOverlay(&v, ppu);
  // The clip is lifted again so that the canvases are not cut to the camera's rectangle.
  SDL_RenderSetClipRect(r_, nullptr);
}

// Developers' view: each sprite's name and clip, and its collider's outline.
void Painter::drawOverlay(const void* view, float ppu) {
  // View is local to this source file, so it arrives as an untyped pointer; callers must pass a
  // View that is alive for the whole call.
  const View& v = *static_cast<const View*>(view);
  const int labelPx = std::max(10, int(12.0f * screenH_ / 720));
  for (const SpriteItem& it : items_) {
    eng::SceneObject& o = *it.obj;
    eng::Vec2 c = toWindow(v.toScreen(o.position()), screenH_);
    if (auto* col = o.get<eng::Collider2D>(); col && col->enabled()) {
      eng::Vec3 sc = o.lossyScale();
      eng::Vec2 oc = toWindow(v.toScreen(o.position() + eng::Vec3{col->offset.x, col->offset.y, 0}), screenH_);
      // A circle is outlined by its bounding box, with the radius scaled on each axis separately.
      eng::Vec2 hh = col->shape == eng::Collider2D::Shape::Circle
                         ? eng::Vec2{col->radius * std::fabs(sc.x) * ppu, col->radius * std::fabs(sc.y) * ppu}
                         : eng::Vec2{col->size.x * std::fabs(sc.x) * ppu / 2, col->size.y * std::fabs(sc.y) * ppu / 2};
      shapes_.frame({oc.x - hh.x, oc.y - hh.y, hh.x * 2, hh.y * 2}, {0.2f, 1, 0.4f, 0.9f});
    }
    std::string text = shortLabel(o, it.sprite ? it.sprite->sprite : std::string());
    if (it.clip) text += " · " + it.clip->lastClip();
    label(text, labelPx, c, it.clip && it.clip->isPlaying() ? eng::Color{1, 0.95f, 0.6f, 1} : eng::Color{1, 1, 1, 1});
  }
}

// The unnamed parameter, the half size, is not used: the size comes from pw and ph, which are
// whole pixels and serve for the raster lookup.
void Painter::picture(const std::string& path, eng::Vec2 c, eng::Vec2, int pw, int ph, float deg, bool mirror,
                      float alpha, float flash) {
  // Turns in steps of 5 degrees: each step is a raster of its own, kept while in use.
  const int turn = int(std::lround(deg / 5)) * 5;
  // The angle has been rounded to its step: 12 degrees asks for the raster at 10, 13 for the one
  // at 15.
  Pictures::Found f = pictures_.get(path, pw, ph, mirror, turn);
  if (!f.tex) return;
  // A raster a few percent off the size asked for is copied at its own size
  // around the same centre: an unscaled copy costs a fraction of a stretched one.
  // Not a large one (a ground or a backdrop): its edges meet the scenery
  // beside it, and a few percent short left a strip of what lies under it.
  const bool large = long(f.fullW) * f.fullH >= 256L * 256;
  // The tolerance is a twelfth of the size, but at least 2 pixels. A raster 190 wide asked for at
  // 200 is 10 off, within 16, and is drawn at 190.
  if (f.stretched && !large && std::abs(f.madeW - f.fullW) <= std::max(2, f.fullW / 12) &&
      std::abs(f.madeH - f.fullH) <= std::max(2, f.fullH / 12))
    f.crop = f.madeCrop, f.fullW = f.madeW, f.fullH = f.madeH;
  const float left = std::round(c.x - f.fullW / 2.0f), top = std::round(c.y - f.fullH / 2.0f);
  // The texture holds only the cropped part of the picture, so it is placed at the crop's offset
  // inside the full rectangle. A placeholder fills the full rectangle instead.
  SDL_FRect d{left + f.crop.x, top + f.crop.y, float(f.crop.w), float(f.crop.h)};
  if (f.placeholder) d = {left, top, float(f.fullW), float(f.fullH)};
  const Uint8 a = Uint8(std::clamp(alpha, 0.0f, 1.0f) * 255);
  SDL_SetTextureAlphaMod(f.tex, a);
  // An opaque raster is copied without blending, which would ignore a fade.
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(f.tex, &mode);
  // Only an opaque raster that is being faded needs its mode changed; its own mode is put back
  // right after the copy, so later draws stay cheap.
  const bool fade = a < 255 && mode == SDL_BLENDMODE_NONE;
  if (fade) SDL_SetTextureBlendMode(f.tex, SDL_BLENDMODE_BLEND);
  SDL_RenderCopyF(r_, f.tex, nullptr, &d);
  if (fade) SDL_SetTextureBlendMode(f.tex, mode);
  if (flash > 0.01f) {
    // A hit or a strike: the same picture once more, added in white.
    SDL_BlendMode was = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(f.tex, &was);
    SDL_SetTextureBlendMode(f.tex, SDL_BLENDMODE_ADD);
    // The flash is scaled by the sprite's alpha too, so a nearly faded sprite does not flare up.
    SDL_SetTextureAlphaMod(f.tex, Uint8(std::clamp(flash * alpha, 0.0f, 1.0f) * 255));
    SDL_RenderCopyF(r_, f.tex, nullptr, &d);
    SDL_SetTextureBlendMode(f.tex, was);
  }
  // The texture is shared through the cache, so its alpha is reset for the next user.
  SDL_SetTextureAlphaMod(f.tex, 255);
}

void Painter::label(const std::string& s, int px, eng::Vec2 at, eng::Color c, float maxWidth) {
  TextTexture t = text_.get(s, px, 0, TextAlign::Center);
  // A label wider than maxWidth is dropped, not cut or shrunk.
  if (!t.tex || t.w > maxWidth) return;
  SDL_FRect d{std::round(at.x - t.w / 2.0f), std::round(at.y - t.h / 2.0f), float(t.w), float(t.h)};
  SDL_Color col = toSdl(c);
  shapes_.rect({d.x - 2, d.y, d.w + 4, d.h}, {0, 0, 0, 0.55f});
  // Colour and alpha are set before each copy because the lookup takes no colour: the same texture
  // may be drawn in another one next time.
  SDL_SetTextureColorMod(t.tex, col.r, col.g, col.b);
  SDL_SetTextureAlphaMod(t.tex, col.a);
  SDL_RenderCopyF(r_, t.tex, nullptr, &d);
}

int Painter::textIn(const std::string& s, int px, eng::Rect r, TextAlign a, eng::Color c, bool wrap) {
  // Wrapping applies only when the box is wider than one font size; a width of 0 asks for a single
  // line.
  TextTexture t = text_.get(s, px, wrap && r.w > px ? int(r.w) : 0, a);
  if (!t.tex) return 0;
  float x = a == TextAlign::Left ? r.x : a == TextAlign::Right ? r.x + r.w - t.w : r.x + (r.w - t.w) / 2;
  // Centred vertically whatever the alignment, so text taller than the box overhangs equally above
  // and below.
  SDL_FRect d{std::round(x), std::round(r.y + (r.h - t.h) / 2), float(t.w), float(t.h)};
  SDL_Color col = toSdl(c);
  SDL_SetTextureColorMod(t.tex, col.r, col.g, col.b);
  SDL_SetTextureAlphaMod(t.tex, col.a);
  SDL_RenderCopyF(r_, t.tex, nullptr, &d);
  // Gives the drawn width in pixels, or 0 from the early exit when there was no texture.
  return t.w;
}

}  // namespace sdlfront
