/*
 * Lets a bot play the game by taps, and tests the checks that watch over such play. Challenges are
 * won from the world map through playthrough(), which starts from a saved hero, and are won and
 * lost from within a level, where the level must come back as it was left. The later tests break a
 * sound game on purpose to show that broken_invariant(), progress_watch and unreadable_slot()
 * notice it.
 */
#include "bot/playthrough.h"

#include <gmock/gmock.h>

#include "bot/invariants.h"
#include "bot/progress_watch.h"
#include "bot/strong_hero.h"
#include "core/window.h"
#include "dungeon/challenges.h"
#include "dungeon/quest_open.h"
#include "frontend/career.h"
#include "hero/player.h"
#include "support/level_fixture.h"

namespace mirefall {
namespace {

class challenge_by_taps : public testing::TestWithParam<int> {};

TEST_P(challenge_by_taps, is_won_from_the_world_map_and_left_by_the_hatch) {
  // The number alone decides the rest: the remainder takes the classes in turn, and the division
  // finds the dungeon, so challenges 1 to challenges_per_dungeon are fought in dungeon 1.
  const auto challenge = static_cast<challenge_id>(GetParam());
  const bot_orders orders{
      .of = static_cast<hero_class>(challenge % class_count + 1),
      .dungeon = static_cast<dungeon_number>((challenge - 1) / challenges_per_dungeon + 1)};
  hero_record hero = strong_hero(orders.of, orders.seed);
  hero.raise(characteristic::strength, 1000);  // Short fights make a short test.
  hero.point = 0;
  hero.chall[challenge] = chall_open;
  memory_storage files;
  save_hero(files, hero);

  chall_state state = chall_open;
  const run_report report = playthrough(files, orders).play([&](game_world& stage) {
    // Noted on each call, as the world is at hand only inside the condition. Arriving in the maze
    // room stops the run too, and then the state tells whether the challenge had been won.
    state = stage.global.chall[challenge];
    return stage.in_scene(scene::mazeroom) || (state == chall_done && stage.in_scene(scene::map));
  });
  EXPECT_EQ(report.end, outcome::reached) << report.trouble;
  EXPECT_EQ(state, chall_done);
}

INSTANTIATE_TEST_SUITE_P(every, challenge_by_taps, testing::Range(1, challenge_count + 1));

// A run that the game never writes: a level beyond the first, in no dungeon. Every dungeon's panel offers a
// new run, whose difficulty cannot be changed while the old one lasts.
TEST(difficulty_panel, over_a_run_in_progress_is_taken_as_it_stands) {
  const bot_orders orders{.of = mag, .difficulty = hard};
  hero_record hero = strong_hero(orders.of, orders.seed);
  hero.dunge = 5;
  hero.dungeongame = no_run;
  memory_storage files;
  save_hero(files, hero);

  const run_report report =
      playthrough(files, orders).play([](game_world& stage) { return stage.in_scene(scene::mazeroom); });
  EXPECT_EQ(report.end, outcome::reached) << report.trouble;
  // The saved run stood at 5, so 1 shows that a new one was begun.
  EXPECT_EQ(report.dunge, 1);
  EXPECT_LT(report.frames, 1000);
}

// Starts a challenge from inside a real level. census() is taken before and after, and equal lists
// mean that the same things stand in the same order, places and frames, with the same health.
class challenge_from_a_level : public level_test, public testing::WithParamInterface<int> {
 protected:
  /// All that stands in the level, the hero included: what it is, where, its frame and a monster's health.
  auto census() {
    std::vector<std::tuple<std::string_view, double, double, int, int>> all;
    for (const entity& thing : stage.all_with_sleepers<blocker>()) {
      const auto* foe = dynamic_cast<const enemy*>(&thing);
      all.emplace_back(thing.kind(), thing.pos.x, thing.pos.y, thing.frame, foe != nullptr ? foe->hp : 0);
    }
    // Zeros stand in for the hero's frame and health, so just the kind and the place are compared.
    all.emplace_back(hero().kind(), hero().pos.x, hero().pos.y, 0, 0);
    return all;
  }

  /// Lets the bot play on by taps until the condition holds or long enough has passed.
  void play_until(const std::function<bool()>& done) {
    const bot_orders orders;
    hand finger{stage, [] {}};
    bot player{
        .stage = stage, .global = global, .orders = orders, .finger = finger, .whim = random_source{1}};
    while (!done() && stage.frame_number() < 40'000) player.move();
  }
};

TEST_P(challenge_from_a_level, is_lost_by_taps_and_leaves_the_hero_and_the_level_as_they_were) {
  const auto challenge = static_cast<challenge_id>(GetParam());
  new_hero(static_cast<hero_class>(challenge % class_count + 1));
  // One point of health makes the loss quick.
  global.hp = 1;
  global.key = 2;
  global.level = 40;  // The monsters grow with it.
  global.chall[challenge] = chall_open;
  real_level();
  const quest_open& offer = stage.spawn<quest_open>({}, challenge);
  // Copies the hero_state part of the globals before the offer is accepted; the same part is
  // compared once the hero is back.
  const hero_state entrant = global;
  const auto kept = census();
  const int monsters = ctrl().enemycol;
  tap(offer, quest_open::accept_zone);
  ASSERT_EQ(stage.challenge(), challenge);

  play_until([&] { return ctrl().outcome() != challenge_outcome::open; });
  ASSERT_EQ(ctrl().outcome(), challenge_outcome::lost);
  wait_until([&] { return stage.in_scene(scene::mazeroom); });

  EXPECT_TRUE(static_cast<const hero_state&>(global) == entrant);
  EXPECT_EQ(global.chall[challenge], chall_open);
  EXPECT_EQ(census(), kept);
  EXPECT_EQ(ctrl().enemycol, monsters);
  EXPECT_FALSE(stage.modal());
}

TEST_P(challenge_from_a_level, is_won_by_taps_and_the_level_resumes_as_it_was) {
  const auto challenge = static_cast<challenge_id>(GetParam());
  const auto hero_class_ = static_cast<hero_class>(challenge % class_count + 1);
  new_hero(hero_class_);
  // Replaces the hero_record part alone and leaves the other globals as new_hero() and the fixture
  // set them.
  static_cast<hero_record&>(global) = strong_hero(hero_class_, 1);
  global.raise(characteristic::strength, 1000);
  global.dungeongame = static_cast<dungeon_number>((challenge - 1) / challenges_per_dungeon + 1);
  global.key = 2;
  global.chall[challenge] = chall_open;
  real_level();
  const quest_open& offer = stage.spawn<quest_open>({}, challenge);
  const auto kept = census();
  const int monsters = ctrl().enemycol;
  const int gold = global.gold;
  tap(offer, quest_open::accept_zone);
  ASSERT_EQ(stage.challenge(), challenge);

  play_until([&] { return stage.in_scene(scene::mazeroom); });
  ASSERT_TRUE(stage.in_scene(scene::mazeroom));

  EXPECT_EQ(global.chall[challenge], chall_done);
  EXPECT_EQ(global.key, 2);
  // At least the prize, since more gold may be gained on the way.
  EXPECT_GE(global.gold, gold + row_of(challenge).prize.gold);
  EXPECT_EQ(census(), kept);
  EXPECT_EQ(ctrl().enemycol, monsters);
}

INSTANTIATE_TEST_SUITE_P(every, challenge_from_a_level, testing::Range(1, challenge_count + 1));

class invariants : public level_test {
 protected:
  invariants() { level({"@..m"}); }

  /// Does some harm that the next check must find, and undoes it.
  template <class Value>
  void expect_noticed(Value& member, Value wrong) {
    const Value right = std::exchange(member, wrong);
    EXPECT_NE(broken_invariant(stage), std::nullopt);
    member = right;
    // Shows that the changed member was the cause, and leaves the level whole for the next call.
    EXPECT_EQ(broken_invariant(stage), std::nullopt);
  }
};

TEST_F(invariants, notice_what_has_gone_wrong) {
  expect_noticed(hero().pos, tile{0, 1}.centre());
  expect_noticed(ctrl().enemycol, 2);
  expect_noticed(global.items.sums.atp, 1);
  expect_noticed(global.gold, -1);

  // The grid is swapped as a whole: a copy with the hero's own place blocked goes in, and the
  // right one comes back.
  path_grid clogged = ctrl().grid;
  clogged.block(hero().pos);
  expect_noticed(ctrl().grid, clogged);

  // Comes last because the window is not taken away again.
  stage.spawn<window_overlay>({});
  EXPECT_NE(broken_invariant(stage), std::nullopt);
}

TEST_F(invariants,
       take_a_kill_or_a_blow_that_leaves_the_monsters_weaker_than_ever_since_the_last_kill_as_advance) {
  // The watch keeps the lowest health so far. From a start of H, the health goes to H - 5
  // (advance), H and H - 5 (none), then H - 6 (advance). The kill counts as an advance, and after
  // it a rise by 10 and a fall back to H - 6 are none.
  progress_watch progress;
  EXPECT_FALSE(progress.advanced(stage));
  monster().hp -= 5;
  EXPECT_TRUE(progress.advanced(stage));
  EXPECT_FALSE(progress.advanced(stage));

  // Healed as fast as it is struck.
  monster().hp += 5;
  EXPECT_FALSE(progress.advanced(stage));
  monster().hp -= 5;
  EXPECT_FALSE(progress.advanced(stage));
  monster().hp -= 1;
  EXPECT_TRUE(progress.advanced(stage));

  ++global.killer;
  EXPECT_TRUE(progress.advanced(stage));
  monster().hp += 10;
  EXPECT_FALSE(progress.advanced(stage));
  monster().hp -= 10;
  EXPECT_FALSE(progress.advanced(stage));
}

// The writer keeps a value within its bounds, and a run's dungeon may not be 0 though it lies within them.
TEST(slot_read_back, finds_a_slot_written_with_a_value_that_picking_the_hero_refuses) {
  memory_storage files;
  // Stands between the game and the files, so that unreadable_slot() can tell what has been
  // written.
  slot_watch watched{files};
  services host;
  game played(watched, host, 1);
  pick_hero(played, voin);
  EXPECT_EQ(unreadable_slot(played, watched), std::nullopt);

  played.global.dungeongame = no_dungeon;
  played.saves.write_slot();
  EXPECT_NE(unreadable_slot(played, watched), std::nullopt);
  // The bad slot is reported once; without a new write there is nothing more to tell.
  EXPECT_EQ(unreadable_slot(played, watched), std::nullopt);

  played.global.dungeongame = dark_forest;
  played.saves.write_slot();
  EXPECT_EQ(unreadable_slot(played, watched), std::nullopt);
  EXPECT_TRUE(played.saves.read_slot(voin));
}

}  // namespace
}  // namespace mirefall
