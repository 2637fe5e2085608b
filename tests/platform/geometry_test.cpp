/*
 * Fixes the edge rules of boxes, whose right and bottom edges lie outside them, and the rounding
 * of halves, so that neighbouring boxes never share a point.
 */
#include "platform/geometry.h"

#include <gtest/gtest.h>

namespace mirefall {
namespace {

TEST(boxes, hold_their_left_and_top_edges_and_do_not_collide_when_they_only_touch) {
  constexpr rect box{0, 0, 10, 10};
  struct row {
    vec2 point;
    bool inside;
  };
  for (const row& r : {row{{0, 0}, true}, row{{9.99, 9.99}, true}, row{{10, 5}, false}, row{{5, 10}, false},
                       row{{-0.01, 5}, false}}) {
    EXPECT_EQ(box.contains(r.point), r.inside) << r.point.x << ", " << r.point.y;
  }
  EXPECT_FALSE(box.overlaps({10, 0, 20, 10})) << "side by side";
  EXPECT_FALSE(box.overlaps({0, 10, 10, 20})) << "one above the other";
  EXPECT_TRUE(box.overlaps({9.99, 9.99, 20, 20}));
  // Left and right are both 5, so the box has no width, and lying inside the other doesn't make it
  // overlap.
  EXPECT_FALSE(box.overlaps({5, 5, 5, 8})) << "an empty box touches nothing";
}

TEST(numbers, round_halves_away_from_zero) {
  struct row {
    double value;
    int nearest;
  };
  // Rounding halves to even would give 2 for 2.5, and adding 0.5 and rounding down would give 0
  // for -0.5.
  for (const row& r :
       {row{0.5, 1}, row{1.5, 2}, row{2.5, 3}, row{-0.5, -1}, row{-2.5, -3}, row{2.4999, 2}, row{-7, -7}}) {
    EXPECT_EQ(rounded(r.value), r.nearest) << r.value;
  }
}

}  // namespace
}  // namespace mirefall
