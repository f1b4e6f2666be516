/*
 * Measures each clock against its own stamp, then combines them: the daily rule needs both due,
 * and a span is the smaller one.
 */
#include "data/two_clocks.h"

#include <algorithm>

#include "data/CommonSet.h"
#include "platform/saturate.h"

namespace twoclocks {

int64_t secondsSince(const std::string& stamp, plat::DateTime now) {
  return plat::satInt64From((now - CommonSet::GetTime(stamp)).totalSeconds());
}

bool newDayOnBoth(const std::string& netStamp, plat::DateTime net, const std::string& devStamp,
                  plat::DateTime dev) {
  if (!CommonSet::ifNewDayByBoundary(netStamp, net)) return false;
  return devStamp.empty() || CommonSet::ifNewDayByBoundary(devStamp, dev);
}

int64_t passedOnBoth(const std::string& netStamp, plat::DateTime net, const std::string& devStamp,
                     plat::DateTime dev) {
  const int64_t n = secondsSince(netStamp, net);
  // With 100 seconds passed on the network and 40 on the device the result is 40.
  return devStamp.empty() ? n : std::min(n, secondsSince(devStamp, dev));
}

}  // namespace twoclocks
