// The effect table and the score reader: good text reads, bad text is a
// message naming file and line, and the sound falls back instead of failing.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "../temp_dir.h"
#include "platform/synth/score.h"
#include "platform/synth/sfx_table.h"
#include "platform/synth/sound_bank.h"

using namespace synth;

namespace {
const char* kHeader = "clip,family,wave,pitch,len,env,filter,noise,vib,arp,unison,drive,gain,delay,note\n";

bool anyContains(const std::vector<std::string>& v, const std::string& part) {
  for (auto& s : v)
    if (s.find(part) != std::string::npos) return true;
  return false;
}
}  // namespace

TEST(SfxTable, RowsOfOneClipAreItsLayersAndBadRowsFallBack) {
  struct Case {
    const char* row;
    const char* message;  // empty: the row reads
  };
  // Cells are matched to the header by position: in the first row the five empty cells after the
  // filter are noise, vib, arp, unison and drive, so 0.5 lands in gain. The comma inside the note
  // of the second to last row splits that cell in two, which turns 15 cells into 16.
  const Case cases[] = {
      {"ok,hit,noise,,0.05,0.001:0.05:0:0.05,bp:2000>900:1.2,,,,,,0.5,,", ""},
      {"ok2,hit,fm:3.5:2,B5>E6:0.1,0.05,0.001:0.05:0.3:0.2,,,6:0.2,0 5@0.06,2:0.1,1,0.4,0.02,", ""},
      {"bad,hit,sine,440,0.1,0.1:0.1:0.5,,,,,,,0.5,,", "bad: env \"0.1:0.1:0.5\" is not ATTACK:DECAY:SUSTAIN:RELEASE"},
      {"bad,hit,organ,440,0.1,,,,,,,,0.5,,", "bad: wave \"organ\" is not one of"},
      {"bad,hit,sine,H4,0.1,,,,,,,,0.5,,", "bad: pitch \"H4\""},
      {"bad,hit,sine,440,0.1,,lp:0,,,,,,0.5,,", "bad: filter \"lp:0\""},
      {"bad,hit,sine,440,0.1,,,2,,,,,0.5,,", "bad: noise \"2\""},
      {"bad,hit,sine,440,0.1,,,,,0 7,,,0.5,,", "bad: arp \"0 7\""},
      {"bad,hit,sine,440,0.1,,,,,,,,0.5,,a note, with a comma", "bad: 16 cells, the header has 15"},
      {"bad,hit,sine,440,99,,,,,,,,0.5,,", "bad: len \"99\""},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.row);
    auto t = parseSfxTable(std::string(kHeader) + "# a comment\n\n" + c.row + "\n", "sfx.csv");
    const std::string clip = std::string(c.row).substr(0, std::string(c.row).find(','));
    // Checked before any indexing, because operator[] on a map would itself add the missing clip.
    ASSERT_EQ(t.sounds.count(clip), 1u) << "every named clip gets a sound";
    if (*c.message) {
      ASSERT_EQ(t.errors.size(), 1u);
      EXPECT_EQ(t.errors[0].rfind("sfx.csv:4: ", 0), 0u) << t.errors[0];
      EXPECT_NE(t.errors[0].find(c.message), std::string::npos) << t.errors[0];
      EXPECT_EQ(t.sounds[clip].size(), fallbackSound().size());
      EXPECT_FALSE(renderSound(t.sounds[clip], 22050).empty()) << "the fallback is audible";
    } else {
      // The streamed errors[0] is evaluated only when the expectation fails, so an empty list is
      // not indexed here.
      EXPECT_TRUE(t.errors.empty()) << t.errors[0];
      EXPECT_EQ(t.family[clip], "hit");
    }
  }
  auto two = parseSfxTable(std::string(kHeader) + "a,x,sine,440\na,x,noise\nb,y,tri,220\n", "f");
  EXPECT_EQ(two.sounds["a"].size(), 2u) << "two rows, two layers";
  EXPECT_EQ(two.sounds["b"].size(), 1u);
}

TEST(SfxTable, AHeaderItCannotUseIsOneMessage) {
  auto t = parseSfxTable("name,wave\nx,sine\n", "s.csv");
  ASSERT_EQ(t.errors.size(), 1u);
  EXPECT_NE(t.errors[0].find("s.csv:1: the first row names the columns"), std::string::npos);
  // clip and family are present this time, so the complaint is about the unknown column; the row
  // beneath it adds no second message.
  auto u = parseSfxTable("clip,family,colour\nx,y,red\n", "s.csv");
  ASSERT_EQ(u.errors.size(), 1u);
  EXPECT_NE(u.errors[0].find("s.csv:1: unknown field \"colour\""), std::string::npos) << u.errors[0];
}

TEST(Score, ReadsVoicesPatternsSectionsAndSong) {
  // A note without a length takes the length before it: the first bar of p is 1+1+2 beats and the
  // second, on the indented line that continues it, 0.5+0.5+3, which makes 8.
  auto s = parseScore(
      "title t\nclips a b\ntempo 120\nbar 4\n"
      "voice lead wave=square:0.3 env=0.01:0.1:0.7:0.1 gain=0.2 send=0.3\n"
      "voice kick kind=drum wave=sine pitch=120>40:0.05 len=0.05\n"
      "pattern p lead: C4/1 E4 G4+B4/2 |  # a comment\n"
      "    F#4/0.5 Bb3 ./3 |\n"
      "pattern k kick: x/1 X o . |\n"
      "section s 4: p p^-12 k\n"
      "song s s\n",
      "t.score");
  ASSERT_TRUE(s.errors.empty()) << s.errors[0];
  EXPECT_EQ(s.clips, (std::vector<std::string>{"a", "b"}));
  // 32 beats at half a second each. A section lasts as long as its bar count says: p is 8 beats
  // and k is 4, yet s runs for 16.
  EXPECT_DOUBLE_EQ(s.seconds(), 16.0) << "2 sections of 4 bars of 4 beats at 120";
  const auto& p = s.patterns["p"];
  EXPECT_DOUBLE_EQ(p.beats, 8);
  ASSERT_EQ(p.notes.size(), 5u) << "rests are not notes";
  // C4 is 60, so G4 is 67 and B4 is 71; joined by + they are one entry, which is why p has five
  // notes and not six.
  EXPECT_EQ(p.notes[2].midi, (std::vector<int>{67, 71}));
  EXPECT_EQ(p.notes[3].midi, (std::vector<int>{66})) << "F#4 is a note, not a comment";
  EXPECT_EQ(s.sections["s"].parts[1].transpose, -12);
  EXPECT_TRUE(s.voices["kick"].drum);
}

TEST(Score, AMalformedScoreNamesFileAndLine) {
  const std::string head = "tempo 100\nvoice v wave=tri\nvoice d kind=drum wave=noise\n";
  struct Case {
    std::string body, message;
  };
  const Case cases[] = {
      {"pattern p v: C4/1 D4 E4 |\nsection s 1: p\nsong s\n", "m.score:4: pattern p, bar 1 holds 3 beats, a bar is 4"},
      {"pattern p v: C4/4 | H4/4 |\nsection s 1: p\nsong s\n", "m.score:4: pattern p: \"H4/4\" is not a note"},
      {"pattern p w: C4/4 |\nsong s\n", "m.score:4: pattern p names the unknown voice \"w\""},
      {"pattern p v: C4/4 |\nsection s 1: q\nsong s\n", "m.score:5: section s names the unknown pattern \"q\""},
      {"pattern p v: C4/4 |\nsection s 1: p\nsong s t\n", "m.score:6: song names the unknown section \"t\""},
      {"pattern p d: x/1 y . . |\nsection s 1: p\nsong s\n", "m.score:4: pattern p: a drum hit is x, X"},
      {"pattern p v: C4/4 |\nsection s 1: p\n", "no song line"},
      {"voice z wave=tri env=1\n", "m.score:4: voice z: env \"1\""},
      {"tempo 9000\n", "m.score:4: tempo takes beats a minute"},
      {"melody C4\n", "m.score:4: unknown line \"melody\""},
      {"    C4/4\n", "m.score:4: an indented line continues a pattern"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.body);
    auto s = parseScore(head + c.body, "m.score");
    ASSERT_FALSE(s.errors.empty());
    // The whole list is searched because a body can break more than one rule: "tempo 9000" also
    // leaves the score without a song line.
    EXPECT_TRUE(anyContains(s.errors, c.message)) << s.errors[0];
  }
}

// Every blank the word splitter skips makes a blank line, not an empty keyword.
TEST(Score, LinesOfOnlyBlanksAreSkipped) {
  const std::string good = "tempo 100\nvoice v wave=tri\npattern p v: C4/4 |\nsection s 1: p\nsong s\n";
  const char* blanks[] = {"\v", "\f", " \v\f\t\r", "\f# a comment after a form feed"};
  for (const char* b : blanks) {
    SCOPED_TRACE(::testing::PrintToString(std::string(b)));
    // Blanks alone are still reported as a score without a song; skipping the line must not hide
    // that.
    auto alone = parseScore(b, "b.score");
    EXPECT_TRUE(anyContains(alone.errors, "no song line"));
    auto s = parseScore(std::string(b) + "\n" + good + b + "\n", "b.score");
    EXPECT_TRUE(s.errors.empty()) << s.errors[0];
    EXPECT_EQ(s.song, std::vector<std::string>{"s"});
  }
}

TEST(SoundBank, BrokenFilesAreReportedAndStillPlay) {
  // Declared before bank, so it is destroyed after it and the folder outlives the bank. The
  // temporary streams below close at the end of their statements, so both files are complete on
  // disk before bank is built.
  cgtest::TempDir dir;
  std::ofstream(dir.file("sfx.csv")) << kHeader << "effect_1,hit,sine,440,0.1,,,,,,,,0.5,,\n"
                                     << "effect_2,hit,sine,440,0.1,1:2,,,,,,,0.5,,\n";
  std::ofstream(dir.file("tune.score")) << "clips bgmX\ntempo 100\nvoice v wave=tri\npattern p v: C4/3 |\n"
                                         << "section s 1: p\nsong s\n";
  SoundBank bank(dir.path(), 8000);
  auto problems = bank.problems();
  EXPECT_TRUE(anyContains(problems, dir.file("sfx.csv") + ":3: effect_2: env")) << problems.size();
  EXPECT_TRUE(anyContains(problems, dir.file("tune.score") + ":4: pattern p, bar 1 holds 3 beats"));
  for (const char* clip : {"effect_1", "effect_2", "never_heard_of"}) {
    SCOPED_TRACE(clip);
    auto pcm = bank.get(clip);
    // Effects must be ready straight from get(), before renderInBackground() is called, and that
    // includes a name no table lists.
    ASSERT_TRUE(pcm && pcm->ready);
    EXPECT_FALSE(pcm->samples.empty());
  }
  ASSERT_TRUE(bank.isMusic("bgmX")) << "a broken piece keeps its clips and plays the fallback";
  bank.renderInBackground();
  auto music = bank.get("bgmX");
  // Waits at most 2000 x 5 ms = 10 s, as get() may hand out a piece that is still being rendered.
  // The samples are looked at only once ready is set.
  for (int i = 0; i < 2000 && !music->ready; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ASSERT_TRUE(music->ready);
  // The tune as written is one bar of 4 beats at tempo 100, 2.4 s or 19200 steps at rate 8000, so
  // a length above 80000 points to the fallback piece.
  EXPECT_GT(music->samples.size(), size_t(8000 * 10));
}

TEST(SoundBank, AMissingFolderIsOneMessageAndFallbacks) {
  SoundBank bank("/nonexistent/audio", 8000);
  EXPECT_TRUE(anyContains(bank.problems(), "/nonexistent/audio/sfx.csv:0: cannot be read"));
  EXPECT_FALSE(bank.get("effect_17")->samples.empty());
  EXPECT_FALSE(bank.isMusic("bgm1"));
}

TEST(SoundBank, BusySoundsTakeTurnsAndTheRestRepeat) {
  cgtest::TempDir dir;
  std::ofstream(dir.file("sfx.csv")) << kHeader << "hit,melee,noise,,0.05,,bp:2000:1,,,,,,0.5,,\n"
                                     << "hit,melee,sine,220>70,0.05,,,,,,,,0.5,,\n"
                                     << "tap,ui,sine,1200,0.03,,,,,,,,0.4,,\n";
  SoundBank bank(dir.path(), 8000);
  // The initialisers of one declaration run from left to right, so a to d are four successive
  // calls.
  auto a = bank.get("hit"), b = bank.get("hit"), c = bank.get("hit"), d = bank.get("hit");
  EXPECT_NE(a->samples, b->samples) << "a hit heard twice in a row is not the same take";
  EXPECT_NE(b->samples, c->samples);
  // Compares the pointers, where the checks above compare the audio: the fourth call hands out the
  // first take again instead of rendering a new one.
  EXPECT_EQ(a, d) << "three takes in turn";
  EXPECT_EQ(bank.get("tap"), bank.get("tap")) << "a tap is always the same";
}
