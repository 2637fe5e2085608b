/*
 * Exercises the blow a monster deals to the hero: its damage, the ability that rides on it and the
 * strike_end it reports. A test draws a small map with fight, where @ is the hero, m a monster, #
 * a wall and a dot free floor, then mostly calls strike_with directly instead of waiting for the
 * monster to act. Results are read back from statuses, wounds and popups and from the shared
 * global record. The loops start a new fight per row, so that nothing carries over from the row
 * before.
 */
#include "enemies/arena.h"
#include "hero/feedback.h"

namespace mirefall {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class strikes : public arena {
 protected:
  // Swaps in the ability and strikes in the same call, so a test can chain several blows by one
  // monster and read the result at once.
  strike_end strike_with(enemy_special ability) {
    monster().special = ability;
    return strike_hero(monster());
  }
};

TEST_F(strikes, leave_the_status_and_the_ending_of_their_ability) {
  struct outcome {
    enemy_special ability;
    std::map<status_kind, int> left;
    // The defaults describe a bare blow, so a row names just what its ability changes: the
    // sp_poison row stops after its status and still expects a plain end, strike_damage and no
    // lost mana.
    strike_end end = strike_end::plain;
    int damage = strike_damage;
    int mana_lost = 0;
  };
  using enum strike_end;
  // Durations and amounts are the upper ends of the ranges in the next test: poison 3 of 1 to 3,
  // fracture 6 of 3 to 6. Frost is 40 for the blow plus 60, the most of 40 to 60, which makes 100.
  const std::vector<outcome> outcomes{
      {sp_none, {}},
      {sp_poison, {{effect_poison, 3}}},
      {sp_poison_bequest, {{effect_poison, 3}}},
      {sp_poison_web, {{effect_poison, 3}}, web},
      {sp_burn, {{effect_fire, 4}}},
      {sp_brain, {{effect_brain, 3}}},
      {sp_blind, {{effect_slepota, 5}}},
      {sp_illusion, {{effect_illuzia, 5}}},
      {sp_curse, {{effect_proklyat, 3}}},
      {sp_curse2, {{effect_proklyat, 3}}},
      {sp_curse_bequest, {{effect_proklyat, 3}}},
      {sp_fracture, {{effect_perelom, 6}}, stun},
      {sp_disarm, {}, stun},
      {sp_frost, {}, frost, 100},
      {sp_drain, {}, plain, 90},
      {sp_drain_curse, {{effect_proklyat, 3}}, plain, 90},
      {sp_balance, {{effect_balance, 5}}, plain, 40, 40},
      {sp_mana_burn, {}, plain, 40, 100},
      {sp_web_mana_burn, {}, web, 40, 100},
      {sp_hero_teleport, {}, hero_teleported},
      {sp_blink, {}, blinked},
      {sp_mana_heal_blink, {}, blinked, 40, 100},
      {sp_poison_blink, {{effect_poison, 3}}, blinked},
      {sp_burn_blink, {{effect_fire, 4}}, blinked},
      {sp_frost_blink, {}, blinked},
  };
  abilities_work();
  for (const outcome& expected : outcomes) {
    SCOPED_TRACE(expected.ability);
    // The free tile behind the monster gives the blinking abilities somewhere to land; without
    // room a blink ends plain.
    fight({"@m."});
    EXPECT_EQ(strike_with(expected.ability), expected.end);
    EXPECT_EQ(statuses(), expected.left);
    EXPECT_EQ(wounds(), expected.damage);
    // Mana is measured against the constant used for health, which relies on the hero starting a
    // fight with that much mana.
    EXPECT_EQ(health - global.mana, expected.mana_lost);
  }
}

TEST_F(strikes, draw_each_duration_and_amount_from_either_end_of_its_range) {
  struct span {
    enemy_special ability;
    count_range draw;
    std::function<int()> drawn;  ///< What the strike has made of the draw.
  };
  // The returned function runs after the strike, when this call is long over, so it holds kind by
  // value; a reference would dangle.
  const auto kills_of = [&](status_kind kind) { return [this, kind] { return statuses()[kind]; }; };
  const auto healed = [&] { return the<enemy>().hp - health / 2; };
  const std::vector<span> spans{
      {sp_poison, {1, 3}, kills_of(effect_poison)},
      {sp_burn, {1, 4}, kills_of(effect_fire)},
      {sp_brain, {1, 3}, kills_of(effect_brain)},
      {sp_fracture, {3, 6}, kills_of(effect_perelom)},
      {sp_balance, {1, 5}, kills_of(effect_balance)},
      {sp_blind, {1, 5}, kills_of(effect_slepota)},
      {sp_illusion, {1, 5}, kills_of(effect_illuzia)},
      {sp_curse, {1, 3}, kills_of(effect_proklyat)},
      {sp_weakness, {2, 4}, [&] { return hero().prev; }},
      {sp_frost, {40, 60}, [&] { return wounds() - strike_damage; }},  // In percent of his energy.
      {sp_self_heal, {100, 200}, healed},                              // Of its health, 1000.
      {sp_mana_heal_blink, {100, 200}, healed},
  };
  abilities_work();
  for (const span& expected : spans) {
    for (const int end : {expected.draw.least, expected.draw.most}) {
      SCOPED_TRACE(testing::Message() << expected.ability << " drawing " << end);
      fight({"@m.."});
      // Half health leaves room for the largest heal, 500 + 200 of 1000, so the cap at full health
      // cannot hide the draw.
      monster().hp = health / 2;
      // Pins the draw over this range to one of its ends, so it has to come before the strike that
      // draws.
      force(expected.draw.least, expected.draw.most, end);
      strike_with(expected.ability);
      EXPECT_EQ(expected.drawn(), end);
    }
  }
}

TEST_F(strikes, show_their_slashes_on_the_hero) {
  fight({"@m"});
  // Here the monster strikes by itself in the course of play, unlike the direct calls elsewhere.
  wait_until([&] { return wounds() > 0; });
  EXPECT_EQ(hero().shown(), fx_hit);
}

TEST_F(strikes, heal_rob_disarm_and_weaken) {
  fight({"@m"});
  abilities_work();
  // The largest heal gives 780 + 200 = 980. The drain after it can add no more than the 20 still
  // missing from full health.
  monster().hp = 780;
  strike_with(sp_self_heal);
  EXPECT_EQ(monster().hp, 980);
  strike_with(sp_drain);
  EXPECT_EQ(monster().hp, health);

  // The first theft takes the single coin. The second finds nothing, so gold stays at 0 instead of
  // going negative and no second effect appears.
  global.gold = 1;
  strike_with(sp_steal_gold);
  strike_with(sp_steal_gold);
  EXPECT_EQ(global.gold, 0);
  EXPECT_EQ(count("effect_gold_vor"), 1);

  global.items.put(1, 1, {sheet::weapon, 0});
  global.items.wear(place::bag(1));
  strike_with(sp_disarm);
  EXPECT_EQ(global.items.sums.atk, 15);
  EXPECT_EQ(count("weapon_find"), 1);

  // A second weakness does not stack: prev stays 4, the most of the 2 to 4 draw, rather than
  // growing to 8.
  strike_with(sp_weakness);
  strike_with(sp_weakness);
  EXPECT_EQ(global.at, 10);
  EXPECT_EQ(hero().prev, 4);
}

TEST_F(strikes, spare_a_resistant_hero_a_dodging_one_and_a_borrowed_body) {
  fight({".@m"}, necromant);
  abilities_work();
  // Resistance of his own or from his gear is enough alone to turn the web into a plain end. The
  // blow still hurts, as the two -40 popups below show.
  global.re = 5;
  EXPECT_EQ(strike_with(sp_poison_web), strike_end::plain);
  global.re = 0;
  global.items.sums.rep = 5;
  EXPECT_EQ(strike_with(sp_poison_web), strike_end::plain);

  global.items.sums.rep = 0;
  global.ag = 13;
  // With agility 13 this draw makes him dodge. The strike still reports web, although it leaves
  // neither damage nor status.
  force(0, 90, 69);
  EXPECT_EQ(strike_with(sp_poison_web), strike_end::web);
  EXPECT_THAT(popups(), ElementsAre("-40", "-40", "MISS"));
  EXPECT_THAT(statuses(), IsEmpty());

  // Agility goes back down so that the missing statuses below are owed to the borrowed body and
  // not to another dodge.
  global.ag = 3;
  hero().summon(body_ghost, centre(0, 0));
  EXPECT_EQ(strike_with(sp_poison_web), strike_end::web);
  EXPECT_THAT(statuses(), IsEmpty());
}

TEST_F(strikes, are_cut_by_each_worn_guard_in_turn) {
  struct outcome {
    one_based<item_special, ekip_slots> worn;
    enemy_type type;
    enemy_special ability;
    int damage;
    strike_end end = strike_end::plain;
  };
  // Unguarded, the blow costs 40 and frost adds 60, of which two cold guards leave 29. The undead
  // guard does nothing against type2, and the stun guard leaves the damage alone but turns the
  // stun into a plain end.
  const std::vector<outcome> outcomes{
      {{spec_physical_guard, spec_physical_guard}, type_plain, sp_none, 32},
      {{spec_undead_guard}, type_undead, sp_none, 32},
      {{spec_undead_guard}, type2, sp_none, 40},
      {{spec_type2_guard}, type2, sp_none, 32},
      {{spec_cold_guard, spec_cold_guard}, type_plain, sp_frost, 40 + 29, strike_end::frost},
      {{spec_stun_guard}, type_plain, sp_disarm, 40},
  };
  abilities_work();
  for (const outcome& expected : outcomes) {
    SCOPED_TRACE(expected.worn[1]);
    fight({"@m"});
    global.items.spec = expected.worn;
    monster().type = expected.type;
    EXPECT_EQ(strike_with(expected.ability), expected.end);
    EXPECT_EQ(wounds(), expected.damage);
  }
}

TEST_F(strikes, hurt_a_monster_by_its_own_statuses) {
  fight({"@m"});
  global.dunge = 12;
  monster().re = 50;
  for (const enemy_status status : {e_razdel, e_blood, e_fire, e_poison}) monster().give(status);
  strike_hero(monster());
  // The monster loses 9 + 10 + 8 + 40 = 67, and the remaining 40 is the blow to the hero.
  EXPECT_THAT(popups(), ElementsAre("-9", "-10", "-8", "-40", "-40"));
  EXPECT_EQ(monster().hp, health - 67);
}

TEST_F(strikes, take_a_monster_s_share_of_its_tick_as_every_percentage_is_taken) {
  fight({"@m"});
  // Half resistance puts the tick of 7 on the edge of rounding: what is left lies a hair below 3.5
  // and shows as 3, where another order of the arithmetic could give 4.
  monster().re = 50;
  monster().give(e_poison);
  strike_hero(monster());
  // Of 7, the most of a draw on the first level, a hundredth times 50 lies a hair above 3.5.
  EXPECT_THAT(popups(), ElementsAre("-3", "-40"));
}

TEST_F(strikes, a_blink_is_no_kill_keeps_the_key_and_avoids_the_hero_and_his_figure) {
  // Tile 4 is the one place to land: the summoned body takes tile 2, the figure stands on 5, and
  // tile 0 lies behind the wall.
  fight({".#.k.@"}, necromant);
  abilities_work();
  hero().summon(body_ghost, centre(2, 0));
  monster().hp = 77;
  monster().give(e_proklyat);
  ASSERT_EQ(strike_with(sp_blink), strike_end::blinked);
  auto& moved = the<enemy>();
  EXPECT_EQ(moved.pos, centre(4, 0));
  EXPECT_THAT((std::array{moved.frame, moved.hp, moved.specialver}), ElementsAre(1, 77, 2));
  EXPECT_TRUE(moved.key);
  EXPECT_EQ(ctrl().enemycol, 1);
  EXPECT_EQ(global.killer, 0);
  EXPECT_FALSE(ctrl().grid.blocked(centre(3, 0)));
  // A frame has to pass before the curse could show an effect, as it would if the blink counted as
  // a death.
  wait(1);
  EXPECT_EQ(count("effect_proklyat_hero"), 0);
}

TEST_F(strikes, after_a_blink_wait_for_a_step_and_a_newcomer_for_one_too) {
  for (const bool alone : {false, true}) {
    fight({alone ? "m@#.." : "m@m#.", "#.###"});
    monster().special = sp_blink;
    abilities_work();
    wait_until([&] { return wounds() > 0; });
    // The newcomer stands right beside the hero, on the tile the blink left, and yet must not
    // strike during the 120 frames.
    if (alone) call_up_monster(stage, centre(0, 0));
    wait(120);
    EXPECT_EQ(wounds(), strike_damage);

    // One step down and back ends the waiting, and a blow has to land within 80 frames of his
    // return.
    tap_tile(1, 1);
    wait(40);
    tap_tile(1, 0);
    EXPECT_LT(wait_until([&] { return wounds() > strike_damage; }), 80);
  }
}

// A monster out of view shows that it runs by the fading of its flash.
TEST_F(strikes, a_teleport_or_a_blink_wakes_the_level_and_what_lies_out_of_view_keeps_running) {
  abilities_work();
  for (const auto& [ability, frames_run] : {std::pair{sp_none, 0}, {sp_hero_teleport, 2}, {sp_blink, 2}}) {
    SCOPED_TRACE(ability);
    fight({"@m.#######m"});
    wait(1);
    // This is the second monster, at tile 10, so the reference is untouched by the blink of the
    // first.
    enemy& far = monster(1);
    ASSERT_FALSE(far.awake());
    far.flash = 1;
    strike_with(ability);
    wait(2);
    // The flash loses 0.01 per frame run: 1 after a bare blow, 0.98 after the two frames that a
    // teleport or blink keeps it awake.
    EXPECT_NEAR(far.flash, 1 - 0.01 * frames_run, 1e-9);
  }
}

TEST_F(strikes, follow_a_teleported_hero_from_afar_if_he_lands_beside_another_monster) {
  // Tile 8 is the only other free floor, so the landing place is certain without forcing a draw.
  fight({"m@######.m"});
  monster().special = sp_hero_teleport;
  abilities_work();
  wait_until([&] { return wounds() > 0; });
  EXPECT_EQ(hero().pos, centre(8, 0));
  EXPECT_EQ(ctrl().dmap[centre(8, 0)], dmap_player);
  wait(1);
  EXPECT_EQ(wounds(), 2 * strike_damage);
}

TEST_F(strikes, may_teleport_the_hero_onto_his_own_tile_or_a_body_onto_its_figures) {
  abilities_work();
  fight({"m@#"});
  EXPECT_EQ(strike_with(sp_hero_teleport), strike_end::hero_teleported);
  EXPECT_EQ(hero().pos, centre(1, 0));

  // The skeleton stands on tile 1 and the figure on tile 2, so the body can be sent to the tile
  // its own figure occupies.
  fight({"m.@#"}, necromant);
  hero().summon(body_skeleton, centre(1, 0));
  EXPECT_EQ(strike_with(sp_hero_teleport), strike_end::hero_teleported);
  EXPECT_EQ(hero().pos, centre(2, 0));
}

TEST_F(strikes, a_winged_blink_gives_its_colour_to_every_pair_of_wings) {
  fight({"@m.."});
  abilities_work();
  // An older pair in another colour is already there; the blink adds a second and has to recolour
  // the first.
  stage.spawn<effect_wing>(hero().pos, wing_revival);
  ASSERT_EQ(strike_with(sp_burn_blink), strike_end::blinked);
  ASSERT_EQ(count("effect_wing"), 2);
  for (const effect_wing& pair : stage.all<effect_wing>()) EXPECT_EQ(pair.frame, wing_burn);
}

TEST_F(strikes, a_monster_with_no_room_or_no_life_left_does_not_blink) {
  abilities_work();
  // The free tile lies beyond the hero, where the monster cannot get to, so the blink falls back
  // to a plain end.
  fight({".@m"});
  EXPECT_EQ(strike_with(sp_blink), strike_end::plain);
  fight({"@m."});
  // There is room this time, but the fire takes the last point of health during the strike, before
  // the blink.
  monster().hp = 1;
  monster().give(e_fire);
  EXPECT_EQ(strike_with(sp_blink), strike_end::plain);
}

}  // namespace
}  // namespace mirefall
