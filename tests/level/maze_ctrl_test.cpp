/*
 * Checks the levels the game builds and the upkeep the maze controller does on them afterwards.
 * Rules about a whole maze are tried on real levels, whose contents are tallied with the sleepers
 * included; the finer rules are tried on small maps laid out from strings, one cause at a time.
 * The dungeon and the level number go into the global state before a level is built, because its
 * contents depend on them. Many effects appear only as frames run, so the tests wait before they
 * look.
 */
#include <map>

#include "dungeon/gui_slotmachin.h"
#include "dungeon/luck.h"
#include "hero/effect_bolvan.h"
#include "hero/hud.h"
#include "level/scenery.h"
#include "support/level_fixture.h"

namespace mirefall {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

class levels : public level_test {
 protected:
  // Sleeping entities are counted too; the awake ones alone would come out short of what the level
  // holds.
  int count_of(std::string_view kind) {
    const auto everyone = stage.all_with_sleepers<entity>();
    return static_cast<int>(
        std::count_if(everyone.begin(), everyone.end(), [&](const entity& e) { return e.kind() == kind; }));
  }
};

TEST_F(levels, stand_complete_in_every_dungeon_with_the_hatch_shut_by_a_boss) {
  new_hero(vor);
  for (const dungeon_number dungeon : {damned_rock, dark_forest, grim_castle}) {
    // Levels 5 and 25 are multiples of five, so they must have a boss and a shut hatch; 1 and 24
    // must have neither.
    for (const int dunge : {1, 5, 24, 25}) {
      global.dungeongame = dungeon;
      global.dunge = dunge;
      real_level();
      const bool boss_level = dunge % 5 == 0;
      EXPECT_EQ(count_of("wall") + count_of("path"), 21 * 21);
      EXPECT_EQ(count_of("background"), dungeon == dark_forest ? 1 : 0);
      EXPECT_EQ(count_of("boss"), boss_level ? 1 : 0);
      EXPECT_EQ(ctrl().enemycol, stage.count<enemy>());
      EXPECT_EQ(the<luck>().frame, boss_level ? luck_closed : luck_open);
      EXPECT_EQ(ctrl().dmap[hero().pos], dmap_player);
      EXPECT_TRUE(stage.view().area().contains(hero().pos));
      EXPECT_TRUE(stage.exists<GUI>() && stage.exists<slot>());
      wait(10);
      EXPECT_GT(count_of("decor"), count_of("torch_light") / 2);
    }
  }
}

TEST_F(levels, stand_closed_populated_and_winnable_at_every_depth_of_every_dungeon) {
  // What never leaves the hero's way: all else can be killed, opened, broken, used up or led away.
  const auto stays = [](std::string_view kind) {
    return kind == "wall" || kind == "shop" || kind == "chasha" || kind == "sunduk2" ||
           kind == "sunduk_prize" || kind == "obelisk_quest";
  };
  // Both bounds are inclusive. A kind that is missing from a level reads as 0 from the count map,
  // so it passes where the lower bound is 0 and fails elsewhere.
  const std::map<std::string_view, std::pair<int, int>> ranges{
      {"sunduk", {10, 20}}, {"bochka", {5, 10}},  {"enemy1", {30, 40}},
      {"sunduk2", {0, 3}},  {"obelisk", {0, 3}},  {"chasha", {0, 2}},
      {"shop", {1, 3}},     {"lovushka", {2, 6}}, {"totem", {0, 1}}};
  new_hero(vor);
  for (const dungeon_number dungeon : {damned_rock, dark_forest, grim_castle}) {
    // HasFailure stays true once set, so the first bad level ends this loop and keeps the later
    // dungeons from running any level at all.
    for (int dunge = 1; dunge <= levels_per_dungeon && !HasFailure(); ++dunge) {
      SCOPED_TRACE(testing::Message() << "dungeon " << dungeon << ", level " << dunge);
      global.dungeongame = dungeon;
      global.dunge = dunge;
      real_level();

      std::map<std::string_view, int> count;
      // Tiles are counted for each place, since a total of 441 would also come out with two tiles
      // on one place and none on another.
      tile_map<int> tiles_made;
      path_grid open_way{maze_tiles, maze_tiles, tile_size};
      std::vector<std::pair<std::string_view, vec2>> standing;
      int keys = 0;
      for (const entity& e : stage.all_with_sleepers<entity>()) {
        ++count[e.kind()];
        if (e.kind() == "wall" || e.kind() == "path") tiles_made.set(e.pos, tiles_made[e.pos] + 1);
        if (stays(e.kind())) open_way.block(e.pos);
        if (ranges.contains(e.kind()) || e.kind() == "boss" || e.kind() == "luck")
          standing.emplace_back(e.kind(), e.pos);
      }
      for (const enemy& foe : stage.all_with_sleepers<enemy>()) keys += foe.key ? 1 : 0;

      const bool boss_level = dunge % 5 == 0;
      EXPECT_TRUE(std::ranges::all_of(every_tile, [&](tile at) { return tiles_made[at] == 1; }));
      // Outside the inner ring a tile must be closed twice over: in the controller's wall grid and
      // by a wall entity at its centre.
      EXPECT_TRUE(std::ranges::all_of(every_tile, [&](tile at) {
        return at.inside_ring() || (ctrl().walls[at] && stage.at_point<wall>(at.centre()) != nullptr);
      }));
      for (const auto& [kind, range] : ranges)
        EXPECT_THAT(count[kind], AllOf(Ge(range.first), Le(range.second))) << kind;
      EXPECT_EQ(count["player"] + count["luck"], 2);
      EXPECT_EQ(count["boss"], boss_level ? 1 : 0);
      // Keys are carried by monsters, and there must be as many of them as there are sunduk2 in
      // the level.
      EXPECT_EQ(keys, count["sunduk2"]);
      EXPECT_EQ(ctrl().enemycol, count["enemy1"] + count["boss"]);
      EXPECT_EQ(the<luck>().frame, boss_level ? luck_closed : luck_open);

      // He can come to every floor tile, and up to everything that stands in the level.
      const vec2 start = hero().pos;
      for (const tile at : every_tile) {
        if (!open_way.blocked(at.centre())) {
          EXPECT_TRUE(open_way.route(start, at.centre())) << at.column << ", " << at.row;
        }
      }
      for (const auto& [kind, at] : standing) {
        // Things that stay, such as shops, block their own tile in the grid, so the goal itself
        // may be blocked here; otherwise no route to them could be found.
        EXPECT_TRUE(open_way.route(start, at, path_grid::goal::may_be_blocked)) << kind;
      }
    }
  }
}

TEST_F(levels, open_the_slot_machine_once_when_the_last_monster_is_gone) {
  level({"@.m"});
  wait(5);
  EXPECT_FALSE(stage.exists<gui_slotmachin>());
  monster().hp = 0;
  // Frames go on well after the kill, so a machine that was opened again and again would show up
  // as a count above 1.
  wait(120);
  EXPECT_EQ(stage.count<gui_slotmachin>(), 1);
  EXPECT_EQ(ctrl().enemycol, maze_ctrl::level_done);
}

// Column 3 is three tiles away and appears in both rows, as floor and as wall; column 4 is one too
// far and stays dmap_none.
TEST_F(levels, show_on_the_minimap_within_three_tiles_of_the_hero) {
  level({"@.....",  //
         "c#####"});
  wait(2);
  EXPECT_EQ(ctrl().dmap[centre(0, 0)], dmap_player);
  EXPECT_EQ(ctrl().dmap[centre(0, 1)], dmap_sunduk);
  EXPECT_EQ(ctrl().dmap[centre(3, 0)], dmap_path);
  EXPECT_EQ(ctrl().dmap[centre(3, 1)], dmap_wall);
  EXPECT_EQ(ctrl().dmap[centre(4, 0)], dmap_none);
  EXPECT_EQ(ctrl().dmap[centre(4, 1)], dmap_none);
}

// One frame after a jump of eight columns the new surroundings must already be drawn. A view of
// 480 by 800 with tiles of 84 takes at least 6 columns (504) and 10 rows (840), hence the 60
// sprites.
TEST_F(levels, fill_the_view_even_in_the_frame_in_which_it_jumps) {
  level({"@........"});
  wait(10);
  hero().put_at(centre(8, 0));
  wait(1);
  EXPECT_GE(drawn(sprite::wall).size() + drawn(sprite::path).size(), 6U * 10U);
}

TEST_F(levels, a_broken_wall_becomes_floor_and_its_neighbours_are_fitted) {
  level({"@#."});
  EXPECT_TRUE(ctrl().wall_between(centre(0, 0), centre(2, 0)));
  EXPECT_TRUE(ctrl().break_wall(centre(1, 0)));
  EXPECT_FALSE(ctrl().wall_between(centre(0, 0), centre(2, 0)));
  // The wall above the gap has lost its neighbour below, so its frame must have been chosen anew.
  EXPECT_EQ(stage.at_point<wall>(centre(1, -1))->frame, 16);
  EXPECT_NE(stage.at_point<floor_tile>(centre(1, 0)), nullptr);
  // Path finding has to know of the gap as well, not only the drawing.
  EXPECT_TRUE(ctrl().compute(centre(2, 0)));

  // This tile is floor by now, and the other two spots lie on the border of the maze or beyond it,
  // so all three are refused and the maze stays closed.
  EXPECT_FALSE(ctrl().break_wall(centre(1, 0)));
  EXPECT_FALSE(ctrl().break_wall(tile{0, 5}.centre()));
  EXPECT_FALSE(ctrl().break_wall(tile{5, 21}.centre()));
}

TEST_F(levels, a_wall_takes_what_grew_on_it_along) {
  real_level();
  wait(10);
  // In a level without decor the loop below would pass without having checked anything.
  ASSERT_GT(count_of("decor"), 0);
  // Border walls refuse to break, which is why decor outside the inner ring may still be there
  // afterwards.
  for (const tile at : every_tile) ctrl().break_wall(at.centre());
  for (const entity& e : stage.all_with_sleepers<entity>()) {
    EXPECT_FALSE((e.kind() == "decor" || e.kind() == "torch_light") && tile::at(e.pos).inside_ring());
  }
}

TEST_F(levels, no_tile_is_free_that_holds_the_hero_his_figure_the_hatch_or_a_sleeper) {
  // Columns 0 to 4 hold the hero, his figure, the hatch, a chest and a wall, and column 9 the
  // sleeping monster. Column 5 counts as free in spite of its t, just like the plain floor in 6 to
  // 8.
  level({"@.Hc#t...m"});
  stage.spawn<effect_bolvan>(centre(1, 0), sprite::s_player);
  wait(2);
  ASSERT_FALSE(monster().awake());
  std::string free;
  for (int column = 0; column < 10; ++column) free += ctrl().free_tile(centre(column, 0)) ? '+' : '-';
  EXPECT_EQ(free, "-----++++-");
}

TEST_F(levels, archers_get_one_shot_for_each_visit_of_a_tile) {
  level({"@."});
  ctrl().mark_archer_shot();
  // Five frames of standing still do not rearm the archers; the walk to another tile below does.
  wait(5);
  EXPECT_FALSE(ctrl().archers_may_shoot());
  for (const int column : {1, 0}) {
    tap_tile(column, 0);
    wait(30);
    EXPECT_TRUE(ctrl().archers_may_shoot());
  }
  ctrl().mark_archer_shot();
  ctrl().rearm_archers();
  EXPECT_TRUE(ctrl().archers_may_shoot());
}

}  // namespace
}  // namespace mirefall
