/*
 * Tests which kinds of monster each depth offers and how their values change with the hero's
 * level, the difficulty and a challenge. The tests set the shared global and then roll, either
 * once against a range or many times to gather the outcomes. Settings stay in force until changed,
 * so their order within a test matters.
 */
#include <set>

#include "enemies/arena.h"

namespace mirefall {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;

auto within(int low, int high) { return AllOf(Ge(low), Le(high)); }

class enemy_kinds : public level_test {
 protected:
  // Gathers the distinct results of 400 draws. The set keeps them sorted, so tests can list the
  // expected values in rising order.
  template <class Draw>
  std::set<int> outcomes(Draw draw) {
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) seen.insert(draw());
    return seen;
  }
};

TEST_F(enemy_kinds, move_up_with_the_depth_and_cover_every_dungeon) {
  level({"@"});
  const auto met_on = [&](dungeon_number dungeon, int depth) {
    global.dungeongame = dungeon;
    global.dunge = depth;
    return outcomes([&] { return choose_monster_kind(stage, false); });
  };
  EXPECT_THAT(met_on(damned_rock, 1), ElementsAre(0, 1, 2));
  EXPECT_THAT(met_on(dark_forest, 10), ElementsAre(33, 34, 35, 36, 37, 38));
  std::set<int> all;
  for (const dungeon_number dungeon : {damned_rock, dark_forest, grim_castle}) {
    for (int depth = 1; depth <= levels_per_dungeon; ++depth) all.merge(met_on(dungeon, depth));
  }
  // With 0 as the lowest kind, 81 distinct kinds that end at 80 leave no gap.
  EXPECT_EQ(all.size(), 81U);
  EXPECT_EQ(*all.rbegin(), 80);
}

TEST_F(enemy_kinds, values_grow_with_the_hero_and_shrink_on_easy) {
  level({"@"});
  EXPECT_EQ(roll_monster(stage, 0).hp, 15);
  global.difficulty = easy;
  EXPECT_EQ(roll_monster(stage, 0).maxhp, 13);
  global.difficulty = hard;

  global.level = 10;
  EXPECT_THAT(roll_monster(stage, 10).hp, within(75, 90));
  EXPECT_EQ(roll_monster(stage, 10).ex, 900);
  EXPECT_THAT(outcomes([&] { return roll_monster(stage, 10).df; }), ElementsAre(16, 17, 18, 19));
  EXPECT_THAT(roll_monster(stage, kind_elemental_lord).hp, within(462, 525));
  EXPECT_EQ(roll_spawn(stage, 19)->ex, 1920);
  EXPECT_THAT(outcomes([&] { return roll_spawn(stage, 2)->df; }), ElementsAre(7, 8, 9, 10, 11, 12));

  global.level = 40;
  EXPECT_THAT(outcomes([&] { return roll_monster(stage, 20).at; }), ElementsAre(40, 41, 42));
  EXPECT_EQ(roll_monster(stage, 78).hp, 1);
}

// Both monsters fall asleep before the last spawn, so no monster is awake then. The newcomer must
// still be an ordinary one, which means the target is not chosen by looking for one on the stage.
TEST_F(enemy_kinds, only_the_first_monster_of_a_hunt_is_its_target) {
  level({"@.......m.m"}, challenge_elements_lord);
  EXPECT_EQ(monster(0).frame, kind_elemental_lord);
  EXPECT_THAT(monster(1).frame, within(70, 73));
  wait(2);
  ASSERT_FALSE(stage.exists<enemy>());
  EXPECT_THAT(stage.spawn<enemy>(centre(2, 0)).frame, within(70, 73));
}

TEST_F(enemy_kinds, bosses_ignore_the_difficulty_and_are_trimmed_in_a_challenge) {
  new_hero(voin);
  global.level = 20;
  global.dunge = 25;
  global.dungeongame = dark_forest;
  global.difficulty = easy;
  force_highest();
  level({"@..B"});
  EXPECT_EQ(monster().frame, 9);
  EXPECT_THAT(monster().hp, within(630, 679));
  // With draws forced to their highest, these are the tops of the ranges, uncut by easy. The
  // experience is 3000 times level 20.
  EXPECT_THAT((std::array{monster().at, monster().df, monster().ag, monster().re, monster().ex}),
              ElementsAre(50, 70, 42, 90, 60000));

  level({"@..B"}, challenge_titans3);
  EXPECT_EQ(monster().frame, 13);
  EXPECT_THAT((std::array{monster().at, monster().df, monster().ag}), ElementsAre(34, 39, 24));
  EXPECT_EQ(monster().hp, monster().maxhp);
}

}  // namespace
}  // namespace mirefall
