/*
 * Gives each test a fresh world with a main camera and an offscreen back end, and lets it check
 * the result by pixel. A test fills the world, calls shoot(), which saves a PNG and loads it back,
 * and compares colours from at() using near().
 */
#pragma once
// An offscreen SDL back end over a fresh world, and the picture it draws.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../platform/temp_dir.h"
#include "engine/camera.h"
#include "sdl/window_backend.h"
#include "engine/world.h"

namespace cgtest {

// Owns its surface, so it can't be copied. A failed load leaves s null, which callers must check
// before at().
struct Picture {
  SDL_Surface* s = nullptr;
  explicit Picture(const std::string& path) {
    if (SDL_Surface* raw = IMG_Load(path.c_str())) {
      s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_FreeSurface(raw);
    }
  }
  ~Picture() { if (s) SDL_FreeSurface(s); }
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;
  // Window coordinates: origin top-left.
  SDL_Color at(int x, int y) const {
    // pitch is in bytes and a pixel is four, so pitch / 4 is the row's step. Coordinates are not
    // range-checked.
    Uint32 p = static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
    return {Uint8(p >> 16), Uint8(p >> 8), Uint8(p), Uint8(p >> 24)};
  }
};

// Alpha is not compared.
inline bool near(SDL_Color a, SDL_Color b, int tol = 6) {
  return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

class SdlFixture : public ::testing::Test {
 protected:
  static constexpr int kW = 640, kH = 360;
  const SDL_Color kBackground{20, 40, 60, 255};

  void SetUp() override {
    eng::resetWorld();
    eng::world().setScreenSize(kW, kH);
    backend = sdlfront::SdlBackend::create({kW, kH, true, false});
    ASSERT_TRUE(backend) << SDL_GetError();
    auto* cam = eng::world().create("Main Camera");
    cam->tag = "MainCamera";
    cam->localPosition = {0, 0, -10};
    camera = cam->add<eng::Camera>();
    // Must match kBackground, which tests use to recognise empty pixels.
    camera->background = {20 / 255.0f, 40 / 255.0f, 60 / 255.0f, 1};
  }
  void TearDown() override {
    eng::resetWorld();
    backend.reset();
  }
  std::unique_ptr<Picture> shoot() {
    std::string path = dir.file("shot.png");
    EXPECT_TRUE(backend->screenshot(eng::world(), path));
    return std::make_unique<Picture>(path);
  }

  TempDir dir;
  std::unique_ptr<sdlfront::SdlBackend> backend;
  eng::Camera* camera = nullptr;
};

}  // namespace cgtest
