// The date parsers and time stamps on any text, with date arithmetic on what
// they give.
#include <cstdint>
#include <string>

#include "data/CommonSet.h"
#include "economy/gomore.h"
#include "platform/datetime.h"
#include "platform/log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  plat::setLogLevel(plat::LogLevel::Off);
  const std::string text(reinterpret_cast<const char*>(data), size);
  plat::DateTime t;
  // t is used only when the parser accepts the text.
  if (plat::parseHttpDate(text, t)) (void)t.toString();
  // No check follows, so the day arithmetic below also runs on whatever this gives for text that
  // is no date.
  plat::DateTime local = gomore::GMT2Local(text);
  (void)gomore::plausibleNetTime(local);
  // s and local come from two parsers fed the same text; DateDiff2 pairs their results.
  plat::DateTime s = CommonSet::GetTime(text);
  (void)CommonSet::GetTimeStamp(s);
  (void)CommonSet::dayBoundary(local);
  (void)CommonSet::DateDiff2(s, local).hours();
  (void)CommonSet::ifNewDayByBoundary(text, local);
  (void)CommonSet::ifNewDayByHours(text, local);
  (void)CommonSet::strToInt(text);
  (void)CommonSet::strToFlo(text);
  return 0;
}
