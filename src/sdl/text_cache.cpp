/*
 * Turns strings into white textures and keeps them by text, size, wrap width and alignment. The
 * constructor picks one font file, which is opened once per pixel size. A lookup in get either
 * returns a kept texture or measures, breaks and renders the text; endFrame advances the frame
 * count and frees textures that have gone unused. The cache owns the textures, so callers should
 * ask again each frame rather than hold one.
 */
#include "sdl/text_cache.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/line_break.h"
#include "platform/log.h"

namespace sdlfront {

// CG_FONT wins if it names an existing path; otherwise the first path present in this list is
// taken, so its order is the preference.
std::string findCjkFont() {
  if (const char* env = std::getenv("CG_FONT"); env && std::filesystem::exists(env)) return env;
  for (const char* p : {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
                        "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
                        "/usr/share/fonts/noto-cjk/NotoSansCJK-Regular.ttc"})
    if (std::filesystem::exists(p)) return p;
  return {};
}

TextCache::TextCache(SDL_Renderer* r) : r_(r) {
  if (!TTF_WasInit() && TTF_Init() != 0) {
    // Returning here leaves fontPath_ empty, so hasFont is false and get returns null textures
    // without touching SDL_ttf.
    plat::logWarn("SDL_ttf: ", TTF_GetError(), ": no text will be drawn");
    return;
  }
  fontPath_ = findCjkFont();
  if (fontPath_.empty()) plat::logWarn("no CJK font found (set CG_FONT): no text will be drawn");
}

TextCache::~TextCache() {
  for (auto& [k, e] : entries_) SDL_DestroyTexture(e.t.tex);
  for (auto& [px, f] : fonts_) TTF_CloseFont(f);
}

TTF_Font* TextCache::font(int px) {
  auto it = fonts_.find(px);
  if (it != fonts_.end()) return it->second;
  TTF_Font* f = TTF_OpenFont(fontPath_.c_str(), px);
  if (!f) plat::logWarn("SDL_ttf: ", TTF_GetError());
  // A null font is stored too, so a failed size is logged once and not opened again.
  fonts_[px] = f;
  return f;
}

TextTexture TextCache::get(const std::string& text, int px, int wrapWidth, TextAlign align) {
  if (text.empty() || !hasFont()) return {};
  px = std::clamp(px, 6, 200);
  wrapWidth = std::max(0, wrapWidth);
  // The key is built in a kept buffer: a hit allocates nothing.
  std::string& key = key_;
  key.assign(text);
  char tail[40];
  // The separator keeps the settings apart from the text: "HP" at 20 px, unwrapped and
  // left-aligned, gets "HP", the separator, then "20/0/0".
  std::snprintf(tail, sizeof tail, "\x1f%d/%d/%c", px, wrapWidth, char('0' + int(align)));
  key += tail;
  auto it = entries_.find(key);
  if (it != entries_.end()) {
    it->second.lastUsed = frame_;
    return it->second.t;
  }
  Entry e;
  e.lastUsed = frame_;
  if (TTF_Font* f = font(px)) {
    // The font is shared by all texts of this size, so the alignment must be set before each
    // rendering.
    TTF_SetFontWrappedAlign(f, align == TextAlign::Left ? TTF_WRAPPED_ALIGN_LEFT
                               : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT : TTF_WRAPPED_ALIGN_CENTER);
    // Our own breaks (Chinese rules); the renderer then breaks only at them.
    std::string shown = text;
    if (wrapWidth > 0) {
      auto width = [f](const std::string& piece) {
        int w = 0, h = 0;
        return TTF_SizeUTF8(f, piece.c_str(), &w, &h) == 0 ? w : 0;
      };
      shown.clear();
      for (const std::string& line : plat::breakLines(text, wrapWidth, width)) {
        if (!shown.empty()) shown += '\n';
        // The space keeps a blank line alive: a leading empty one would leave `shown` empty, and
        // the next line would then add no newline.
        shown += line.empty() ? " " : line;
      }
    }
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, shown.c_str(), SDL_Color{255, 255, 255, 255}, 0);
    if (s) {
      e.t.tex = SDL_CreateTextureFromSurface(r_, s);
      e.t.w = s->w;
      e.t.h = s->h;
      SDL_FreeSurface(s);
      if (e.t.tex) SDL_SetTextureBlendMode(e.t.tex, SDL_BLENDMODE_BLEND);
    }
  }
  entries_[key] = e;  // failures are remembered too, so they are not retried every frame
  return e.t;
}

void TextCache::endFrame() {
  ++frame_;
  for (auto it = entries_.begin(); it != entries_.end();) {
    // A text last used in frame 10 stays through frame 130 and goes when the count reaches 131.
    // Remembered failures expire the same way.
    if (frame_ - it->second.lastUsed > 120) {
      SDL_DestroyTexture(it->second.t.tex);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace sdlfront
