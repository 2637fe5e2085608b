/*
 * Checks how a tap becomes a walk: which taps are turned into a path, how fast the hero follows
 * it, and what ends it or keeps it from starting. ctrl().pth tells whether a path was accepted,
 * and hero().following() whether he is still on it. A tap can fail because of its spot, or because
 * of its moment: the start of a level, a fresh path, a pending strike or a window.
 */
#include "core/message.h"
#include "dungeon/sunduk.h"
#include "hero/hud.h"
#include "support/level_fixture.h"

namespace mirefall {
namespace {

class walking : public level_test {
 protected:
  int walk_to_the_end() {
    return wait_until([&] { return !hero().following(); });
  }

  void wait_for_his_turn() {
    wait_until([&] { return hero().hod == hod_hero && !hero().press; });
  }
};

// The way over the top is 4 tiles, the one below 6. Four tiles of 84 pixels are 336, and 336 / 5 =
// 67.2, so he arrives in frame 68; the press itself takes the first of them.
TEST_F(walking, takes_the_shortest_way_round_at_five_pixels_a_frame) {
  level({"...",  //
         "@#.",  //
         ".#.",  //
         "..."});
  press(centre(2, 1) + vec2{-30, 20} - stage.view().corner);
  EXPECT_TRUE(ctrl().pth);
  EXPECT_EQ(1 + walk_to_the_end(), 68);
  EXPECT_EQ(hero().pos, centre(2, 1));
  EXPECT_EQ(in_view(hero()), hero_anchor);
  EXPECT_FALSE(ctrl().pth);
}

TEST_F(walking, is_not_for_taps_on_walls_bars_or_floor_that_is_cut_off) {
  level({".....",  //
         ".....",  //
         ".....",  //
         "..@#.",  //
         "...##",  //
         "...#.",  //
         "...##",  //
         "....."});
  const vec2 start = hero().pos;
  tap_tile(3, 3);
  // This tile is floor, but walls close it off.
  tap_tile(4, 5);
  tap({240, top_bar_box.bottom - 1});
  tap({240, 330 + 4 * tile_size});
  EXPECT_EQ(hero().pos, start);
  EXPECT_FALSE(ctrl().pth);
}

TEST_F(walking, waits_for_the_first_twenty_frames_of_a_level) {
  new_hero(voin);
  stage.has_doors = false;
  for (const int frames : {19, 20}) {
    stage.enter(scene::mazeroom);
    const vec2 step = ctrl().free_tile_beside_hero().value();
    wait(frames);
    stage.press(step - stage.view().corner);
    stage.release();
    wait(1);
    EXPECT_EQ(ctrl().pth, frames == 20);
    wait(1);
  }
}

TEST_F(walking, keeps_to_a_fresh_path_for_half_a_second) {
  level({"...",  //
         "@#.",  //
         ".#."});
  // After 26 frames the second tap is ignored and he ends where the first one sent him; after 28,
  // further down, the new goal replaces the old.
  tap_tile(2, 2);
  wait(26);
  tap_tile(0, 2);
  walk_to_the_end();
  EXPECT_EQ(hero().pos, centre(2, 2));

  tap_tile(0, 2);
  wait(28);
  tap_tile(2, 1);
  walk_to_the_end();
  EXPECT_EQ(hero().pos, centre(2, 1));
}

TEST_F(walking, up_to_a_chest_opens_it_and_ends_beside_it) {
  level({"@.c"});
  tap_tile(2, 0);
  wait_until([&] { return the<sunduk>().frame == chest_open; });
  walk_to_the_end();
  EXPECT_EQ(hero().pos, centre(1, 0));
}

// The wall leaves (1, 0) as the only tile from which he can get at the monster.
TEST_F(walking, up_to_a_diagonal_monster_starts_the_fight_beside_it) {
  level({"@.",  //
         "#m"});
  tap_tile(1, 1);
  wait_until([&] { return hero().boy; });
  EXPECT_EQ(hero().pos, centre(1, 0));
}

TEST_F(walking, away_from_a_pending_strike_takes_a_tap_on_a_distant_monster) {
  level({"m@.m"});
  wait(2);
  ASSERT_TRUE(hero().press);
  tap_tile(2, 0);
  EXPECT_FALSE(ctrl().pth);
  tap_tile(3, 0);
  EXPECT_TRUE(ctrl().pth);
  EXPECT_FALSE(hero().boy);
}

TEST_F(walking, is_held_by_a_window_and_for_five_frames_after_it) {
  level({"@.."});
  stage.hold_hero();
  stage.free_hero(5);
  wait(2);
  tap_tile(2, 0);
  EXPECT_FALSE(ctrl().pth);
  // The wait and the refused tap have used up the five frames between them.
  tap_tile(2, 0);
  EXPECT_TRUE(ctrl().pth);
}

TEST_F(walking, a_window_closed_on_the_heros_turn_gives_the_monsters_no_round) {
  level({"m@."});
  // Plenty of health keeps the hero from dying in the course of the 100 frames.
  global.hp = global.maxhp = 1000;
  monster().special = sp_none;
  wait_for_his_turn();
  stage.hold_hero();
  stage.free_hero(5);
  for (int frame = 0; frame < 100; ++frame) {
    wait(1);
    ASSERT_EQ(hero().hod, hod_hero) << frame;
  }
  EXPECT_FALSE(hero().go);
}

}  // namespace
}  // namespace mirefall
