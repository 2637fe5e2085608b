/*
 * Plays the challenges, mostly on tiny hand-drawn levels, and checks how they are won, lost, timed
 * and paid for. A test builds a level, changes the controller's counters or the hero's health
 * directly, lets frames pass, and then reads the outcome, the record in global.chall and the
 * objects on the stage. The waits matter, because the controller judges its counters as frames
 * run. The last test follows the hero back to the level he left for a challenge.
 */
#include "core/message.h"
#include "dungeon/banners.h"
#include "dungeon/challenges.h"
#include "dungeon/lovushka.h"
#include "dungeon/sunduk.h"
#include "dungeon/zabluda.h"
#include "hero/hud.h"
#include "hero/player.h"
#include "hero/status.h"
#include "screens/gui_pause.h"
#include "support/level_fixture.h"

namespace mirefall {
namespace {

using testing::Contains;
using testing::Not;

constexpr phrase notice{"Notice", "Сообщение"};

class challenge_goals : public level_test {
 protected:
  bool won() { return ctrl().outcome() == challenge_outcome::won; }
};

// Tries all seven goals on each challenge: reaching a goal must win the challenges listed beside
// it and leave the others open. A locked prize stands in the level from the start as P, while the
// other chests appear on winning; either way there must be exactly one.
TEST_F(challenge_goals, each_is_won_by_its_own_count_and_has_one_prize_chest) {
  const std::pair<std::vector<int>, void (*)(maze_ctrl&)> goals[] = {
      {{1, 5, 7, 10, 12, 14, 15}, [](maze_ctrl& c) { c.enemycol = 0; }},
      {{2, 11}, [](maze_ctrl& c) { c.treasure = 3; }},
      {{3, 6}, [](maze_ctrl& c) { c.enemycol = maze_ctrl::prize_unlocked; }},
      {{4}, [](maze_ctrl& c) { c.kristall.fill(crystal_set); }},
      {{8}, [](maze_ctrl& c) { c.kristall.fill(crystal_carried); }},
      {{9}, [](maze_ctrl& c) { c.devka = 3; }},
      {{13}, [](maze_ctrl& c) { c.chasha = 3; }},
  };
  for (int number = 1; number <= challenge_count; ++number) {
    for (const auto& [challenges, reach] : goals) {
      SCOPED_TRACE(number);
      const auto which = static_cast<challenge_id>(number);
      level({row_of(which).prize.locked ? ".@.P" : ".@."}, which);
      // The record is kept outside the level, so it is reopened here, or a win from an earlier
      // round could pass for one of this round.
      global.chall[which] = chall_open;
      reach(ctrl());
      wait(2);
      const bool its_goal = std::ranges::count(challenges, number) > 0;
      EXPECT_EQ(global.chall[which], its_goal ? chall_done : chall_open);
      EXPECT_EQ(stage.count<ques_compliter>(), its_goal ? 1 : 0);
      EXPECT_TRUE(!its_goal || stage.count<sunduk_prize>() == 1);
    }
  }
}

TEST_F(challenge_goals, all_fifteen_start_open_with_their_monsters_counted) {
  for (int number = 1; number <= challenge_count; ++number) {
    real_level(static_cast<challenge_id>(number));
    // Challenges 6 and 11 count 10 and 12 monsters on top of those that stand on the stage.
    const int hidden = number == 6 ? 10 : number == 11 ? 12 : 0;
    EXPECT_EQ(ctrl().enemycol, stage.count<enemy>() + hidden) << number;
    EXPECT_EQ(has_status(stage, effect_illuzia), number == 7) << number;
    wait(10);
    EXPECT_EQ(ctrl().outcome(), challenge_outcome::open) << number;
  }
}

TEST_F(challenge_goals, the_snapshot_is_the_hero_before_his_keys_go_and_the_map_refills_him) {
  for (const bool from_a_level : {false, true}) {
    new_hero(mag);
    global.challengego = from_a_level;
    global.hp = global.mana = 3;
    global.key = 2;
    // Holds 2 keys and 3 health, so an equal snapshot must have been taken ahead of both the loss
    // of the keys and the refill. A hero who comes from a level is not refilled and keeps his 3.
    const hero_state before = global;
    level({"@."}, challenge_rat_hunt);
    EXPECT_TRUE(ctrl().snapshot == before);
    EXPECT_EQ(global.key, 0);
    EXPECT_EQ(global.hp, from_a_level ? 3 : global.maxhp);
    EXPECT_EQ(global.mana, from_a_level ? 3 : global.maxmana);
  }
}

TEST_F(challenge_goals, the_countdown_stands_still_under_a_message_and_loses_when_it_runs_out) {
  level({"@."}, challenge_treasure_search);
  message& box = message::tell(stage, notice);
  // Long enough to move a running countdown off 50. Afterwards the whole time is still left: 8335
  // frames, about 167 for each unit shown.
  wait(200);
  EXPECT_THAT(texts(), Contains("50"));
  box.destroy();
  EXPECT_EQ(wait_until([&] { return stage.exists<ques_failed>(); }, 9000), 8335);
}

TEST_F(challenge_goals, the_countdown_runs_on_under_the_failed_screen_of_a_hero_who_died) {
  level({"@."}, challenge_treasure_search);
  wait(80);  // So that it shows 49 from its 84th frame on.
  // He dies three frames short of the change, so the 49 can only come from frames that pass under
  // the failed screen.
  global.hp = 0;
  wait(1);
  ASSERT_TRUE(stage.exists<ques_failed>());
  EXPECT_THAT(texts(), Contains("50"));
  wait(20);
  ASSERT_TRUE(stage.exists<ques_failed>());
  EXPECT_THAT(texts(), Contains("49"));
}

TEST_F(challenge_goals, the_countdown_runs_on_under_the_pause) {
  level({"@."}, challenge_jumpers);
  tap(slot::pause_zone.centre());
  ASSERT_TRUE(stage.exists<gui_pause>());
  // Unlike a message, the pause window does not hold the countdown.
  wait(500);
  EXPECT_THAT(texts(), Contains("47"));
}

// Tries both orders. A goal reached after the loss earns neither the record nor a chest, and a
// loss declared after the win changes nothing. Winning also takes the countdown off the screen.
TEST_F(challenge_goals, the_first_outcome_is_final) {
  level({"@."}, challenge_treasure_search);
  ctrl().fail_challenge();
  ctrl().treasure = 3;
  wait(5);
  EXPECT_NE(global.chall[challenge_treasure_search], chall_done);
  EXPECT_FALSE(stage.exists<sunduk_prize>());

  level({"@."}, challenge_treasure_search);
  ctrl().treasure = 3;
  wait(1);
  ctrl().fail_challenge();
  EXPECT_TRUE(won());
  EXPECT_FALSE(stage.exists<ques_failed>());
  EXPECT_THAT(texts(), Not(Contains("50")));
}

// The test never opens the chest, so its 30 gold must be paid on the way out.
TEST_F(challenge_goals, a_victor_who_dies_is_carried_out_alive_with_his_prize) {
  level({"@."}, challenge_treasure_search);
  const int gold = global.gold;
  ctrl().treasure = 3;
  wait(1);
  global.hp = 0;
  wait_until([&] { return stage.in_scene(scene::map); });
  EXPECT_EQ(global.chall[challenge_treasure_search], chall_done);
  EXPECT_EQ(global.gold, gold + 30);
  EXPECT_GT(global.hp, 0);
}

// Both tiles beside the hero are taken, so the win stands without a chest until one is freed. He
// is moved 8 off the centre of his tile to show that the chest is placed by tiles and not by his
// exact position.
TEST_F(challenge_goals, the_prize_waits_for_a_free_side_and_stands_on_the_grid) {
  level({"c@b"}, challenge_treasure_search);
  hero().pos.y += 8;
  ctrl().treasure = 3;
  wait(10);
  EXPECT_TRUE(won());
  EXPECT_FALSE(stage.exists<sunduk_prize>());
  the<sunduk>().destroy();
  wait(1);
  EXPECT_EQ(the<sunduk_prize>().pos, centre(0, 0));
}

TEST_F(challenge_goals, the_prize_is_paid_though_the_only_way_out_of_a_dead_end_is_the_hatch) {
  level({"@H"}, challenge_treasure_search);
  const int gold = global.gold;
  ctrl().treasure = 3;
  tap_tile(1, 0);
  wait_until([&] { return stage.exists<message>(); });
  EXPECT_EQ(global.gold, gold + 30);
}

// After the tap global.hp is the health of the lost one's body, so setting it to 0 kills that body
// and the hero gets his own health back. This death leaves the challenge open; it is leaving
// through the hatch that loses it.
TEST_F(challenge_goals, a_lost_one_who_dies_is_gone_and_the_hatch_then_loses_the_strayed) {
  level({"@.z.H"}, challenge_strayed);
  const double health = global.hp;
  tap(the<zabluda>());
  wait(5);
  global.hp = 0;
  wait(5);
  EXPECT_TRUE(hero().in_own_body());
  EXPECT_EQ(global.hp, health);
  EXPECT_FALSE(stage.exists<zabluda>());
  EXPECT_EQ(ctrl().outcome(), challenge_outcome::open);

  tap_tile(4, 0);
  wait_until([&] { return stage.exists<message>(); });
  tap(the<message>(), message::yes_zone);
  EXPECT_EQ(ctrl().outcome(), challenge_outcome::lost);
  EXPECT_TRUE(stage.exists<ques_failed>());
}

// A trap is laid on leaving a tile, so standing still lays none, and walking off tiles 0 and 1
// lays two. On the way back he leaves 2 and 1, but 1 has its trap already, which makes three and
// not four.
TEST_F(challenge_goals, burning_heels_lay_one_trap_on_each_tile_left_behind) {
  level({"@.."}, challenge_burning_heels);
  // Enough health to walk back over his own traps.
  global.hp = global.maxhp = 1000;
  wait(30);
  EXPECT_EQ(stage.count<lovushka>(), 0);
  tap_tile(2, 0);
  wait(40);
  EXPECT_EQ(stage.count<lovushka>(), 2);
  tap_tile(0, 0);
  wait(40);
  EXPECT_EQ(stage.count<lovushka>(), 3);
}

TEST_F(challenge_goals, the_kept_level_resumes_with_its_walls_monsters_and_minimap) {
  level({"@..m"});
  wait(5);
  stage.enter_challenge(challenge_jumpers);
  wait(5);
  ASSERT_EQ(ctrl().enemycol, 6);
  ctrl().fail_challenge();
  wait_until([&] { return stage.in_scene(scene::mazeroom); });
  EXPECT_EQ(hero().pos, centre(0, 0));
  // The one monster of the kept level is counted again in place of the challenge's 6, and its tile
  // is taken again below.
  EXPECT_EQ(ctrl().enemycol, 1);
  EXPECT_EQ(ctrl().dmap[centre(1, 1)], dmap_wall);
  EXPECT_FALSE(ctrl().free_tile(centre(3, 0)));
  tap_tile(1, 0);
  EXPECT_TRUE(ctrl().pth);
}

}  // namespace
}  // namespace mirefall
