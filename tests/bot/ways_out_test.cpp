#include "bot/ways_out.h"

#include <gmock/gmock.h>

#include <functional>

#include "bot/bot.h"
#include "core/window.h"
#include "dungeon/challenges.h"
#include "dungeon/zabluda.h"
#include "support/level_fixture.h"

namespace mirefall {
namespace {

/// The bot, in a level that the test draws.
class bot_in_level : public level_test {
 protected:
  /// The frames that the bot takes until the game is done, up to a limit.
  int frames_until(const std::function<bool()>& done, int limit) {
    const bot_orders orders;
    hand finger{stage, [] {}};
    bot player{
        .stage = stage, .global = global, .orders = orders, .finger = finger, .whim = random_source{1}};
    const std::int64_t began = stage.frame_number();
    while (!done() && stage.frame_number() - began < limit) player.move();
    ways_out_ = player.ways_out;
    return static_cast<int>(stage.frame_number() - began);
  }

  int used(way_out way) const { return ways_out_.at(static_cast<std::size_t>(way)); }

  way_out_counts ways_out_{};
};

/// After a blink, a second monster that stood on the blinker's tile is left beside the hero, unengaged, and
/// the round waits for a walking tap (or a cast, or a kill) to start the scan again.
class waiting_round : public bot_in_level {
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
    const double health = global.hp;
    return frames_until([&] { return global.hp != health; }, limit);
  }

  handle<enemy> newcomer_;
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

// The nearest bare floor in sight lies behind walls, and the hatch, which he may walk across, is no bare
// floor. Only the tile beyond the hatch can take him anywhere.
TEST_F(bot_in_level, taps_the_nearest_bare_floor_that_the_hero_can_walk_to) {
  level({".##",  //
         "#@H."});
  const bot_orders orders;
  hand finger{stage, [] {}};
  bot player{.stage = stage, .global = global, .orders = orders, .finger = finger, .whim = random_source{1}};
  ASSERT_TRUE(tap_bare_floor(player));
  wait_until([&] { return hero().speed() == 0; });
  EXPECT_EQ(hero().pos, centre(3, 1));
}

// Walled off from the hatch, the hero steps to and fro, and nothing new happens: each half minute brings the
// next way out, and the round of them comes again.
TEST_F(bot_in_level, tries_every_way_out_in_turn_round_after_round) {
  level({"@.#H"});
  const int four_rounds = 4 * 60 * frames_per_second;
  frames_until([] { return false; }, four_rounds);
  EXPECT_GE(used(way_out::step_aside), 2);
  EXPECT_GE(used(way_out::floor_tap), 2);
  EXPECT_GE(used(way_out::pause_and_resume), 2);
}

/// Nothing that a player may do closes it.
class closed_for_good final : public window {
 public:
  closed_for_good() : window(layer::window, hero_hold::hold) {
    fixed_box = rect{0, 0, view_width, view_height};
  }
  std::string_view kind() const override { return "closed_for_good"; }
};

// The back key would leave the level, and all that the hero won in it, for the menu: no way out, but the
// sign of a game that sticks.
TEST_F(bot_in_level, leaves_a_window_that_nothing_closes_standing_for_the_census_to_see) {
  level({"@."});
  stage.spawn<closed_for_good>({});
  const int every_way_tried = 2 * 60 * frames_per_second;
  EXPECT_EQ(frames_until([&] { return !stage.in_scene(scene::mazeroom); }, every_way_tried), every_way_tried);
  EXPECT_TRUE(stage.exists<closed_for_good>());
  EXPECT_THAT(ways_out_, testing::Each(0));
}

// The shortest way to the monster crosses a trap, and the bot's own way goes round it. A tap on the monster
// from afar would walk the hero the shortest way, and the bot's next move could turn him back to its own.
TEST_F(bot_in_level, taps_a_monster_in_sight_only_from_a_tile_beside_it) {
  level({"...",  //
         "@tm",  //
         "H.."});
  global.hp = global.maxhp;
  global.mana = 0;  // So that it walks and strikes, and casts nothing.
  bool from_afar = false;
  bool seen_from_afar = false;
  const auto watch = [&] {
    const vec2 pressed = stage.finger() + stage.view().corner;
    from_afar |= seen_from_afar && stage.finger_down() && stage.at_point<enemy>(pressed) != nullptr;
    const tile hero_on = tile::at(hero().pos);
    const tile monster_on = tile::at(monster().pos);
    seen_from_afar =
        std::abs(hero_on.column - monster_on.column) + std::abs(hero_on.row - monster_on.row) > 1;
  };
  const bot_orders orders;
  hand finger{stage, watch};
  bot player{.stage = stage, .global = global, .orders = orders, .finger = finger, .whim = random_source{1}};
  while (!hero().boy && stage.frame_number() < 600) player.move();
  EXPECT_TRUE(hero().boy);
  EXPECT_FALSE(from_afar);
}

// Walls bar her way back to the hero, and a monster that she cannot fight her way to the hatch.
TEST_F(bot_in_level, brings_the_hero_back_from_a_lost_girl_walled_in_both_ways_by_a_tap_on_his_figure) {
  level({"@#####",  //
         "#z.m.H"},
        challenge_strayed);
  tap(the<zabluda>());
  wait(40);
  ASSERT_EQ(hero().priziv, body_zabluda);
  EXPECT_LT(frames_until([&] { return hero().in_own_body(); }, 300), 300);
  EXPECT_TRUE(stage.exists<zabluda>());
}

}  // namespace
}  // namespace mirefall
