/*
 * Tests what follows a monster's death: the fade, the pay in experience and loot, level gains,
 * awards, and abilities that act on dying. The tests set a monster's fields and the hero's totals,
 * kill it through slay or by setting its health to 0, then read the shared global and the things
 * left on the stage. Several also remove a monster with vanish, which must not pay as a kill does.
 */
#include "dungeon/item_find.h"
#include "dungeon/quest_open.h"
#include "enemies/arena.h"
#include "enemies/damage.h"

namespace mirefall {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

using kills = arena;

// Vanishing neither pays nor lowers the count of foes, so two foes less one kill leave 1. The dead
// monster's tile is freed on the map after one frame, but the pay waits for the end of the fade.
TEST_F(kills, are_paid_after_a_fade_of_44_frames_even_while_another_monster_is_moved) {
  fight({"@.m", "..m"});
  monster(1).vanish();
  EXPECT_EQ(global.killer, 0);
  force(0, 15, 1);
  monster().hp = 0;
  wait(1);
  EXPECT_EQ(ctrl().dmap[centre(2, 0)], dmap_path);
  EXPECT_EQ(wait_until([&] { return global.killer == 1; }), 44);
  EXPECT_EQ(global.kills[damned_rock], 1);
  EXPECT_EQ(global.ex, 100);
  EXPECT_EQ(ctrl().enemycol, 1);
  EXPECT_EQ(count("craft_find"), 1);
  EXPECT_FALSE(ctrl().grid.blocked(centre(2, 0)));
}

TEST_F(kills, drop_the_first_of_their_loot_whose_chance_comes_up) {
  struct drop {
    count_range chance;  ///< The draw that is made to come up, if any.
    std::string_view pickup;
  };
  // Each case keeps the chances of those before it, which come later in the order.
  for (const drop& expected :
       {drop{{}, ""}, drop{{0, 30}, "coin_find"}, drop{{0, 50}, "ring_find"}, drop{{0, 15}, "craft_find"}}) {
    // Chances forced in earlier rounds stay forced. In the last round coin, ring and craft would
    // all come up, and only the craft drops because it is tried first.
    SCOPED_TRACE(expected.pickup);
    fight({"@.m"});
    if (expected.chance.most != 0) force(expected.chance.least, expected.chance.most, 1);
    slay(monster());
    EXPECT_EQ(stage.count<item_find>(), expected.pickup.empty() ? 0 : 1);
    if (!expected.pickup.empty()) {
      EXPECT_EQ(count(expected.pickup), 1);
    }
  }
}

TEST_F(kills, feed_the_classes_their_skills_and_the_worn_powers) {
  struct outcome {
    hero_class of;
    spell_id skill;
    one_based<item_special, ekip_slots> worn;
    std::array<double, 3> hp_mana_ex;
  };
  const std::vector<outcome> outcomes{
      {mag, mag_silence, {spec_mana_regen}, {100, 122, 100}},
      {necromant, necromant_regeneration, {spec_hp_regen, spec_hp_regen}, {162, 100, 100}},
      {voin, voin_experienced_warrior, {spec_bonus_xp}, {100, 100, 140}},
  };
  force(0, 3, 1);
  for (const outcome& expected : outcomes) {
    fight({"@.m"}, expected.of);
    learn(expected.skill);
    global.items.spec = expected.worn;
    global.hp = global.mana = 100;
    slay(monster());
    EXPECT_EQ((std::array{global.hp, global.mana, global.ex}), expected.hp_mana_ex);
  }
}

// A kill worth 160 on top of 49 makes 209, and a level costing 50 leaves 159. That already exceeds
// the next price of 100, but a second level waits for another kill. The next one adds 100 and
// takes 100, so 159 stays while the price rises to 150.
TEST_F(kills, give_one_level_each) {
  fight({"@.mm"}, demonessa);
  learn(demonessa_cunning_demon);
  global.ex = 49;
  global.exup = 50;
  global.point = 0;
  monster().ex = 160;
  slay(monster(0));
  EXPECT_THAT((std::array{global.ex, global.exup}), ElementsAre(159, 100));
  force(0, 3, 1);
  global.dunge = 2;
  slay(monster(1));
  EXPECT_THAT((std::array{global.ex, global.exup}), ElementsAre(159, 150));
  EXPECT_EQ(global.level, 3);
  EXPECT_EQ(global.point, 3);
}

TEST_F(kills, a_level_ends_the_body_refills_the_hero_and_brings_offers_and_awards) {
  fight({"@..mm"}, necromant);
  global.level = 19;
  global.exup = global.hp = 50;
  hero().summon(body_skeleton, centre(1, 0));
  give_status(stage, effect_strengh, 3);
  slay(monster());
  wait(1);
  EXPECT_TRUE(hero().in_own_body());
  EXPECT_EQ(wounds(), 0);
  EXPECT_EQ(global.at, 20);
  EXPECT_THAT(statuses(), IsEmpty());
  EXPECT_EQ(stage.count<quest_open>(), 2);
  EXPECT_TRUE(global.achiv[achiv_great_necromancer]);
}

// The hundredth kill falls in the challenge and brings no award. The next, outside it, makes 101,
// so the award must come at 100 or more and not only at exactly 100.
TEST_F(kills, in_a_challenge_give_no_experience_and_their_award_comes_later) {
  fight({"@.mm"}, voin, challenge_jumpers);
  force(0, 15, 1);
  global.killer = 99;
  slay(monster());
  EXPECT_EQ(global.ex, 0);
  EXPECT_EQ(count("craft_find"), 0);
  EXPECT_FALSE(global.achiv[achiv_fighter_100]);
  level({"@.mm"});
  slay(monster());
  EXPECT_TRUE(global.achiv[achiv_fighter_100]);
  EXPECT_FALSE(global.achiv[achiv_fighter_500]);
}

TEST_F(kills, a_carrier_drops_a_crystal_only_in_the_fairies_challenge) {
  force(0, 15, 1);
  fight({"@.km"}, voin, challenge_fairies);
  slay(monster());
  EXPECT_EQ(count("kristall"), 1);
  level({"@.km"});
  slay(monster(0));
  // Without item the second monster drops nothing, although the craft draw is still forced.
  monster(1).item = false;
  slay(monster(1));
  EXPECT_THAT((std::array{count("key_find"), count("kristall"), count("craft_find")}), ElementsAre(1, 0, 0));
}

TEST_F(kills, set_off_the_abilities_of_death) {
  fight({"@.mmmmBm"});
  abilities_work();
  monster(0).special = sp_explode;
  slay(monster(0));
  EXPECT_EQ(wounds(), 10);

  monster(1).special = sp_poison_bequest;
  slay(monster(1));
  EXPECT_THAT(statuses(), ElementsAre(Pair(effect_brain, 4))) << "the kill itself counts";

  // Monster 2 stands next to the dying monster 3 and would be a near heir, so it is removed first.
  // The boss on column 6 is then nearer than monster 5 on column 7, yet it is passed over. The
  // heir's health and attack grow by half.
  monster(2).vanish();
  monster(3).special = sp_curse_bequest;
  slay(monster(3));
  EXPECT_THAT((std::array{monster(5).hp, monster(5).at, monster(5).df, monster(5).ag}),
              ElementsAre(1500, 15, 9, 5));
  EXPECT_EQ(monster(4).hp, health);
}

// The dying monster stands two tiles from both others, and the one made first inherits. In the
// second fight the kill takes the old status from 3 to 2, so the bequest has not renewed it.
TEST_F(kills, bequests_go_to_the_older_of_two_equally_near_renew_nothing_and_spare_a_borrowed_body) {
  fight({"m.m.m",  //
         "..@.."});
  monster(1).special = sp_curse_bequest;
  slay(monster(1));
  EXPECT_THAT((std::array{monster(0).at, monster(2).at}), ElementsAre(15, 10));

  fight({"@.mm."}, necromant);
  abilities_work();
  give_status(stage, effect_brain, 3);
  monster(0).special = monster(1).special = sp_poison_bequest;
  slay(monster(0));
  EXPECT_THAT(statuses(), ElementsAre(Pair(effect_brain, 2)));
  hero().summon(body_ghost, centre(1, 0));
  end_all_statuses(stage);
  slay(monster(1));
  EXPECT_THAT(statuses(), IsEmpty());
}

// Growth by half sixty times over is a factor of some 37 billion, far past a 32-bit int, so the
// values must stop at greatest_monster_value. The strike must then still take health, not wrap
// round into a gain. An ex of 0 keeps the kills from raising the hero's level.
TEST_F(kills, bequests_without_end_leave_an_heir_whose_strike_still_kills) {
  fight({"@.m."});
  for (int bequests = 0; bequests < 60; ++bequests) {
    enemy& testator = call_up_monster(stage, centre(3, 0));
    testator.special = sp_curse_bequest;
    testator.ex = 0;
    slay(testator);
  }
  EXPECT_THAT((std::array{monster().hp, monster().at, monster().df, monster().ag}),
              testing::Each(greatest_monster_value));
  strike_hero(monster());
  EXPECT_LE(global.hp, 0);
}

TEST_F(kills, a_spawner_leaves_a_counted_monster_on_its_tile) {
  struct outcome {
    enemy_special ability;
    int specialver;
    int kind;
    enemy_special inherited;
  };
  for (const outcome expected : {outcome{sp_spawn, 63, 63, sp_drain_curse}, outcome{sp_spawn, 4, 2, sp_none},
                                 outcome{sp_spawn_boss, 4, 4, sp_none}}) {
    fight({"@.m"});
    monster().special = expected.ability;
    monster().specialver = expected.specialver;
    slay(monster());
    EXPECT_EQ(the<enemy>().frame, expected.kind);
    EXPECT_EQ(the<enemy>().special, expected.inherited);
    // The death takes one foe off the count and the spawned monster adds one, so the level does
    // not end. The tile must be blocked again for the newcomer.
    EXPECT_EQ(ctrl().enemycol, 1);
    EXPECT_TRUE(ctrl().grid.blocked(centre(2, 0)));
  }
}

TEST_F(kills, a_hunt_is_won_by_the_death_of_its_target_and_not_by_moving_it) {
  fight({"m.@.m", "....m"}, demonessa, challenge_rat_hunt);
  monster(0).frame = monster(1).frame = kind_rat_queen;
  monster(0).vanish();
  wait(1);
  EXPECT_EQ(ctrl().outcome(), challenge_outcome::open);
  slay(monster(1));
  wait(1);
  EXPECT_EQ(global.killer, 2);
  EXPECT_EQ(ctrl().outcome(), challenge_outcome::won);
}

TEST_F(kills, are_not_paid_for_those_who_leave_a_finished_level) {
  fight({"@.mB"});
  ctrl().enemycol = maze_ctrl::level_done;
  wait(1);
  EXPECT_EQ(stage.all_with_sleepers<enemy>().count(), 0);
  EXPECT_EQ(global.killer, 0);
  EXPECT_EQ(global.items.sums.brn, 0);
}

}  // namespace
}  // namespace mirefall
