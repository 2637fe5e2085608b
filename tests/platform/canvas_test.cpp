/*
 * Checks that a frame number beyond either end of a sheet is drawn as its end frame, and that
 * near-whole numbers print without decimals.
 */
#include "platform/canvas.h"

#include <gtest/gtest.h>

namespace mirefall {
namespace {

TEST(canvas, draws_a_frame_that_the_sheet_lacks_as_the_nearest_that_it_has) {
  constexpr sprite_sheet strip{"strip", 4, 8, 8, {4, 4}};
  draw_list drawn;
  canvas out{drawn, {}};
  for (const int frame : {-3, 0, 2, 4, 99}) out.sprite(strip, frame, {});
  out.sprite_part(strip, 7, {0, 0, 4, 4}, {});
  std::vector<int> frames;
  for (const draw_command& command : drawn) frames.push_back(std::get<sprite_command>(command).frame);
  // The strip has frames 0 to 3, so -3 becomes 0, and 4, 99 and the 7 of sprite_part become 3.
  EXPECT_EQ(frames, (std::vector{0, 0, 2, 3, 3, 3}));
}

TEST(canvas, prints_whole_numbers_without_decimals) {
  struct row {
    double value;
    std::string printed;
  };
  // In binary 0.1 * 3 * 10 lands just above 3, and -0.001 must not print as "-0".
  for (const row& r : {row{7, "7"}, row{-12, "-12"}, row{0.1 * 3 * 10, "3"}, row{-0.001, "0"},
                       row{2.5, "2.50"}, row{-0.25, "-0.25"}}) {
    EXPECT_EQ(number_text(r.value), r.printed) << r.value;
  }
}

}  // namespace
}  // namespace mirefall
