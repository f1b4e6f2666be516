#pragma once
// UTF-8 text rendered with SDL_ttf into white textures, kept while in use and
// tinted at draw time, so colour and alpha changes cost nothing.
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>

namespace sdlfront {

enum class TextAlign { Left, Center, Right };

struct TextTexture {
  SDL_Texture* tex = nullptr;
  int w = 0, h = 0;
};

class TextCache {
 public:
  explicit TextCache(SDL_Renderer* r);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  bool hasFont() const { return !fontPath_.empty(); }
  // wrapWidth 0: breaks only at newlines. Null texture when nothing can be drawn.
  TextTexture get(const std::string& text, int px, int wrapWidth, TextAlign align);
  // Drops textures not used for a while; call once a frame.
  void endFrame();
  size_t size() const { return entries_.size(); }

 private:
  TTF_Font* font(int px);
  struct Entry {
    TextTexture t;
    long lastUsed = 0;
  };
  SDL_Renderer* r_;
  std::string fontPath_;
  std::map<int, TTF_Font*> fonts_;
  std::map<std::string, Entry> entries_;
  std::string key_;
  long frame_ = 0;
};

// The first CJK font found on this machine, or empty.
std::string findCjkFont();

}  // namespace sdlfront
