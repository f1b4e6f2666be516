#pragma once
// Screens the network time's answers: a page that suddenly answers a year
// ahead (or back) while the device clock ran on as usual is not believed.
#include <string>

#include "platform/datetime.h"

namespace plat {

class NetTimeGuard {
 public:
  // Largest difference between the network time's jump and the device clock's.
  static constexpr double kMaxJumpSeconds = 86400;
  // Answers that agree with each other but not with the last good time; after
  // this many in a row the last good time was the wrong one, and they win.
  static constexpr int kAgreeingAnswers = 3;

  // True when `answer` may become the network time (it is then the last good
  // one); false with the reason when it jumps away from the last good answer,
  // or, for the first answer, lies more than that from the device clock.
  bool accept(DateTime answer, DateTime deviceNow, std::string& why);

 private:
  struct Reading {
    DateTime net, device;
  };
  static bool agree(const Reading& a, DateTime net, DateTime device);

  bool hasGood_ = false;
  Reading good_{};
  Reading rejected_{};  // the last answer refused
  int rejectedRun_ = 0;  // refused answers in a row that agree with each other
};

}  // namespace plat
