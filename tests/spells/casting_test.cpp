/*
 * Tests casting from the button to the effect: which tiles light up, what a cast costs, when it is
 * refused and whether the spell stays armed. One table drives the broad checks of every active
 * spell, and smaller tables hold refusals and casts without effect. Each case begins a fresh
 * level, may alter hero or monsters, arms a spell and taps a tile, then compares mana,
 * hero().spell and the state of the level. The later tests follow the spells that outlast a single
 * tap: teleports, the black hole that holds a monster, and bodies that the hero enters and leaves.
 */
#include "spells/casting.h"

#include "dungeon/item_find.h"
#include "enemies/effect_hero.h"
#include "hero/feedback.h"
#include "hero/status.h"
#include "spells/lasting_spells.h"
#include "support/spell_fixture.h"

namespace mirefall {
namespace {

// Monster 0 is out of line, 1 is in line two tiles away with 0 above it, and 2 is diagonal to the hero.
const std::vector<std::string_view> hall{"....m",  //
                                         "#.@.m",  //
                                         ".m..."};
// The only monster is beside him.
const std::vector<std::string_view> melee{".....",  //
                                          "#.@m.",  //
                                          "....."};
// Tiles are {column, row} from the top left of the rows above. In hall, out_of_line, in_line and
// diagonal are the tiles of monsters 0, 1 and 2; in melee, beside is the tile of monster 0.
constexpr tile on_hero{2, 1};
constexpr tile on_wall{0, 1};
constexpr tile on_floor{1, 0};
constexpr tile beside{3, 1};
constexpr tile in_line{4, 1};
constexpr tile out_of_line{4, 0};
constexpr tile diagonal{1, 2};

struct spell_case {
  spell_id spell;
  tile target;
  // Mana lost by the cast, so a spell that gives mana has a negative cost: meditation goes from 90
  // to 100 and is listed with -10.
  int cost;
  /// Two seconds after the cast, with every draw at its highest.
  bool (*took_effect)(spell_test&);
  void (*prepare)(spell_test&) = [](spell_test&) {};
};

// Only monster 1 is turned, so monster 0 can show that a spell against the undead passes over the
// others.
void make_undead(spell_test& t) { t.monster(1).type = type_undead; }
// Counts from the 200 health that a monster has at the start of a level, so it holds only for
// monsters whose health was not set otherwise.
int lost(spell_test& t, int monster) { return 200 - t.monster(monster).hp; }

// With a skill of 10 at level 1 the highest roll is 18, or 20 for the explosion.
// clang-format off
const auto every_active_spell = std::to_array<spell_case>({
    {vor_stealth, on_hero, 10, [](spell_test& t) { return t.hero().hidden(); }},
    {vor_throw_dagger, in_line, 15, [](spell_test& t) { return lost(t, 1) == 18; }},
    {vor_theft, beside, 5, [](spell_test& t) { return !t.monster().item && t.global.gold > 10; }},
    {vor_blow_of_the_shadows, on_hero, 30, [](spell_test& t) { return lost(t, 0) == 9 && lost(t, 2) == 9; }},

    {mag_fireball, in_line, 15, [](spell_test& t) { return lost(t, 1) == 18; }},
    {mag_teleportation, on_floor, 10,
     [](spell_test& t) { return t.hero().pos == t.centre(1, 0) && t.hero().in_plain_sight(); }},
    {mag_meditation, on_hero, -10, [](spell_test& t) { return t.global.hp == 40; },
     [](spell_test& t) { t.global.mana = 90; }},
    {mag_transform, out_of_line, 20,
     [](spell_test& t) { const enemy& m = t.monster(); return m.frame == 0 && m.at == 4 && m.df == 5 && m.hp == 100; }},
    {mag_silence, on_hero, 20,
     [](spell_test& t) { return t.monster().has(e_nemota) && t.monster().special == sp_none; },
     [](spell_test& t) { t.monster().special = sp_poison; }},
    {mag_fiery_explosion, on_hero, 20, [](spell_test& t) { return lost(t, 1) == 20 && lost(t, 0) == 0; }},
    {mag_lightning, out_of_line, 30, [](spell_test& t) { return lost(t, 2) == 3 * 5; }},
    {mag_frostbolt, in_line, 18, [](spell_test& t) { return lost(t, 1) == 18 && t.monster(1).eff == cond_frozen; }},

    {voin_furious_kick, in_line, 15,  // (14 + 168 / 8) / 2.5
     [](spell_test& t) { return lost(t, 1) == 14 && t.hero().pos == t.centre(3, 1) && t.monster().eff == cond_normal; }},
    {voin_berserker, on_hero, 30, [](spell_test& t) { return t.global.at == 20 && t.global.ateff == 10; }},
    {voin_fear, on_hero, 30, [](spell_test& t) { return t.monster(0).has(e_strah) && t.monster(2).has(e_strah); }},
    {voin_broken_shield, out_of_line, 10, [](spell_test& t) { return t.monster().has(e_dfdown) && t.monster().df == 6; }},
    {voin_iron_fist, on_wall, 10, [](spell_test& t) { return t.ctrl().free_tile(t.centre(0, 1)); }},
    {voin_whirlwind, on_hero, 20, [](spell_test& t) { return lost(t, 0) == 8; }},

    {paladin_healing, on_hero, 10, [](spell_test& t) { return t.global.hp == 55; }},
    {paladin_prayer, on_hero, 30, [](spell_test& t) { return lost(t, 1) == 10 && lost(t, 0) == 0; }, make_undead},
    {paladin_light_ray, in_line, 20, [](spell_test& t) { return lost(t, 1) == 10; }},
    {paladin_exile_undead, in_line, 30, [](spell_test& t) { return t.ctrl().enemycol == 2 && t.global.ex > 0; }, make_undead},
    {paladin_heavenly_punishment, diagonal, 20, [](spell_test& t) { return lost(t, 2) > 0 && lost(t, 2) % 5 == 0; }},
    {paladin_divine_shield, on_hero, 10, [](spell_test& t) { return t.global.re == 60 && t.global.reeff == 50; }},

    {necromant_blood_magic, in_line, 10, [](spell_test& t) { return t.global.hp == 50; }},
    {necromant_summon_skeleton, on_floor, 30, [](spell_test& t) { return t.global.hp == 40 && t.global.at == 5; }},
    {necromant_summon_ghost, on_floor, 60, [](spell_test& t) { return t.hero().priziv == body_ghost && t.global.maxhp == 50; }},
    {necromant_transformation, out_of_line, 15,
     [](spell_test& t) { const enemy& m = t.monster(); return m.frame == 2 && m.at == 5 && m.df == 6 && m.hp == 120; }},
    {necromant_alchemy, on_hero, 10, [](spell_test& t) { return t.stage.modal(); }},
    {necromant_mighty_curse, on_hero, 35,
     [](spell_test& t) { const enemy& m = t.monster(); return m.has(e_proklyat) && m.at == 6 && m.df == 7; }},
    {necromant_spirit_defender, on_hero, 20, [](spell_test& t) { return t.global.ag == 60 && t.global.ageff == 50; }},
    {necromant_blades, on_hero, 60, [](spell_test& t) { return lost(t, 0) == 10 && t.global.hp == 56; }},

    {demonessa_temptation, in_line, 10, [](spell_test& t) { return lost(t, 0) > 0; }},
    {demonessa_power_daemon, on_hero, 30, [](spell_test& t) { return t.global.at == 15 && t.global.reeff == 5; }},
    {demonessa_dispel_magic, on_hero, 30,
     [](spell_test& t) { return !t.stage.exists<effect>() && t.monster().has(e_fire); },
     [](spell_test& t) { give_status(t.stage, effect_fire, 3); give_status(t.stage, effect_slepota, 3); }},
    {demonessa_separation_pain, out_of_line, 20, [](spell_test& t) { return t.monster().has(e_razdel); }},
    {demonessa_black_hole, in_line, 0, [](spell_test& t) { return t.stage.count<enemy>() == 2 && t.ctrl().enemycol == 3; }},
    {demonessa_puppet, diagonal, 50, [](spell_test& t) { return t.hero().pos == t.centre(1, 2) && t.global.hp == 200; }},
    {demonessa_hell, on_hero, 30, [](spell_test& t) { return lost(t, 0) == 9 && lost(t, 2) == 9; }},
});
// clang-format on

class casting : public spell_test {
 protected:
  // The whirlwind is aimed at the hero himself but needs someone next to him to hit, so it gets
  // the melee level although its target is not beside. The preparation comes before the wait for
  // his turn.
  void begin_case(const spell_case& c) {
    begin(c.spell, c.target == beside || c.spell == voin_whirlwind ? melee : hall);
    c.prepare(*this);
    await_turn();
  }

  // Asks about the spell that is armed at this moment, so the answer changes with hero().spell.
  // With nothing armed the target is expected to be dark.
  bool lit(tile at) { return lights_tile(stage, tile::at(centre(at.column, at.row))); }
  void cast_at(spell_id spell, tile at) { cast(spell, at.column, at.row); }
};

TEST_F(casting, every_active_spell_lights_its_target_costs_its_price_and_acts) {
  force_highest();
  for (const spell_case& c : every_active_spell) {
    SCOPED_TRACE(row_of(c.spell).title.en);
    begin_case(c);
    // Read after begin_case, since a preparation may set the mana itself.
    const double mana = global.mana;
    EXPECT_FALSE(lit(c.target));
    tap_button(c.spell);
    // The iron fist is the one spell here whose target, a wall, gets no light although the cast
    // works on it.
    EXPECT_EQ(lit(c.target), c.spell != voin_iron_fist);
    tap_tile(c.target.column, c.target.row);
    wait(180);
    EXPECT_EQ(mana - global.mana, c.cost);
    EXPECT_TRUE(c.took_effect(*this));
    // Meditation and healing can be repeated with one more tap. The black hole stays armed because
    // its first tap only lifts a monster and the next one has to put it down.
    const bool repeats =
        c.spell == mag_meditation || c.spell == paladin_healing || c.spell == demonessa_black_hole;
    EXPECT_EQ(hero().spell, repeats ? c.spell : no_spell);
  }
}

TEST_F(casting, a_tap_off_target_is_free_and_disarms) {
  for (const spell_case& c : every_active_spell) {
    SCOPED_TRACE(row_of(c.spell).title.en);
    begin_case(c);
    const double mana = global.mana;
    // The free floor tile is a miss for each spell except those aimed at it; for them the hero's
    // own tile serves.
    const tile miss = c.target == on_floor ? on_hero : on_floor;
    tap_button(c.spell);
    EXPECT_FALSE(lit(miss));
    tap_tile(miss.column, miss.row);
    wait(10);
    EXPECT_EQ(global.mana, mana);
    EXPECT_EQ(hero().spell, no_spell);
    // The tap that misses only disarms: it must not also be taken as an order to walk there.
    EXPECT_EQ(hero().pos, centre(2, 1));
  }
}

TEST_F(casting, the_rest_are_passive_and_never_arm) {
  for (int id = 1; id <= demonessa_hell; ++id) {
    const auto spell = static_cast<spell_id>(id);
    // Whatever the table above leaves out counts as passive, so a spell that is missing from the
    // table would be tested here and fail if it arms.
    if (std::ranges::count(every_active_spell, spell, &spell_case::spell) != 0) continue;
    begin(spell, hall);
    tap_button(spell);
    EXPECT_EQ(hero().spell, no_spell) << row_of(spell).title.en;
  }
}

TEST_F(casting, a_refused_target_costs_nothing) {
  struct refusal {
    spell_id spell;
    tile target;
    // True where the player may simply try again with another tap, false where the refusal also
    // disarms.
    bool stays_armed = false;
    // Runs after the spell is armed. Left at its default, it can still mean a refusal: meditation
    // at full mana has nothing to gain.
    void (*prepare)(spell_test&) = [](spell_test&) {};
  };
  const auto refusals = std::to_array<refusal>({
      {vor_stealth, on_hero, false, [](spell_test& t) { t.hero().hide(); }},
      {vor_throw_dagger, out_of_line},
      {vor_theft, in_line},
      {mag_teleportation, on_wall, true},
      {mag_teleportation, in_line, true},
      {mag_meditation, on_hero, true},
      {mag_meditation, on_wall, true},
      {mag_transform, out_of_line, false, [](spell_test& t) { t.monster().at = 10; }},
      {voin_berserker, on_hero, false, [](spell_test& t) { t.hero().brs = brs_rage; }},
      {paladin_healing, on_hero, true, [](spell_test& t) { t.global.hp = 95; }},
      {paladin_exile_undead, in_line},
      {paladin_heavenly_punishment, in_line},
      {necromant_blood_magic, out_of_line, true},
      {necromant_summon_ghost, on_wall},
      {necromant_transformation, out_of_line, false, [](spell_test& t) { t.monster().re = 51; }},
      {demonessa_temptation, diagonal},
      {demonessa_power_daemon, on_hero, false, [](spell_test& t) { t.hero().prev = 2; }},
      {demonessa_dispel_magic, on_hero, false,
       [](spell_test& t) { give_status(t.stage, effect_proklyat, 3); }},
      {demonessa_puppet, out_of_line, false, [](spell_test& t) { t.monster().re = 51; }},
      {demonessa_puppet, out_of_line, false, [](spell_test& t) { t.monster().hp = 0; }},
      {mag_fireball, in_line, true, [](spell_test& t) { t.stage.spawn<effect_web>(t.hero().pos); }},
      {mag_meditation, on_hero, true,
       [](spell_test& t) {
         // Mana is well below full here, so the low health alone must be what refuses the trade.
         t.global.hp = 10;
         t.global.mana = 50;
       }},
      {voin_furious_kick, in_line, false, [](spell_test& t) { t.hero().boy = true; }},
      {paladin_healing, on_hero, false, [](spell_test& t) { t.global.mana = 9; }},
      {paladin_divine_shield, on_hero, false, [](spell_test& t) { t.hero().brs = brs_rage; }},
      {demonessa_separation_pain, out_of_line, false, [](spell_test& t) { t.monster().hp = 0; }},
      {mag_fireball, in_line, false, [](spell_test& t) { t.monster(1).hp = 0; }},
      {mag_transform, out_of_line, false, [](spell_test& t) { t.monster().frame = kind_rat; }},
      {necromant_transformation, out_of_line, false,
       [](spell_test& t) { t.monster().frame = kind_skeleton; }},
      {demonessa_power_daemon, on_hero, false, [](spell_test& t) { t.hero().brs = brs_rage; }},
      {necromant_spirit_defender, on_hero, false, [](spell_test& t) { t.hero().brs = brs_divine_shield; }},
  });
  for (const refusal& r : refusals) {
    SCOPED_TRACE(row_of(r.spell).title.en);
    begin(r.spell, hall);
    tap_button(r.spell);
    // Done between the button and the tile, so the obstacle meets a spell that is already armed
    // and the refusal must come from the tap on the tile. Mana and health are read after it, as
    // some preparations change them.
    r.prepare(*this);
    const double mana = global.mana;
    const double health = global.hp;
    tap_tile(r.target.column, r.target.row);
    EXPECT_EQ(global.mana, mana);
    EXPECT_EQ(global.hp, health);
    EXPECT_EQ(hero().spell, r.stays_armed ? r.spell : no_spell);
  }
}

// Differs from a refusal: the target is accepted and the price is taken, though no monster is hurt
// or changed.
TEST_F(casting, a_cast_that_finds_nothing_to_do_is_paid_for_all_the_same) {
  struct empty_cast {
    spell_id spell;
    std::vector<std::string_view> rows;
    tile target;
    void (*prepare)(spell_test&) = [](spell_test&) {};
    // Needed only where an effect other than lost health could show; the health of monster 0 is
    // checked for every case.
    bool (*unchanged)(spell_test&) = [](spell_test&) { return true; };
  };
  const std::vector<empty_cast> empty_casts{
      // Its one monster is 336 pixels away.
      {mag_lightning, {"@...m.............."}, {4, 0}},
      {paladin_prayer, hall, on_hero},
      {voin_broken_shield, hall, out_of_line, [](spell_test& t) { t.monster().give(e_dfdown); },
       [](spell_test& t) { return t.monster().df == 10; }},
      {demonessa_separation_pain, hall, out_of_line,
       [](spell_test& t) {
         // With these four on it, the monster is expected not to take e_razdel as a further
         // status.
         for (const enemy_status status : {e_poison, e_fire, e_blood, e_strah}) t.monster().give(status);
       },
       [](spell_test& t) { return !t.monster().has(e_razdel); }},
  };
  for (const empty_cast& c : empty_casts) {
    SCOPED_TRACE(row_of(c.spell).title.en);
    begin(c.spell, c.rows);
    c.prepare(*this);
    cast(c.spell, c.target.column, c.target.row);
    wait(120);
    // A level begins with 100 mana, and the spell is at level 1, where its price is the plain cost
    // of its row.
    EXPECT_EQ(100 - global.mana, row_of(c.spell).cost);
    EXPECT_EQ(monster().hp, 200);
    EXPECT_TRUE(c.unchanged(*this));
    EXPECT_EQ(hero().spell, no_spell);
  }
}

TEST_F(casting, a_mighty_curse_cuts_again_at_every_cast_under_one_icon) {
  begin(necromant_mighty_curse, hall);
  cast_at(necromant_mighty_curse, on_hero);
  cast_at(necromant_mighty_curse, on_hero);
  EXPECT_EQ(monster().at, 4);  // 8, 6, 4
  EXPECT_EQ(monster().df, 5);  // 10, 7, 5
  // One icon for each of the three monsters in hall; the second curse lowers the values again but
  // adds no icon.
  EXPECT_EQ(stage.count<effect_hero>(), 3);
  EXPECT_EQ(global.mana, 100 - 2 * 35);
}

TEST_F(casting, meditation_trades_up_to_the_brim_and_never_the_last_ten_of_health) {
  begin(mag_meditation, hall);
  // Leaves room for exactly the ten mana that one meditation gives.
  global.mana = global.maxmana - 10;
  cast_at(mag_meditation, on_hero);
  EXPECT_EQ(global.mana, global.maxmana);
  EXPECT_EQ(global.hp, 40);

  global.mana = 0;
  global.hp = 10;
  // A tap on the tile alone is enough, as the spell stayed armed after the first trade. With ten
  // health left the trade is refused, but the spell remains ready.
  tap_tile(on_hero.column, on_hero.row);
  EXPECT_EQ(global.mana, 0);
  EXPECT_EQ(hero().spell, mag_meditation);
}

TEST_F(casting, a_line_reaches_five_tiles_and_no_wall) {
  // The hero is in the top left corner. To his right a wall stands before a monster, and below him
  // two monsters are five and six tiles away, one on each side of the limit.
  begin(vor_throw_dagger, {"@#m", ".", ".", ".", ".", "m", "m"});
  // Distant monsters can be asleep, and the test is about reach and walls, so all are woken first.
  stage.wake_all();
  hero().spell = vor_throw_dagger;
  EXPECT_FALSE(lit({2, 0}));
  EXPECT_TRUE(lit({0, 5}));
  EXPECT_FALSE(lit({0, 6}));
}

TEST_F(casting, some_casts_take_what_the_highlight_does_not_show) {
  begin(necromant_transformation, hall);
  // The limit counts as allowed when casting: 50 works here without a light, while 51 is in the
  // table of refusals.
  monster(1).re = 50;
  tap_button(necromant_transformation);
  EXPECT_FALSE(lit(in_line));
  tap_tile(4, 1);
  EXPECT_EQ(monster(1).frame, kind_skeleton);

  begin(voin_furious_kick, hall);
  tap_button(voin_furious_kick);
  // The kick also works on a diagonal neighbour, though only a straight line is lit.
  EXPECT_FALSE(lit(diagonal));
  tap_tile(1, 2);
  wait(20);
  EXPECT_LT(monster(2).hp, 200);
}

// Four attempts in a row, each of which must fail. They share the checks at the end, because a
// single success would cost mana or move him into another body.
TEST_F(casting, a_free_tile_is_inside_the_maze_empty_and_under_neither_bar) {
  begin(necromant_summon_skeleton, {"..", "..", "..", "@H"});
  cast(necromant_summon_skeleton, 0, 0);
  cast(necromant_summon_skeleton, 1, 3);
  tap_button(necromant_summon_skeleton);
  // Half a tile is 42 pixels, so 29 to the right of his centre is still his own tile.
  tap(in_view(hero()) + vec2{29, 0});
  // The spell is armed by hand and the point goes straight to cast_armed_spell, without a button
  // or a tap on the screen.
  hero().spell = necromant_summon_skeleton;
  cast_armed_spell(stage, {42, 42});
  EXPECT_TRUE(hero().in_own_body());
  EXPECT_EQ(global.mana, 100);
}

TEST_F(casting,
       a_spell_that_looks_for_room_casts_on_every_lit_tile_and_on_no_other_whether_he_stands_or_walks) {
  // The hero stands, or is two fifths of the way to the next tile: then his box has left both points of the
  // tile that holds him and reaches the inner point of the one ahead. Each tile is tapped beside its rim, at
  // its inner point, at its centre, and where his box or that of a monster reaches.
  const std::vector<std::string_view> rows{"@...",  //
                                           "....",  //
                                           "m..m"};
  // Offsets from the corner of a tile that is 84 pixels wide, with {42, 42} as its centre. Four
  // spells, two ways of moving, six tiles and five offsets make 240 casts.
  constexpr auto on_each_tile = std::to_array<vec2>({{4, 4}, {20, 20}, {42, 42}, {66, 50}, {4, 60}});
  constexpr auto tiles = std::to_array<tile>({{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {0, 2}});
  for (const spell_id spell :
       {mag_teleportation, necromant_summon_skeleton, necromant_summon_ghost, demonessa_black_hole}) {
    for (const bool walking : {false, true}) {
      for (const tile at : tiles) {
        for (const vec2 offset : on_each_tile) {
          SCOPED_TRACE(testing::Message()
                       << row_of(spell).title.en << (walking ? ", walking" : ", standing") << ", tile "
                       << at.column << " " << at.row << " at " << offset.x << " " << offset.y);
          // Each combination needs a new level, since a cast that succeeds changes the hero or
          // what stands on the tiles.
          begin(spell, rows);
          // Lifts the monster in the lower right corner first; without one in hand the black hole
          // would look for a monster instead of room.
          if (spell == demonessa_black_hole) cast(spell, 3, 2);
          if (walking) {
            // An armed spell would take the next tap as its target, so it is put away for the
            // order to walk and armed again below.
            hero().spell = no_spell;
            tap_tile(3, 0);
            // 34 of 84 pixels is about two fifths of the way to the next tile.
            wait_until([&] { return hero().pos.x >= centre(0, 0).x + 34; });
          }
          hero().spell = spell;
          // The price is set along with the spell because no button was tapped to do it.
          hero().spellcena = row_of(spell).cost_at(1);
          const double mana = global.mana;
          const bool was_lit = lit(at);
          cast_armed_spell(stage, tile::at(centre(at.column, at.row)).corner() + offset);
          // Less mana is the sign that the cast went through, and that must agree with the light
          // at every offset, not just at the centre.
          EXPECT_EQ(global.mana < mana, was_lit);
          // The teleport may take him back onto the tile that he walks off; nothing is put down on it.
          if (walking && at == tile{0, 0}) {
            EXPECT_EQ(was_lit, spell == mag_teleportation);
          } else if (walking && at == tile{1, 0}) {
            // The tile ahead is the reverse of the one behind: something can be put down there,
            // but the teleport does not offer it.
            EXPECT_EQ(was_lit, spell != mag_teleportation);
          }
        }
      }
    }
  }
}

TEST_F(casting, nothing_is_put_down_on_the_tile_of_a_hero_who_stands_still_not_even_beside_his_box) {
  for (const spell_id spell : {necromant_summon_skeleton, demonessa_black_hole}) {
    SCOPED_TRACE(row_of(spell).title.en);
    begin(spell, hall);
    if (spell == demonessa_black_hole) {
      // Picks up a monster and leaves the spell armed. The skeleton needs no such first step, so
      // its button is enough.
      cast_at(spell, in_line);
    } else {
      tap_button(spell);
    }
    const vec2 rim = tile::at(hero().pos).corner() + vec2{4, 4};
    // Makes sure that the point is on his tile yet outside his box; otherwise the test would not
    // reach the case in its name.
    ASSERT_FALSE(hero().bounds().contains(rim));
    // A tap is given in view coordinates and the rim in those of the level, so the corner of the
    // view is taken off.
    tap(rim - stage.view().corner);
    EXPECT_TRUE(hero().in_own_body());
    EXPECT_EQ(stage.at_point<enemy>(hero().pos), nullptr);
    // Holds for the black hole too, because lifting a monster is free and only putting it down is
    // paid.
    EXPECT_EQ(global.mana, 100);
    EXPECT_EQ(hero().spell, no_spell);
  }
}

TEST_F(casting, a_teleport_to_the_tile_that_he_walks_onto_meanwhile_stops_him_at_its_centre) {
  begin(mag_teleportation, {"@...."});
  tap_tile(4, 0);
  // Ten pixels on, he is still well inside the first tile, and he goes on walking while the
  // teleport is under way.
  wait_until([&] { return hero().pos.x >= centre(0, 0).x + 10; });
  hero().spell = mag_teleportation;
  cast_armed_spell(stage, centre(1, 0));
  wait_until([&] { return !stage.exists<effect_port>(); });
  EXPECT_EQ(hero().pos, centre(1, 0));
  // The old order to walk to the far end must be dropped, or he would go on from where he lands.
  EXPECT_FALSE(hero().following());
}

TEST_F(casting, a_lit_tile_takes_the_cast_also_where_a_monster_that_a_blow_nudges_reaches_into_it) {
  begin(mag_teleportation, {"@m.."});
  await_turn();
  // His blow pushes the monster so that its box reaches into the tile behind it, which the next
  // line confirms.
  tap_tile(1, 0);
  ASSERT_GT(monster().bounds().right, tile::at(centre(2, 0)).corner().x);
  hero().spell = mag_teleportation;
  ASSERT_TRUE(lit({2, 0}));
  // Aims two pixels inside the right edge of the monster's box. A lit tile has to accept even this
  // point, and he lands at the centre of the tile, not at the point.
  cast_armed_spell(stage, {monster().bounds().right - 2, centre(2, 0).y});
  wait_until([&] { return !stage.exists<effect_port>(); });
  EXPECT_EQ(hero().pos, centre(2, 0));
}

TEST_F(casting, a_teleport_whose_tile_is_taken_meanwhile_leaves_him_where_he_was) {
  begin(mag_teleportation, hall);
  cast_at(mag_teleportation, on_floor);
  // The tile was free when the spell was cast and is filled before he arrives, so it has to be
  // looked at again on arrival. He must also be visible again after the failed jump.
  call_up_monster(stage, centre(1, 0));
  wait(20);
  EXPECT_EQ(hero().pos, centre(2, 1));
  EXPECT_TRUE(hero().in_plain_sight());
}

TEST_F(casting, the_black_hole_keeps_its_monster_apart_while_other_kills_count) {
  begin(demonessa_black_hole, {"....m", "#.@.k", ".m..."});
  // An unusual health marks this monster, so it can be recognised when it is put down.
  monster(1).hp = 77;
  cast_at(demonessa_black_hole, in_line);
  // With a monster in hand the same armed spell looks for a free tile. No item may lie about,
  // since lifting the bearer of the key is not its death.
  EXPECT_TRUE(lit(on_floor));
  EXPECT_FALSE(stage.exists<item_find>());
  monster(0).hp = 0;
  // Of three monsters one is dead and one is held. The count of 2 shows that the held one is still
  // to be beaten.
  wait_until([&] { return ctrl().enemycol == 2; });

  tap_tile(1, 0);
  const auto* moved = stage.at_point<enemy>(centre(1, 0));
  ASSERT_NE(moved, nullptr);
  EXPECT_EQ(moved->hp, 77);
  EXPECT_EQ(moved->frame, 1);
  EXPECT_TRUE(moved->key);
  EXPECT_EQ(ctrl().enemycol, 2);
  // The 15 mana are taken when the monster is put down, not when it is lifted.
  EXPECT_EQ(global.mana, 85);
}

TEST_F(casting, a_monster_sent_back_takes_its_old_tile_or_the_nearest_free_one) {
  begin(demonessa_black_hole, {"#.@.m"});
  cast(demonessa_black_hole, 4, 0);
  // A tap on the wall is no place for the monster, so it goes back to where it came from.
  tap_tile(0, 0);
  EXPECT_EQ(the<enemy>().pos, centre(4, 0));

  cast(demonessa_black_hole, 4, 0);
  // Fills the old tile while the monster is held, which leaves {3, 0} as the nearest free one.
  call_up_monster(stage, centre(4, 0));
  tap_tile(0, 0);
  EXPECT_NE(stage.at_point<enemy>(centre(3, 0)), nullptr);
  // Neither of the two rounds ended in a placement, so nothing was paid.
  EXPECT_EQ(global.mana, 100);
}

TEST_F(casting, a_monster_picked_up_as_it_winds_up_leaves_the_round_waiting_for_a_step) {
  begin(demonessa_black_hole, {"m@m", "..."});
  cast(demonessa_black_hole, 0, 0);
  ASSERT_EQ(stage.count<enemy>(), 1);
  const double health = global.hp;
  // The other monster is still next to him, yet no new round may start from that alone until he
  // steps.
  wait(60);
  EXPECT_EQ(global.hp, health);
  EXPECT_NE(hero().hod, hod_hero);

  // Puts the held monster down at {0, 1}; the next tap sends him to {1, 1}, right beside it. The
  // remaining monster at {2, 0} is then only diagonal to him, so the fight must be with the one
  // put down.
  tap_tile(0, 1);
  tap_tile(1, 1);
  wait(1);
  wait_until([&] { return hero().boy && hero().obj && hero().obj->pos == centre(0, 1); }, 60);
}

TEST_F(casting, a_monster_taken_out_of_a_fight_and_put_down_beside_her_fights_again_after_a_step) {
  begin(demonessa_black_hole, {".@m"});
  await_turn();
  cast(demonessa_black_hole, 2, 0);
  // Still armed, this tap places the monster on her other side and does not make her walk.
  tap_tile(0, 0);
  // The fight that its removal ended left the scan waiting for a step.
  wait(60);
  EXPECT_FALSE(hero().boy);
  // The tile that the monster left is free now, so she can step away and come back. Arriving
  // beside the monster is what starts the fight.
  tap_tile(2, 0);
  wait(40);
  tap_tile(1, 0);
  wait_until([&] { return hero().boy; }, 60);
}

TEST_F(casting, no_boss_is_moved_or_possessed_and_a_hunted_queen_is_not_won_so) {
  for (const spell_id spell : {demonessa_black_hole, demonessa_puppet}) {
    begin(spell, {"@.B"});
    cast(spell, 2, 0);
    EXPECT_EQ(stage.count<enemy>(), 1);
    EXPECT_EQ(hero().spell, no_spell);

    begin(spell, {"m.@.m"}, 1, challenge_rat_hunt);
    // The queen is no boss, so both spells work on her. One of the two monsters is left on the
    // level, yet the hunt stays open, because removing her in this way is not a kill.
    monster().frame = kind_rat_queen;
    cast(spell, 0, 0);
    wait(60);
    EXPECT_EQ(stage.all_with_sleepers<enemy>().count(), 1);
    EXPECT_EQ(ctrl().outcome(), challenge_outcome::open);
  }
}

TEST_F(casting, a_dead_puppet_leaves_its_key_and_no_monster_to_wait_for) {
  begin(demonessa_puppet, {"k.@.m"});
  cast(demonessa_puppet, 0, 0);
  // Kills the body that he plays, not the hero. Of two monsters one is left to beat, the key comes
  // to him, and the death brings no experience.
  global.hp = 0;
  wait_until([&] { return global.key == 1; });
  EXPECT_EQ(ctrl().enemycol, 1);
  EXPECT_EQ(global.ex, 0);
}

TEST_F(casting, any_body_entered_and_left_under_any_status_gives_the_hero_back_exactly) {
  // Whatever may be on him as he casts, and again while he plays the body: each status, the weakness that
  // monsters bring, and a buff for the fight.
  std::vector<std::function<void(spell_test&)>> afflictions;
  for (int status = effect_poison; status <= effect_resist; ++status) {
    // The status is captured by value, since the function is called long after the loop variable
    // is gone.
    afflictions.emplace_back(
        [status](spell_test& t) { give_status(t.stage, static_cast<status_kind>(status), 3); });
  }
  afflictions.emplace_back([](spell_test& t) { weaken_hero(t.stage, 2); });
  afflictions.emplace_back([](spell_test& t) {
    t.hero().brs = brs_rage;
    // Adds his own strength once more, which doubles it for the time being.
    t.global.change_for_now(characteristic::strength, t.global.at);
  });

  for (const spell_id spell : {necromant_summon_skeleton, necromant_summon_ghost, demonessa_puppet}) {
    // A puppet needs a living monster to enter, while the summoned bodies need an empty tile.
    const tile body = spell == demonessa_puppet ? diagonal : on_floor;
    for (std::size_t affliction = 0; affliction < afflictions.size(); ++affliction) {
      // The body is dismissed, or struck dead.
      for (const bool dismissed : {true, false}) {
        SCOPED_TRACE(testing::Message() << row_of(spell).title.en << ", affliction " << affliction
                                        << (dismissed ? ", dismissed" : ", dead"));
        begin(spell, hall);
        // The sums all differ and none is zero, so a value that is lost, added twice or swapped
        // with another shows in the final comparison.
        global.items.sums = {.atk = 7, .brn = 5, .atp = 3, .dfp = 2, .agp = 1, .rep = 4};
        global.items.spec[ekip_ring] = spec_poison;
        // Copied after the gear is set and before any affliction. Mana is left out of the
        // comparison by setting it to zero on both sides, as the cast spends it.
        hero_state before = global;
        before.mana = 0;

        afflictions[affliction](*this);
        cast_at(spell, body);
        ASSERT_FALSE(hero().in_own_body());
        // The same affliction a second time, now on the borrowed body, so leaving has to undo what
        // came before the change and what came during it.
        afflictions[affliction](*this);
        global.mana = 0;
        if (dismissed) {
          // Casting the same spell again while in the body is how he leaves it, and it must work
          // with no mana at all.
          cast_at(spell, body);
        } else {
          global.hp = 0;
          wait(1);
        }
        ASSERT_TRUE(hero().in_own_body());
        EXPECT_FALSE(stage.exists<effect>());
        EXPECT_EQ(hero().pos, centre(2, 1));
        // The hall has three monsters. Only a puppet that was struck dead is missing; a dismissed
        // one is back among them.
        EXPECT_EQ(stage.count<enemy>(), dismissed || spell != demonessa_puppet ? 3 : 2);

        // Two kills are counted before the comparison, so that a change still waiting to be undone
        // by kills would come out and spoil the equality.
        hero().count_kill();
        hero().count_kill();
        EXPECT_TRUE(before == global);
      }
    }
  }
}

}  // namespace
}  // namespace mirefall
