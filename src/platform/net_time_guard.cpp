#include "platform/net_time_guard.h"

#include <cmath>

#include "platform/log.h"

namespace plat {

bool NetTimeGuard::agree(const Reading& a, DateTime net, DateTime device) {
  const double netJump = (net - a.net).totalSeconds(), deviceJump = (device - a.device).totalSeconds();
  return std::fabs(netJump - deviceJump) <= kMaxJumpSeconds;
}

bool NetTimeGuard::accept(DateTime answer, DateTime deviceNow, std::string& why) {
  if (!hasGood_ || agree(good_, answer, deviceNow)) {
    hasGood_ = true;
    good_ = {answer, deviceNow};
    rejectedRun_ = 0;
    return true;
  }
  rejectedRun_ = rejectedRun_ > 0 && agree(rejected_, answer, deviceNow) ? rejectedRun_ + 1 : 1;
  rejected_ = {answer, deviceNow};
  if (rejectedRun_ >= kAgreeingAnswers) {
    logWarn("network time: ", rejectedRun_, " answers in a row agree on ", answer.toString(),
            "; the earlier time ", good_.net.toString(), " is given up");
    good_ = rejected_;
    rejectedRun_ = 0;
    return true;
  }
  why = strCat("the answer ", answer.toString(), " jumps more than a day from the last good time ",
               good_.net.toString(), " while the device clock did not");
  return false;
}

}  // namespace plat
