// The panels' typing: how a line is cut into words and what each clock adds.
#include <gtest/gtest.h>

#include "tutorial/teach_typing.h"

namespace {
using teach::Clock;
using Words = std::vector<std::string>;

TEST(TeachTyping, ALineIsCutAtEveryBlank) {
  struct Case {
    const char* line;
    Words words;
  };
  const Case cases[] = {
      {"快 醒 醒 ~", {"快", "醒", "醒", "~"}},
      {"", {""}},
      {"一", {"一"}},
      {" 点击 这里", {"", "点击", "这里"}},         // a leading blank: an empty first word
      {"好 吧 ", {"好", "吧", ""}},                 // a trailing blank: an empty last word
      {"吧   ", {"吧", "", "", ""}},                // a run of trailing blanks: one empty word each
      {"a  b", {"a", "", "b"}},                     // two blanks between: an empty word
      {"召唤 币，使用", {"召唤", "币，使用"}},       // only U+0020 cuts
  };
  for (const Case& c : cases) EXPECT_EQ(teach::splitWords(c.line), c.words) << '"' << c.line << '"';
}

TEST(TeachTyping, ShownTextIsTheFirstWordsJoinedWithoutBlanks) {
  const Words w = teach::splitWords("又是 史 莱 姆 ！  ");
  EXPECT_EQ(teach::joinFirst(w, 0), "");
  EXPECT_EQ(teach::joinFirst(w, 3), "又是史莱");
  EXPECT_EQ(teach::joinFirst(w, 5), "又是史莱姆！");
  EXPECT_EQ(teach::joinFirst(w, 7), "又是史莱姆！");  // the empty words show nothing
  EXPECT_EQ(teach::joinFirst(w, 99), "又是史莱姆！");
}

// One row a frame: the frame time and time scale the world gives, the real
// time since start-up, and what each clock adds. Real-time panels record the
// time on their first frame; a frame whose real time stands still reuses the
// last difference.
TEST(TeachTyping, TheFourClocksOnRunningAndPausedFrames) {
  struct Frame {
    float dt, scale;
    double real;
    float game, realDelta, frames, mixed;
  };
  const Frame frames[] = {
      {0.02f, 1, 10.00, 0.02f, 0.00f, 0.02f, 0.02f},  // first frame: the real clock only records
      {0.02f, 1, 10.02, 0.02f, 0.02f, 0.02f, 0.02f},
      {0.00f, 0, 10.05, 0.00f, 0.03f, 0.02f, 0.03f},  // paused: game stops, real and frames run
      {0.00f, 0, 10.05, 0.00f, 0.03f, 0.02f, 0.03f},  // real time stood still: the last difference
      {0.00f, 0, 10.06, 0.00f, 0.01f, 0.02f, 0.01f},
      {0.02f, 1, 10.08, 0.02f, 0.02f, 0.02f, 0.02f},  // running again
  };
  teach::RealClock game, real, fr, mixed;
  int n = 0;
  for (const Frame& f : frames) {
    EXPECT_FLOAT_EQ(teach::clockDelta(Clock::game, game, f.dt, f.scale, f.real), f.game) << "frame " << n;
    EXPECT_NEAR(teach::clockDelta(Clock::real, real, f.dt, f.scale, f.real), f.realDelta, 1e-6) << "frame " << n;
    EXPECT_FLOAT_EQ(teach::clockDelta(Clock::frames, fr, f.dt, f.scale, f.real), f.frames) << "frame " << n;
    EXPECT_NEAR(teach::clockDelta(Clock::mixed, mixed, f.dt, f.scale, f.real), f.mixed, 1e-6) << "frame " << n;
    ++n;
  }
}

// The mixed clock reads the real time on running frames too, so the first
// paused frame after a long run takes one frame's step, not the whole run.
TEST(TeachTyping, MixedClockTakesNoJumpWhenThePauseBegins) {
  teach::RealClock rc;
  double t = 0;
  for (int i = 0; i < 100; ++i, t += 0.02) teach::clockDelta(Clock::mixed, rc, 0.02f, 1, t);
  EXPECT_NEAR(teach::clockDelta(Clock::mixed, rc, 0, 0, t), 0.02, 1e-6);
}

}  // namespace
