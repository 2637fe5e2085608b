/*
 * Plays whole fights frame by frame on tiny levels drawn as text, and checks when the monsters
 * strike, from which side, and when the hero's turn comes. A strike is recognised by its sound, so
 * `heard` is cleared before a frame is run and read after it. The helpers number frames from the
 * next one to run, so a test that has already waited or pressed must shift its expected numbers.
 * The later tests leave this rhythm for arrows, charges, a refill, a dropped weapon and the shaken
 * view.
 */
#include <algorithm>

#include "core/message.h"
#include "dungeon/loot.h"
#include "hero/feedback.h"
#include "hero/status.h"
#include "support/level_fixture.h"

namespace mirefall {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// Who struck when, and when the hero's turn began.
struct timeline {
  std::vector<int> strikes;
  std::string sides;  ///< Of the strikers, one letter each: L, U, R or D.
  // Frames on which the state changed to `hod_hero`; a turn that was already running when watching
  // began is not among them.
  std::vector<int> turns;
  bool operator==(const timeline&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const timeline& seen) {
    return out << testing::PrintToString(seen.strikes) << ' ' << seen.sides << " turns "
               << testing::PrintToString(seen.turns);
  }
};

class fight : public level_test {
 protected:
  /// A level whose monsters have no ability, and neither kill nor die.
  void arena(const std::vector<std::string_view>& rows) {
    level(rows);
    global.hp = global.maxhp = 1000;
    // Works on the monsters already on the stage, so a test sets its own exceptions, such as `hp =
    // 1` or an ability, after this call.
    for (enemy& foe : stage.all<enemy>()) {
      foe.frame = 0;
      foe.hp = foe.maxhp = 1000;
      foe.special = sp_none;
      foe.dkrit = true;
    }
  }

  void always_uses(enemy& foe, enemy_special ability) {
    foe.special = ability;
    foe.specialver = 1;
    global.re = 0;
    force(0, 1, 1);
  }

  int count_heard(std::string_view name) const { return static_cast<int>(std::ranges::count(heard, name)); }

  /// Counted from the next frame, which is frame 0.
  std::vector<int> frames_of_strikes(int last_frame) {
    std::vector<int> frames;
    for (int frame = 0; frame <= last_frame; ++frame) {
      // Clearing before the frame ties a sound to that frame. A miss counts as a strike too, and
      // two sounds in one frame still give one entry.
      heard.clear();
      wait(1);
      if (count_heard("attak") + count_heard("miss") > 0) frames.push_back(frame);
    }
    return frames;
  }

  void wait_for_turn() {
    wait_until([&] { return hero().hod == hod_hero; });
  }

  /// Writes down frames `from` to `to`, the next frame being `from`.
  void follow(timeline& seen, int from, int to) {
    // Taken once, so that a recoil during the watch does not shift it. The side is found by
    // comparing with exact zero: if he stood a little to one side here, a monster above or below
    // him would be noted as L or R.
    const vec2 home = hero().pos;
    hod_state before = hero().hod;
    for (int frame = from; frame <= to; ++frame) {
      heard.clear();
      wait(1);
      if (count_heard("attak") + count_heard("miss") > 0) {
        seen.strikes.push_back(frame);
        const vec2 way = hero().obj->home() - home;
        seen.sides += way.x < 0 ? 'L' : way.x > 0 ? 'R' : way.y < 0 ? 'U' : 'D';
      }
      // Notes the change and not the state, so a long turn gives one entry, and two calls in a row
      // can continue one timeline.
      if (hero().hod == hod_hero && before != hod_hero) seen.turns.push_back(frame);
      before = hero().hod;
    }
  }

  /// Counted from the next frame, which is frame 0.
  timeline follow(int last_frame) {
    timeline seen;
    follow(seen, 0, last_frame);
    return seen;
  }
};

TEST_F(fight, neighbours_strike_in_turn_before_the_hero) {
  arena({".m.",  //
         "m@."});
  EXPECT_THAT(frames_of_strikes(50), ElementsAre(15, 40));
  EXPECT_EQ(hero().hod, hod_lost);
  wait(1);
  EXPECT_EQ(hero().hod, hod_hero);
  EXPECT_THAT(frames_of_strikes(200), IsEmpty());
}

TEST_F(fight, each_arrangement_of_neighbours_strikes_from_the_left_round_to_below_and_then_he_acts) {
  struct arrangement {
    std::vector<std::string_view> rows;
    timeline expected;
  };
  // A strike 15 frames after each engagement, the next side 10 frames after each strike, and a frame more
  // for the scan to find the rest empty, unless the last strike came from below.
  const std::vector<arrangement> arrangements{
      {{"...", "m@.", "..."}, {{15}, "L", {26}}},
      {{".m.", ".@.", "..."}, {{15}, "U", {26}}},
      {{"...", ".@m", "..."}, {{15}, "R", {26}}},
      {{"...", ".@.", ".m."}, {{15}, "D", {25}}},
      {{".m.", "m@.", "..."}, {{15, 40}, "LU", {51}}},
      {{"...", "m@m", "..."}, {{15, 40}, "LR", {51}}},
      {{"...", "m@.", ".m."}, {{15, 40}, "LD", {50}}},
      {{".m.", ".@m", "..."}, {{15, 40}, "UR", {51}}},
      {{".m.", ".@.", ".m."}, {{15, 40}, "UD", {50}}},
      {{"...", ".@m", ".m."}, {{15, 40}, "RD", {50}}},
      {{".m.", "m@m", "..."}, {{15, 40, 65}, "LUR", {76}}},
      {{".m.", "m@.", ".m."}, {{15, 40, 65}, "LUD", {75}}},
      {{"...", "m@m", ".m."}, {{15, 40, 65}, "LRD", {75}}},
      {{".m.", ".@m", ".m."}, {{15, 40, 65}, "URD", {75}}},
      {{".m.", "m@m", ".m."}, {{15, 40, 65, 90}, "LURD", {100}}},
  };
  // For example LU: 15 for the first strike, 15 + 10 + 15 = 40 for the second, 40 + 10 + 1 = 51
  // for his turn. With LD the last strike comes from below, no side is left to scan, and the turn
  // comes at 50.
  for (const arrangement& round : arrangements) {
    SCOPED_TRACE(round.expected.sides);
    arena(round.rows);
    EXPECT_EQ(follow(200), round.expected);
  }
}

TEST_F(fight, after_his_blow_the_round_starts_again_from_the_left_unless_the_foe_cannot_answer) {
  // The numbers follow from the same steps: after a hit 45, then 45 + 25 = 70, then 70 + 11 = 81;
  // after a kill 44 + 15 = 59, then 59 + 11 = 70.
  struct answer {
    std::string_view blow;
    std::function<void()> prepare;
    // An empty one means that nobody struck and that the turn was already back with him before
    // frame 2, since the loop's last check still finds it his.
    timeline expected;
    int target = 1;
  };
  // Counted from the frame of his blow, on the monster to his right unless told. A killed one fades for 44
  // frames before the round goes on.
  const std::vector<answer> answers{
      {"hit", [] {}, {{45, 70}, "LR", {81}}},
      {"stun", [&] { global.items.spec[1] = spec_stun; }, {}},
      {"freeze", [&] { global.items.spec[1] = spec_cold; }, {}},
      {"kill", [&] { monster(1).hp = 1; }, {{59}, "L", {70}}},
      {"hit beside a stunned one", [&] { monster(1).stun(); }, {{45}, "L", {56}}, 0},
      {"miss",  // The last, since the dice stay loaded.
       [&] {
         monster(1).ag = 4;
         force(0, 101, 0);
       },
       {{45, 70}, "LR", {81}}},
  };
  for (const answer& after : answers) {
    SCOPED_TRACE(after.blow);
    arena({"m@m"});
    global.ag = 3;
    global.items.spec = {};
    wait_for_turn();
    force_highest();
    force(0, 5, 1);
    // Runs after the level is built and the dice are loaded, since it may change a monster or load
    // the dice once more.
    after.prepare();
    timeline seen;
    enemy& struck = monster(after.target);
    const int health = struck.hp;
    press(in_view(struck));
    EXPECT_EQ(struck.hp == health, after.blow == "miss");
    release();
    // The press and the release have used up frames 0 and 1.
    follow(seen, 2, 200);
    EXPECT_EQ(seen, after.expected);
    EXPECT_EQ(hero().hod, hod_hero);
  }
}

TEST_F(fight, after_a_strike_from_below_the_turn_comes_a_frame_sooner) {
  arena({"m@m",  //
         "mm."});
  // The monster at the lower left is diagonal and does not strike, hence three strikes from four
  // monsters. The turn falls on frame 65 + 10 = 75, the one run next.
  EXPECT_THAT(frames_of_strikes(74), ElementsAre(15, 40, 65));
  wait(1);
  EXPECT_EQ(hero().hod, hod_hero);
}

TEST_F(fight, the_answer_comes_45_frames_after_his_blow) {
  arena({"@m"});
  wait_for_turn();
  force_highest();
  press(in_view(monster()));
  release();
  EXPECT_THAT(frames_of_strikes(80), ElementsAre(45 - 2));
}

TEST_F(fight, after_a_kill_his_turn_lasts_into_the_next_engagement) {
  arena({"m@.m"});
  wait_for_turn();
  force_highest();
  monster(0).hp = 1;
  tap(monster(0));
  wait_until([&] { return stage.count<enemy>() == 1; });
  EXPECT_EQ(hero().hod, hod_hero);

  tap_tile(2, 0);
  wait_until([&] { return hero().boy; });
  ASSERT_TRUE(hero().running(player::timer::enemy_strikes));
  // `monster(1)` keeps its number although the first one is gone. His blow lands while the timer
  // of its strike is still running, so he did not have to wait.
  tap(monster(1));
  EXPECT_EQ(hero().hod, hod_reply);
  EXPECT_LT(monster(1).hp, 1000);
}

TEST_F(fight, a_neighbour_that_cannot_act_leaves_him_the_turn_at_once) {
  const std::vector<std::function<void()>> hindrances{
      [&] { monster().eff = cond_stunned; },
      [&] { monster().eff = cond_frozen; },
      [&] { monster().give(e_strah); },
      [&] { monster().stp = true; },
      [&] { hero().hide(); },
  };
  for (const auto& hinder : hindrances) {
    arena({"m@"});
    hinder();
    wait(2);
    EXPECT_TRUE(hero().boy);
    EXPECT_EQ(hero().hod, hod_hero);
    EXPECT_THAT(frames_of_strikes(20), IsEmpty());
  }
}

TEST_F(fight, the_air_strike_holds_back_one_monster_of_a_fight) {
  new_hero(demonessa);
  global.spells[2].spell = number_of(demonessa_air_strike);
  arena({"m@m"});
  force(0, 2, 2);
  // The right-hand monster strikes on frame 15 and not on 40, so the one held back takes no time
  // in the round.
  EXPECT_THAT(frames_of_strikes(60), ElementsAre(15));
  EXPECT_TRUE(monster(0).stp);
  EXPECT_FALSE(monster(1).stp);
}

TEST_F(fight, a_walk_past_a_monster_ends_on_the_tile_beside_it) {
  arena({"@..",  //
         "#m#"});
  tap_tile(2, 0);
  wait_for_turn();
  EXPECT_EQ(hero().pos, centre(1, 0));
  EXPECT_EQ(ctrl().dmap[centre(1, 0)], dmap_player);
  EXPECT_EQ(ctrl().dmap[centre(0, 0)], dmap_path);
}

TEST_F(fight, he_recoils_for_ten_frames_while_the_view_stands_still) {
  arena({"m@."});
  // Runs frames 0 to 14; the strike falls on the next one. After frame 24 he is still 8 to the
  // right, away from the striker, and frame 25 brings him back.
  wait(15);
  const vec2 view = stage.view().corner;
  wait(10);
  EXPECT_EQ(hero().pos, centre(1, 0) + (vec2{8, 0}));
  EXPECT_EQ(stage.view().corner, view);
  wait(1);
  EXPECT_EQ(hero().pos, centre(1, 0));
  EXPECT_TRUE(stage.view().target.is(hero()));
}

TEST_F(fight, a_window_opened_in_his_recoil_leaves_him_on_the_centre_of_his_tile) {
  arena({"m@."});
  wait(17);
  message::tell(stage, {"", ""});
  wait(20);
  EXPECT_EQ(hero().pos, centre(1, 0));
}

TEST_F(fight, a_lost_turn_lets_the_same_monster_strike_again_a_second_later) {
  struct lost_turn {
    enemy_special ability;
    hero_effect look;
    bool web_seen;
  };
  for (const lost_turn& how : {lost_turn{sp_disarm, fx_stunned, false}, lost_turn{sp_frost, fx_frozen, false},
                               lost_turn{sp_web_mana_burn, fx_none, true}}) {
    SCOPED_TRACE(how.ability);
    arena({"m@"});
    always_uses(monster(), how.ability);
    EXPECT_THAT(frames_of_strikes(50), ElementsAre(15));
    EXPECT_EQ(hero().shown(), how.look);
    EXPECT_EQ(the<effect_web>().visible, how.web_seen);
    EXPECT_EQ(stage.exists<tryaska>(), how.look == fx_stunned);

    monster().special = sp_none;
    // The first count used up frames 0 to 50, so 75 - 51 = 24 here stands for frame 75, which is
    // 60 after the strike that cost him the turn.
    EXPECT_THAT(frames_of_strikes(40), ElementsAre(75 - 51));
    EXPECT_FALSE(stage.exists<effect_web>());
    EXPECT_EQ(hero().hod, hod_hero);
  }
}

TEST_F(fight, a_lost_turn_holds_up_the_round_for_a_second_and_its_fading_sign_gives_him_a_moment) {
  for (const enemy_special ability : {sp_disarm, sp_frost, sp_web_mana_burn}) {
    SCOPED_TRACE(ability);
    arena({"m@m"});
    always_uses(monster(0), ability);
    timeline seen;
    follow(seen, 0, 15);
    monster(0).special = sp_none;
    follow(seen, 16, 200);
    // The sign fades for ten frames from the second strike, and the scan moves on a frame later.
    EXPECT_EQ(seen, (timeline{{15, 75, 100}, "LLR", {84, 111}}));
  }
}

TEST_F(fight, the_lost_turn_sign_does_not_outlive_the_fight) {
  arena({"m@...."});
  always_uses(monster(), sp_frost);
  wait(20);
  monster().special = sp_blink;
  wait(56 + 10);
  EXPECT_FALSE(stage.exists<effect_web>());

  arena({"m@...."});
  always_uses(monster(), sp_frost);
  wait(20);
  monster().vanish();
  wait(56 + 10);
  EXPECT_FALSE(stage.exists<effect_web>());
}

TEST_F(fight, the_lost_turn_sign_fades_when_his_turn_comes_without_another_strike) {
  arena({"m@#m"});
  always_uses(monster(0), sp_frost);
  wait(60);
  hero().hide();
  tap(monster(
      1));  // Out of his reach, but the tap breaks the fight off until the strike's moment has passed.
  wait(45);
  EXPECT_EQ(hero().hod, hod_hero);
  EXPECT_FALSE(stage.exists<effect_web>());
}

TEST_F(fight, a_harmless_monster_below_a_fresh_walk_does_not_hide_the_next_one) {
  arena({"@...m",  //
         "#m###"});
  // Monsters are numbered row by row, so 1 is the harmless one under the walk and 0 the one at its
  // end.
  monster(1).give(e_strah);
  tap_tile(2, 0);
  wait(5);
  ASSERT_TRUE(ctrl().compute(centre(3, 0)));
  wait_until([&] { return hero().obj.is(monster(0)); });
}

TEST_F(fight, he_can_walk_when_his_foe_is_taken_away_just_after_his_blow) {
  arena({"m@."});
  wait_for_turn();
  tap(monster());
  ASSERT_TRUE(hero().press);
  monster().vanish();
  wait(1);
  tap_tile(2, 0);
  wait(20);
  EXPECT_EQ(hero().pos, centre(2, 0));
}

TEST_F(fight, a_window_closed_on_his_turn_gives_the_monsters_no_free_round) {
  arena({"m@"});
  wait_for_turn();
  message& box = message::tell(stage, {"", ""});
  EXPECT_TRUE(hero().go);
  tap(box, message::ok_zone);
  EXPECT_THAT(frames_of_strikes(100), IsEmpty());
  EXPECT_FALSE(hero().go);
}

TEST_F(fight, an_archer_shoots_once_along_a_clear_line_but_not_at_close_quarters) {
  constexpr int archer_kind = 3;
  // A shot needs one or two free tiles between them; three are too many, a wall blocks it, and a
  // neighbour is not shot at.
  for (const auto& [row, arrows] : {std::pair{"@.m", 1}, {"m..@", 1}, {"@...m", 0}, {"@#m", 0}, {"@m", 0}}) {
    arena({row});
    monster().frame = archer_kind;
    heard.clear();
    wait(100);
    EXPECT_EQ(count_heard("arrow"), arrows) << row;
  }
}

TEST_F(fight, the_charge_hurts_the_monster_it_meets_and_ends_beside_it) {
  arena({"@..m",  //
         "m###"});
  monster(1).give(e_strah);
  hero().charge_at(monster(0), 25);
  // A bystander is stunned while the charge is under way and is back to normal once it has ended.
  EXPECT_EQ(monster(1).eff, cond_stunned);
  wait(20);
  EXPECT_EQ(monster(0).hp, 975);
  EXPECT_EQ(hero().pos, centre(2, 0));
  EXPECT_EQ(monster(1).eff, cond_normal);
}

TEST_F(fight, a_charge_whose_target_vanishes_ends_on_a_free_tile) {
  arena({"m.@..m"});
  hero().charge_at(monster(1), 25);
  wait(4);
  monster(1).vanish();
  wait(60);
  EXPECT_EQ(hero().pos, centre(3, 0));
  EXPECT_EQ(monster(0).eff, cond_normal);
}

TEST_F(fight, a_new_level_refills_him_whatever_else_is_showing) {
  level({"@"});
  hero().show(fx_heal);
  wait(5);
  global.hp = global.mana = 1;
  hero().show(fx_levelup);
  hero().show(fx_hit);
  wait(1);
  EXPECT_EQ(global.hp, global.maxhp);
  EXPECT_EQ(global.mana, global.maxmana);
  EXPECT_THAT(texts(), Contains("LEVEL UP"));
}

TEST_F(fight, a_fracture_drops_the_weapon_with_its_bonus) {
  level({"@"});
  global.items.take(place::ekip(ekip_weapon));
  // Read with the slot emptied first, so that the bonus of a weapon he started with is not
  // counted.
  const item_bonus bare_handed = global.items.sums;
  ASSERT_TRUE(global.items.wear(*global.items.add(random_item(stage.dice, item_weapon, 1))));
  give_status(stage, effect_perelom, 3);
  wait(5);
  EXPECT_TRUE(global.items.worn(ekip_weapon).empty());
  EXPECT_EQ(global.items.sums, bare_handed);
  EXPECT_EQ(stage.count<item_find>(), 1);
}

TEST_F(fight, shakes_jolt_together_and_the_last_to_end_frees_the_view) {
  level({"@"});
  const double top = stage.view().corner.y;
  stage.spawn<tryaska>({});
  stage.spawn<tryaska>({});
  wait(1);
  // Each of the two shakes adds 15, and the view moves back by 6, its speed limit while shaken,
  // which leaves it 30 - 6 = 24 off.
  EXPECT_EQ(stage.view().corner.y, top + 2 * 15 - 6);
  stage.spawn<tryaska>({});
  // The first two shakes have then run for 57 frames and the third for 56. The limit stays until
  // the third is over, one frame later.
  wait(56);
  EXPECT_EQ(stage.view().max_speed, 6);
  wait(1);
  EXPECT_EQ(stage.view().max_speed, camera::unlimited);
  EXPECT_EQ(stage.view().corner.y, top);
}

}  // namespace
}  // namespace mirefall
