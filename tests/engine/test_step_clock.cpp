// The main loop's clock: fixed steps paid out of real time, bounded catch-up.
#include <gtest/gtest.h>

#include <vector>

#include "engine/app.h"

namespace {
struct Case {
  const char* name;
  std::vector<double> frames;     // real seconds per frame
  std::vector<int> steps;         // steps run in each frame
  double dropped;                 // real seconds given up
};

TEST(StepClock, PaysOutFixedStepsAndBoundsCatchUp) {
  const Case cases[] = {
      {"one step a frame at 50 fps", {0.02, 0.02, 0.02}, {1, 1, 1}, 0},
      {"fast frames wait for a whole step", {0.008, 0.008, 0.008, 0.008, 0.008}, {0, 0, 1, 0, 1}, 0},
      {"a slow frame catches up", {0.05, 0.01}, {2, 1}, 0},
      {"far behind: at most five steps, the rest dropped", {1.0, 0.02}, {5, 1}, 0.9},
      {"no time, no step; time backwards ignored", {0, -1, 0.02}, {0, 0, 1}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::StepClock clock;
    std::vector<int> got;
    for (double f : c.frames) got.push_back(clock.advance(f));
    EXPECT_EQ(got, c.steps);
    EXPECT_NEAR(clock.dropped(), c.dropped, 1e-6);
    EXPECT_GE(clock.untilNextStep(), 0);
    EXPECT_LE(clock.untilNextStep(), 0.02 + 1e-12);
  }
}
}  // namespace
