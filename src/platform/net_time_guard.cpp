/*
 * Compares how far the network time and the device clock have each moved since a reference pair,
 * and accepts an answer when the moves differ by a day at most. The reference is the last accepted
 * pair, or the device clock alone before there is one. Refused answers are checked against each
 * other, and enough agreeing ones in a row replace the reference.
 */
#include "platform/net_time_guard.h"

#include <cmath>

#include "platform/log.h"

namespace plat {

bool NetTimeGuard::agree(const Reading& a, DateTime net, DateTime device) {
  // Only the moves count: network +2 h against device +1 h differs by 3600 s and passes.
  const double netJump = (net - a.net).totalSeconds(), deviceJump = (device - a.device).totalSeconds();
  return std::fabs(netJump - deviceJump) <= kMaxJumpSeconds;
}

bool NetTimeGuard::accept(DateTime answer, DateTime deviceNow, std::string& why) {
  // The first answer of a start has only the device clock to agree with: one
  // made-up answer must not become the time every daily rule trusts.
  const Reading reference = hasGood_ ? good_ : Reading{deviceNow, deviceNow};
  if (agree(reference, answer, deviceNow)) {
    hasGood_ = true;
    good_ = {answer, deviceNow};
    rejectedRun_ = 0;
    return true;
  }
  // An answer that disagrees with the refused one just before it starts a new run, counting itself
  // as 1.
  rejectedRun_ = rejectedRun_ > 0 && agree(rejected_, answer, deviceNow) ? rejectedRun_ + 1 : 1;
  rejected_ = {answer, deviceNow};
  if (rejectedRun_ >= kAgreeingAnswers) {
    // Logged before good_ is replaced, because the message names the time being given up.
    logWarn("network time: ", rejectedRun_, " answers in a row agree on ", answer.toString(), "; the earlier ",
            hasGood_ ? "time " + good_.net.toString() : "device clock " + deviceNow.toString(), " is given up");
    hasGood_ = true;
    good_ = rejected_;
    rejectedRun_ = 0;
    return true;
  }
  why = hasGood_ ? strCat("the answer ", answer.toString(), " jumps more than a day from the last good time ",
                          good_.net.toString(), " while the device clock did not")
                 : strCat("the first answer ", answer.toString(), " lies more than a day from the device clock ",
                          deviceNow.toString());
  return false;
}

}  // namespace plat
