// Mouse and keyboard events as SDL delivers them (window coordinates, y down)
// reach the widget drawn under them.
#include "engine/ui.h"
#include "sdl_fixture.h"

using namespace eng;

namespace {
class PointerTest : public cgtest::SdlFixture {
 protected:
  void SetUp() override {
    // The base goes first because it resets the world; a canvas made earlier would be lost with
    // the old one.
    cgtest::SdlFixture::SetUp();
    auto* c = world().create("Canvas");
    c->add<Canvas>();
    canvas = c;
  }
  // Pushes SDL events, lets the back end read them, runs one step.
  void mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
    }
    // This only queues the event. Nothing reaches the world until step() polls, so several events
    // can be pushed and handled in one step, in order.
    SDL_PushEvent(&e);
  }
  void text(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, utf8, sizeof(e.text.text));
    SDL_PushEvent(&e);
  }
  void key(SDL_Keycode k) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = k;
    SDL_PushEvent(&e);
  }
  void step() {
    // Polling comes before the world's step so that the widgets see this input in the same step.
    ASSERT_TRUE(backend->pollEvents(world()));
    world().step();
  }
  SceneObject* canvas = nullptr;
};
}  // namespace

TEST_F(PointerTest, ClickPressesTheButtonDrawnThere) {
  // Upper left of the screen: 100x50 pixels centred at window (120, 60).
  auto* o = makeUI("Start", canvas, {-400, 240}, {200, 100});
  o->add<Image>();
  auto* b = o->add<Button>();
  int clicks = 0;
  b->addListener([&] { ++clicks; });

  struct Case { const char* name; int x, y; bool hits; };
  // The canvas is drawn at half size: x = 320 - 400 / 2 = 120 and y = 180 - 240 / 2 = 60. The
  // button covers x 70..170 and y 35..85, so 200 misses it.
  const Case cases[] = {{"on the button", 120, 60, true},
                        {"mirrored in y (a flipped mapping)", 120, kH - 60, false},
                        {"beside it", 200, 60, false}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    clicks = 0;
    mouse(SDL_MOUSEBUTTONDOWN, c.x, c.y);
    step();
    EXPECT_EQ(b->pressed(), c.hits);
    EXPECT_TRUE(world().input().getMouseButton());
    mouse(SDL_MOUSEBUTTONUP, c.x, c.y);
    step();
    EXPECT_FALSE(b->pressed());
    EXPECT_EQ(clicks, c.hits ? 1 : 0);
    // The world's y points up from the bottom: window y 60 becomes 360 - 60 = 300.
    EXPECT_EQ(world().input().mousePosition(), Vec2(float(c.x), float(kH - c.y)));
  }
}

TEST_F(PointerTest, DragMovesASlider) {
  // 200 pixels wide, centred on the screen: x 220..420.
  auto* o = makeUI("Volume", canvas, {0, 0}, {400, 40});
  o->add<Image>();
  auto* s = o->add<Slider>();
  mouse(SDL_MOUSEBUTTONDOWN, 240, kH / 2);
  step();
  // (240 - 220) / 200 = 0.1 of the way along.
  EXPECT_NEAR(s->value(), 0.1f, 0.01f);
  // The pointer is now 30 pixels below the centre of a slider 20 pixels tall, yet the drag goes
  // on: (370 - 220) / 200 = 0.75.
  mouse(SDL_MOUSEMOTION, 370, kH / 2 + 30);
  step();
  EXPECT_NEAR(s->value(), 0.75f, 0.01f);
  mouse(SDL_MOUSEBUTTONUP, 370, kH / 2 + 30);
  step();
}

TEST_F(PointerTest, TypingIntoAFocusedField) {
  auto* o = makeUI("Code", canvas, {0, 0}, {400, 60});
  o->add<Image>();
  auto* f = o->add<InputField>();
  std::string ended;
  f->onEndEdit = [&](const std::string& t) { ended = t; };

  text("ignored");  // nothing has the focus yet
  mouse(SDL_MOUSEBUTTONDOWN, kW / 2, kH / 2);
  mouse(SDL_MOUSEBUTTONUP, kW / 2, kH / 2);
  step();
  ASSERT_TRUE(f->focused());
  // The field gained the focus during the previous step; one more gives the back end the chance to
  // switch text input on.
  step();
  EXPECT_TRUE(SDL_IsTextInputActive()) << "text input is on while a field has the focus";

  text("水晶");
  text("ab");
  key(SDLK_BACKSPACE);
  step();
  EXPECT_EQ(f->text(), "水晶a");
  // Two presses remove "a" and then "晶", a whole character although it is three bytes in UTF-8.
  key(SDLK_BACKSPACE);
  key(SDLK_BACKSPACE);
  step();
  EXPECT_EQ(f->text(), "水");
  key(SDLK_RETURN);
  step();
  EXPECT_EQ(ended, "水");
  EXPECT_FALSE(f->focused());
  step();
  EXPECT_FALSE(SDL_IsTextInputActive());
}
