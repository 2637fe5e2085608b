/*
 * Steps values to their goals with `approach`, counting calls and requiring an exact landing.
 */
#include "core/arithmetic.h"

#include <gtest/gtest.h>

namespace mirefall {
namespace {

TEST(fades, take_their_whole_steps_and_land_exactly_whatever_the_rounding_leaves) {
  struct row {
    double from, goal, step;
    int steps;
  };
  for (const row& r : {row{1, 0, 0.05, 20}, row{0, 1, 0.1, 10}, row{0.7, 0, 0.01, 70},
                       row{0, 0.6, 0.005, 120}, row{0.6, 0.5, 0.005, 20}}) {
    double value = r.from;
    int steps = 0;
    // The landing call counts too: 1 to 0 by 0.05 takes 20. The cap ends a fade that never lands.
    do {
      ++steps;
    } while (!approach(value, r.goal, r.step) && steps < 1000);
    EXPECT_EQ(steps, r.steps) << r.from << " to " << r.goal << " by " << r.step;
    EXPECT_EQ(value, r.goal);
  }
}

}  // namespace
}  // namespace mirefall
