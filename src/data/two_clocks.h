#pragma once
// Rules that pay for time passing read the network time and the device clock
// together. A player can move either one (a time page set per request, the
// device clock set back and forth), but not both in step; what a rule pays
// for is the time both agree has passed.
#include <cstdint>
#include <string>

#include "platform/datetime.h"

namespace twoclocks {

// Whole seconds from the stored stamp to now on one clock; negative when the
// stamp lies ahead. A very large span stays a very large number.
int64_t secondsSince(const std::string& stamp, plat::DateTime now);

// A daily rule is due on both clocks: the day boundary (06:00) of each lies
// after its stamp, or the stamp lies ahead of its clock (a clock that was
// wrong then must not lock the rule until that date). An empty device stamp
// (a save from before it was kept) leaves the network clock alone to decide.
bool newDayOnBoth(const std::string& netStamp, plat::DateTime net, const std::string& devStamp,
                  plat::DateTime dev);

// Seconds passed by both clocks: the lesser of the two spans (the network's
// alone without a device stamp). Negative when a stamp lies ahead.
int64_t passedOnBoth(const std::string& netStamp, plat::DateTime net, const std::string& devStamp,
                     plat::DateTime dev);

}  // namespace twoclocks
