/*
 * Opens the level map over a small walled level and checks what a finger on the board does: which
 * tile lights up, where the hero walks and when the window closes. unfold builds the level, taps
 * the map button and waits for the window to stop sliding. spot turns a level tile into a point on
 * the screen from the window's current position, so it has to be called after that. A tap that
 * finds a tile closes the board, and one that falls between tiles leaves it open.
 */
#include "hero/hud_buttons.h"
#include "meta/guid.h"
#include "screens/gui_locationmap.h"
#include "support/level_fixture.h"

namespace mirefall {
namespace {

using testing::Contains;
using testing::Not;

class level_map : public level_test {
 protected:
  void unfold() {
    // The wall across the middle has its one gap in column 4, so (2, 2) is reached by a detour,
    // (1, 2) is wall and (0, 2) is floor without a way in.
    level({"@....",  //
           "####.",  //
           ".#..."});
    wait(1);
    tap(the<gui_map>());
    wait_until([&] { return the<gui_locationmap>().arrived(); });
  }
  vec2 spot(int column, int row) {
    return the<gui_locationmap>().pos + gui_locationmap::hit_point(tile::at(centre(column, row)));
  }
};

TEST_F(level_map, shows_the_hero_where_a_tap_would_find_him) {
  unfold();
  const auto icons = drawn(sprite::gui_locationmap_icon);
  ASSERT_EQ(icons.size(), 21U * 21U);
  const auto marker = std::ranges::find(icons, dmap_player, &sprite_command::frame);
  ASSERT_NE(marker, icons.end());
  // The icon's box counts from where it is drawn, and its centre must be the very point that a tap
  // on tile (0, 0) uses.
  EXPECT_EQ((marker->sheet->box() + marker->at).centre(), spot(0, 0));
}

TEST_F(level_map, sends_the_hero_to_any_tile_that_he_can_reach) {
  unfold();
  // Tiles lie 20 apart on the board. An offset of 9 still picks the tile, while one of 10 picks
  // none.
  tap(spot(2, 2) + vec2{9, 0});
  EXPECT_FALSE(stage.modal());
  wait_until([&] { return !hero().following(); });
  EXPECT_EQ(hero().pos, centre(2, 2));
}

TEST_F(level_map, a_walk_from_the_board_is_silent_and_a_tap_turns_it_once_the_hero_is_free) {
  unfold();
  tap(spot(4, 2));
  wait(5);
  EXPECT_TRUE(hero().following());
  EXPECT_THAT(heard, Not(Contains("go")));

  tap_tile(2, 0);
  wait_until([&] { return !hero().following(); });
  EXPECT_EQ(hero().pos, centre(2, 0));
  EXPECT_THAT(heard, Contains("go"));
}

TEST_F(level_map, closes_without_a_walk_on_a_wall_or_a_walled_off_tile) {
  for (const int column : {0, 1}) {
    unfold();
    tap(spot(column, 2));
    wait(30);
    EXPECT_FALSE(stage.modal());
    EXPECT_EQ(hero().pos, centre(0, 0));
  }
}

TEST_F(level_map, a_finger_between_two_tiles_lights_one_and_picks_neither) {
  // The highlight is the icon drawn last, with frame 17, so the back of the list tells whether it
  // is there.
  const auto lit = [&] { return drawn(sprite::gui_locationmap_icon).back().frame == 17; };
  unfold();
  press(spot(2, 0) + vec2{10, 0});
  EXPECT_TRUE(lit());
  release();
  EXPECT_FALSE(lit());
  EXPECT_TRUE(stage.exists<gui_locationmap>());
}

TEST_F(level_map, the_finger_that_dismisses_the_guide_picks_no_tile) {
  new_hero(voin);
  global.guid[chain_level_map] = false;
  unfold();
  wait_until([&] { return the<guid>().arrived(); });
  // The finger goes down while the guide is up and lifts after it has gone. Taken as a pick, it
  // would have closed the board.
  press(the<gui_locationmap>().pos + gui_locationmap::hit_point({15, 8}));
  wait_until([&] { return !stage.exists<guid>(); });
  release();
  EXPECT_TRUE(stage.exists<gui_locationmap>());
}

TEST_F(level_map, draws_the_board_from_its_dungeons_icons_under_the_level_number) {
  const std::vector<std::pair<dungeon_number, const sprite_sheet*>> cases{
      {no_dungeon, nullptr},
      {damned_rock, &sprite::gui_locationmap_icon},
      {dark_forest, &sprite::gui_locationmap_icon2},
      {grim_castle, &sprite::gui_locationmap_icon3}};
  for (const auto& [dungeon, icons] : cases) {
    SCOPED_TRACE(dungeon);
    unfold();
    // Set once the level is built and drawn one frame later. With no_dungeon none of the three
    // icon sheets is drawn, yet taps still pick tiles.
    global.dungeongame = dungeon;
    global.dunge = 7;
    wait(1);
    EXPECT_THAT(texts(), Contains(" 7"));
    for (const sprite_sheet* each :
         {&sprite::gui_locationmap_icon, &sprite::gui_locationmap_icon2, &sprite::gui_locationmap_icon3}) {
      EXPECT_EQ(drawn(*each).size(), each == icons ? 21U * 21U : 0U);
    }
    tap(spot(2, 2));
    wait_until([&] { return !hero().following(); });
    EXPECT_EQ(hero().pos, centre(2, 2));
  }
}

TEST_F(level_map, the_highlight_follows_the_finger_and_stays_where_no_tile_is_near) {
  unfold();
  const auto lit_at = [&]() -> std::optional<vec2> {
    const auto icons = drawn(sprite::gui_locationmap_icon);
    if (icons.empty() || icons.back().frame != 17) return std::nullopt;
    return (icons.back().sheet->box() + icons.back().at).centre();
  };
  // Exactly between two tiles, the one further on lights up.
  press(spot(2, 0) + vec2{10, 0});
  EXPECT_EQ(lit_at(), spot(3, 0));
  // Midway between four tiles none is near enough, so the earlier highlight stays at (3, 0), but a
  // release here picks nothing.
  move(spot(2, 0) + vec2{10, 10});
  EXPECT_EQ(lit_at(), spot(3, 0));
  move(spot(4, 2) + vec2{0, 9});
  EXPECT_EQ(lit_at(), spot(4, 2));
  move(spot(2, 0) + vec2{10, 10});
  release();
  EXPECT_EQ(lit_at(), std::nullopt);
  EXPECT_TRUE(stage.exists<gui_locationmap>());
  EXPECT_EQ(hero().pos, centre(0, 0));
}

TEST_F(level_map, slides_in_from_the_left_in_twenty_frames_and_answers_meanwhile) {
  level({"@...."});
  wait(1);
  press(the<gui_map>().scene_pos() - stage.view().corner + the<gui_map>().bounds().centre() -
        the<gui_map>().pos);
  // The window covers 480 in steps of 24, which makes 20 frames: one passes with the press, one
  // with the release, and 18 are left to wait for.
  EXPECT_EQ(the<gui_locationmap>().pos.x, 1 - 480 + 24);
  release();
  EXPECT_EQ(the<gui_locationmap>().pos.x, 1 - 480 + 48);
  EXPECT_EQ(wait_until([&] { return the<gui_locationmap>().arrived(); }), 18);
  EXPECT_EQ(the<gui_locationmap>().pos, (vec2{1, 100}));

  tap(the<gui_locationmap>(), gui_locationmap::close_zone);
  tap(the<gui_map>());
  // Five frames on, the window is still sliding, and its close zone already works wherever it has
  // got to.
  wait(5);
  tap(the<gui_locationmap>(), gui_locationmap::close_zone);
  EXPECT_FALSE(stage.exists<gui_locationmap>());
}

}  // namespace
}  // namespace mirefall
