// Each class's spells by their numbers: what every level of a levelled spell deals, and the outcomes of
// the spells whose effect hangs on a roll.
#include "dungeon/item_find.h"
#include "hero/status.h"
#include "level/scenery.h"
#include "screens/gui_craft.h"
#include "spells/casting.h"
#include "spells/missiles.h"
#include "support/spell_fixture.h"

namespace mirefall {
namespace {

// A monster two tiles to the right of the hero, in line with him.
const std::vector<std::string_view> in_line{"@.m"};
// A monster on the tile beside him.
const std::vector<std::string_view> beside{"@m"};
// A monster on a diagonal tile.
const std::vector<std::string_view> diagonal{"@.", ".m"};

struct levelled_case {
  spell_id spell;
  const std::vector<std::string_view>& rows;
  tile target;
  /// What the monster loses from each hit at levels 1, 2 and 3, with every draw at its highest.
  std::array<int, highest_spell_level> loss;
  /// Bolts that zig-zag may leave the view before they strike; the others all strike.
  int hits = 1;
};

class class_spells : public spell_test {
 protected:
  /// With 10 in every characteristic and no equipment, a skill of 10 counts at each level.
  void expect_levels(const std::vector<levelled_case>& cases) {
    force_highest();
    for (const levelled_case& c : cases) {
      for (int level = 1; level <= highest_spell_level; ++level) {
        SCOPED_TRACE(testing::Message() << row_of(c.spell).title.en << " at level " << level);
        begin(c.spell, c.rows, level);
        await_turn();
        cast(c.spell, c.target.column, c.target.row);
        wait(300);
        EXPECT_EQ(100 - global.mana, row_of(c.spell).cost_at(level));
        const int per_hit = c.loss.at(level - 1);
        const int lost = 200 - monster().hp;
        EXPECT_EQ(lost % per_hit, 0) << lost;
        EXPECT_THAT(lost / per_hit, testing::AllOf(testing::Ge(1), testing::Le(c.hits))) << lost;
      }
    }
  }
};

// A dagger, a fireball and a frost bolt deal F(7, L, 10): 18, 45 and 95 at the highest draws; the shadows
// and hell deal half of it, and each bolt of lightning a quarter.
TEST_F(class_spells, the_thiefs_grow_with_their_levels) {
  expect_levels({
      {vor_throw_dagger, in_line, {2, 0}, {18, 45, 95}},
      {vor_blow_of_the_shadows, in_line, {0, 0}, {9, 23, 48}},
  });
}

TEST_F(class_spells, the_mages_grow_with_their_levels) {
  expect_levels({
      {mag_fireball, in_line, {2, 0}, {18, 45, 95}},
      {mag_frostbolt, in_line, {2, 0}, {18, 45, 95}},
      {mag_fiery_explosion, in_line, {0, 0}, {20, 48, 99}},
      {mag_lightning, in_line, {2, 0}, {5, 11, 24}, 3},
  });
}

// The charge over two tiles: (14 + 168 / 8) / 2.5, (37 + 168 / 6) / 2 and (82 + 168 / 4) / 1.5.
TEST_F(class_spells, the_warriors_grow_with_their_levels) {
  expect_levels({
      {voin_furious_kick, in_line, {2, 0}, {14, 33, 83}},
      {voin_whirlwind, beside, {0, 0}, {8, 11, 15}},
  });
}

TEST_F(class_spells, the_paladins_punishment_grows_with_its_level) {
  expect_levels({{paladin_heavenly_punishment, diagonal, {1, 1}, {5, 11, 24}, 5}});
}

TEST_F(class_spells, the_demonesss_hell_grows_with_its_level) {
  expect_levels({{demonessa_hell, in_line, {0, 0}, {9, 23, 48}}});
}

TEST_F(class_spells, a_dagger_is_thrown_at_a_dying_monster_and_a_fireball_is_not) {
  for (const spell_id spell : {vor_throw_dagger, mag_fireball}) {
    begin(spell, in_line);
    tap_button(spell);
    monster().hp = 0;
    tap_tile(2, 0);
    const bool thrown = spell == vor_throw_dagger;
    EXPECT_EQ(stage.count<missile>(), thrown ? 1 : 0) << row_of(spell).title.en;
    EXPECT_EQ(100 - global.mana, thrown ? row_of(spell).cost : 0);
    EXPECT_EQ(hero().spell, no_spell);
  }
}

TEST_F(class_spells, a_theft_takes_the_first_thing_whose_chance_comes_up) {
  struct haul {
    int low;
    int high;  ///< 0 where no chance is to come up.
    std::string_view kind;
  };
  force_highest();
  for (const haul& h : {haul{0, 10, "craft_find"}, haul{0, 15, "zeliy_find"}, haul{0, 40, "ring_find"},
                        haul{0, 0, "coin_find"}}) {
    begin(vor_theft, beside);
    if (h.high != 0) force(h.low, h.high, 1);
    const vec2 robbed = monster().pos;
    cast(vor_theft, 1, 0);
    const auto* pickup = stage.first<item_find>();
    ASSERT_NE(pickup, nullptr) << h.kind;
    EXPECT_EQ(pickup->kind(), h.kind);
    EXPECT_EQ(pickup->pos.x, robbed.x);
    EXPECT_LE(pickup->pos.y, robbed.y - 10);
    EXPECT_EQ(global.mana, 95);
    if (h.high != 0) force(h.low, h.high, 0);

    cast(vor_theft, 1, 0);
    EXPECT_EQ(stage.count<item_find>(), 1) << "one monster is robbed once";
    EXPECT_EQ(global.mana, 95);
    EXPECT_EQ(monster().hp, 200);
  }
}

TEST_F(class_spells, a_berserker_doubles_strength_on_top_of_a_potion_and_leaves_the_potion_at_the_kill) {
  begin(voin_berserker, in_line);
  global.at = 20;
  give_status(stage, effect_strengh, 3);
  ASSERT_EQ(global.at, 30);
  cast(voin_berserker, 0, 0);
  EXPECT_EQ(global.at, 60);
  EXPECT_EQ(global.ateff, 40);
  hero().count_kill();
  EXPECT_EQ(global.at, 30);
  EXPECT_EQ(global.ateff, 10);
}

TEST_F(class_spells, an_iron_fist_breaks_an_inner_wall_and_joins_up_those_around_it_but_never_the_ring) {
  begin(voin_iron_fist, {"#@"});
  const auto wall_at = [&](vec2 place) {
    return stage.all_with_sleepers<wall>().find([&](const wall& w) { return w.pos == place; });
  };
  const vec2 broken = centre(0, 0);
  std::vector<std::pair<wall*, int>> around;
  for (const vec2 way : {side::left, side::up, side::down}) {
    wall* neighbour = wall_at(broken + way * tile_size);
    ASSERT_NE(neighbour, nullptr);
    around.emplace_back(neighbour, neighbour->frame);
  }
  cast(voin_iron_fist, 0, 0);
  EXPECT_EQ(wall_at(broken), nullptr);
  EXPECT_TRUE(ctrl().free_tile(broken));
  for (const auto& [neighbour, frame] : around) EXPECT_NE(neighbour->frame, frame);
  EXPECT_EQ(global.mana, 90);

  const vec2 ring = tile{0, 11}.centre();
  ASSERT_NE(wall_at(ring), nullptr);
  tap_button(voin_iron_fist);
  cast_armed_spell(stage, ring);
  EXPECT_NE(wall_at(ring), nullptr);
  EXPECT_EQ(global.mana, 90);
  EXPECT_EQ(hero().spell, no_spell);
}

// A wall break wakes the whole level, and what it wakes out of view stays up until the hero has seen it.
TEST_F(class_spells, the_fear_after_a_wall_break_reaches_a_monster_off_the_screen) {
  for (const bool broken : {false, true}) {
    SCOPED_TRACE(broken);
    begin(voin_iron_fist, {"#@.......m"});
    ASSERT_FALSE(monster().awake());
    if (broken) cast(voin_iron_fist, 0, 0);
    wait(1);
    hero().spell = voin_fear;
    tap_tile(1, 0);
    EXPECT_EQ(monster().has(e_strah), broken);
  }
}

// One that works is a kill, with its experience and its key but none of its loot.
TEST_F(class_spells, an_exile_is_paid_for_whether_or_not_it_banishes_the_undead) {
  for (const int roll : {0, 1}) {
    begin(paladin_exile_undead, {"@.k"});
    monster().type = type_undead;
    force(0, 1, roll);
    cast(paladin_exile_undead, 2, 0);
    wait(60);
    EXPECT_EQ(global.mana, 70);
    EXPECT_EQ(stage.count<enemy>(), 1 - roll);
    EXPECT_EQ(global.ex, roll);
    EXPECT_EQ(global.key, roll);
    EXPECT_EQ(stage.count<item_find>(), 0);
  }
}

TEST_F(class_spells, alchemy_opens_the_alchemists_window) {
  begin(necromant_alchemy, in_line);
  cast(necromant_alchemy, 0, 0);
  EXPECT_EQ(the<gui_craft>().mode(), alchemist_mode);
  EXPECT_EQ(global.mana, 90);
}

// Its strike on its neighbour: 8 less 8 × 10 / 80 to 8 less 8 × 10 / 100, that is 7.
TEST_F(class_spells, a_tempted_monster_strikes_its_neighbour_as_often_as_her_level) {
  begin(demonessa_temptation, {"@.m", "..m"});
  cast(demonessa_temptation, 2, 1);
  EXPECT_EQ(monster(1).gipno, 1);
  wait(120);
  EXPECT_EQ(monster(0).hp, 200 - 7);
  EXPECT_EQ(monster(1).hp, 200);
  EXPECT_EQ(monster(1).gipno, 0);
  EXPECT_EQ(global.mana, 90);
}

}  // namespace
}  // namespace mirefall
