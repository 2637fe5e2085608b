/*
 * Checks what a potion does when the player taps quick slot 1: the health and mana it restores,
 * the boosts that strengthen it, the statuses it gives to monsters, the buffs and lasting gains,
 * and the cases where drinking is refused. start() builds a hero whose numbers make the shares
 * easy to read, and drink() puts one potion into the slot and taps it. The results are then read
 * from the shared global state, the hero's flash and the objects on the stage. Where a test counts
 * units, start() has to come first, because it empties the inventory.
 */
#include "enemies/effect_hero.h"
#include "hero/hud.h"
#include "hero/status.h"
#include "inventory/inv_icon.h"
#include "support/level_fixture.h"

namespace mirefall {
namespace {

class potions : public level_test {
 protected:
  // The slot that drink() fills and taps by the number 1. Change both together, or the checks look
  // at the wrong slot.
  static constexpr place quick = place::quick(1);

  /// Two monsters in view, and a hero with 20 of 200 health and 10 of 100 mana.
  void start(hero_class of = voin, challenge_id challenge = no_challenge) {
    new_hero(of);
    global.items = {};
    global.at = global.df = global.ag = global.re = global.en = 20;
    global.in = 10;
    // Must follow the characteristics it works from: energy 20 gives 200 health and intellect 10
    // gives 100 mana, ten for a point.
    global.update_maxima();
    level({"m#@#m"}, challenge);
    force_highest();
    // Set after level(), since a challenge entered from the map refills health and mana.
    global.hp = 20;
    global.mana = 10;
  }

  void drink(item_id potion) {
    global.items.move_to_quick_slot(*global.items.add(potion), 1);
    wait(1);
    // Clears the flash of an earlier potion, so that what shows after the tap comes from this one.
    hero().show(fx_none);
    tap(quick_slot_centre(1));
  }
};

// The share is taken of the maximum, not of what is missing: the big health potion adds half of
// 200, so 20 becomes 120, and the medium and small ones add 80 and 60. zeliy_vampire changes
// neither number when drunk, yet it flashes.
TEST_F(potions, restore_their_share_and_show_their_flash) {
  const struct {
    item_id potion;
    int hp, mana;
    hero_effect flash;
  } cases[] = {
      {zeliy_hp_big, 120, 10, fx_heal},        {zeliy_hp_medium, 100, 10, fx_heal},
      {zeliy_hp_small, 80, 10, fx_heal},       {zeliy_healing_salve, 90, 10, fx_heal},
      {zeliy_mana_big, 20, 60, fx_mana},       {zeliy_mana_medium, 20, 50, fx_mana},
      {zeliy_mana_small, 20, 40, fx_mana},     {zeliy_magic_salve, 20, 45, fx_mana},
      {zeliy_vivacity, 90, 45, fx_heal},       {zeliy_recovery_hp, 200, 10, fx_heal},
      {zeliy_recovery_mana, 20, 100, fx_mana}, {zeliy_recovery_full, 200, 100, fx_mana},
      {zeliy_vampire, 20, 10, fx_heal},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(testing::Message() << each.potion.sheet << '/' << each.potion.frame);
    start();
    drink(each.potion);
    EXPECT_EQ(global.hp, each.hp);
    EXPECT_EQ(global.mana, each.mana);
    EXPECT_EQ(hero().shown(), each.flash);
    EXPECT_TRUE(global.items[quick].empty());
    // The slot held a single unit, so its icon has to go with it.
    EXPECT_FALSE(stage.exists<inv_icon>());
  }
}

// Each source adds a tenth of the maximum to the potion's own share. The art and two worn boosts
// make three tenths here: 70 + 60 for health and 35 + 30 for mana. The second drink would come to
// 150 + 60 + 60 = 270 and is cut to 200.
TEST_F(potions, each_worn_boost_and_the_necromancers_art_add_a_tenth_up_to_the_maximum) {
  start(necromant);
  global.spells[2].spell = 3;
  global.items.spec[ekip_armor] = global.items.spec[ekip_ring] = spec_potion_boost;
  drink(zeliy_vivacity);
  EXPECT_EQ(global.hp, 20 + 70 + 60);
  EXPECT_EQ(global.mana, 10 + 35 + 30);
  drink(zeliy_hp_small);
  EXPECT_EQ(global.hp, 200);
  EXPECT_EQ(global.mana, 75);
}

// The art counts for the necromancer alone, while worn boosts work for the warrior too. With the
// art a small potion takes the necromancer from 20 to 20 + 60 + 20 = 100; voin and mag with the
// same spell stop at 80.
TEST_F(potions, only_the_necromancers_art_and_worn_boosts_strengthen_them) {
  const struct {
    hero_class of;
    bool art;
    int worn_boosts;
    item_id potion;
    double hp_before, hp_after;
  } cases[] = {
      {voin, true, 0, zeliy_hp_small, 20, 80},
      {necromant, true, 0, zeliy_hp_small, 20, 100},
      {mag, true, 0, zeliy_hp_small, 20, 80},
      {necromant, false, 1, zeliy_hp_big, 20, 140},
      {voin, false, 3, zeliy_hp_medium, 20, 160},
      {necromant, true, 2, zeliy_hp_big, 20, 180},
      {necromant, true, 2, zeliy_healing_salve, 150, 200},
      {voin, false, 0, zeliy_hp_big, 200, 200},
      {necromant, true, 2, zeliy_recovery_hp, 20, 200},
  };
  constexpr std::array boosted_slots{ekip_weapon, ekip_shlem, ekip_ring};
  for (const auto& each : cases) {
    SCOPED_TRACE(testing::Message() << each.of << ' ' << each.art << ' ' << each.worn_boosts);
    start(each.of);
    // Slot 4 here and slot 2 in the test above, so the art must work from either.
    global.spells[4].spell = each.art ? 3 : 0;
    // start() has emptied spec, so no boost is left from the case before. at() throws if a case
    // asks for more boosts than there are slots listed.
    for (int k = 0; k < each.worn_boosts; ++k) global.items.spec[boosted_slots.at(k)] = spec_potion_boost;
    global.hp = each.hp_before;
    drink(each.potion);
    EXPECT_EQ(global.hp, each.hp_after);
    EXPECT_EQ(global.mana, 10) << "health potions leave mana alone";
    EXPECT_TRUE(global.items[quick].empty()) << "a unit is spent even at full health";
  }
}

// Monster 0 burns already, and monster 1 holds four other statuses, which leaves no room for a
// fifth. The poison bottle then adds a single icon, on monster 0, because poison is among the four
// that monster 1 has.
TEST_F(potions, a_bottle_passes_over_monsters_that_have_its_status_or_no_room_for_it) {
  start();
  monster(0).give(e_fire);
  for (const enemy_status status : {e_poison, e_dfdown, e_strah, e_razdel}) monster(1).give(status);
  const int icons = stage.count<effect_hero>();
  drink(zeliy_flame_bottle);
  EXPECT_EQ(stage.count<effect_hero>(), icons) << "neither monster gains a fire";
  EXPECT_FALSE(monster(1).has(e_fire));
  drink(zeliy_poison_bottle);
  EXPECT_TRUE(monster(0).has(e_poison));
  EXPECT_EQ(stage.count<effect_hero>(), icons + 1);
}

TEST_F(potions, the_cold_bottle_freezes_bosses_too) {
  new_hero(voin);
  global.items = {};
  level({"B##@#m"});
  drink(zeliy_cold_bottle);
  EXPECT_EQ(monster(0).eff, cond_frozen);
  EXPECT_EQ(monster(1).eff, cond_frozen);
}

// The half is taken of the base and items.sums together: 20 + 4 = 24, so the raised characteristic
// reads 36 and the others stay at 24. Strength comes twice in a row to show that a second dose
// does not stack.
TEST_F(potions, a_buff_adds_half_for_three_kills_in_place_of_the_last_one) {
  start();
  global.items.sums = {.atp = 4, .dfp = 4, .agp = 4, .rep = 4};
  const std::pair<item_id, characteristic> buffs[] = {{zeliy_strength, characteristic::strength},
                                                      {zeliy_strength, characteristic::strength},
                                                      {zeliy_stone_skin, characteristic::durability},
                                                      {zeliy_cats, characteristic::agility},
                                                      {zeliy_resistance, characteristic::resistance}};
  for (const auto& [potion, raised] : buffs) {
    drink(potion);
    for (const characteristic which : changeable_characteristics)
      EXPECT_EQ(global.total(which), which == raised ? 36 : 24) << potion.frame;
    // Reads 3 and leaves 2 behind, so the check after the next potion passes only if that potion
    // starts the count afresh.
    EXPECT_EQ(the<effect>().step--, 3);
    EXPECT_EQ(hero().shown(), fx_mana);
  }

  // With this status given after the resistance buff, purification must leave no effect at all and
  // bring resistance back to 24.
  give_status(stage, effect_proklyat, 3);
  drink(zeliy_purification);
  EXPECT_FALSE(stage.exists<effect>());
  EXPECT_EQ(hero().shown(), fx_none);
  EXPECT_EQ(global.resistance(), 24);
}

TEST_F(potions, the_eternal_ones_and_cognition_last) {
  const std::pair<item_id, characteristic> gains[] = {
      {zeliy_eternal_at, characteristic::strength}, {zeliy_eternal_df, characteristic::durability},
      {zeliy_eternal_ag, characteristic::agility},  {zeliy_eternal_re, characteristic::resistance},
      {zeliy_eternal_en, characteristic::energy},   {zeliy_eternal_in, characteristic::intellect}};
  start();
  for (const auto& [potion, raised] : gains) {
    const double before = global.value(raised);
    drink(potion);
    // Takes away whatever is temporary before the check, so the three points that remain are a
    // lasting gain.
    global.drop_temporary_changes();
    EXPECT_EQ(global.value(raised), before + 3) << potion.frame;
    EXPECT_EQ(hero().shown(), fx_mana) << potion.frame;
  }
  // Three points each of energy and intellect raise the two maxima by 30. Current health stays at
  // 20, so a higher maximum does not heal.
  EXPECT_EQ(global.maxhp, 230);
  EXPECT_EQ(global.maxmana, 130);
  EXPECT_EQ(global.hp, 20);

  const int points = global.point;
  drink(zeliy_cognition);
  EXPECT_EQ(global.point, points + 1);
  EXPECT_EQ(hero().shown(), fx_mana);
}

TEST_F(potions, bottles_reach_every_monster_in_view_and_invisibility_hides_the_hero) {
  start();
  // Enough health to outlive the lightning, since the later bottles need both monsters.
  for (enemy& foe : stage.all<enemy>()) foe.hp = foe.maxhp = 1000;
  drink(zeliy_lightning_bottle);
  wait_until([&] { return monster(0).hp < 1000 && monster(1).hp < 1000; });

  drink(zeliy_cold_bottle);
  EXPECT_EQ(global.particles.boss.type.colours,
            (std::array<colour, 3>{{{128, 255, 255}, {128, 128, 255}, {0, 0, 255}}}));
  // The bottles share one particle type, so the flame has to overwrite the colours that the cold
  // one left.
  drink(zeliy_flame_bottle);
  EXPECT_EQ(global.particles.boss.type.colours,
            (std::array<colour, 3>{{{255, 255, 128}, {255, 128, 0}, {255, 128, 0}}}));
  EXPECT_TRUE(monster(0).has(e_fire) && monster(1).has(e_fire) && !monster(0).has(e_poison));
  EXPECT_EQ(hero().shown(), fx_none) << "no bottle flashes";
  drink(zeliy_poison_bottle);
  EXPECT_TRUE(monster(0).has(e_poison) && monster(1).has(e_poison));
  EXPECT_EQ(hero().shown(), fx_none);
  // The freeze is read from eff and not through has(), and it must take hold on monsters that
  // already burn and are poisoned.
  drink(zeliy_cold_bottle);
  EXPECT_TRUE(monster(0).eff == cond_frozen && monster(1).eff == cond_frozen);
  EXPECT_EQ(hero().shown(), fx_none);
  drink(zeliy_invisibility);
  EXPECT_TRUE(hero().hidden());
  EXPECT_EQ(hero().shown(), fx_mana);
}

TEST_F(potions, one_tap_drinks_one_in_a_level_that_has_resumed_after_a_challenge) {
  start();
  global.items.add(zeliy_hp_small);
  global.items.add(zeliy_hp_small);
  // Makes three units of the two above and drinks one, which leaves two.
  drink(zeliy_hp_small);
  ASSERT_EQ(global.items[quick].count, 2);

  stage.enter_challenge(challenge_jumpers);
  wait(1);
  ctrl().fail_challenge();
  wait_until([&] { return stage.in_scene(scene::mazeroom); });
  // A second icon left over from before the challenge could answer the same tap and drink another
  // unit.
  EXPECT_EQ(stage.count<inv_icon>(), 1);
  tap(quick_slot_centre(1));
  EXPECT_EQ(global.items[quick].count, 1);
}

TEST_F(potions, none_is_drunk_in_a_challenge_in_another_body_or_behind_a_window) {
  // A refusal keeps the unit. In a barred slot one sign is also drawn exactly on its centre;
  // behind a window there is none.
  const auto expect_refusal = [&](bool barred) {
    drink(zeliy_hp_big);
    EXPECT_EQ(global.items[quick].count, 1);
    const auto signs = drawn(sprite::worldmap_point);
    EXPECT_EQ(std::ranges::count(signs, quick_slot_centre(1), &sprite_command::at), barred ? 1 : 0);
  };
  start(voin, challenge_rat_hunt);
  expect_refusal(true);
  start(necromant);
  hero().summon(body_skeleton, hero().pos);
  expect_refusal(true);
  start();
  stage.open_pause();
  expect_refusal(false);
}

}  // namespace
}  // namespace mirefall
