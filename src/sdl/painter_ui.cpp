// The UI half of the painter: images, bars, text, buttons, sliders and fields.
#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/float_texts.h"
#include "engine/object.h"
#include "engine/screen_dim.h"
#include "sdl/look.h"
#include "sdl/painter.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace sdlfront {
namespace {
// Weighs the channels by how bright they look and drops the hue, then darkens and fades: opaque
// white becomes 0.8 grey at alpha 0.6.
eng::Color greyed(eng::Color c) {
  float l = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
  return {l * 0.8f, l * 0.8f, l * 0.8f, c.a * 0.6f};
}
eng::Color scaled(eng::Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// On a miss the result is a zero-sized box at a's corner, so callers can test w and h instead of
// handling a separate failure.
SDL_Rect intersect(SDL_Rect a, eng::Rect b) {
  SDL_Rect r{int(std::floor(b.x)), int(std::floor(b.y)), int(std::ceil(b.w)), int(std::ceil(b.h))}, out{};
  if (!SDL_IntersectRect(&a, &r, &out)) out = {a.x, a.y, 0, 0};
  return out;
}

TextAlign alignOf(eng::Text::Align a) {
  return a == eng::Text::Align::Left ? TextAlign::Left : a == eng::Text::Align::Right ? TextAlign::Right : TextAlign::Center;
}
}  // namespace

// Numbers the nodes by the same depth-first walk as drawUiNode and records the large opaque ones.
// The two walks must skip the same nodes and narrow the clip in the same way, or an index kept
// here would name another node there.
void Painter::findOccluders(eng::SceneObject& o, SDL_Rect clip, int& index) {
  if (!o.activeSelf() || o.destroyRequested()) return;
  if (clip.w <= 0 || clip.h <= 0) return;
  // Taken after the early returns, as in drawUiNode, so a skipped node uses up no number. Parents
  // come before their children, and a higher index means painted later.
  const int me = index++;
  if (!o.get<eng::Canvas>()) {
    SDL_Rect r{};
    // Only large ones: each drawn node is checked against all of them.
    if (opaqueRect(o, clip, r) && long(r.w) * r.h * 10 >= long(screenW_) * screenH_) {
      // At 1280x720 the limit is a tenth of 921600 pixels, so a 320x288 area just qualifies.
      occluders_.push_back({me, r});
      // A later cover overwrites an earlier one, leaving the highest index. The box was already
      // pulled in by a pixel, so an image that ends exactly on the window's edge does not count.
      if (r.x <= 0 && r.y <= 0 && r.x + r.w >= screenW_ && r.y + r.h >= screenH_) cover_ = me;
    }
    // Narrowed after the node's own test, because the scroll area cuts its children and not
    // itself.
    if (auto* sv = o.get<eng::ScrollView>(); sv && sv->enabled()) clip = intersect(clip, toWindow(o.screenRect(), screenH_));
  }
  for (auto& ch : o.children()) findOccluders(*ch, clip, index);
}

// The window pixels o's image paints opaquely (its rectangle inside the clip,
// a pixel in from each edge for rounding), or false when it leaves any showing.
bool Painter::opaqueRect(eng::SceneObject& o, SDL_Rect clip, SDL_Rect& out) {
  auto* img = o.get<eng::Image>();
  // A filled image has a part that shows through, and a plain button has rounded corners. The
  // alpha limit is the one drawImage uses to decide that a fill is see-through.
  if (!img || !img->enabled() || img->filled || img->color.a < 0.999f || o.get<eng::Button>()) return false;
  const eng::Vec3 sc = o.lossyScale();
  const bool still = std::fabs(sc.x - 1) < 1e-3f && std::fabs(sc.y - 1) < 1e-3f;
  const eng::Rect r = toWindow(o.screenRect(), screenH_);
  if (r.w < 4 || r.h < 4) return false;
  if (!img->sprite.empty()) {
    if (!still) return false;
    const int pw = std::max(1, int(std::lround(r.w))), ph = std::max(1, int(std::lround(r.h)));
    // Size and exact flag are those drawPictureImage uses for a still picture, so the raster
    // judged here is the one drawn later in the frame.
    Pictures::Found f = pictures_.get(img->sprite, pw, ph, false, 0, true);
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    if (!f.tex || f.placeholder || f.stretched || SDL_GetTextureBlendMode(f.tex, &mode) != 0) return false;
    // Copied without blending, and the visible part is the whole raster.
    if (mode != SDL_BLENDMODE_NONE || f.crop.x != 0 || f.crop.y != 0 || f.crop.w != f.fullW || f.crop.h != f.fullH) return false;
  }
  // Flooring the corner and rounding the size up stays inside the image thanks to the inset: x
  // 10.6 and width 99.5 give 11 to 109, within 10.6 to 110.1.
  out = intersect(clip, {r.x + 1, r.y + 1, r.w - 2, r.h - 2});
  return out.w > 0 && out.h > 0;
}

// One occluder must hold the whole of r; two that cover it between them do not count. The strict
// index test keeps a node from hiding itself.
bool Painter::occludedAfter(int index, SDL_Rect r) const {
  for (const Occluder& oc : occluders_)
    if (oc.index > index && r.x >= oc.r.x && r.y >= oc.r.y && r.x + r.w <= oc.r.x + oc.r.w && r.y + r.h <= oc.r.y + oc.r.h)
      return true;
  return false;
}

// Pixels under a later opaque node get painted over anyway, so blending them is wasted work. One
// hole is cut at most, and the largest saves the most.
void Painter::fillAround(eng::Rect r, eng::Color c, SDL_Rect clip) {
  const SDL_Rect in = intersect(clip, r);
  const Occluder* best = nullptr;
  for (const Occluder& oc : occluders_) {
    const SDL_Rect& o = oc.r;
    // drawUiNode has already advanced node_, so node_ - 1 is the node being drawn. An occluder
    // that sticks out of the clipped fill is passed over, since the strips need a hole wholly
    // inside.
    if (oc.index <= node_ - 1 || o.x < in.x || o.y < in.y || o.x + o.w > in.x + in.w || o.y + o.h > in.y + in.h) continue;
    if (!best || long(o.w) * o.h > long(best->r.w) * best->r.h) best = &oc;
  }
  if (!best) {
    shapes_.rect(r, c);
    return;
  }
  // Four strips around the hole, in whole pixels so they neither overlap nor leave a seam.
  const SDL_Rect& h = best->r;
  const float x0 = float(in.x), y0 = float(in.y), x1 = float(in.x + in.w), y1 = float(in.y + in.h);
  // Top and bottom run the full width, left and right just the hole's height. An 800x600 fill with
  // a 400x300 hole at (200, 150) gives two strips of 800x150 and two of 200x300. A hole touching
  // an edge gives a strip of zero size there.
  shapes_.rect({x0, y0, x1 - x0, float(h.y) - y0}, c);
  shapes_.rect({x0, float(h.y + h.h), x1 - x0, y1 - float(h.y + h.h)}, c);
  shapes_.rect({x0, float(h.y), float(h.x) - x0, float(h.h)}, c);
  shapes_.rect({float(h.x + h.w), float(h.y), x1 - float(h.x + h.w), float(h.h)}, c);
}

// Paints a node, then its children over it. A hidden node skips its own painting, but the walk
// still goes down, because children may lie outside their parent's rectangle and are tested for
// themselves.
void Painter::drawUiNode(eng::World& w, eng::SceneObject& o, SDL_Rect clip) {
  if (!o.activeSelf() || o.destroyRequested()) return;
  if (clip.w <= 0 || clip.h <= 0) return;
  // Counts like findOccluders; the indices match only if node_ starts from the same value as that
  // walk's index.
  const int me = node_++;
  // With no cover, cover_ is -1 and nothing is hidden here. The covering node itself has me equal
  // to cover_ and is drawn.
  bool hidden = me < cover_;  // under the screen's cover: not drawn
  const float k = eng::canvasScaleFor(w);
  if (!hidden && !o.get<eng::Canvas>() && !occluders_.empty()) {
    // Wholly under a later opaque node: not drawn (a text may spill out of its box by a line).
    eng::Rect r = toWindow(o.screenRect(), screenH_);
    if (auto* t = o.get<eng::Text>()) {
      const float m = float(t->fontSize) * k;
      r = {r.x - m, r.y - m, r.w + 2 * m, r.h + 2 * m};
    }
    // An empty box is not treated as hidden: it has no area to compare, yet would pass the
    // containment test.
    const SDL_Rect own = intersect(clip, r);
    hidden = own.w > 0 && own.h > 0 && occludedAfter(me, own);
  }
  // Set again for each node, since the nodes drawn before may have left a narrower clip on the
  // renderer.
  SDL_RenderSetClipRect(r_, &clip);
  if (hidden) {
    // Even when hidden, a scroll area must cut its children, or their clips would differ from
    // those findOccluders used.
    if (auto* sv = o.get<eng::ScrollView>(); sv && sv->enabled() && !o.get<eng::Canvas>())
      clip = intersect(clip, toWindow(o.screenRect(), screenH_));
  } else if (!o.get<eng::Canvas>()) {
    eng::Rect r = toWindow(o.screenRect(), screenH_);
    if (auto* img = o.get<eng::Image>(); img && img->enabled()) {
      // A dialog parked off screen (the defeat dialog after "继续") dims nothing.
      const SDL_Rect seen = intersect(clip, r);
      if (auto* dim = o.get<eng::ScreenDim>(); dim && dim->enabled() && seen.w > 0 && seen.h > 0)
        dimScreen(dim->alpha, clip);
      drawImage(o, r, k);
    }
    if (auto* sl = o.get<eng::Slider>(); sl && sl->enabled()) drawSlider(o, r);
    if (auto* f = o.get<eng::InputField>(); f && f->enabled()) drawField(w, o, r, k);
    if (auto* t = o.get<eng::Text>(); t && t->enabled()) drawText(o, r, k);
    if (auto* sv = o.get<eng::ScrollView>(); sv && sv->enabled()) clip = intersect(clip, r);
  }
  for (auto& ch : o.children()) drawUiNode(w, *ch, clip);
  // Comes after the children so that the numbers float above them.
  if (auto* ft = o.get<eng::FloatTexts>(); ft && !hidden && ft->enabled()) drawFloatTexts(*ft, k);
}

// The clip is lifted so the shade reaches beyond the dialog's own area, and put back because the
// image drawn next relies on it.
void Painter::dimScreen(float alpha, SDL_Rect clip) {
  SDL_RenderSetClipRect(r_, nullptr);
  shapes_.rect({0, 0, float(screenW_), float(screenH_)}, {0, 0, 0, std::clamp(alpha, 0.0f, 1.0f)});
  SDL_RenderSetClipRect(r_, &clip);
}

void Painter::drawFloatTexts(const eng::FloatTexts& ft, float k) {
  for (const eng::FloatTexts::Item& it : ft.items()) {
    const eng::FloatPose p = ft.pose(it);
    if (p.alpha <= 0) continue;
    const int px = int(std::lround(ft.fontSize * k * p.scale));
    if (px < 4) continue;
    // A dark edge round the digits, so a number reads over grass, road and monsters alike.
    const eng::Rect r = toWindow(ft.screenRect(it), screenH_);
    // The edge is at least one pixel wide: k 1.5 at scale 1 gives 3, while k 0.2 would round to 0
    // and is raised to 1.
    const float e = std::max(1.0f, std::round(2 * k * p.scale));
    const eng::Color edge{0.18f, 0.02f, 0.02f, ft.color.a * p.alpha * 0.9f};
    // Eight shifted copies, one towards each neighbour, form the outline; the text in its own
    // colour must come last to lie on top.
    for (int d = 0; d < 8; ++d) {
      static constexpr float kDx[8] = {-1, 0, 1, -1, 1, -1, 0, 1}, kDy[8] = {-1, -1, -1, 0, 0, 1, 1, 1};
      textIn(it.text, px, {r.x + kDx[d] * e, r.y + kDy[d] * e, r.w, r.h}, TextAlign::Center, edge, false);
    }
    textIn(it.text, px, r, TextAlign::Center, {ft.color.r, ft.color.g, ft.color.b, ft.color.a * p.alpha}, false);
  }
}

// Needs an Image on o. The cases are tried in order: picture, filled bar, plain fill, button box.
// A filled image on a button is therefore drawn as a bar, without the rounded box.
void Painter::drawImage(eng::SceneObject& o, eng::Rect r, float k) {
  const eng::Image& img = *o.get<eng::Image>();
  eng::Color c = img.color;
  auto* b = o.get<eng::Button>();
  if (!img.sprite.empty()) {
    // A picture at its own scale holds still: it is made at its exact size and
    // copied 1:1. A scaled one (a pulse, a pop-in) takes the rounded sizes.
    const eng::Vec3 sc = o.lossyScale();
    drawPictureImage(img, b, r, std::fabs(sc.x - 1) < 1e-3f && std::fabs(sc.y - 1) < 1e-3f);
    return;
  }
  if (b && !b->interactable) c = greyed(c);
  else if (b && b->pressed()) c = scaled(c, 0.65f);
  if (img.filled) {
    float a = std::clamp(img.fillAmount, 0.0f, 1.0f);
    shapes_.rect(r, {c.r * 0.3f, c.g * 0.3f, c.b * 0.3f, c.a * 0.35f});  // the empty part of the bar
    switch (img.fillMethod) {
      case eng::Image::Fill::Horizontal: shapes_.rect({r.x, r.y, r.w * a, r.h}, c); break;
      // Grows from the bottom: at height 100 and a 0.25 the fill starts 75 down and is 25 high.
      case eng::Image::Fill::Vertical: shapes_.rect({r.x, r.y + r.h * (1 - a), r.w, r.h * a}, c); break;
      case eng::Image::Fill::Radial: shapes_.pie({r.x + r.w / 2, r.y + r.h / 2}, {r.w / 2, r.h / 2}, a, c); break;
    }
    return;
  }
  if (!b) {
    if (c.a < 0.999f && !occluders_.empty()) {
      SDL_Rect clip{};
      // Reads back the clip drawUiNode set for this node, so the strips are measured within the
      // visible part.
      SDL_RenderGetClipRect(r_, &clip);
      fillAround(r, c, clip);
    } else {
      shapes_.rect(r, c);
    }
  } else {
    eng::Color edge{1, 1, 1, c.a * (b->pressed() ? 0.9f : 0.45f)};
    shapes_.roundedBox({r.x + r.w / 2, r.y + r.h / 2}, {r.w / 2, r.h / 2}, 6 * k, 0, c, edge);
  }
}

// An image with a picture: its colour's alpha fades it, a disabled button is
// greyed, a pressed one darker; a filled image shows only its filled part.
void Painter::drawPictureImage(const eng::Image& img, const eng::Button* b, eng::Rect r, bool still) {
  const int pw = std::max(1, int(std::lround(r.w))), ph = std::max(1, int(std::lround(r.h)));
  if (img.color.a <= 0.01f || r.w < 1 || r.h < 1) return;
  Pictures::Found f = pictures_.get(img.sprite, pw, ph, false, 0, still);
  if (!f.tex) return;
  Uint8 mod = b && !b->interactable ? 130 : b && b->pressed() ? 170 : 255;
  // Colour, alpha and blend mode stay on the texture, which the picture cache hands out again, so
  // they are reset after the copy.
  SDL_SetTextureColorMod(f.tex, mod, mod, mod);
  const Uint8 alpha = Uint8(std::clamp(img.color.a, 0.0f, 1.0f) * 255);
  SDL_SetTextureAlphaMod(f.tex, alpha);
  // An opaque raster is copied without blending, which would ignore a fade.
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(f.tex, &mode);
  const bool fade = alpha < 255 && mode == SDL_BLENDMODE_NONE;
  if (fade) SDL_SetTextureBlendMode(f.tex, SDL_BLENDMODE_BLEND);
  // The texture holds the raster's visible part (crop) only.
  const float kx = r.w / float(std::max(1, f.fullW)), ky = r.h / float(std::max(1, f.fullH));
  // For a stretched raster the crop is scaled with it: a full width of 100 shown at 150 turns a
  // crop at 10, 80 wide, into one at 15, 120 wide.
  SDL_FRect d{std::round(r.x + f.crop.x * kx), std::round(r.y + f.crop.y * ky), f.crop.w * kx, f.crop.h * ky};
  // An unstretched raster keeps its own pixel size and lands on whole pixels, so the copy is not
  // resampled.
  if (!f.stretched) d = {std::round(r.x) + float(f.crop.x), std::round(r.y) + float(f.crop.y), float(f.crop.w), float(f.crop.h)};
  if (f.placeholder) d = {std::round(r.x), std::round(r.y), float(pw), float(ph)};
  int tw = pw, th = ph;
  SDL_QueryTexture(f.tex, nullptr, nullptr, &tw, &th);
  const float a = img.filled ? std::clamp(img.fillAmount, 0.0f, 1.0f) : 1.0f;
  if (img.filled && img.fillMethod == eng::Image::Fill::Radial) {
    SDL_RenderCopyF(r_, f.tex, nullptr, &d);
    // The part not yet filled (a cooldown) is shaded.
    if (a < 1) shapes_.pie({r.x + r.w / 2, r.y + r.h / 2}, {r.w / 2, r.h / 2}, 1 - a, {0, 0, 0, 0.55f});
  } else if (img.filled && img.fillMethod == eng::Image::Fill::Vertical) {
    // Source and target lose the same share from the top, so the picture is uncovered and not
    // squeezed: 64 rows at a 0.25 copy rows 48 to 63. The share is of the visible crop, not of
    // transparent margins.
    SDL_Rect src{0, int(std::lround(th * (1 - a))), tw, int(std::lround(th * a))};
    SDL_FRect dst{d.x, d.y + d.h * (1 - a), d.w, d.h * a};
    if (src.h > 0) SDL_RenderCopyF(r_, f.tex, &src, &dst);
  } else if (img.filled) {
    SDL_Rect src{0, 0, int(std::lround(tw * a)), th};
    SDL_FRect dst{d.x, d.y, d.w * a, d.h};
    if (src.w > 0) SDL_RenderCopyF(r_, f.tex, &src, &dst);
  } else {
    SDL_RenderCopyF(r_, f.tex, nullptr, &d);
  }
  SDL_SetTextureColorMod(f.tex, 255, 255, 255);
  SDL_SetTextureAlphaMod(f.tex, 255);
  if (fade) SDL_SetTextureBlendMode(f.tex, mode);
}

void Painter::drawText(eng::SceneObject& o, eng::Rect r, float k) {
  const eng::Text& t = *o.get<eng::Text>();
  if (t.text.empty() || t.color.a <= 0) return;
  // The absolute value keeps the size positive for a node flipped by a negative scale. Font size
  // 20 at k 1.5 and scale 0.5 gives 15 pixels.
  int px = int(std::lround(t.fontSize * k * std::fabs(o.lossyScale().y)));
  if (px < 4) return;
  eng::Color c = t.color;
  // The button may be an ancestor, so a label on a child node fades with its disabled button.
  if (auto* b = o.getInParent<eng::Button>(); b && !b->interactable) c.a *= 0.55f;
  textIn(t.text, px, r, alignOf(t.align), c, true);
}

void Painter::drawSlider(eng::SceneObject& o, eng::Rect r) {
  const eng::Slider& s = *o.get<eng::Slider>();
  float span = s.maxValue - s.minValue;
  // An empty range puts the knob at the left instead of dividing by zero. A reversed range works
  // too: from 10 to 0, value 7.5 gives -2.5 / -10 = 0.25.
  float t = span != 0 ? std::clamp((s.value() - s.minValue) / span, 0.0f, 1.0f) : 0;
  float th = std::max(4.0f, r.h * 0.3f);
  eng::Rect track{r.x, r.y + (r.h - th) / 2, r.w, th};
  shapes_.rect(track, {0.15f, 0.15f, 0.18f, 0.9f});
  shapes_.rect({track.x, track.y, track.w * t, track.h}, {0.35f, 0.75f, 1, 1});
  float rad = std::max(6.0f, r.h * 0.45f);
  // The knob is centred on the end of the filled track, so at either extreme half of it reaches
  // past r.
  shapes_.ellipse({r.x + r.w * t, r.y + r.h / 2}, {rad, rad}, 0, {0.95f, 0.95f, 0.95f, 1}, {0.2f, 0.2f, 0.2f, 1});
}

void Painter::drawField(eng::World& w, eng::SceneObject& o, eng::Rect r, float k) {
  const eng::InputField& f = *o.get<eng::InputField>();
  bool focus = w.input().focused() == &o;
  // A field with an Image already has its background, as drawUiNode paints the image first.
  if (!o.get<eng::Image>()) shapes_.rect(r, {0.95f, 0.95f, 0.95f, 0.9f});
  shapes_.frame(r, focus ? eng::Color{0.3f, 0.7f, 1, 1} : eng::Color{0.4f, 0.4f, 0.4f, 1});
  auto* childText = o.getInChildren<eng::Text>();
  int px = childText ? int(childText->fontSize * k) : int(r.h * 0.55f);
  eng::Color col = childText ? childText->color : eng::Color{0.1f, 0.1f, 0.1f, 1};
  float pad = 6 * k;
  eng::Rect in{r.x + pad, r.y, r.w - 2 * pad, r.h};
  // A child text that already shows the field's text is drawn by itself.
  int used = childText && childText->text == f.text() ? 0 : textIn(f.text(), px, in, TextAlign::Left, col, false);
  if (!focus) return;
  if (!composition_.empty()) {
    // The composed text starts where the committed text ends; its width is then added to used so
    // the caret stands after both.
    eng::Rect rest{in.x + used, in.y, in.w - used, in.h};
    int cw = textIn(composition_, px, rest, TextAlign::Left, {col.r, col.g, col.b, col.a * 0.7f}, false);
    shapes_.rect({rest.x, r.y + r.h / 2 + px / 2.0f, float(cw), 1}, col);
    used += cw;
  }
  // The caret shows for 500 ms and hides for 500 ms: at 1250 ms the quotient is 2 and it shows, at
  // 1750 ms it is 3 and it does not.
  if ((SDL_GetTicks() / 500) % 2 == 0) shapes_.rect({in.x + used + 1, r.y + (r.h - px) / 2, std::max(1.0f, k * 1.5f), float(px)}, col);
}

}  // namespace sdlfront
