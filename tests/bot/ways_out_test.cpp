#include "bot/ways_out.h"

#include <gmock/gmock.h>

#include "bot/bot.h"
#include "support/level_fixture.h"

namespace mirefall {
namespace {

/// After a blink, a second monster that stood on the blinker's tile is left beside the hero, unengaged, and
/// the round waits for a walking tap (or a cast, or a kill) to start the scan again.
class waiting_round : public level_test {
 protected:
  void blink_away_from(const std::vector<std::string_view>& rows) {
    level(rows);
    global.hp = global.maxhp = 1000;
    wait_until([&] { return hero().obj.is(monster()) && hero().stop; });
    newcomer_ = call_up_monster(stage, monster().pos);
    monster().vanish();
    wait(60);
    ASSERT_TRUE(hero().stop && hero().boy && hero().attack && !hero().press && !hero().obj);
  }

  /// The frames that the bot takes until the newcomer strikes, up to a limit.
  int frames_until_struck(int limit) {
    const bot_orders orders;
    hand finger{stage, [] {}};
    bot player{
        .stage = stage, .global = global, .orders = orders, .finger = finger, .whim = random_source{1}};
    const std::int64_t began = stage.frame_number();
    const double health = global.hp;
    while (global.hp == health && stage.frame_number() - began < limit) player.move();
    ways_out_ = player.ways_out;
    return static_cast<int>(stage.frame_number() - began);
  }

  int used(way_out way) const { return ways_out_.at(static_cast<std::size_t>(way)); }

  handle<enemy> newcomer_;
  way_out_counts ways_out_{};
};

TEST_F(waiting_round, with_no_tile_free_beside_the_hero_starts_again_at_a_tap_on_floor_out_of_his_reach) {
  blink_away_from({"...",  //
                   "###",  //
                   "b@m"});
  EXPECT_LT(frames_until_struck(300), 300);
  EXPECT_EQ(used(way_out::floor_tap), 1);
  EXPECT_EQ(used(way_out::pause_and_resume), 0);
}

TEST_F(waiting_round, with_no_floor_in_sight_starts_again_once_the_bot_pauses_and_resumes) {
  blink_away_from({"b@m"});
  EXPECT_LT(frames_until_struck(5000), 5000);
  EXPECT_EQ(used(way_out::floor_tap), 0);
  EXPECT_EQ(used(way_out::pause_and_resume), 1);
}

}  // namespace
}  // namespace mirefall
