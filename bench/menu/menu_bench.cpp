// Drawing the menu scene "0508" at 1280x720 with the software renderer: the
// main screen, then with the round map open, then with each panel open over
// it (tasks, achievements, heroes, shop, cards, forge, ...), in wall and processor time. Prints ms per drawn frame of each (the window loop has 20 ms).
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

#include "economy/gomore.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "menu/UISetting.h"
#include "platform/files.h"
#include "platform/http_fake.h"
#include "platform/network.h"
#include "scenes/scenes.h"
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
  constexpr int kW = 1280, kH = 720;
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
  const auto dir = std::filesystem::temp_directory_path() / "cg_bench_menu";
  std::filesystem::remove_all(dir);
  plat::setDataDir(dir.string());
  plat::setReachabilityOverride(plat::Reachability::NotReachable);
  gomore::makeClient = [] { return std::make_unique<plat::FakeHttpClient>(); };
  {
    eng::World& w = eng::world();
    w.setScreenSize(kW, kH);
    scenes::registerAll(w);
    scenes::startInScene(w, scenes::kMenuScene);
    for (int i = 0; i < 5; ++i) w.step();
    sdlfront::Painter painter(renderer);
    auto measure = [&](const char* what) {
      for (int i = 0; i < 5; ++i) painter.draw(w);  // fonts and text textures warm up
      const double c0 = cpuMillis();
      auto t0 = std::chrono::steady_clock::now();
      for (int i = 0; i < frames; ++i) painter.draw(w);
      std::chrono::duration<double, std::milli> d = std::chrono::steady_clock::now() - t0;
      const double cpu = cpuMillis() - c0;
      std::printf("menu %-34s %dx%d: %.3f ms a frame, %.3f ms of processor time (%d frames, %d objects)\n", what, kW, kH,
                  d.count() / frames, cpu / frames, frames, w.objectCount());
    };
    UISetting* ui = w.find("Canvas")->get<UISetting>();
    measure("main screen");
    ui->scene_btn_1();
    w.step();
    measure("with the round map");
    ui->chaJiemian();
    ui->mainRenwuClick();
    w.step();
    measure("with the task list open");
    ui->minorChaRenwu();
    ui->mainCheJiuClick();
    w.step();
    measure("with the achievements open");
    ui->minorChaChej();
    // Every other panel of the main buttons, each over the main screen.
    struct Panel { const char* what; void (UISetting::*open)(); void (UISetting::*close)(); };
    const Panel panels[] = {
        {"with the hero panel open", &UISetting::mainHeroClick, &UISetting::minorChaHero},
        {"with the shop open", &UISetting::mainShopClick, &UISetting::minorChaShop},
        {"with the cards open", &UISetting::mainKapaiClick, &UISetting::minorChaKapai},
        {"with the forge open", &UISetting::mainZhuzaoClick, &UISetting::minochaZhuzao},
        {"with the challenges open", &UISetting::mainTiaozhClick, &UISetting::minochaTiaozhan},
        {"with the sign-in open", &UISetting::mainQiandaoClick, &UISetting::minochaQiandao},
        {"with the blessing open", &UISetting::mainQiyuanClick, &UISetting::minorChaQiyuan},
        {"with the supply strip open", &UISetting::mainZhiyClick, &UISetting::minochaZhiy},
        {"with the notice open", &UISetting::mainGongClick, &UISetting::chaGongao},
        {"with the settings open", &UISetting::mainSettingClick, &UISetting::minorChaSetting},
    };
    for (const Panel& p : panels) {
      (ui->*p.open)();
      w.step();
      measure(p.what);
      (ui->*p.close)();
      w.step();
    }
    eng::resetWorld();
  }
  std::filesystem::remove_all(dir);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
  SDL_Quit();
  return 0;
}
