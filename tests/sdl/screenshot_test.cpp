// Pictures drawn without a display: a sprite, a filled bar and Chinese text,
// and the order in which overlapping things are drawn.
#include <functional>

#include "sdl/look.h"
#include "sdl/shapes.h"
#include "engine/sprite.h"
#include "engine/ui.h"
#include "sdl_fixture.h"

using namespace eng;
using cgtest::near;

namespace {
class ScreenshotTest : public cgtest::SdlFixture {
 public:
  SceneObject* canvas(int order = 0) {
    auto* c = world().create("Canvas");
    c->add<Canvas>()->sortingOrder = order;
    return c;
  }
  SceneObject* sprite(const std::string& path, Vec3 at, int order = 0) {
    auto* o = world().create(sdlfront::lastSegment(path));
    o->localPosition = at;
    auto* s = o->add<SpriteRenderer>();
    s->sprite = path;
    s->size = {2, 2};
    s->sortingOrder = order;
    return o;
  }
  static SDL_Color spriteColor(const std::string& path) { return sdlfront::toSdl(sdlfront::colorFor(path)); }
};

int countWhere(const cgtest::Picture& p, SDL_Rect r, const std::function<bool(SDL_Color)>& f) {
  int n = 0;
  for (int y = r.y; y < r.y + r.h; ++y)
    for (int x = r.x; x < r.x + r.w; ++x) n += f(p.at(x, y));
  return n;
}
}  // namespace

TEST_F(ScreenshotTest, SpriteBarAndChineseText) {
  // 36 pixels a world unit; the canvas is drawn at half size (360 of 720).
  sprite("units/hero_knight", {-4, 1, 0});
  auto* c = canvas();
  auto* bar = makeUI("Bar", c, {0, -100}, {400, 40});
  auto* img = bar->add<Image>();
  img->color = {1, 0, 0, 1};
  img->filled = true;
  img->fillAmount = 0.5f;
  auto* label = makeUI("Title", c, {300, 200}, {300, 60});
  auto* text = label->add<Text>();
  text->text = "水晶守卫";
  text->fontSize = 48;
  text->color = {0, 1, 0, 1};

  auto pic = shoot();
  ASSERT_TRUE(pic->s);
  ASSERT_EQ(pic->s->w, kW);
  ASSERT_EQ(pic->s->h, kH);
  const cgtest::Picture& p = *pic;

  int drawn = countWhere(p, {0, 0, kW, kH}, [&](SDL_Color px) { return !near(px, kBackground, 2); });
  EXPECT_GT(drawn, 3000) << "the picture is blank";
  EXPECT_TRUE(near(p.at(5, 5), kBackground, 2)) << "an empty corner shows the camera background";

  // The sprite's box is centred at window (176, 144), 72 pixels wide; its label sits in the middle.
  EXPECT_TRUE(near(p.at(176 + 25, 144 + 20), spriteColor("units/hero_knight")));

  // The bar spans x 220..420 at window y 230: red up to its middle only.
  EXPECT_TRUE(near(p.at(250, 230), {255, 0, 0, 255}));
  EXPECT_TRUE(near(p.at(315, 230), {255, 0, 0, 255}));
  EXPECT_FALSE(near(p.at(330, 230), {255, 0, 0, 255}, 60));
  EXPECT_FALSE(near(p.at(390, 230), {255, 0, 0, 255}, 60));

  // The text's rectangle (x 395..545, y 65..95) holds green glyph pixels.
  int green = countWhere(p, {395, 65, 150, 30}, [](SDL_Color px) { return px.g > 180 && px.r < 90 && px.b < 120; });
  EXPECT_GT(green, 150);
}

TEST_F(ScreenshotTest, TextAlpha) {
  struct Case { const char* name; float alpha; bool expectInk; };
  const Case cases[] = {{"opaque", 1, true}, {"half", 0.5f, true}, {"invisible", 0, false}};
  auto* c = canvas();
  for (int i = 0; i < 3; ++i) {
    auto* o = makeUI(cases[i].name, c, {0, 200.0f - 200 * i}, {400, 80});
    auto* t = o->add<Text>();
    t->text = "开始游戏";
    t->fontSize = 60;
    t->color = {1, 1, 1, cases[i].alpha};
  }
  auto pic = shoot();
  ASSERT_TRUE(pic->s);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(cases[i].name);
    // Centre at window y 80 + 100 i, 40 pixels tall.
    SDL_Rect area{220, 60 + 100 * i, 200, 40};
    int ink = countWhere(*pic, area, [&](SDL_Color px) { return !near(px, kBackground, 8); });
    if (cases[i].expectInk) EXPECT_GT(ink, 100);
    else EXPECT_EQ(ink, 0);
  }
  // Half alpha blends with what is behind it.
  int bright = countWhere(*pic, {220, 160, 200, 40}, [](SDL_Color px) { return px.r > 200; });
  EXPECT_EQ(bright, 0);
}

TEST_F(ScreenshotTest, DrawOrder) {
  struct Case {
    const char* name;
    std::function<void(ScreenshotTest&)> build;
    SDL_Color onTop;
  };
  const Case cases[] = {
      {"higher sorting order wins over later sibling",
       [](ScreenshotTest& t) { t.sprite("a/front", {0, 0, 0}, 1); t.sprite("a/back", {0.5f, 0, 0}, 0); },
       spriteColor("a/front")},
      {"same sorting order: later in the hierarchy on top",
       [](ScreenshotTest& t) { t.sprite("b/first", {0, 0, 0}); t.sprite("b/second", {0.5f, 0, 0}); },
       spriteColor("b/second")},
      {"interface over the world",
       [](ScreenshotTest& t) {
         auto* c = t.canvas();
         t.sprite("c/unit", {0, 0, 0}, 100);
         makeUI("Panel", c, {30, 0}, {100, 100})->add<Image>()->color = {0, 0, 1, 1};
       },
       {0, 0, 255, 255}},
      {"canvases by sorting order",
       [](ScreenshotTest& t) {
         makeUI("Red", t.canvas(5), {30, 0}, {100, 100})->add<Image>()->color = {1, 0, 0, 1};
         makeUI("Blue", t.canvas(0), {30, 0}, {100, 100})->add<Image>()->color = {0, 0, 1, 1};
       },
       {255, 0, 0, 255}},
      {"later siblings over earlier",
       [](ScreenshotTest& t) {
         auto* c = t.canvas();
         makeUI("Under", c, {30, 0}, {100, 100})->add<Image>()->color = {1, 0, 0, 1};
         makeUI("Over", c, {30, 0}, {100, 100})->add<Image>()->color = {0, 1, 0, 1};
       },
       {0, 255, 0, 255}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    resetWorld();
    world().setScreenSize(kW, kH);
    auto* cam = world().create("Main Camera");
    cam->tag = "MainCamera";
    cam->add<Camera>();
    c.build(*this);
    auto pic = shoot();
    ASSERT_TRUE(pic->s);
    // Where both overlap, clear of the labels in the middle of each box.
    EXPECT_TRUE(near(pic->at(kW / 2 + 12, kH / 2 + 15), c.onTop));
  }
}
