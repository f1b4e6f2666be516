// The game writes a picture with no display at all.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdlib>
#include <string>

#include "../platform/temp_dir.h"

TEST(ScreenshotCli, WritesAPictureWithoutADisplay) {
  cgtest::TempDir dir;
  std::string shot = dir.file("shot.png");
  // Both variables are removed from the child's environment, so neither X11 nor Wayland can be
  // found even when the tests run on a desktop.
  std::string cmd = std::string("env -u DISPLAY -u WAYLAND_DISPLAY ") + CG_GAME_EXE + " --screenshot " + shot +
                    " --frames 5 --size 960x720 --data-dir " + dir.file("data") + " >/dev/null 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  SDL_Surface* s = IMG_Load(shot.c_str());
  // Stops here on an unreadable picture, since the size checks dereference the surface.
  ASSERT_TRUE(s) << IMG_GetError();
  EXPECT_EQ(s->w, 960) << "--size picks the picture's size";
  EXPECT_EQ(s->h, 720);
  SDL_FreeSurface(s);
}
