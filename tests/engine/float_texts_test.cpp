// Damage numbers shown at one spot in quick succession part sideways, so that
// no two ever overlap while both show; numbers far apart stay where asked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/float_texts.h"
#include "engine/ui.h"
#include "engine/world.h"

using namespace eng;

namespace {
class FloatTextsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetWorld();
    world().setScreenSize(1280, 720);
    auto* canvas = world().create("Canvas");
    canvas->add<Canvas>();
    texts = makeUI("piaozi", canvas, {0, 0}, {1280, 720})->add<FloatTexts>();
    texts->fontSize = 28;
  }
  void TearDown() override { resetWorld(); }

  // The drawn extent of every live text, its width taken generously from the
  // characters (digits 0.6 of the size), its height the size.
  struct Box { float l, r, b, t; std::string s; };
  std::vector<Box> boxes() const {
    std::vector<Box> out;
    for (const FloatTexts::Item& i : texts->items()) {
      const FloatPose p = texts->pose(i);
      if (p.alpha <= 0.05f) continue;
      const Rect r = texts->screenRect(i);
      const float cx = r.x + r.w / 2, cy = r.y + r.h / 2;
      const float w = 0.6f * texts->fontSize * float(i.text.size()) * p.scale, h = texts->fontSize * p.scale;
      out.push_back({cx - w / 2, cx + w / 2, cy - h / 2, cy + h / 2, i.text});
    }
    return out;
  }
  static bool overlap(const Box& a, const Box& b) { return a.l < b.r && b.l < a.r && a.b < b.t && b.b < a.t; }

  FloatTexts* texts = nullptr;
};
}  // namespace

TEST_F(FloatTextsTest, NumbersAtOneSpotNeverMerge) {
  struct Case { const char* name; int every; int count; };  // a number every N steps
  const Case cases[] = {{"same step", 0, 5}, {"every step", 1, 8}, {"a burst", 3, 10}, {"steady", 6, 12}};
  for (const Case& c : cases) {
    SetUp();
    const std::vector<std::string> numbers = {"36", "514", "7", "1208", "95"};
    int shown = 0;
    for (int s = 0; s < 200; ++s) {
      while (shown < c.count && (c.every == 0 || s == shown * c.every)) {
        texts->show(numbers[size_t(shown) % numbers.size()], {640, 360});
        ++shown;
        if (c.every != 0) break;
      }
      const std::vector<Box> now = boxes();
      for (size_t i = 0; i < now.size(); ++i)
        for (size_t j = i + 1; j < now.size(); ++j)
          ASSERT_FALSE(overlap(now[i], now[j])) << c.name << ": \"" << now[i].s << "\" and \"" << now[j].s
                                                << "\" meet at step " << s;
      world().step();
    }
    EXPECT_EQ(shown, c.count) << c.name;
  }
}

TEST_F(FloatTextsTest, ANumberWithRoomShowsWhereAsked) {
  texts->show("12", {300, 200});
  texts->show("34", {900, 200});   // far across
  texts->show("56", {300, 600});   // far above
  ASSERT_EQ(texts->items().size(), 3u);
  const float k = 1;  // 720 pixels high: one pixel a canvas unit
  EXPECT_FLOAT_EQ(texts->items()[0].at.x, (300 - 640) / k);
  EXPECT_FLOAT_EQ(texts->items()[1].at.x, (900 - 640) / k);
  EXPECT_FLOAT_EQ(texts->items()[2].at.x, (300 - 640) / k);
  EXPECT_FLOAT_EQ(texts->items()[2].at.y, (600 - 360) / k);
}
