/*
 * Gives the hero statuses, lets them run out by counted kills and compares his four
 * characteristics with worked-out numbers. They start at 20 each, with 10 more strength from items
 * kept apart, so a changed figure shows which effects are running and how they combine. The last
 * test is about where the signs stand over his head.
 */
#include "hero/status.h"

#include "dungeon/exits.h"
#include "support/level_fixture.h"

namespace mirefall {
namespace {

using testing::ElementsAre;

class statuses : public level_test {
 protected:
  statuses() {
    level({"@"});
    global.at = global.df = global.ag = global.re = 20;
    global.items.sums = {.atp = 10};
  }

  std::array<double, 4> values() const { return {global.at, global.df, global.ag, global.re}; }

  // Statuses run down by kills, and one frame is run before a test looks at the result.
  void kill() {
    hero().count_kill();
    wait(1);
  }
};

TEST_F(statuses, each_shows_its_picture_lasts_its_kills_and_gives_back_what_it_changed) {
  struct kind_row {
    status_kind kind;
    std::string_view picture;
    // Strength rises by 15, half of 20 plus the 10 from items, and the other buffs add 10, half of
    // 20. `effect_proklyat` takes 6, three tenths of 20, from all four and leaves the items' 10
    // out.
    std::array<double, 4> while_it_runs;
  };
  const std::vector<kind_row> kinds{
      {effect_poison, "effect_poison", {20, 20, 20, 20}},
      {effect_fire, "effect_fire", {20, 20, 20, 20}},
      {effect_blood, "effect_blood", {20, 20, 20, 20}},
      {effect_brain, "effect_brain", {20, 20, 20, 20}},
      {effect_perelom, "effect_perelom", {20, 20, 20, 20}},
      {effect_balance, "effect_balance", {20, 20, 20, 20}},
      {effect_slepota, "effect_slepota", {20, 20, 20, 20}},
      {effect_illuzia, "effect_illuzia", {20, 20, 20, 20}},
      {effect_proklyat, "effect_proklyat", {14, 14, 14, 14}},
      {effect_strengh, "effect_strengh", {35, 20, 20, 20}},
      {effect_durabil, "effect_durabil", {20, 30, 20, 20}},
      {effect_agil, "effect_agil", {20, 20, 30, 20}},
      {effect_resist, "effect_resist", {20, 20, 20, 30}},
  };
  for (const kind_row& row : kinds) {
    SCOPED_TRACE(row.picture);
    heard.clear();
    give_status(stage, row.kind, 2);
    wait(1);
    EXPECT_EQ(the<effect>().kind(), row.picture);
    EXPECT_THAT(heard, testing::Contains("negativ"));
    EXPECT_EQ(values(), row.while_it_runs);
    kill();
    EXPECT_EQ(the<effect>().step, 1);
    EXPECT_EQ(values(), row.while_it_runs);
    kill();
    EXPECT_FALSE(stage.exists<effect>());
    EXPECT_THAT(values(), ElementsAre(20, 20, 20, 20));
    EXPECT_THAT((std::array{global.ateff, global.dfeff, global.ageff, global.reeff}), testing::Each(0));
  }
}

TEST_F(statuses, a_potion_buff_lasts_three_kills_and_is_not_given_twice) {
  EXPECT_TRUE(give_status(stage, effect_strengh, 3));
  // The refused gift does not lengthen the first one to 9 kills either, as its end after the third
  // kill shows.
  EXPECT_FALSE(give_status(stage, effect_strengh, 9));
  kill();
  kill();
  EXPECT_THAT(values(), ElementsAre(35, 20, 20, 20));
  kill();
  EXPECT_FALSE(has_status(stage, effect_strengh));
  EXPECT_THAT(values(), ElementsAre(20, 20, 20, 20));
}

TEST_F(statuses, what_still_runs_is_worked_out_afresh_when_something_ends) {
  give_status(stage, effect_strengh, 3);
  give_status(stage, effect_proklyat, 1);
  weaken_hero(stage, 2);
  EXPECT_THAT(values(), ElementsAre(12, 7, 7, 7));
  kill();
  // Halving the potion's 35 would give 17.5. The 20 fits a fresh reckoning with the weakness
  // first: 20 becomes 10, and the potion adds half of 10 plus the items' 10.
  EXPECT_THAT(values(), ElementsAre(20, 10, 10, 10));
  kill();
  EXPECT_THAT(values(), ElementsAre(35, 20, 20, 20));
}

TEST_F(statuses, all_ended_at_once_leave_only_the_weakness_and_then_nothing) {
  for (const status_kind kind : {effect_proklyat, effect_strengh, effect_agil}) give_status(stage, kind, 3);
  weaken_hero(stage, 2);
  end_all_statuses(stage);
  wait(1);
  EXPECT_THAT(values(), ElementsAre(10, 10, 10, 10));
  kill();
  kill();
  EXPECT_THAT(values(), ElementsAre(20, 20, 20, 20));
  EXPECT_THAT((std::array{global.ateff, global.dfeff, global.ageff, global.reeff}), testing::Each(0));
}

TEST_F(statuses, a_rebuild_renews_any_buff_as_half_of_everything_until_the_next_kill) {
  hero().brs = brs_divine_shield;
  global.change_for_now(characteristic::resistance, 50);
  give_status(stage, effect_poison, 1);
  end_status(stage, effect_poison);
  // Ending the poison, which changes no characteristic, leaves the 50 on resistance in place.
  EXPECT_THAT(values(), ElementsAre(20, 20, 20, 70));

  give_status(stage, effect_agil, 3);
  end_potion_buff(stage);
  // Ending the potion does rebuild the figures: the 50 on resistance is gone, and half of 20 is
  // added to all four.
  EXPECT_THAT(values(), ElementsAre(30, 30, 30, 30));
  kill();
  EXPECT_EQ(hero().brs, brs_none);
  EXPECT_THAT(values(), ElementsAre(20, 20, 20, 20));
}

TEST_F(statuses, a_level_kept_through_a_won_challenge_has_its_own_again_and_no_others) {
  give_status(stage, effect_strengh, 3);
  stage.enter_challenge(challenge_rat_hunt);
  wait(1);
  give_status(stage, effect_proklyat, 3);
  global.chall[challenge_rat_hunt] = chall_done;
  finish_challenge(stage);
  wait(1);
  EXPECT_THAT(values(), ElementsAre(35, 20, 20, 20));
}

TEST_F(statuses, they_stand_over_his_head_by_age_and_close_up) {
  const auto places = [&] {
    std::vector<double> across;
    for (const effect& status : stage.all<effect>()) across.push_back(status.pos.x - hero().pos.x);
    return across;
  };
  give_status(stage, effect_poison, 1);
  for (const status_kind kind : {effect_fire, effect_blood, effect_brain}) give_status(stage, kind, 2);
  // The oldest stands in the middle, the next 42 to the left, the third 42 to the right, and the
  // fourth shares that place.
  EXPECT_THAT(places(), ElementsAre(0, -42, 42, 42));
  kill();
  EXPECT_THAT(places(), ElementsAre(0, -42, 42));
}

}  // namespace
}  // namespace mirefall
