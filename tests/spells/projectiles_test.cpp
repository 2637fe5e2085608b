/*
 * Plays out spells, arrows and lightning on small drawn levels and checks who is hurt, by how much
 * and when. A test usually builds a level from rows of tiles, pins the draws it depends on, casts
 * or shoots, and runs frames until the missile has landed. Losses are then read against the
 * starting 200 health of a monster and 50 of the hero. Monsters are numbered along the rows from
 * the top, so in a column above the hero the highest number stands nearest to him.
 */
#include "spells/projectiles.h"

#include "core/message.h"
#include "hero/feedback.h"
#include "spells/missiles.h"
#include "spells/spell_damage.h"
#include "support/spell_fixture.h"

namespace mirefall {
namespace {

class projectiles : public spell_test {
 protected:
  /// Rests the finger on the monster two tiles to the right, for so many frames.
  void charge_blood(int frames) {
    // The press runs a frame of its own, hence one fewer in the wait. The finger stays down, so
    // the caller decides when to release and may change the hero's health before that.
    begin(necromant_blood_magic, {"m.@.m"});
    tap_button(necromant_blood_magic);
    press(in_view(monster(1)));
    wait(frames - 1);
  }
};

// The dice are not pinned here: 300 rolls over the eight values from 49 to 56 practically always
// meet both ends. The 27 on top is the same for every roll.
TEST_F(projectiles, spell_damage_spans_its_range_and_is_one_at_level_zero) {
  std::vector<int> rolls(300);
  for (int& roll : rolls) roll = roll_spell_damage(stage.dice, {.level = 3, .skill = 2});
  EXPECT_EQ(std::ranges::min(rolls), 49 + 27);
  EXPECT_EQ(std::ranges::max(rolls), 56 + 27);
  EXPECT_EQ(roll_spell_damage(stage.dice, {.level = 0, .skill = 90}), 1);
}

// A resistance of 40 takes 40 from a fire or frost ball of 100 but only 10 from one of blood. The
// fire slug loses 30 to fire and to blood alike, and the icy monster loses 80 to frost without
// being frozen. The kind is read from the frame, so it is set before the ball is spawned.
TEST_F(projectiles, resistance_and_two_kinds_of_monster_blunt_a_ball) {
  struct hit {
    ball_kind ball;
    int kind;
    int damage;
    enemy_condition after;
  };
  for (const hit& h :
       {hit{ball_kind::fire, 1, 60, cond_normal}, hit{ball_kind::fire, kind_fire_slug, 30, cond_normal},
        hit{ball_kind::frost, 1, 60, cond_frozen}, hit{ball_kind::frost, kind_icy, 80, cond_normal},
        hit{ball_kind::blood, 1, 90, cond_normal}, hit{ball_kind::blood, kind_fire_slug, 30, cond_normal}}) {
    begin(mag_fireball, {"@.m"});
    monster().frame = h.kind;
    monster().re = 40;
    stage.spawn<magic_ball>(hero().pos, h.ball, 0, 100);
    wait(20);
    EXPECT_EQ(200 - monster().hp, h.damage);
    EXPECT_EQ(monster().eff, h.after);
  }
}

TEST_F(projectiles, the_dagger_strikes_the_first_in_its_way_and_the_ray_each_once) {
  force_highest();
  // A forced draw wins over the highest one, so this range gives 1, not 8, and the struck monster
  // bleeds.
  force(0, 8, 1);
  begin(vor_throw_dagger, {"m", "m", ".", "@"});
  // Aimed at the far monster, the dagger still stops at the near one, which loses the 18 of a
  // first-level throw at its highest.
  cast(vor_throw_dagger, 0, 0);
  wait(60);
  EXPECT_EQ(monster(1).hp, 182);
  EXPECT_TRUE(monster(1).has(e_blood));
  EXPECT_EQ(monster(0).hp, 200);

  begin(paladin_light_ray, {"m", "m", ".", "@"});
  cast(paladin_light_ray, 0, 1);
  wait(60);
  EXPECT_EQ(monster(0).hp, 190);
  EXPECT_EQ(monster(1).hp, 190);
  EXPECT_FALSE(stage.exists<missile>());
}

// The near dagger lands before its fifth frame and keeps its first angle. The far one gains 15
// degrees in each frame after it starts to spin, so the last angle less the first must be 15 times
// the number of changed samples.
TEST_F(projectiles, a_dagger_turns_whole_degrees_and_spins_only_once_it_has_flown_five_frames) {
  for (const bool near : {true, false}) {
    SCOPED_TRACE(near);
    begin(vor_throw_dagger, {near ? "@m" : "@..m"});
    cast(vor_throw_dagger, near ? 1 : 3, 0);
    std::vector<double> angles;
    for (; stage.exists<effect_noji>(); wait(1)) angles.push_back(the<effect_noji>().look.angle);
    ASSERT_THAT(angles, testing::Not(testing::IsEmpty()));
    EXPECT_LT(monster().hp, 200);
    EXPECT_EQ(angles.front(), std::round(angles.front()));
    EXPECT_THAT(angles.front(), testing::AllOf(testing::Ge(0), testing::Le(360)));
    const auto turns = std::ranges::count_if(angles, [&](double angle) { return angle != angles.front(); });
    EXPECT_EQ(turns > 0, !near);
    EXPECT_EQ(angles.back() - angles.front(), 15.0 * static_cast<double>(turns));
  }
}

TEST_F(projectiles, a_hit_that_the_monster_survives_gives_it_its_round) {
  begin(mag_fireball, {"@m"});
  await_turn();
  cast(mag_fireball, 1, 0);
  wait_until([&] { return hero().hod != hod_hero; }, 30);
}

// Only the right-hand monster is struck at level 3: 17, halved by its defence of 50 and rounded up
// from 8.5, is 9. The one above takes an unraised 7. A defence of 150 would turn the blow on the
// left negative, and it must count as nothing.
TEST_F(projectiles, the_whirlwind_is_levelled_on_its_first_side_alone_and_never_heals) {
  force_highest();
  begin(voin_whirlwind, {".m.", "m@m"}, 3);
  monster(1).df = 150;
  monster(2).df = 50;
  cast(voin_whirlwind, 1, 1);
  wait(25);
  EXPECT_EQ(monster(2).hp, 200 - 9);  // Half of 17.
  EXPECT_EQ(monster(0).hp, 200 - 7);
  EXPECT_EQ(monster(1).hp, 200);
}

// With the other draw held at 10, an aim of 11 costs the hero 18 health and an aim of 10, a tie,
// costs him none.
TEST_F(projectiles, an_arrow_hits_or_misses_by_agility_and_ends_either_way) {
  for (const int aim : {11, 10}) {
    begin(vor_stealth, {"@.m"});
    global.dunge = 20;
    force(0, 10, 10);
    force(0, 20, aim);
    shoot_arrow(monster());
    wait(30);
    EXPECT_EQ(global.hp, aim == 11 ? 32 : 50);
    EXPECT_THAT(drawn(sprite::effect_arrow), testing::IsEmpty());
  }
}

TEST_F(projectiles, lightning_of_potions_items_and_monsters_has_its_own_damage) {
  begin(vor_stealth, {"m..", ".@.", "..m"});
  // Both draws are pinned at the top of their ranges so that the losses come out exact.
  force(49, 56, 56);
  force(33, 37, 37);
  global.items.sums.rep = 80;
  loose_lightning(stage, skill_potion, monster(0));
  loose_lightning(stage, skill_item, monster(1));
  loose_enemy_lightning(monster(1));
  wait(60);
  EXPECT_EQ(monster(0).hp, 200 - 42);
  EXPECT_EQ(monster(1).hp, 200 - 14);
  EXPECT_EQ(global.hp, 50 - 10);
}

TEST_F(projectiles, every_fiery_explosion_sends_its_four_balls_whatever_befalls_the_mage) {
  begin(mag_fiery_explosion, {"..m..", ".....", "m.@.m", ".....", "..m.."});
  cast(mag_fiery_explosion, 2, 2);
  cast(mag_fiery_explosion, 2, 2);
  strike_hero(monster());

  // The count begins after both casts, when part of the thirty frames has already gone by. The
  // second four follow four frames behind the first, so each explosion keeps its own time, and the
  // blow to the mage stops neither.
  EXPECT_EQ(wait_until([&] { return stage.count<missile>() == 4; }), 30 - 5);
  EXPECT_EQ(wait_until([&] { return stage.count<missile>() == 8; }), 4);
}

// Fifty frames draw 10 health, a fifth of a point each, and the ball deals 30. Held on, the charge
// stops short of killing the hero and then flows back, so a release near full health deals
// nothing.
TEST_F(projectiles, a_blood_ball_carries_three_times_the_health_that_it_holds) {
  charge_blood(50);
  release();
  wait(30);
  EXPECT_EQ(global.hp, 40);
  EXPECT_EQ(monster(1).hp, 170);

  charge_blood(1);
  wait_until([&] { return global.hp <= 1; });
  EXPECT_GT(global.hp, 0.7);
  wait_until([&] { return global.hp > 49.9; });
  release();
  wait(30);
  EXPECT_EQ(monster(1).hp, 200);
}

// The ball holds whatever health is missing since the charge began. A wound of 5 makes it 50 - 35
// = 15, which deals 45; healing by 30 lifts him to 70, above his start, and the ball is empty.
TEST_F(projectiles, wounds_feed_a_blood_ball_and_healing_only_empties_it) {
  for (const auto& [change, damage] : {std::pair{-5, 45}, std::pair{30, 0}}) {
    charge_blood(50);
    global.hp += change;
    release();
    wait(30);
    EXPECT_EQ(200 - monster(1).hp, damage);
  }
}

// Of the 15 health lost, only the 10 that went into the charge come back. The wound of 5 stays,
// which gives 45, and no mana is spent.
TEST_F(projectiles, a_blood_charge_that_cannot_fire_gives_back_the_health_that_it_took) {
  for (const bool target_gone : {true, false}) {
    charge_blood(50);
    global.hp -= 5;
    if (target_gone) {
      monster(1).vanish();
    } else {
      stage.spawn<effect_web>(hero().pos);
    }
    release();
    EXPECT_FALSE(stage.exists<missile>());
    wait(30);
    EXPECT_EQ(global.hp, 45);
    EXPECT_EQ(global.mana, 100);
  }
}

TEST_F(projectiles, a_screen_spell_strikes_between_the_bars_and_ends_under_any_window) {
  for (const auto& [spell, frames] :
       {std::pair{vor_blow_of_the_shadows, 57}, std::pair{demonessa_hell, 257}}) {
    // The top and bottom monsters stand three rows from the hero, under the bars, and must be
    // spared.
    begin(spell, {"m..", "m..", "...", "@.m", "...", "...", "m.."});
    cast(spell, 0, 3);
    message& box = message::tell(stage, {"Notice", "Сообщение"});
    EXPECT_EQ(wait_until([&] { return stage.count<black>() == 1; }), frames);
    EXPECT_EQ(monster(0).hp, 200);
    EXPECT_LT(monster(1).hp, 200);
    EXPECT_EQ(monster(2).hp, monster(1).hp);
    EXPECT_EQ(monster(3).hp, 200);
    tap(box, message::ok_zone);
    EXPECT_FALSE(stage.modal());
  }
}

TEST_F(projectiles, a_screen_spell_in_a_fight_hands_the_turn_back) {
  begin(vor_blow_of_the_shadows, {"@m"});
  await_turn();
  cast(vor_blow_of_the_shadows, 0, 0);
  wait_until([&] { return !stage.modal(); });
  EXPECT_EQ(hero().hod, hod_reply);
  await_turn();
}

TEST_F(projectiles, a_screen_spell_waits_for_no_reply_from_a_monster_out_of_view) {
  begin(vor_blow_of_the_shadows, {"m@.......m"});
  await_turn();
  // The hero's opponent is set to the monster eight tiles off, so the turn comes straight back to
  // him instead of passing to a reply.
  hero().obj = monster(1);
  cast(vor_blow_of_the_shadows, 1, 0);
  wait_until([&] { return !stage.modal(); });
  EXPECT_EQ(hero().hod, hod_hero);
}

}  // namespace
}  // namespace mirefall
