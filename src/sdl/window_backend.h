#pragma once
// The SDL2 back end: a resizable landscape window (F11 toggles fullscreen), or
// with `offscreen` a software surface on the dummy video driver, for pictures
// without a display.
#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app.h"

namespace sdlfront {

class Painter;
class MixerAudio;

struct SdlOptions {
  int width = 1280, height = 720;
  bool offscreen = false;
  bool audio = true;
  bool labels = false;  // the developers' overlay, F3 toggles it
};

class SdlBackend : public eng::Backend {
 public:
  // Null when SDL cannot start (no display for a window).
  static std::unique_ptr<SdlBackend> create(const SdlOptions& o);
  ~SdlBackend() override;

  bool pollEvents(eng::World& w) override;
  void present(eng::World& w) override;
  // Offscreen runs are not paced: they only make a picture of the last step.
  bool paced() const override { return offscreen_; }
  bool screenshot(eng::World& w, const std::string& path) override;

  bool offscreen() const { return offscreen_; }
  bool fullscreen() const;
  bool hasAudio() const { return audio_ != nullptr; }
  bool labels() const { return labels_; }
  void setLabels(bool on);

 private:
  SdlBackend() = default;
  bool makeTarget(int w, int h);
  void fitTo(const eng::World& w);
  void toggleFullscreen();
  void syncTextInput(eng::World& w);

  bool offscreen_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // offscreen target
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<Painter> painter_;
  std::shared_ptr<MixerAudio> audio_;
  void logFrameTimes();
  std::vector<float> frameMs_;
  bool textInput_ = false;
  bool labels_ = false;
};

}  // namespace sdlfront
