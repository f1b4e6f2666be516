/*
 * Checks how text is broken into lines of a given width under Chinese typographic rules. The width
 * comes from a measuring function passed to breakLines, so a simple count of units stands in for a
 * font. A table fixes exact results for single rules, and a sweep over many widths then checks the
 * rules on whole sentences.
 */
#include <gtest/gtest.h>

#include "platform/line_break.h"

namespace {

// A Chinese character (three UTF-8 bytes) is two units wide, anything else one.
int units(const std::string& s) {
  int w = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    const auto c = static_cast<unsigned char>(s[i]);
    // Lead bytes 0xE0 to 0xEF start a three-byte sequence, so the two bytes after it are skipped.
    // "一a" measures 3.
    if ((c >> 4) == 0xE) w += 2, i += 2;
    else ++w;
  }
  return w;
}

std::vector<std::string> lines(const std::string& text, int width) { return plat::breakLines(text, width, units); }

struct Case {
  const char* what;
  std::string text;
  int width;
  std::vector<std::string> want;
};

TEST(LineBreak, FollowsTheChineseRules) {
  // In the third row four characters fill the width of 8, and the full stop would start the next
  // line. So 四 moves down with it, giving 6 units and then 8.
  const Case cases[] = {
      {"fits on one line", "你好。", 6, {"你好。"}},
      {"breaks between any two characters", "一二三四五六", 8, {"一二三四", "五六"}},
      {"a full stop never starts a line", "一二三四。五六", 8, {"一二三", "四。五六"}},
      {"nor does an exclamation mark", "小心，前方出现巨人怪！", 10, {"小心，前方", "出现巨人", "怪！"}},
      {"nor a comma at the very end", "一二三四，", 8, {"一二三", "四，"}},
      {"an opening bracket never ends a line", "一二三（四五）", 8, {"一二三", "（四五）"}},
      {"a closing quote goes with its text", "他说“一二三”好", 10, {"他说“一二", "三”好"}},
      {"Latin words and numbers stay whole", "获得 Lv.10 奖励", 8, {"获得", "Lv.10 奖", "励"}},
      {"a count stays whole", "拥有：0/50", 8, {"拥有：", "0/50"}},
      {"own newlines are kept", "一二\n三", 100, {"一二", "三"}},
      {"an empty paragraph stays an empty line", "一\n\n二", 100, {"一", "", "二"}},
      {"marks with nowhere to go hang", "。。。", 2, {"。。。"}},
      {"a piece wider than the line stands alone", "abcdefgh一", 4, {"abcdefgh", "一"}},
  };
  for (const Case& c : cases) EXPECT_EQ(lines(c.text, c.width), c.want) << c.what;
}

TEST(LineBreak, GameLinesAtAnyWidthKeepEveryCharacterAndTheRules) {
  const std::string texts[] = {
      "小心，前方出现护甲较高的巨人怪！",
      "能量已满，点击释放英雄的主技能！",
      "怪物会从右侧一波波来袭，消灭它们，守护好水晶！",
      "每天第4、5次开启：第1件必为英雄勋章或卡牌碎片。",
      "合理搭配英雄与友军，才能守住更难的关卡。",
  };
  for (const std::string& t : texts)
    for (int width = 4; width <= 40; ++width) {
      const std::vector<std::string> got = lines(t, width);
      std::string joined;
      for (size_t i = 0; i < got.size(); ++i) {
        joined += got[i];
        // This must hold before the checks below, which take the last three bytes of the line and
        // would go out of range on an empty one.
        ASSERT_FALSE(got[i].empty()) << t << " at " << width;
        // The first line is exempt, as no break comes before it.
        if (i > 0) {
          EXPECT_FALSE(plat::noLineStart(got[i].substr(0, 3))) << got[i] << " at " << width;
        }
        if (i + 1 < got.size()) {
          EXPECT_FALSE(plat::noLineEnd(got[i].substr(got[i].size() - 3))) << got[i];
        }
        if (i + 1 < got.size() && units(got[i]) > width) {  // only a hanging mark may overflow
          EXPECT_TRUE(plat::noLineStart(got[i].substr(got[i].size() - 3))) << got[i] << " at " << width;
        }
      }
      // These sentences hold no spaces or newlines, which a break may swallow, so the joined lines
      // must equal the text exactly.
      EXPECT_EQ(joined, t) << "at " << width;
    }
}

}  // namespace
