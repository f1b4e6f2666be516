// Dates, settings and files that are out of range, of the wrong kind or damaged.
// (Clip tables and runner options, which the engine reads, are in tests/engine.)
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <climits>
#include <filesystem>

#include "../support/log_capture.h"
#include "platform/datetime.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "temp_dir.h"

namespace {

using plat::DateTime;

// Each input lies far outside the calendar, and the result must be pinned to the nearest end, year
// 1 or year 9999. A wrapped integer would instead give a plausible but wrong date.
TEST(DateLimits, ArithmeticSaturatesInsteadOfOverflowing) {
  EXPECT_EQ(DateTime::fromCivil(INT_MAX, 12, 31, 23, 59, 59), DateTime::maxValue());
  EXPECT_EQ(DateTime::fromCivil(INT_MIN, 1, 1), DateTime::minValue());
  // Only the year is checked here: the three huge time parts must carry the date forward to the
  // last year, not wrap it into the past.
  EXPECT_EQ(DateTime::fromCivil(2024, 3, 10, INT_MAX, INT_MAX, INT_MAX).year(), 9999);
  EXPECT_EQ(DateTime::maxValue().year(), 9999);
  EXPECT_EQ(DateTime::maxValue().toString(), "9999-12-31 23:59:59");
  EXPECT_EQ(plat::fromUnixSeconds(INT64_MAX), DateTime::maxValue());
  EXPECT_EQ(plat::fromUnixSeconds(INT64_MIN), DateTime::minValue());
  // The shift 1e300 has no 64-bit integer value, and converting such a double is undefined in C++,
  // so the limit has to be applied before the conversion to ticks.
  EXPECT_EQ(DateTime::maxValue().addSeconds(1e300), DateTime::maxValue());
  EXPECT_EQ(DateTime::minValue().addDays(-1e300), DateTime::minValue());
  EXPECT_EQ(DateTime::maxValue().addTicks(INT64_MAX), DateTime::maxValue());
  EXPECT_EQ(plat::TimeSpan::fromSeconds(1e300).ticks, INT64_MAX);
  // The full span equals the ticks of the maximum itself, which holds because the minimum sits at
  // tick zero.
  EXPECT_EQ((DateTime::maxValue() - DateTime::minValue()).ticks, DateTime::maxValue().ticks);
  // Ordinary dates are unchanged.
  EXPECT_EQ(DateTime::fromCivil(2024, 2, 30).toString(), "2024-03-01 00:00:00");
  EXPECT_EQ(plat::toUnixSeconds(plat::fromUnixSeconds(1654332252)), 1654332252);
}

TEST(DateLimits, HttpDatesWithHugeNumbersDoNotParse) {
  DateTime t;
  // The first year is the largest 32-bit int, the second merely has five digits, and the last two
  // put 99999999999, too big for 32 bits, in the day and the hour. Parsing must fail on them, not
  // saturate as the arithmetic does.
  for (const char* text : {"Fri, 31 Dec 2147483647 23:59:59 GMT", "Fri, 31 Dec 99999 23:59:59 GMT",
                           "Fri, 99999999999 Dec 2026 23:59:59 GMT", "Fri, 31 Dec 2026 99999999999:59:59 GMT"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(plat::parseHttpDate(text, t));
  }
  ASSERT_TRUE(plat::parseHttpDate("Fri, 31 Dec 9999 23:59:59 GMT", t));  // a date, if not a plausible one
  EXPECT_EQ(t.year(), 9999);
}

class SettingsFile : public ::testing::Test {
 protected:
  cgtest::TempDir dir;
  std::string path() const { return plat::settingsPath(dir.path()); }
  std::string onDisk() const {
    // The result of the read is ignored, so a test that needs the file's content has to check the
    // string it gets.
    std::string s;
    plat::readTextFile(path(), s);
    return s;
  }
};

// A folder stands where the file should be, which makes the read fail for root as well. Its child
// "keep" shows afterwards that nothing was deleted or replaced.
TEST_F(SettingsFile, OneThatCannotBeReadIsLeftUntouched) {
  // Not readable as a file (as root a permission bit would not stop us).
  std::filesystem::create_directories(std::filesystem::path(path()) / "keep");
  cgtest::LogCapture log;
  plat::Settings s = plat::loadSettings(dir.path());
  EXPECT_EQ(plat::Json(s), plat::Json(plat::Settings{}));
  EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::path(path()) / "keep"));
  EXPECT_EQ(log.count({"cannot be read", "defaults"}), 1) << log.all();
  // The folder has to go first, because mkfifo fails when the path already exists.
  std::filesystem::remove_all(path());
  ASSERT_EQ(mkfifo(path().c_str(), 0644), 0);
  // Opening a FIFO for reading normally blocks until something opens it for writing, so a plain
  // open would hang the test here. The stat below then shows that the load did not put a regular
  // file in its place.
  plat::loadSettings(dir.path());  // must not wait for a writer
  struct stat st{};
  ASSERT_EQ(stat(path().c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

// Three known keys hold a number, a null and an array of numbers, and one key is unknown. In
// memory the bad values give way to defaults, while the file keeps what was written in it.
TEST_F(SettingsFile, WrongTypesAreNamedAndUnknownKeysKept) {
  ASSERT_TRUE(plat::atomicWriteFile(
      path(), R"({"timePageUrl":"http://127.0.0.1:9/","adAppId":7,"hiddenCode":null,"giftCodes6":[1,2],)"
              R"("playerNote":{"a":1}})"));
  cgtest::LogCapture log;
  plat::Settings s = plat::loadSettings(dir.path());
  EXPECT_EQ(s.timePageUrl, "http://127.0.0.1:9/");
  EXPECT_EQ(s.adAppId, plat::Settings{}.adAppId);
  EXPECT_EQ(s.giftCodes6, plat::Settings{}.giftCodes6);
  for (const char* key : {"adAppId", "hiddenCode", "giftCodes6"}) EXPECT_EQ(log.count({"key", key}), 1) << key;
  EXPECT_EQ(log.count({"timePageUrl"}), 0);
  // The file is read again after the load, since loading also writes back the missing keys.
  plat::Json j = plat::Json::parse(onDisk());
  EXPECT_EQ(j["playerNote"], plat::Json::parse(R"({"a":1})")) << "unknown key kept on rewrite";
  EXPECT_EQ(j["adAppId"], 7) << "the player's value stays in the file";
  EXPECT_EQ(j["chatGroupUrl"], plat::Settings{}.chatGroupUrl) << "missing key added";
}

// The first copy takes the plain suffix and later ones count up from 2, so four calls with the
// same tag end at "bad-1-4".
TEST(KeptCopies, NamesAreUniqueAndNothingIsReplaced) {
  cgtest::TempDir dir;
  const std::string p = dir.file("save.json");
  std::vector<std::string> names;
  for (int i = 0; i < 3; ++i) {
    const std::string content = "copy " + std::to_string(i);
    // Given content, keepAside writes that text under the new name; the original path does not
    // even exist yet.
    names.push_back(plat::keepAside(p, "bad-1", &content));
  }
  ASSERT_TRUE(plat::atomicWriteFile(p, "moved"));
  // With a null content the existing file itself is moved, which is why the original path is gone
  // at the end.
  names.push_back(plat::keepAside(p, "bad-1", nullptr));
  EXPECT_EQ(names, (std::vector<std::string>{p + ".bad-1", p + ".bad-1-2", p + ".bad-1-3", p + ".bad-1-4"}));
  std::string s;
  ASSERT_TRUE(plat::readTextFile(p + ".bad-1", s));
  EXPECT_EQ(s, "copy 0");
  ASSERT_TRUE(plat::readTextFile(p + ".bad-1-4", s));
  EXPECT_EQ(s, "moved");
  EXPECT_FALSE(plat::fileExists(p));
}

}  // namespace
