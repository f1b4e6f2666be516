#pragma once
// The pictures of sprites and images: SVG files under the assets folder, named
// by the path the code uses ("图标/新装备/3" is <assets>/图标/新装备/3.svg),
// rasterised at the size they are drawn and kept per size while in use.
// A missing or unreadable file is logged once by name and drawn as a
// placeholder (a magenta box with a cross), so a gap shows without a crash.
#include <SDL.h>

#include <string>
#include <unordered_map>
#include <vector>

namespace sdlfront {

// The file a picture path names, or empty when none exists.
std::string pictureFile(const std::string& path);

class Pictures {
 public:
  explicit Pictures(SDL_Renderer* r) : r_(r) {}
  ~Pictures();
  Pictures(const Pictures&) = delete;
  Pictures& operator=(const Pictures&) = delete;

  // A raster's texture holds only the part of the picture that is not fully
  // transparent: `crop` places it inside the whole raster of full w x h.
  struct Found {
    SDL_Texture* tex = nullptr;
    bool placeholder = false;
    SDL_Rect crop{0, 0, 0, 0};
    int fullW = 0, fullH = 0;
    // The raster as made, when it was made at another size and the fields above
    // stretch it: a copy at its own size is an unscaled blit, much cheaper.
    bool stretched = false;
    SDL_Rect madeCrop{0, 0, 0, 0};
    int madeW = 0, madeH = 0;
  };
  // The picture at `path` at w x h pixels (rasterised at 2048 a side at most),
  // mirrored left to right and turned by `degrees` (counter-clockwise; the
  // raster grows to hold the turned picture). Mirror and turn are drawn into
  // the raster, so the copy to the screen is a plain one. Sizes are rounded to
  // a few percent so that a growing sprite does not make a raster every frame;
  // `exact` asks for the size itself (still interface pictures: copied 1:1).
  Found get(const std::string& path, int w, int h, bool mirror = false, int degrees = 0, bool exact = false);
  // Drops rasters not used for a while and opens the next frame's budget; once a frame.
  void endFrame();
  // How many files failed to load (tests read it).
  int failures() const { return failures_; }
  // How many pictures the last frame drew from a raster of another size because
  // its budget was spent (they get their own raster on later frames).
  int deferredLastFrame() const { return deferredLast_; }

 private:
  struct Source {
    std::vector<char> bytes;  // the file, read once
    bool bad = false;
    bool svg = true;
    bool stretch = false;  // preserveAspectRatio="none": one raster height, stretched to any width
    float viewW = 0, viewH = 0;  // the SVG's own coordinate box
    size_t bodyAt = 0, bodyEnd = 0;  // the SVG's content between its root tags
    std::vector<std::pair<uint64_t, Found>> sizes;  // (size, mirror, turn) -> raster
    std::vector<long> lastUsed;
  };
  Source& source(const std::string& path);
  Found rasterise(Source& s, const std::string& path, int w, int h, bool mirror, int degrees);
  SDL_Texture* placeholder();

  SDL_Renderer* r_;
  std::unordered_map<std::string, Source> sources_;
  SDL_Texture* placeholder_ = nullptr;
  long frame_ = 0;
  long rasteredThisFrame_ = 0;  // pixels
  int deferred_ = 0, deferredLast_ = 0;
  int failures_ = 0;
};

}  // namespace sdlfront
