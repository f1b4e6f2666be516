// Drawing a full battlefield with the software renderer: the ground and 1,500
// sprites with their pictures (a third of them with a clip playing, moved by it) under a
// camera, and a canvas with a few widgets. Prints ms per drawn frame, then the
// same with the developers' labels overlay on.
#include <SDL.h>

#include <time.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/camera.h"
#include "engine/clip.h"
#include "engine/sprite.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "sdl/painter.h"

// Processor time of the process: on a shared machine the wall clock also
// counts the time other programs had the core.
static double cpuMillis() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

int main(int argc, char** argv) {
  int frames = argc > 1 ? std::atoi(argv[1]) : 100;
  if (frames < 5) frames = 5;
  constexpr int kSprites = 1500, kW = 1280, kH = 720;
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  if (SDL_Init(SDL_INIT_VIDEO) != 0 && SDL_Init(SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!renderer) {
    std::fprintf(stderr, "SDL renderer: %s\n", SDL_GetError());
    return 1;
  }
  {
    eng::World& w = eng::world();
    w.setScreenSize(kW, kH);
    auto* cam = w.create("Main Camera");
    cam->tag = "MainCamera";
    cam->localPosition = {0, 0, -10};
    cam->add<eng::Camera>()->orthographicSize = 5;
    // The field's ground under them, as in a battle: an opaque picture across the view.
    auto* floor = w.create("diban");
    floor->localPosition = {0, 0, 4};
    auto* ground = floor->add<eng::SpriteRenderer>();
    ground->sprite = "sprites/diban1";
    ground->size = {18.52f, 7.75f};
    ground->sortingOrder = -20;
    const char* kinds[] = {"bianfu", "slmLv", "spider", "huoqiu", "fengmo", "qishi", "bing_gong", "fashi"};
    uint32_t s = 7;
    auto rnd = [&] {
      s = s * 1664525u + 1013904223u;
      return float(s >> 8) / float(1 << 24);
    };
    for (int i = 0; i < kSprites; ++i) {
      auto* o = w.create(kinds[i % 8]);
      o->localPosition = {rnd() * 17 - 8.5f, rnd() * 9 - 4.5f, 0};
      auto* sr = o->add<eng::SpriteRenderer>();
      sr->sprite = std::string("sprites/") + kinds[i % 8];
      sr->size = {0.5f, 0.5f};
      sr->circle = i % 3 == 0;
      sr->sortingOrder = i % 5;
      if (i % 3 == 0) o->add<eng::ClipPlayer>()->play("移动", true);
    }
    auto* canvas = w.create("Canvas");
    canvas->add<eng::Canvas>();
    auto* hp = eng::makeUI("HpBar", canvas, {0, -30}, {400, 30}, {0.5f, 1});
    hp->add<eng::Image>()->filled = true;
    auto* label = eng::makeUI("Wave", canvas, {0, -70}, {300, 40}, {0.5f, 1});
    label->add<eng::Text>()->text = "第 3 波";
    w.step();

    sdlfront::Painter painter(renderer);
    auto measure = [&](const char* what) {
      for (int i = 0; i < 5; ++i) painter.draw(w);  // pictures, fonts and text textures warm up
      const double c0 = cpuMillis();
      auto t0 = std::chrono::steady_clock::now();
      for (int i = 0; i < frames; ++i) painter.draw(w);
      std::chrono::duration<double, std::milli> d = std::chrono::steady_clock::now() - t0;
      const double cpu = cpuMillis() - c0;
      std::printf("drawing %d sprites %s, software renderer %dx%d: %.3f ms a frame, %.3f ms of processor time (%d frames)\n",
                  kSprites, what, kW, kH, d.count() / frames, cpu / frames, frames);
    };
    measure("with their pictures");
    painter.setOverlay(true);
    measure("with pictures and the labels overlay");
    eng::resetWorld();
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
  SDL_Quit();
  return 0;
}
