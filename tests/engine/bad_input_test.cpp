// Clip tables and runner options that are out of range or damaged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/log_capture.h"
#include "engine/app.h"
#include "engine/clip.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "platform/json_io.h"

namespace {

TEST(Clips, LengthsMustBeFiniteAndNotNegative) {
  struct Case {
    const char* line;
    bool ok;
  };
  // The value 1e40 fits a double but lies above the largest float, about 3.4e38, so it counts as
  // not finite. A length must be the whole field (1.5x fails) and must not be empty, while 0 is
  // allowed. The time of a hit mark is held to the same finite rule.
  const Case cases[] = {{"t,a,inf", false},  {"t,a,nan", false},  {"t,a,-1", false}, {"t,a,1e40", false},
                        {"t,a,1.5x", false}, {"t,a,", false},     {"t,a,2.5", true}, {"t,a,0", true},
                        {"t,a,1,hit:inf", false}, {"t,a,1,hit:0.5", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    cgtest::LogCapture log;
    eng::ClipLibrary lib;
    EXPECT_EQ(lib.load(std::string("# clips\n") + c.line + "\n"), c.ok);
    if (!c.ok) {
      EXPECT_EQ(log.count({"clips.csv line 2"}), 1) << log.all();
    }
  }
  eng::ClipLibrary lib;
  lib.load("t,a,inf\n");
  // The bad line leaves no infinite length behind: asking for the clip gives the default length of
  // a fresh ClipInfo.
  EXPECT_EQ(lib.get("t", "a").length, eng::ClipInfo{}.length) << "the bad line is ignored";
}

TEST(Options, NumbersAndValuesAreRangeChecked) {
  // One command line without the program name. The error is a piece of text that the message must
  // contain, so the wording around it may change.
  struct Case {
    std::vector<std::string> args;
    const char* error;  // "" when accepted
  };
  // Several cases sit right at a limit. 4294967360 is 2^32 + 64: cut to 32 bits it would become
  // 64, a size that 16384x64 shows to be accepted, so the range must be checked before the number
  // is narrowed. 63 is just too small. The seed 4294967295 is the last one accepted and 4294967296
  // the first refused. With 10 frames, step 10 is still allowed and step 11 comes too late.
  const Case cases[] = {
      {{"--data-dir", ""}, "--data-dir"},
      {{"--assets", ""}, "--assets"},
      {{"--frames", "99999999999999999999"}, "--frames"},
      {{"--frames", "-1"}, "--frames"},
      {{"--size", "4294967360x720"}, "--size"},
      {{"--size", "1280x99999999"}, "--size"},
      {{"--size", "63x720"}, "--size"},
      {{"--seed", "-1"}, "--seed"},
      {{"--seed", "4294967296"}, "--seed"},
      {{"--press", "Canvas/B@99999999999999999999"}, "--press"},
      {{"--tap", "1e40,5@3"}, "--tap"},
      {{"--drag", "1,2@3"}, "--drag"},
      {{"--drag", "1,2:3@4"}, "--drag"},
      {{"--drag", "1,2:3,4@x"}, "--drag"},
      {{"--drag", "1,2:3,4@5"}, ""},
      {{"--headless", "--screenshot", "x.png"}, "--screenshot"},
      {{"--frames", "0", "--size", "16384x64", "--seed", "4294967295"}, ""},
      {{"--screenshot", "x.png"}, ""},
      // Numbers are digits only, as everywhere on the command line.
      {{"--frames", " 5"}, "--frames"},
      {{"--frames", "+5"}, "--frames"},
      {{"--seed", " 7"}, "--seed"},
      {{"--tap", " 1,2@3"}, "--tap"},
      // Options that cannot act are refused, not ignored.
      {{"--wave", "3"}, "--wave needs --battle"},
      {{"--battle", "1-2", "--wave", "3"}, ""},
      {{"--realtime"}, "--realtime"},
      {{"--headless", "--realtime"}, ""},
      {{"--frames", "10", "--press", "Canvas/B@11"}, "comes after the last step"},
      {{"--frames", "10", "--type", "Canvas/F=x@12"}, "comes after the last step"},
      {{"--frames", "10", "--tap", "1,2@10"}, ""},
      {{"--press", "Canvas/B@0"}, "numbered from 1"},
      {{"--frames", "10", "--dump", "d.json@11"}, "comes after the last step"},
      {{"--headless", "--screenshot", "x.png@5"}, "--screenshot"},
      {{"--frames", "10", "--win-at", "11"}, "comes after the last step"},
      {{"--win-at", "0"}, "--win-at"},
      {{"--win-at", "x"}, "--win-at"},
      {{"--frames", "10", "--win-at", "10", "--dump", "d.json@3", "--dump", "e.json"}, ""},
  };
  for (const Case& c : cases) {
    std::vector<std::string> argv = {"crystal-guard"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    std::vector<char*> ptrs;
    // The pointers lead into the strings of argv, so they are taken only after the last insert;
    // growing the vector later could move the strings and leave the pointers dangling.
    for (auto& a : argv) ptrs.push_back(a.data());
    // Fresh options for each case, so that a value set by one command line cannot make the next
    // one pass or fail.
    eng::AppOptions o;
    std::string err;
    const bool ok = eng::parseOptions(int(ptrs.size()), ptrs.data(), o, err);
    SCOPED_TRACE(argv.back());
    // An empty error text marks a command line that must be accepted.
    if (*c.error) {
      EXPECT_FALSE(ok);
      EXPECT_NE(err.find(c.error), std::string::npos) << err;
    } else {
      EXPECT_TRUE(ok) << err;
    }
  }
}

TEST(Options, DumpsAndPicturesAtAStepOrOnExit) {
  std::vector<std::string> argv = {"crystal-guard", "--dump", "a.json@7", "--dump", "b@x.json", "--screenshot",
                                   "p.png@9", "--dump", "c.json@12"};
  std::vector<char*> ptrs;
  for (auto& a : argv) ptrs.push_back(a.data());
  eng::AppOptions o;
  std::string err;
  ASSERT_TRUE(eng::parseOptions(int(ptrs.size()), ptrs.data(), o, err)) << err;
  // ASSERT rather than EXPECT, as the lines below index into the list.
  ASSERT_EQ(o.stepDumps.size(), 2u);
  EXPECT_EQ(o.stepDumps[0].file, "a.json");
  EXPECT_EQ(o.stepDumps[0].step, 7);
  EXPECT_EQ(o.stepDumps[1].step, 12);
  EXPECT_EQ(o.dumpFile, "b@x.json");  // no step after the '@': written on exit
  ASSERT_EQ(o.stepShots.size(), 1u);
  EXPECT_EQ(o.stepShots[0].file, "p.png");
  // A picture tied to a step does not ask for another one on exit.
  EXPECT_TRUE(o.screenshotFile.empty());
}

// Typed or shown text that is not UTF-8 is written replaced; the dump goes on.
TEST(Dump, TextThatIsNotUtf8IsReplaced) {
  eng::resetWorld();
  // Different ways to break UTF-8: a byte that never occurs in it, a lead byte cut off by the end
  // of the text, a lead byte followed by an ordinary character, and an encoded surrogate.
  const char* texts[] = {"\xff", "ab\xc3", "\xc3\x28x", "\xed\xa0\x80"};
  for (const char* bad : texts) {
    // PrintToString escapes the raw bytes, which keeps the test's own output readable.
    SCOPED_TRACE(::testing::PrintToString(std::string(bad)));
    // An empty world for each text, so that the two objects below are the only F and L in the
    // dump.
    eng::resetWorld();
    auto* field = eng::world().create("F");
    field->add<eng::InputField>()->typeText(bad);
    auto* label = eng::world().create("L");
    label->add<eng::Text>()->text = bad;
    std::string text;
    ASSERT_NO_THROW(text = eng::dumpWorld(eng::world()));
    const plat::Json j = plat::Json::parse(text);
    int seen = 0;
    for (const auto& o : j["objects"]) {
      const std::string path = o["path"];
      // The field shows its text under "input", the label under "text"; "-" marks any other
      // object, which is skipped. A missing key gives an empty string, which is still counted but
      // then fails the U+FFFD check.
      const std::string shown = path == "F" ? o.value("input", "") : path == "L" ? o.value("text", "") : "-";
      if (shown == "-") continue;
      ++seen;
      EXPECT_NE(shown.find("\xef\xbf\xbd"), std::string::npos) << "U+FFFD in place of the bad bytes";
    }
    EXPECT_EQ(seen, 2);
  }
  eng::resetWorld();
}

}  // namespace
