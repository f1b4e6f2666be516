// Pictures drawn without a display: a sprite, a filled bar and Chinese text,
// the order in which overlapping things are drawn, a missing or broken
// picture, mirroring and the labels overlay.
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "platform/log.h"
#include "platform/resources.h"
#include "sdl/painter.h"

#include "sdl/look.h"
#include "sdl/shapes.h"
#include "engine/sprite.h"
#include "engine/screen_dim.h"
#include "engine/ui.h"
#include "sdl_fixture.h"

using namespace eng;
using cgtest::near;

namespace {
class ScreenshotTest : public cgtest::SdlFixture {
 public:
  // Each test draws from an assets folder of its own: flat pictures of known colours.
  void SetUp() override {
    SdlFixture::SetUp();
    oldAssets = plat::assetsDir();
    plat::setAssetsDir(dir.file("assets"));
  }
  void TearDown() override {
    plat::setAssetsDir(oldAssets);
    SdlFixture::TearDown();
  }
  void writeFile(const std::string& path, const std::string& text) {
    std::filesystem::path f = std::filesystem::u8path(dir.file("assets/" + path));
    std::filesystem::create_directories(f.parent_path());
    std::ofstream(f) << text;
  }
  // A square picture of one colour; with `rightHalf`, its right half in that colour instead.
  void flatPicture(const std::string& path, SDL_Color c, SDL_Color rightHalf = {0, 0, 0, 0}) {
    char fill[16], right[16];
    std::snprintf(fill, sizeof fill, "#%02x%02x%02x", c.r, c.g, c.b);
    std::snprintf(right, sizeof right, "#%02x%02x%02x", rightHalf.r, rightHalf.g, rightHalf.b);
    std::string body = std::string("<rect x=\"0\" y=\"0\" width=\"10\" height=\"10\" fill=\"") + fill + "\"/>";
    if (rightHalf.a) body += std::string("<rect x=\"5\" y=\"0\" width=\"5\" height=\"10\" fill=\"") + right + "\"/>";
    writeFile(path + ".svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\" viewBox=\"0 0 10 10\">" +
                                 body + "</svg>");
    colors[path] = c;
  }
  SDL_Color spriteColor(const std::string& path) { return colors[path]; }
  std::string oldAssets;
  std::map<std::string, SDL_Color> colors;
  SceneObject* canvas(int order = 0) {
    auto* c = world().create("Canvas");
    c->add<Canvas>()->sortingOrder = order;
    return c;
  }
  SceneObject* sprite(const std::string& path, Vec3 at, int order = 0) {
    if (!colors.count(path)) flatPicture(path, {Uint8(40 + colors.size() * 70 % 200), Uint8(200 - colors.size() * 50 % 150), 90, 255});
    auto* o = world().create(sdlfront::lastSegment(path));
    o->localPosition = at;
    auto* s = o->add<SpriteRenderer>();
    s->sprite = path;
    s->size = {2, 2};
    s->sortingOrder = order;
    return o;
  }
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

  // The sprite's picture is centred at window (176, 144), 72 pixels wide, with no label over it.
  for (auto [dx, dy] : {std::pair{0, 0}, {25, 20}, {-30, -30}, {30, 30}})
    EXPECT_TRUE(near(p.at(176 + dx, 144 + dy), spriteColor("units/hero_knight"))) << dx << "," << dy;
  EXPECT_TRUE(near(p.at(176 + 40, 144), kBackground, 2)) << "the picture ends at its size";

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
       [](ScreenshotTest& t) {
         t.flatPicture("a/front", {200, 40, 40, 255});
         t.sprite("a/front", {0, 0, 0}, 1);
         t.sprite("a/back", {0.5f, 0, 0}, 0);
       },
       {200, 40, 40, 255}},
      {"same sorting order: later in the hierarchy on top",
       [](ScreenshotTest& t) {
         t.flatPicture("b/second", {40, 200, 40, 255});
         t.sprite("b/first", {0, 0, 0});
         t.sprite("b/second", {0.5f, 0, 0});
       },
       {40, 200, 40, 255}},
      {"same sorting order: the nearer (smaller z) on top",
       [](ScreenshotTest& t) {
         t.flatPicture("d/near", {40, 40, 200, 255});
         t.sprite("d/near", {0, 0, 0.5f});
         t.sprite("d/far", {0.5f, 0, 1});
       },
       {40, 40, 200, 255}},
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
    colors.clear();
    world().setScreenSize(kW, kH);
    auto* cam = world().create("Main Camera");
    cam->tag = "MainCamera";
    cam->add<Camera>();
    c.build(*this);
    auto pic = shoot();
    ASSERT_TRUE(pic->s);
    // Where both overlap.
    EXPECT_TRUE(near(pic->at(kW / 2 + 12, kH / 2 + 15), c.onTop));
  }
}

// A picture that is missing or not an SVG is one clear log line naming the
// file and a magenta placeholder where it would be; drawing goes on.
TEST_F(ScreenshotTest, MissingOrBrokenPictureIsAPlaceholder) {
  struct Case { const char* name; const char* path; const char* content; const char* logged; };
  const Case cases[] = {
      {"missing", "gone/monster", nullptr, "picture missing: "},
      {"not an svg", "bad/monster", "this is no picture", "picture unreadable: "},
      {"empty file", "empty/monster", "", "picture unreadable: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    resetWorld();
    world().setScreenSize(kW, kH);
    auto* cam = world().create("Main Camera");
    cam->tag = "MainCamera";
    cam->add<Camera>();
    if (c.content) writeFile(std::string(c.path) + ".svg", c.content);
    std::vector<std::string> lines;
    plat::setLogCapture([&](plat::LogLevel, std::string_view l) { lines.emplace_back(l); });
    auto* o = world().create("thing");
    auto* s = o->add<SpriteRenderer>();
    s->sprite = c.path;
    s->size = {2, 2};
    auto pic = shoot();
    plat::setLogCapture(nullptr);
    ASSERT_TRUE(pic->s);
    int named = 0;
    for (auto& l : lines) named += l.find(c.logged) != std::string::npos && l.find(std::string(c.path) + ".svg") != std::string::npos;
    EXPECT_EQ(named, 1) << "one line names the file";
    int magenta = countWhere(*pic, {kW / 2 - 30, kH / 2 - 30, 60, 60}, [](SDL_Color px) { return px.r > 200 && px.g < 60 && px.b > 200; });
    EXPECT_GT(magenta, 1000) << "a placeholder shows where the picture is missing";
  }
}

// Pictures face right; a negative x scale (a monster walking left) mirrors them.
TEST_F(ScreenshotTest, NegativeScaleMirrors) {
  flatPicture("m/two", {200, 40, 40, 255}, {40, 40, 200, 255});
  auto* o = sprite("m/two", {0, 0, 0});
  auto left = [&] { return shoot()->at(kW / 2 - 18, kH / 2); };
  EXPECT_TRUE(near(left(), {200, 40, 40, 255}));
  o->localScale = {-1, 1, 1};
  EXPECT_TRUE(near(left(), {40, 40, 200, 255}));
}

// Names and clip states are drawn only when the overlay is switched on.
TEST_F(ScreenshotTest, LabelsOverlayIsOffByDefault) {
  flatPicture("o/plain", {40, 160, 40, 255});
  auto* o = sprite("o/plain", {0, 0, 0});
  o->name = "WWWWWWWW";
  auto bright = [&] {
    auto pic = shoot();
    return countWhere(*pic, {kW / 2 - 36, kH / 2 - 36, 72, 72}, [](SDL_Color px) { return px.r > 200 && px.g > 200 && px.b > 200; });
  };
  ASSERT_FALSE(backend->labels());
  EXPECT_EQ(bright(), 0) << "no text over the sprite by default";
  backend->setLabels(true);
  EXPECT_GT(bright(), 20) << "the overlay writes the name";
}

// What lies under a picture that hides the whole screen is not drawn; a
// picture that leaves any of it showing (see-through, with a clear part,
// smaller, clipped or scaled) must not hide it.
TEST_F(ScreenshotTest, OnlyAnOpaqueFullScreenPictureHidesWhatLiesUnder) {
  struct Case { const char* name; float alpha; bool clearHalf; Vec2 size; bool clipped; float scale; bool redShows; };
  const Case cases[] = {
      {"opaque, the whole screen", 1, false, {1280, 720}, false, 1, false},
      {"see-through", 0.5f, false, {1280, 720}, false, 1, true},
      {"with a clear half", 1, true, {1280, 720}, false, 1, true},
      {"smaller than the screen", 1, false, {1200, 660}, false, 1, true},
      {"inside a narrower scroll view", 1, false, {1280, 720}, true, 1, true},
      {"scaled down", 1, false, {1280, 720}, false, 0.9f, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    TearDown();
    SetUp();
    const std::string half = k.clearHalf ? "5" : "10";
    writeFile("cover.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\" viewBox=\"0 0 10 10\">"
                           "<rect x=\"0\" y=\"0\" width=\"" + half + "\" height=\"10\" fill=\"#0000ff\"/></svg>");
    auto* c = canvas();
    makeUI("under", c, {0, 0}, {1280, 720})->add<Image>()->color = {1, 0, 0, 1};
    SceneObject* parent = c;
    if (k.clipped) {
      parent = makeUI("view", c, {0, 0}, {600, 300});
      parent->add<ScrollView>();
    }
    auto* over = makeUI("over", parent, {0, 0}, k.size);
    over->localScale = {k.scale, k.scale, 1};
    auto* img = over->add<Image>();
    img->sprite = "cover";
    img->color = {1, 1, 1, k.alpha};
    auto* after = makeUI("after", c, {0, 0}, {100, 100});
    after->add<Image>()->color = {0, 1, 0, 1};
    // Twice: the first frame makes the rasters.
    shoot();
    auto pic = shoot();
    ASSERT_TRUE(pic->s);
    EXPECT_TRUE(near(pic->at(320, 180), {0, 255, 0, 255})) << "what comes after the cover is drawn";
    const SDL_Color edge = pic->at(kW - 3, 3);
    EXPECT_EQ(edge.r > 100, k.redShows) << int(edge.r) << "," << int(edge.g) << "," << int(edge.b);
  }
}

TEST_F(ScreenshotTest, AShadeDimsOnlyWhileItsDialogIsOnScreen) {
  struct Case { const char* name; Vec3 at; bool dims; };
  const Case cases[] = {{"centred", {0, 0, 0}, true}, {"half off the top", {0, 500, 0}, true},
                        {"parked above", {0, 3000, 0}, false}, {"parked left", {-2000, 0, 0}, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    TearDown();
    SetUp();
    auto* c = canvas();
    makeUI("field", c, {0, 0}, {1280, 720})->add<Image>()->color = {1, 1, 1, 1};
    auto* dlg = makeUI("dialog", c, {0, 0}, {400, 300});
    dlg->localPosition = k.at;
    dlg->add<Image>()->color = {0, 0, 1, 1};
    dlg->add<ScreenDim>()->alpha = 0.6f;
    shoot();
    auto pic = shoot();
    ASSERT_TRUE(pic->s);
    const SDL_Color corner = pic->at(3, kH - 3);  // white field, away from the dialog
    EXPECT_EQ(corner.r < 200, k.dims) << int(corner.r);
  }
}

TEST_F(ScreenshotTest, AGroundReachesItsEdgesAtEverySize) {
  // Rasters are made at rounded sizes, 2048 pixels a side at most; a ground
  // meets the scenery beside it, so it is drawn to the size asked, never a few
  // pixels short at each side.
  const SDL_Color ground{0xc0, 0x80, 0x30, 255};
  struct Case { int screenW, screenH, px; };
  // A screen's height is 10 units: 36 or 40 pixels a unit.
  for (const Case k : {Case{kW, kH, 575}, Case{kW, kH, 623}, Case{2300, 400, 2200}, Case{2300, 400, 2120}}) {
    SCOPED_TRACE(k.px);
    TearDown();
    SetUp();
    // A picture of the ground's own shape (as the field's is), one colour.
    const int high = k.screenH * 8 / 10;
    const std::string wide = std::to_string(k.px), tall = std::to_string(high);
    writeFile("field/ground.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + wide + "\" height=\"" + tall +
                                      "\" viewBox=\"0 0 " + wide + " " + tall + "\"><rect x=\"0\" y=\"0\" width=\"" + wide +
                                      "\" height=\"" + tall + "\" fill=\"#c08030\"/></svg>");
    world().setScreenSize(k.screenW, k.screenH);
    backend = sdlfront::SdlBackend::create({k.screenW, k.screenH, true, false});
    ASSERT_TRUE(backend);
    auto* s = world().create("ground")->add<SpriteRenderer>();
    s->sprite = "field/ground";
    s->size = {k.px * 10.0f / k.screenH, 8};
    shoot();
    auto pic = shoot();
    ASSERT_TRUE(pic->s);
    const int left = k.screenW / 2 - k.px / 2, right = k.screenW / 2 + k.px / 2, y = k.screenH / 2;
    EXPECT_TRUE(near(pic->at(left + 1, y), ground)) << "left edge";
    EXPECT_TRUE(near(pic->at(right - 2, y), ground)) << "right edge";
    EXPECT_TRUE(near(pic->at(left - 3, y), kBackground, 2)) << "and no wider";
  }
}
