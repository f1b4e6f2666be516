#include <gtest/gtest.h>

#include "platform/network.h"

namespace {
using plat::Reachability;

TEST(Reachability, OverrideWinsAndClears) {
  for (Reachability r : {Reachability::NotReachable, Reachability::ViaCarrierData, Reachability::ViaLocalAreaNetwork}) {
    plat::setReachabilityOverride(r);
    EXPECT_EQ(plat::reachability(), r) << plat::toString(r);
  }
  plat::setReachabilityOverride(std::nullopt);
  // The machine's own answer is never carrier data on a desktop.
  EXPECT_NE(plat::reachability(), Reachability::ViaCarrierData);
}

}  // namespace
