/*
 * Taps the spell buttons and checks which spell ends up armed, given the hero's class, his mana,
 * whose turn it is and the body he wears. An armed spell shows in the hero's spell field and is
 * cast by a later tap on a tile.
 */
#include "core/message.h"
#include "hero/status.h"
#include "support/spell_fixture.h"

namespace mirefall {
namespace {

using spell_bar = spell_test;

TEST_F(spell_bar, a_second_tap_disarms_the_mage_and_the_paladin_alone) {
  for (int of = vor; of <= demonessa; ++of) {
    const spell_id first = spell_of(static_cast<hero_class>(of), 1);
    begin(first, {"@"});
    tap_button(first);
    EXPECT_EQ(drawn(sprite::spell_effect).size(), 1U);
    tap_button(first);
    const bool disarms = of == mag || of == paladin;
    EXPECT_EQ(hero().spell, disarms ? no_spell : first);
    EXPECT_EQ(drawn(sprite::spell_effect).empty(), disarms);
  }
}

// At a plain price of 10 the spell can be armed with 10 mana, though its doubled price is 20. The
// refused fireball leaves it armed, and the cast takes mana down to 0, not to -10.
TEST_F(spell_bar, the_mana_test_takes_the_plain_price_even_while_it_is_doubled) {
  begin(mag_teleportation, {"@."});
  give_status(stage, effect_brain, 3);
  global.mana = 10;
  tap_button(mag_teleportation);
  EXPECT_EQ(hero().spellcena, 20);

  tap_button(mag_fireball);
  EXPECT_EQ(the<message>().text(), "Not enough mana.");
  tap(the<message>(), message::ok_zone);
  tap_tile(1, 0);
  EXPECT_EQ(global.mana, 0);
}

TEST_F(spell_bar, a_held_monster_does_not_waive_the_mana_test) {
  begin(demonessa_black_hole, {"@.m"});
  cast(demonessa_black_hole, 2, 0);
  global.mana = 0;
  tap_button(demonessa_temptation);
  EXPECT_TRUE(stage.exists<message>());
}

// The level opens with the turn not yet the hero's. The thief arms at once, and his second tap
// leaves the spell armed.
TEST_F(spell_bar, only_the_mage_waits_for_his_turn) {
  for (const spell_id spell : {mag_fireball, vor_throw_dagger}) {
    begin(spell, {"@m"});
    tap_button(spell);
    EXPECT_EQ(hero().spell, spell == mag_fireball ? no_spell : spell);
    await_turn();
    tap_button(spell);
    EXPECT_EQ(hero().spell, spell);
  }
}

TEST_F(spell_bar, a_borrowed_body_bars_every_button_but_its_own) {
  begin(necromant_summon_skeleton, {"@."});
  cast(necromant_summon_skeleton, 1, 0);
  tap_button(necromant_blood_magic);
  EXPECT_EQ(hero().spell, no_spell);
  EXPECT_EQ(drawn(sprite::worldmap_point).size(), 1U);
}

}  // namespace
}  // namespace mirefall
