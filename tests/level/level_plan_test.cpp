/*
 * Checks the layout of levels without running the game: the maze, the frames of its walls, and the
 * plans that place the hero, the hatch and everything else. hero_reaches() judges a finished plan
 * by finding routes on the path grid, independently of the plan's own winnable(), which is tried
 * on hand-made corridors. The checks rely on the order of plan.pieces, where the hero is piece 0
 * and the hatch piece 1.
 */
#include "level/level_plan.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <map>

#include "dungeon/challenges.h"
#include "level/autotile.h"
#include "level/maze.h"
#include "platform/path_grid.h"

namespace mirefall {
namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::Ge;
using testing::Le;

auto between(int least, int most) { return AllOf(Ge(least), Le(most)); }

// The seed alone decides the dice, so a plan that fails can be laid out again from the seed in the
// message.
level_plan planned(const level_recipe& recipe, int seed) {
  random_source dice(seed);
  return plan_level(recipe, dice);
}

int carriers(const level_plan& plan, piece what) {
  return static_cast<int>(
      std::ranges::count_if(plan.pieces, [&](const placement& p) { return p.what == what && p.carries; }));
}

// Floor is allowed only inside the ring, so a single gap in the ring itself fails the plan.
bool is_closed(const level_plan& plan) {
  return std::ranges::all_of(every_tile, [&](tile at) { return at.inside_ring() || plan.walls[at]; });
}

/// Asks the grid that the hero really walks on, with all that never leaves its tile in the way.
bool hero_reaches(const level_plan& plan, piece goal) {
  // Ordinary chests and monsters are left out, as they do not bar the way for good. A shop blocks
  // here although winnable() lets the hero past it, so this check is the stricter one about shops.
  constexpr std::array fixtures{piece::shop, piece::chasha, piece::sunduk2, piece::sunduk_prize,
                                piece::obelisk_quest};
  path_grid grid{maze_tiles, maze_tiles, tile_size};
  for (const tile at : every_tile) {
    if (plan.walls[at]) grid.block(at.centre());
  }
  for (const placement& placed : plan.pieces) {
    if (std::ranges::count(fixtures, placed.what) > 0) grid.block(placed.at.centre());
  }
  // Every piece of the kind must have a route. A plan with none of them passes too, so the count
  // has to be checked separately. The goal's own tile may be blocked, because some goals, such as
  // chalices, are fixtures themselves.
  return std::ranges::all_of(plan.pieces, [&](const placement& placed) {
    return placed.what != goal ||
           grid.route(plan.pieces[0].at.centre(), placed.at.centre(), path_grid::goal::may_be_blocked);
  });
}

wall_map solid_rock() {
  wall_map walls;
  for (const tile at : every_tile) walls.set(at, true);
  return walls;
}

TEST(maze, is_a_tree_of_all_cells_until_its_corners_are_knocked_out) {
  for (int seed = 0; seed < 50; ++seed) {
    random_source dice(seed);
    const maze cells = maze_create(dice);
    int passage_ends = 0;
    for (const std::uint8_t word : cells) passage_ends += std::popcount(word);
    // A tree of 100 cells has 99 passages, and each is marked in both of the cells it joins, which
    // makes 198 bits. A word of 0 would be a cell with no way in.
    EXPECT_EQ(passage_ends, 2 * 99);
    EXPECT_THAT(cells, testing::Each(testing::Ne(0)));

    const wall_map walls = maze_draw(cells, dice);
    // Cells lie on odd columns and even rows, so an even column with an odd row is a corner
    // between cells. Without the corners the open tiles are the 100 cells and 99 passages, 199 in
    // all.
    const auto is_corner = [](tile at) { return at.column % 2 == 0 && at.row % 2 == 1; };
    EXPECT_EQ(std::ranges::count_if(every_tile, [&](tile at) { return !walls[at] && !is_corner(at); }), 199);
    // The ring encloses 9 by 9 = 81 such corners, and only part of them may be opened.
    EXPECT_THAT(std::ranges::count_if(every_tile, [&](tile at) { return !walls[at] && is_corner(at); }),
                between(20, 45));
  }
}

TEST(wall_frames, join_an_inner_wall_to_its_neighbours) {
  // By the sides that are open: 1 left, 2 above, 4 right, 8 below.
  constexpr std::array frames{25, 20, 15, 6, 21, 3, 23, 8, 16, 5, 4, 10, 22, 7, 11};
  constexpr tile at{5, 2};
  random_source looks;
  // Runs one past the table on purpose. Masks 0 to 14 are looked up, so 5, with left and right
  // open, expects frame 3. At 15 the wall stands alone, and the random source may pick either of
  // two frames.
  for (unsigned open = 0; open <= frames.size(); ++open) {
    wall_map walls = solid_rock();
    // A set bit means an open side, so a wall goes where the bit is 0.
    for (unsigned k = 0; k < 4; ++k) walls.set(at.beside(side::clockwise[k]), (open >> k & 1U) == 0);
    if (open < frames.size()) {
      EXPECT_EQ(wall_frame(walls, at, looks), frames[open]) << open;
    } else {
      EXPECT_THAT(wall_frame(walls, at, looks), AnyOf(27, 28));
    }
  }
}

// by_rock is the frame when the tile next to the ring on its inner side is wall, and by_floor the
// one when it is open. The four corners touch no inner tile, so their two values are the same.
TEST(wall_frames, give_the_ring_its_own) {
  const struct {
    tile at;
    int by_rock, by_floor;
  } cases[] = {{{5, 1}, 9, 0}, {{0, 5}, 18, 2},   {{20, 5}, 19, 26}, {{5, 21}, 17, 24},
               {{0, 1}, 1, 1}, {{20, 1}, 12, 12}, {{0, 21}, 14, 14}, {{20, 21}, 13, 13}};
  wall_map hall;
  for (const tile at : every_tile) hall.set(at, !at.inside_ring());
  random_source looks;
  for (const auto& c : cases) {
    EXPECT_EQ(wall_frame(solid_rock(), c.at, looks), c.by_rock);
    EXPECT_EQ(wall_frame(hall, c.at, looks), c.by_floor);
  }
}

TEST(level_plans, are_closed_populated_and_winnable_at_every_depth) {
  // Each count must keep to its range, and come to both of its ends.
  const std::map<piece, std::pair<int, int>> ranges{
      {piece::sunduk, {10, 20}}, {piece::bochka, {5, 10}},  {piece::enemy1, {30, 40}},
      {piece::sunduk2, {0, 3}},  {piece::obelisk, {0, 3}},  {piece::chasha, {0, 2}},
      {piece::shop, {1, 3}},     {piece::lovushka, {2, 6}}, {piece::totem, {0, 1}}};
  std::map<piece, std::pair<int, int>> seen;
  // Starts inside out, with the upper end as the least and the lower end as the greatest, so that
  // the first count replaces both. Chests begin at {20, 10}, and a plan with 14 turns that into
  // {14, 14}.
  for (const auto& [what, range] : ranges) seen[what] = {range.second, range.first};

  for (int seed = 0; seed < 3000 && !HasFailure(); ++seed) {
    SCOPED_TRACE(seed);
    // Goes through the depths in turn, starting at 1. Every fifth one must have a boss, and he
    // must be within reach.
    const int dunge = seed % levels_per_dungeon + 1;
    const level_plan plan = planned(dungeon_recipe(dunge), seed);
    EXPECT_TRUE(is_closed(plan));
    EXPECT_TRUE(hero_reaches(plan, piece::luck));
    EXPECT_TRUE(dunge % 5 != 0 || hero_reaches(plan, piece::boss));
    EXPECT_EQ(plan.count(piece::player) + plan.count(piece::luck), 2);
    EXPECT_EQ(plan.count(piece::boss), dunge % 5 == 0 ? 1 : 0);
    // There must be exactly one carrying monster for each sunduk2, with none short and none left
    // over.
    EXPECT_EQ(plan.count(piece::sunduk2), carriers(plan, piece::enemy1));
    for (const auto& [what, range] : ranges) {
      const int count = plan.count(what);
      EXPECT_THAT(count, between(range.first, range.second)) << static_cast<int>(what);
      seen[what] = {std::min(seen[what].first, count), std::max(seen[what].second, count)};
    }
  }
  EXPECT_EQ(seen, ranges);
}

TEST(level_plans, leave_room_around_the_hero_and_the_hatch_and_put_nothing_into_a_wall) {
  for (int seed = 0; seed < 200; ++seed) {
    const level_plan plan = planned(dungeon_recipe(5), seed);
    for (const placement& placed : plan.pieces) {
      ASSERT_FALSE(plan.walls[placed.at]) << seed;
      // These three kinds are exempt from the clearance but not from the wall check above. For the
      // rest the distance is measured from centre to centre.
      if (placed.what == piece::player || placed.what == piece::luck || placed.what == piece::sunduk2)
        continue;
      ASSERT_GT(distance(placed.at.centre(), plan.pieces[0].at.centre()), 100) << seed;
      ASSERT_GT(distance(placed.at.centre(), plan.pieces[1].at.centre()), 100) << seed;
    }
  }
}

TEST(level_plans, give_every_challenge_what_its_goal_takes_within_reach) {
  // Gives each challenge 20 different seeds.
  for (int seed = 0; seed < 20 * challenge_count; ++seed) {
    SCOPED_TRACE(seed);
    const challenge_row& row = row_of(static_cast<challenge_id>(seed % challenge_count + 1));
    const level_plan plan = planned(row.build, seed);
    // Drops to 0 as soon as one piece of the kind is cut off, so an exact count below also proves
    // that all of them can be reached.
    const auto reachable = [&](piece what) { return hero_reaches(plan, what) ? plan.count(what) : 0; };
    const int keys = carriers(plan, piece::enemy1);
    EXPECT_EQ(reachable(piece::luck), 1);
    // A prize that is not locked is absent from the plan, since its chest appears only on winning.
    EXPECT_EQ(reachable(piece::sunduk_prize), row.prize.locked ? 1 : 0);
    switch (row.goal) {
      case challenge_goal::kill_all:
        EXPECT_GE(reachable(piece::enemy1) + reachable(piece::boss), 2);
        break;
      case challenge_goal::find_treasures:
        EXPECT_EQ(reachable(piece::sunduk) + reachable(piece::bochka), 3);
        break;
      case challenge_goal::unlock_prize:
      case challenge_goal::find_crystals:
        // Carrying monsters and barrels may share the three between them; only the sum is fixed.
        EXPECT_EQ(keys + reachable(piece::bochka), 3);
        break;
      case challenge_goal::set_crystals:
        EXPECT_EQ(reachable(piece::obelisk_quest), 3);
        EXPECT_EQ(carriers(plan, piece::sunduk), 3);
        break;
      case challenge_goal::lead_out_lost_ones:
        EXPECT_EQ(reachable(piece::zabluda), 3);
        break;
      case challenge_goal::drink_chalices:
        EXPECT_EQ(reachable(piece::chasha), 3);
        break;
    }
  }
}

TEST(level_plans, are_not_winnable_when_something_bars_the_only_way_for_good) {
  // Builds a corridor one tile wide, from column 3 to column 7, with the piece in its middle, so
  // the hatch can be reached only by getting past that piece.
  const auto corridor_with = [](piece in_the_way) {
    level_plan plan{solid_rock()};
    plan.put(piece::player, {3, 5});
    plan.put(in_the_way, {5, 5});
    plan.put(piece::luck, {7, 5});
    plan.walls.set(tile{4, 5}, false);
    plan.walls.set(tile{6, 5}, false);
    return plan;
  };
  EXPECT_TRUE(corridor_with(piece::sunduk).winnable());
  EXPECT_TRUE(corridor_with(piece::enemy1).winnable());
  EXPECT_TRUE(corridor_with(piece::shop).winnable()) << "he clears a way around himself";
  EXPECT_FALSE(corridor_with(piece::sunduk2).winnable());
  EXPECT_FALSE(corridor_with(piece::obelisk_quest).winnable());

  level_plan with_empty_pocket = corridor_with(piece::sunduk);
  // Column 8 stays wall, so this is floor that the hero can never reach. It holds nothing and the
  // way to the hatch is free, yet the plan must be refused.
  with_empty_pocket.walls.set(tile{9, 5}, false);
  EXPECT_FALSE(with_empty_pocket.winnable());
}

TEST(level_plans, are_laid_out_again_until_they_are_winnable) {
  // So many chalices and merchants easily cut part of a maze off, which makes a first layout
  // likely to fail. The 40 monsters serve as probes: each of them must have a route from the hero
  // in the plan that is finally returned.
  const level_recipe crowded{.monsters = 40, .chalices = 20, .merchants = 20};
  for (int seed = 0; seed < 30; ++seed)
    EXPECT_TRUE(hero_reaches(planned(crowded, seed), piece::enemy1)) << seed;
}

}  // namespace
}  // namespace mirefall
