#include "sdl/pictures.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/log.h"
#include "platform/resources.h"

namespace sdlfront {
namespace {
// Pixels rasterised a frame; past it a picture is stretched from its nearest
// raster and rasterised on a later frame.
constexpr long kRasterBudget = 160 * 1000;

// Rasters are made at sizes a few percent apart and stretched to the exact
// size, so a pulsing or growing sprite does not make a raster every frame.
int quantised(int v) {
  if (v <= 40) return v;
  const int step = std::max(2, v / 16);
  return (v + step / 2) / step * step;
}
constexpr long kKeepFrames = 240;

}  // namespace

std::string pictureFile(const std::string& path) {
  if (path.empty()) return {};
  std::error_code ec;
  for (const char* ext : {".svg", ".png"}) {
    std::string f = plat::assetsDir() + "/" + path + ext;
    if (std::filesystem::is_regular_file(std::filesystem::u8path(f), ec)) return f;
  }
  return {};
}

Pictures::~Pictures() {
  for (auto& [p, s] : sources_)
    for (auto& [k, f] : s.sizes) SDL_DestroyTexture(f.tex);
  if (placeholder_) SDL_DestroyTexture(placeholder_);
}

Pictures::Source& Pictures::source(const std::string& path) {
  auto it = sources_.find(path);
  if (it != sources_.end()) return it->second;
  Source& s = sources_[path];
  std::string file = pictureFile(path);
  if (file.empty()) {
    plat::logWarn("picture missing: ", plat::assetsDir(), "/", path, ".svg (drawn as a placeholder)");
    s.bad = true;
    ++failures_;
    return s;
  }
  std::ifstream in(std::filesystem::u8path(file), std::ios::binary);
  s.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  s.svg = file.size() > 4 && file.compare(file.size() - 4, 4, ".svg") == 0;
  const char* text = s.bytes.data();
  const char* svgTag = "<svg";
  if (s.svg && std::search(text, text + s.bytes.size(), svgTag, svgTag + 4) == text + s.bytes.size()) {
    plat::logWarn("picture unreadable: ", file, " is not an SVG file (drawn as a placeholder)");
    s.bad = true;
    ++failures_;
  }
  if (s.svg && !s.bad) {
    // The root tag's coordinate box and where its content starts and ends, for mirrored and turned rasters.
    const std::string_view text(s.bytes.data(), s.bytes.size());
    size_t root = text.find("<svg"), open = root == std::string_view::npos ? root : text.find('>', root);
    size_t close = text.rfind("</svg>");
    size_t vb = text.find("viewBox=\"", root);
    if (open != std::string_view::npos && close != std::string_view::npos && close > open) {
      s.bodyAt = open + 1, s.bodyEnd = close;
      float x = 0, y = 0;
      if (vb != std::string_view::npos && vb < open)
        std::sscanf(std::string(text.substr(vb + 9, 64)).c_str(), "%f %f %f %f", &x, &y, &s.viewW, &s.viewH);
    }
  }
  const char* stretch = "preserveAspectRatio=\"none\"";
  s.stretch = !s.bad && std::search(text, text + s.bytes.size(), stretch, stretch + std::strlen(stretch)) !=
                            text + s.bytes.size();
  return s;
}

namespace {
uint64_t rasterKey(int w, int h, bool mirror, int degrees) {
  return uint64_t(uint32_t(w)) << 32 | uint64_t(uint32_t(h)) << 12 | uint64_t(mirror) << 11 | uint64_t(degrees & 0x3ff);
}
int keyW(uint64_t k) { return int(k >> 32); }
int keyH(uint64_t k) { return int((k >> 12) & 0xfffff); }

// The box of pixels whose alpha is not zero (empty surface: a 1x1 box).
SDL_Rect opaqueBox(SDL_Surface* s) {
  int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if (row[x] >> 24) {
        x0 = std::min(x0, x), x1 = std::max(x1, x);
        y0 = std::min(y0, y), y1 = std::max(y1, y);
      }
  }
  if (x1 < 0) return {0, 0, 1, 1};
  return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}
}  // namespace

Pictures::Found Pictures::rasterise(Source& s, const std::string& path, int w, int h, bool mirror, int degrees) {
  Found f;
  f.fullW = w, f.fullH = h;
  std::string turned;
  const char* data = s.bytes.data();
  size_t size = s.bytes.size();
  if (s.svg && s.viewW > 0 && s.viewH > 0) {
    // The same picture inside a group that scales it to exactly w x h pixels (whatever its
    // own aspect), mirrors and turns it.
    const double a = degrees * 3.14159265358979 / 180, c = std::fabs(std::cos(a)), n = std::fabs(std::sin(a));
    f.fullW = std::max(1, int(std::ceil(w * c + h * n)));
    f.fullH = std::max(1, int(std::ceil(w * n + h * c)));
    char head[400];
    std::snprintf(head, sizeof head,
                  "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" viewBox=\"0 0 %d %d\">"
                  "<g transform=\"translate(%g %g) rotate(%d) scale(%g %g) translate(%g %g)\">",
                  f.fullW, f.fullH, f.fullW, f.fullH, f.fullW / 2.0, f.fullH / 2.0, -degrees,
                  (mirror ? -1.0 : 1.0) * w / s.viewW, h / s.viewH, -s.viewW / 2.0, -s.viewH / 2.0);
    turned = head;
    turned.append(data + s.bodyAt, s.bodyEnd - s.bodyAt);
    turned += "</g></svg>";
    data = turned.data();
    size = turned.size();
    w = f.fullW, h = f.fullH;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(data, int(size));
  SDL_Surface* surf = s.svg ? IMG_LoadSizedSVG_RW(rw, w, h) : IMG_Load_RW(rw, 0);
  SDL_RWclose(rw);
  if (surf && surf->format->format != SDL_PIXELFORMAT_ARGB8888) {
    SDL_Surface* conv = SDL_ConvertSurfaceFormat(surf, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surf);
    surf = conv;
  }
  if (!surf) {
    plat::logWarn("picture unreadable: ", plat::assetsDir(), "/", path, (s.svg ? ".svg" : ".png"), ": ",
                  IMG_GetError(), " (drawn as a placeholder)");
    s.bad = true;
    ++failures_;
    return f;
  }
  if (!s.svg) f.fullW = surf->w, f.fullH = surf->h;
  // Only the visible part is kept: fewer pixels to blend on every copy.
  f.crop = opaqueBox(surf);
  SDL_Surface* part = SDL_CreateRGBSurfaceWithFormat(0, f.crop.w, f.crop.h, 32, SDL_PIXELFORMAT_ARGB8888);
  bool opaque = false;
  if (part) {
    SDL_SetSurfaceBlendMode(surf, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(surf, &f.crop, part, nullptr);
    // A large picture with no transparent pixel (a backdrop) is copied without blending.
    opaque = part->w * part->h >= 256 * 256;
    for (int y = 0; y < part->h && opaque; ++y) {
      const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(part->pixels) + y * part->pitch);
      for (int x = 0; x < part->w; ++x)
        if ((row[x] >> 24) != 0xff) {
          opaque = false;
          break;
        }
    }
  }
  f.tex = SDL_CreateTextureFromSurface(r_, part ? part : surf);
  if (part) SDL_FreeSurface(part);
  SDL_FreeSurface(surf);
  if (f.tex) SDL_SetTextureBlendMode(f.tex, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  return f;
}

Pictures::Found Pictures::get(const std::string& path, int w, int h, bool mirror, int degrees, bool exact) {
  w = std::clamp(w, 1, 16384);
  h = std::clamp(h, 1, 16384);
  degrees = ((degrees % 360) + 360) % 360;
  Source& s = source(path);
  auto placeholderAt = [&] {
    Found f;
    f.tex = placeholder();
    f.placeholder = true;
    f.crop = {0, 0, w, h};
    f.fullW = w, f.fullH = h;
    return f;
  };
  if (s.bad) return placeholderAt();
  // Rasters stop at 2048 pixels a side; a larger picture (a backdrop across a
  // wide screen) is that raster stretched to its full size.
  int rw = std::min(exact ? w : quantised(w), 2048), rh = std::min(exact ? h : quantised(h), 2048);
  if (s.stretch) rw = 32, mirror = false, degrees = 0;
  if (!s.svg) mirror = false, degrees = 0;
  // A raster made at rw x rh (or another size) is placed as if made at w x h.
  auto fitted = [&](Found f, int madeW, int madeH) {
    if (!s.svg || (madeW == w && madeH == h)) return f;
    f.stretched = true;
    f.madeCrop = f.crop, f.madeW = f.fullW, f.madeH = f.fullH;
    const float kx = float(w) / float(std::max(1, madeW)), ky = float(h) / float(std::max(1, madeH));
    f.crop = {int(std::floor(f.crop.x * kx)), int(std::floor(f.crop.y * ky)), std::max(1, int(std::ceil(f.crop.w * kx))),
              std::max(1, int(std::ceil(f.crop.h * ky)))};
    f.fullW = int(std::lround(f.fullW * kx)), f.fullH = int(std::lround(f.fullH * ky));
    return f;
  };
  const uint64_t key = rasterKey(rw, rh, mirror, degrees);
  size_t nearest = s.sizes.size();
  long best = 1L << 40;
  for (size_t i = 0; i < s.sizes.size(); ++i) {
    const uint64_t k = s.sizes[i].first;
    if (k == key) {
      s.lastUsed[i] = frame_;
      return fitted(s.sizes[i].second, keyW(k), keyH(k));
    }
    // Nearest: same mirror and turn first, then the closest turn, then the closest size.
    int turn = std::abs(int(k & 0x3ff) - degrees);
    turn = std::min(turn, 360 - turn);
    long d = std::labs(long(keyW(k)) - rw) + std::labs(long(keyH(k)) - rh) + turn * 4L +
             (((k >> 11) & 1) != uint64_t(mirror) ? 100000L : 0);
    if (d < best) best = d, nearest = i;
  }
  // A png has one size; an svg is rasterised anew unless this frame has made enough.
  if (nearest < s.sizes.size() && (!s.svg || rasteredThisFrame_ >= kRasterBudget)) {
    if (s.svg) ++deferred_;
    s.lastUsed[nearest] = frame_;
    const uint64_t k = s.sizes[nearest].first;
    return fitted(s.sizes[nearest].second, keyW(k), keyH(k));
  }
  rasteredThisFrame_ += long(rw) * rh;
  Found f = rasterise(s, path, rw, rh, mirror, degrees);
  if (!f.tex) return placeholderAt();
  s.sizes.push_back({key, f});
  s.lastUsed.push_back(frame_);
  return fitted(f, rw, rh);
}

void Pictures::endFrame() {
  ++frame_;
  rasteredThisFrame_ = 0;
  deferredLast_ = deferred_;
  deferred_ = 0;
  if (frame_ % 60) return;
  for (auto& [p, s] : sources_) {
    for (size_t i = s.sizes.size(); i-- > 0;) {
      if (frame_ - s.lastUsed[i] <= kKeepFrames) continue;
      SDL_DestroyTexture(s.sizes[i].second.tex);
      s.sizes.erase(s.sizes.begin() + long(i));
      s.lastUsed.erase(s.lastUsed.begin() + long(i));
    }
  }
}

SDL_Texture* Pictures::placeholder() {
  if (placeholder_) return placeholder_;
  constexpr int n = 32;
  SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, n, n, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surf) return nullptr;
  auto* px = static_cast<Uint32*>(surf->pixels);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      bool edge = x < 2 || y < 2 || x >= n - 2 || y >= n - 2;
      bool cross = std::abs(x - y) <= 1 || std::abs(x + y - (n - 1)) <= 1;
      px[y * (surf->pitch / 4) + x] = edge || cross ? 0xff000000u : 0xffff00ffu;
    }
  placeholder_ = SDL_CreateTextureFromSurface(r_, surf);
  SDL_FreeSurface(surf);
  if (placeholder_) SDL_SetTextureBlendMode(placeholder_, SDL_BLENDMODE_BLEND);
  return placeholder_;
}

}  // namespace sdlfront
