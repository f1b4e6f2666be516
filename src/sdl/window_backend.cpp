#include "sdl/window_backend.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <vector>

#include "platform/log.h"
#include "engine/object.h"
#include "sdl/events.h"
#include "sdl/look.h"
#include "sdl/painter.h"
#include "sdl/tones.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace sdlfront {

std::unique_ptr<SdlBackend> SdlBackend::create(const SdlOptions& o) {
  std::unique_ptr<SdlBackend> b(new SdlBackend());
  b->offscreen_ = o.offscreen;
  b->labels_ = o.labels;
  if (o.offscreen) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    // Events alone are enough to draw to a surface if even the dummy driver is missing.
    if (SDL_Init(SDL_INIT_VIDEO) != 0 && SDL_Init(SDL_INIT_EVENTS) != 0) {
      plat::logWarn("SDL: ", SDL_GetError());
      return nullptr;
    }
  } else {
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
      plat::logInfo("SDL video: ", SDL_GetError());
      return nullptr;
    }
    b->window_ = SDL_CreateWindow("水晶守卫", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height,
                                  SDL_WINDOW_RESIZABLE);
    if (!b->window_) {
      plat::logWarn("SDL window: ", SDL_GetError());
      return nullptr;
    }
  }
  IMG_Init(IMG_INIT_PNG);  // SVG needs no init
  if (!b->makeTarget(o.width, o.height)) return nullptr;
  SDL_StopTextInput();  // on only while an input field has the focus
  if (o.audio) {
    b->audio_ = MixerAudio::open();
    if (b->audio_) eng::world().setAudioBackend(b->audio_);
  }
  plat::logInfo("SDL video driver ", SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "none",
                ", audio ", b->audio_ && SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "silent");
  return b;
}

SdlBackend::~SdlBackend() {
  logFrameTimes();
  painter_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  if (window_) SDL_DestroyWindow(window_);
  if (audio_ && &eng::world().audio() == audio_.get()) eng::world().setAudioBackend(nullptr);
  audio_.reset();
  if (TTF_WasInit()) TTF_Quit();
  IMG_Quit();
  SDL_Quit();
}

bool SdlBackend::makeTarget(int w, int h) {
  painter_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  renderer_ = nullptr;
  if (offscreen_) {
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
  } else {
    // No vsync: the main loop paces steps at the game clock and draws after each.
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer_) {
    plat::logWarn("SDL renderer: ", SDL_GetError());
    return false;
  }
  painter_ = std::make_unique<Painter>(renderer_);
  painter_->setOverlay(labels_);
  return true;
}

// The offscreen surface follows the world's screen size (set after start-up by --size).
void SdlBackend::fitTo(const eng::World& w) {
  if (offscreen_ && surface_ && (surface_->w != w.screenWidth() || surface_->h != w.screenHeight()))
    makeTarget(w.screenWidth(), w.screenHeight());
}

void SdlBackend::setLabels(bool on) {
  labels_ = on;
  if (painter_) painter_->setOverlay(on);
}

bool SdlBackend::fullscreen() const {
  return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlBackend::toggleFullscreen() {
  if (window_) SDL_SetWindowFullscreen(window_, fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool SdlBackend::pollEvents(eng::World& w) {
  SDL_Event e;
  bool open = true;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        open = false;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && e.window.data1 > 0 && e.window.data2 > 0)
          w.setScreenSize(e.window.data1, e.window.data2);
        break;
      case SDL_TEXTEDITING:
        painter_->setComposition(e.edit.text);
        break;
      case SDL_TEXTINPUT:
        painter_->setComposition({});
        feedInput(e, w.input(), w.screenHeight());
        break;
      case SDL_KEYDOWN:
        if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) toggleFullscreen();
        if (e.key.keysym.sym == SDLK_F3 && !e.key.repeat) setLabels(!labels_);
        feedInput(e, w.input(), w.screenHeight());
        break;
      default:
        feedInput(e, w.input(), w.screenHeight());
    }
  }
  syncTextInput(w);
  return open;
}

// Text input (and the input method) is on only while an input field is focused.
void SdlBackend::syncTextInput(eng::World& w) {
  eng::SceneObject* f = w.input().focused();
  bool want = f && f->get<eng::InputField>();
  if (want && !textInput_) {
    eng::Rect r = toWindow(f->screenRect(), w.screenHeight());
    SDL_Rect ime{int(r.x), int(r.y), int(r.w), int(r.h)};
    SDL_SetTextInputRect(&ime);
    SDL_StartTextInput();
  } else if (!want && textInput_) {
    SDL_StopTextInput();
    painter_->setComposition({});
  }
  textInput_ = want;
}

void SdlBackend::present(eng::World& w) {
  if (offscreen_) return;  // nothing to show; the picture is drawn when asked for
  const Uint64 t0 = SDL_GetPerformanceCounter();
  painter_->draw(w);
  SDL_RenderPresent(renderer_);
  frameMs_.push_back(float(double(SDL_GetPerformanceCounter() - t0) * 1000.0 / double(SDL_GetPerformanceFrequency())));
  // Sound is rendered once the first frame is on screen, never before it.
  if (audio_) audio_->renderInBackground();
}

// Drawing time of the window's frames, logged on exit (to check the frame budget).
void SdlBackend::logFrameTimes() {
  if (frameMs_.size() < 10) return;
  std::vector<float> v = frameMs_;
  std::sort(v.begin(), v.end());
  auto at = [&](double q) { return v[std::min(v.size() - 1, size_t(q * double(v.size())))]; };
  plat::logInfo("frame drawing over ", v.size(), " frames: median ", at(0.5), " ms, p99 ", at(0.99), " ms, max ",
                v.back(), " ms");
}

bool SdlBackend::screenshot(eng::World& w, const std::string& path) {
  fitTo(w);
  if (!painter_) return false;
  painter_->draw(w);
  // The window makes the rasters a frame cannot afford on the next frames; a
  // screenshot shows the screen as it settles a few frames later.
  for (int i = 0; i < 30 && painter_->pictures().deferredLastFrame() > 0; ++i) painter_->draw(w);
  if (offscreen_) {
    if (IMG_SavePNG(surface_, path.c_str()) == 0) return true;
    plat::logError("IMG_SavePNG: ", IMG_GetError());
    return false;
  }
  int pw = 0, ph = 0;
  SDL_GetRendererOutputSize(renderer_, &pw, &ph);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, pw, ph, 32, SDL_PIXELFORMAT_ARGB8888);
  bool ok = s && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0 &&
            IMG_SavePNG(s, path.c_str()) == 0;
  if (s) SDL_FreeSurface(s);
  return ok;
}

}  // namespace sdlfront

namespace eng {

std::unique_ptr<Backend> makeWindowBackend(const AppOptions& opts) {
  sdlfront::SdlOptions o;
  o.width = opts.width;
  o.height = opts.height;
  // A picture is drawn offscreen, so it works the same with or without a display.
  o.offscreen = !opts.screenshotFile.empty() || !opts.stepShots.empty();
  o.audio = !o.offscreen;
  o.labels = opts.labels;
  return sdlfront::SdlBackend::create(o);
}

}  // namespace eng
