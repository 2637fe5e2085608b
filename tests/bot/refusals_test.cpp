#include "bot/refusals.h"

#include <gtest/gtest.h>

namespace mirefall {
namespace {

constexpr std::size_t as_found = 7;

class refusals : public testing::Test {
 protected:
  /// A move that the game refuses, and then one frame.
  void refuse(const std::string& move) {
    memory.begin(move, as_found, frame);
    memory.judge(as_found, ++frame);
  }
  void take(const std::string& move) {
    memory.begin(move, as_found, frame);
    memory.judge(as_found + 1, ++frame);
  }
  void refuse_times(const std::string& move, int times) {
    for (int n = 0; n < times; ++n) refuse(move);
  }

  refusal_memory memory;
  std::int64_t frame = 0;
};

TEST_F(refusals, drop_a_move_refused_so_often_in_a_row_for_a_while_and_no_other) {
  refuse_times("cast 45", refusal_memory::most_in_a_row - 1);
  EXPECT_FALSE(memory.dropped("cast 45", frame));
  refuse("cast 45");
  EXPECT_TRUE(memory.dropped("cast 45", frame));
  EXPECT_FALSE(memory.dropped("strike 10 20", frame));
  EXPECT_TRUE(memory.dropped("cast 45", frame + refusal_memory::dropped_for - 1));
  EXPECT_FALSE(memory.dropped("cast 45", frame + refusal_memory::dropped_for));

  // Back again, it is given as many tries as at first.
  frame += refusal_memory::dropped_for;
  refuse_times("cast 45", refusal_memory::most_in_a_row - 1);
  EXPECT_FALSE(memory.dropped("cast 45", frame));
}

TEST_F(refusals, count_only_refusals_in_a_row_of_the_same_move) {
  refuse_times("cast 45", refusal_memory::most_in_a_row - 1);
  take("cast 45");
  refuse_times("cast 45", refusal_memory::most_in_a_row - 1);
  EXPECT_FALSE(memory.dropped("cast 45", frame));

  // Moves of other names in between break no row.
  refuse_times("strike 10 20", refusal_memory::most_in_a_row - 1);
  refuse("cast 46");
  refuse("strike 10 20");
  EXPECT_TRUE(memory.dropped("strike 10 20", frame));

  // A move that the bot does not see out is judged by the state in which the next one begins.
  for (int n = 0; n < refusal_memory::most_in_a_row; ++n) memory.begin("cast 47", as_found, frame);
  memory.begin("cast 48", as_found, frame);
  EXPECT_TRUE(memory.dropped("cast 47", frame));
}

}  // namespace
}  // namespace mirefall
