/*
 * Tests how bosses are chosen and valued, when taps make them cast, what their casts and strikes
 * do to the hero, and what their death pays. A test draws a small map with fight, may swap the
 * drawn boss for a chosen kind, then taps out a charge and counts frames until the hero is
 * wounded. Hero, depth, language and awards live in the shared global, so they must be set before
 * the step that reads them. Where chance decides a result, force pins the draw first.
 */
#include <set>

#include "core/message.h"
#include "dungeon/item_find.h"
#include "dungeon/luck.h"
#include "enemies/arena.h"

namespace mirefall {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::Ge;
using testing::Le;

class bosses : public arena {
 protected:
  /// Stands a real boss of that kind in a drawing's place for one.
  enemy& replace_boss(int kind) {
    // A boss takes its kind from dungeon and depth, so both must be set before the spawn below.
    // Kind 7 gives dungeon 7 / 5 + 1 = 2 and depth (7 % 5 + 1) * 5 = 15.
    global.dungeongame = static_cast<dungeon_number>(kind / bosses_per_dungeon + 1);
    global.dunge = (kind % bosses_per_dungeon + 1) * 5;
    const vec2 place = monster().pos;
    monster().vanish();
    auto& boss = stage.spawn<enemy>(place, rank::boss);
    // A fixed attack makes the wounds of a cast predictable: 14, or 20 from the critical cast of
    // kind 8.
    boss.at = 28;
    return boss;
  }

  /// Three taps on the rock, of which the last is left pressed.
  void charge() {
    release();
    // Tile (-1, -1) lies outside the drawn map, so the taps give the hero nowhere to walk.
    tap_tile(-1, -1);
    tap_tile(-1, -1);
    press(centre(-1, -1) - stage.view().corner);
  }
  // Counts the frames until the hero is next wounded. Health is restored first, since an older
  // wound would end the wait at once.
  int frames_to_cast() {
    global.hp = health;
    return wait_until([&] { return wounds() > 0; });
  }
};

// For each kind, one boss made by the level is checked, then the lowest and highest of 300 fresh
// rolls. Rows of values repeat in each dungeon, so kind 8 is held to row 8 % 5 = 3, while
// abilities are listed per kind.
TEST_F(bosses, stand_by_dungeon_and_depth_with_their_rows_scaled_by_the_hero) {
  struct row {
    count_range hp, at, df, ag, re;
    int ex;
    std::array<colour, 3> rings;
  };
  constexpr std::array<colour, 3> dark{{{128, 64, 64}, {192, 192, 192}, {128, 128, 128}}};
  constexpr std::array<colour, 3> venom{{{0, 255, 0}, {0, 128, 0}, {128, 255, 128}}};
  constexpr std::array<colour, 3> flame{{{255, 255, 128}, {255, 128, 0}, {255, 128, 0}}};
  // At level 13 each low bound gains 7 (6.5 rounded up) and each high bound 8; health is the draw times 7.
  const std::array<row, bosses_per_dungeon> by_depth{{
      {{189, 217}, {14, 17}, {13, 16}, {17, 21}, {60, 70}, 13 * 400, dark},
      {{259, 287}, {15, 18}, {27, 32}, {37, 48}, {50, 60}, 13 * 600, dark},
      {{364, 392}, {31, 36}, {19, 22}, {47, 58}, {70, 80}, 13 * 800, venom},
      {{469, 532}, {37, 44}, {47, 52}, {15, 20}, {50, 60}, 13 * 1600, dark},
      {{609, 651}, {42, 46}, {59, 66}, {32, 38}, {80, 90}, 13 * 3000, flame},
  }};
  const std::array<std::pair<enemy_special, int>, boss_kinds> abilities{{
      {sp_curse, 8},
      {sp_poison, 8},
      {sp_poison_web, 8},
      {sp_disarm, 8},
      {sp_frost_blink, 3},
      {sp_mana_burn, 4},
      {sp_mana_heal_blink, 4},
      {sp_blink, 3},
      {sp_disarm, 8},
      {sp_poison_blink, 3},
      {sp_curse, 4},
      {sp_spawn_boss, 4},
      {sp_blink, 3},
      {sp_curse2, 5},
      {sp_burn_blink, 3},
  }};
  const auto range_of = [&](int kind, int enemy_values::*value) {
    std::set<int> seen;
    for (int draw = 0; draw < 300; ++draw) seen.insert(roll_boss(stage, kind).*value);
    return std::pair{*seen.begin(), *seen.rbegin()};
  };
  const auto spans = [](count_range range) { return std::pair{range.least, range.most}; };

  new_hero(voin);
  global.difficulty = easy;
  global.level = 13;
  for (int kind = 0; kind < boss_kinds; ++kind) {
    SCOPED_TRACE(kind);
    global.dungeongame = static_cast<dungeon_number>(kind / bosses_per_dungeon + 1);
    global.dunge = (kind % bosses_per_dungeon + 1) * 5;
    level({"@..B"});
    const enemy& boss = monster();
    const row& expected = by_depth.at(kind % bosses_per_dungeon);
    EXPECT_EQ(boss.frame, kind);
    EXPECT_EQ(std::pair(boss.special, boss.specialver), abilities.at(kind));
    EXPECT_THAT(boss.hp, AllOf(Ge(expected.hp.least), Le(expected.hp.most)));
    EXPECT_EQ(boss.maxhp, boss.hp);
    EXPECT_EQ(boss.ex, expected.ex);
    EXPECT_EQ(boss.type, type_plain);
    EXPECT_FALSE(boss.key);
    EXPECT_EQ(global.particles.boss.type.colours, expected.rings);

    // Health moves in steps of 7, and the rolls may miss either end by one step. For kind 0 the
    // least may be 189 or 196, and the greatest 210 or 217.
    const auto [least_health, most_health] = range_of(kind, &enemy_values::hp);
    EXPECT_THAT(least_health, AllOf(Ge(expected.hp.least), Le(expected.hp.least + 7)));
    EXPECT_THAT(most_health, AllOf(Ge(expected.hp.most - 7), Le(expected.hp.most)));
    EXPECT_EQ(range_of(kind, &enemy_values::at), spans(expected.at));
    EXPECT_EQ(range_of(kind, &enemy_values::df), spans(expected.df));
    EXPECT_EQ(range_of(kind, &enemy_values::ag), spans(expected.ag));
    EXPECT_EQ(range_of(kind, &enemy_values::re), spans(expected.re));
  }
}

// The 30 frames between the casts let the rings of the first run out, because a charge made while
// they tick is lost. Only then can the longer delay of 35 be measured.
TEST_F(bosses, cast_five_frames_after_the_first_charge_and_35_after_later_ones) {
  fight({"@#B"});
  charge();
  EXPECT_EQ(frames_to_cast(), 5);
  wait(30);
  charge();
  EXPECT_EQ(frames_to_cast(), 35);
}

TEST_F(bosses, cast_nothing_more_for_a_charge_while_their_rings_still_tick) {
  fight({"@#B"});
  charge();
  EXPECT_EQ(frames_to_cast(), 5);
  // This charge comes straight after the cast and must be dropped, not stored. The wait of 80
  // frames is over twice the 35 of a later cast, so a delayed one would show as a wound.
  charge();
  global.hp = health;
  wait(80);
  EXPECT_EQ(wounds(), 0);
  charge();
  EXPECT_EQ(frames_to_cast(), 35);
}

// A tap that starts a step counts like one on rock if the hero is standing when it comes. The 30
// frames let him finish each step before the next tap.
TEST_F(bosses, charge_by_the_taps_that_walk_the_hero) {
  fight({"@#B", ".##"});
  for (const int row : {1, 0, 1}) {
    EXPECT_EQ(wounds(), 0);
    tap_tile(0, row);
    wait(30);
  }
  EXPECT_EQ(wounds(), 5);
}

TEST_F(bosses, count_no_tap_on_the_bar_on_themselves_or_of_a_hidden_hero) {
  fight({"@#B"});
  for (int taps = 0; taps < 3; ++taps) tap({240, 545});
  for (int taps = 0; taps < 3; ++taps) tap(monster());
  hero().hide();
  charge();
  wait(10);
  EXPECT_EQ(wounds(), 0);
}

TEST_F(bosses, count_no_tap_beside_them_under_a_window_or_of_a_walking_hero) {
  const auto cast = [&] {
    wait(40);
    return std::ranges::count(heard, "magic_vistrel2");
  };
  fight({"@B"});
  charge();
  EXPECT_EQ(cast(), 0);

  fight({"@#B"});
  message::tell(stage, {"Notice", "Сообщение"});
  charge();
  EXPECT_EQ(cast(), 0);

  // The first tap sets the hero walking and the other two find him on his way, so they make no
  // charge. After he has stopped, three taps bring exactly one cast.
  fight({"@#B", ".##"});
  tap_tile(0, 1);
  tap_tile(-1, -1);
  tap_tile(-1, -1);
  EXPECT_EQ(cast(), 0);
  charge();
  EXPECT_EQ(cast(), 1);
}

// The long corridor keeps the hero moving after ctrl().pth has cleared, so it is his movement that
// stops the count and not that flag. He still walks at the end, so no tap met him standing.
TEST_F(bosses, count_no_tap_while_the_hero_walks_however_long_ago_he_set_off) {
  fight({"@#B", ".##", ".##", ".##", ".##", ".##", ".##"});
  tap_tile(0, 6);
  wait(30);
  ASSERT_FALSE(ctrl().pth);
  ASSERT_TRUE(hero().moving());
  for (int taps = 0; taps < 3; ++taps) tap_tile(1, 1);
  wait(40);
  EXPECT_TRUE(hero().moving());
  EXPECT_EQ(std::ranges::count(heard, "magic_vistrel2"), 0);
}

// A press on a boss normally sends the hero up to it and does not count. When something holds him
// back, the same press counts, and three of them make a cast of 5 wounds.
TEST_F(bosses, count_presses_on_themselves_that_send_nobody_up_to_them) {
  const std::pair<std::string_view, std::function<void()>> holds[] = {
      {"a new level", [this] { ctrl().start(maze_ctrl::timer::tap_lock, 100); }},
      {"a held hero", [this] { hero().go = true; }},
      {"a recoiling hero", [this] { stage.view().target = {}; }},
  };
  for (const auto& [hold, make] : holds) {
    SCOPED_TRACE(hold);
    fight({"@#B"});
    make();
    for (int taps = 0; taps < 3; ++taps) tap(monster());
    wait(10);
    EXPECT_EQ(wounds(), 5);
  }
}

// Takes each kind through its cast, its rider, its death and its pay. The tables list only kinds
// with something to show; for the others the checks demand that nothing happened.
TEST_F(bosses, each_has_its_cast_and_opens_its_hatch) {
  const std::map<int, std::pair<const status_kind, int>> status_by_kind{
      {0, {effect_proklyat, 3}}, {2, {effect_poison, 3}},    {4, {effect_fire, 1}},  {6, {effect_slepota, 5}},
      {9, {effect_poison, 3}},   {10, {effect_proklyat, 3}}, {11, {effect_fire, 4}}, {14, {effect_fire, 4}}};
  const std::map<int, achievement> award_by_kind{
      {4, achiv_dragon_damned_rock}, {9, achiv_dragon_dark_forest}, {14, achiv_dragon_grim_castle}};
  constexpr std::array worth_by_depth{400, 600, 800, 1600, 3000};  // At the hero's first level.
  force(0, 2, 1);
  for (int kind = 0; kind < boss_kinds; ++kind) {
    SCOPED_TRACE(kind);
    fight({"@#B#H"});
    global.achiv = {};
    enemy& boss = replace_boss(kind);
    const int unhurt = boss.hp;
    EXPECT_EQ(boss.frame, kind);
    charge();
    frames_to_cast();
    EXPECT_THAT(popups(), ElementsAre(kind == 8 ? "-20#KRIT" : "-14"));
    EXPECT_EQ(health - global.mana, kind == 5 ? 8 : 0);
    // Kind 12 adds the 14 it takes from the hero to its own maxhp. A new boss has hp equal to
    // maxhp, so the earlier hp serves as the base.
    EXPECT_EQ(boss.maxhp - unhurt, kind == 12 ? 14 : 0);
    std::map<status_kind, int> left;
    if (status_by_kind.contains(kind)) left.insert(status_by_kind.at(kind));
    EXPECT_EQ(statuses(), left);

    EXPECT_EQ(the<luck>().frame, luck_closed);
    const vec2 lair = boss.home();
    slay(boss);
    EXPECT_EQ(the<luck>().frame, luck_open);
    // The death takes the boss off the count of foes, but kind 11 leaves a risen monster that
    // counts as 1.
    EXPECT_EQ(ctrl().enemycol, kind == 11 ? 1 : 0);
    if (kind == 11) {
      // An undead of kind 4 with the risen skeleton's values, at their highest for the first level.
      const enemy& risen = the<enemy>();
      EXPECT_EQ(risen.pos, lair);
      EXPECT_THAT((std::array{risen.frame, risen.at, risen.df, risen.ag, risen.re, risen.ex}),
                  ElementsAre(4, 4, 6, 4, 15, 30));
      EXPECT_THAT(risen.hp, AllOf(Ge(14), Le(28)));
      EXPECT_TRUE(risen.undead());
      EXPECT_EQ(risen.special, sp_none);
    }
    EXPECT_EQ(global.ex, worth_by_depth.at(kind % bosses_per_dungeon));
    EXPECT_EQ(global.gear().brn, 10);
    EXPECT_EQ(global.killer, 1);
    EXPECT_EQ(global.kills[global.dungeongame], 0);
    for (const auto& [dragon, award] : award_by_kind) EXPECT_EQ(global.achiv[award], kind == dragon);
    EXPECT_EQ(count("achiv_sunduk"), award_by_kind.contains(kind) ? 1 : 0);
  }

  // Awards are not cleared this time. The loop ended with kind 14, so its award is still held and
  // a second death must bring none.
  fight({"@#B#H"});
  enemy& dragon = replace_boss(14);
  ASSERT_TRUE(global.achiv[achiv_dragon_grim_castle]);
  slay(dragon);
  EXPECT_EQ(count("achiv_sunduk"), 0) << "a dragon's award comes once";
}

TEST_F(bosses, strike_with_the_ability_of_their_kind) {
  struct outcome {
    strike_end end;
    std::map<status_kind, int> left;
    int mana_burnt = 0;
  };
  const std::array<outcome, boss_kinds> by_kind{{
      {strike_end::plain, {{effect_proklyat, 3}}},
      {strike_end::plain, {{effect_poison, 3}}},
      {strike_end::web, {{effect_poison, 3}}},
      {strike_end::stun, {}},
      {strike_end::blinked, {}},
      {strike_end::plain, {}, 100},
      {strike_end::blinked, {}, 100},
      {strike_end::blinked, {}},
      {strike_end::stun, {}},
      {strike_end::blinked, {{effect_poison, 3}}},
      {strike_end::plain, {{effect_proklyat, 3}}},
      {strike_end::plain, {}},
      {strike_end::blinked, {}},
      {strike_end::plain, {{effect_proklyat, 3}}},
      {strike_end::blinked, {{effect_fire, 4}}},
  }};
  // These are the numbers that the bosses' abilities carry in specialver. Forcing 1 in each of the
  // ranges makes the ability come up for whichever kind strikes.
  for (const int chance : {3, 4, 5, 8}) force(0, chance, 1);
  for (int kind = 0; kind < boss_kinds; ++kind) {
    SCOPED_TRACE(kind);
    fight({"@B..."});
    ASSERT_TRUE(global.items.wear(*global.items.add({sheet::weapon, 0})));
    replace_boss(kind);
    const outcome& expected = by_kind.at(kind);
    EXPECT_EQ(strike_hero(*stage.all_with_sleepers<enemy>().begin()), expected.end);
    EXPECT_EQ(statuses(), expected.left);
    EXPECT_EQ(health - global.mana, expected.mana_burnt);
    EXPECT_EQ(global.items.worn(ekip_weapon).empty(), expected.end == strike_end::stun);
  }
}

// The word for a critical hit follows whether a boss is in the fight, as target or as caster,
// while the word for a miss follows global.lang for monsters and bosses alike.
TEST_F(bosses, say_krit_in_english_whatever_the_language_and_miss_in_the_players) {
  for (const bool boss : {false, true}) {
    fight({boss ? "@B" : "@m"});
    global.lang = russian;
    hero().hide();
    hit(monster());
    EXPECT_THAT(popups(), ElementsAre(EndsWith(boss ? "#KRIT" : "#КРИТ")));

    fight({boss ? "@B" : "@m"});
    global.lang = russian;
    global.ag = 0;
    force(0, 103, 0);  // So that it dodges.
    hit(monster());
    EXPECT_THAT(popups(), ElementsAre("ПРОМАХ"));
  }

  force(0, 2, 1);
  fight({"@#B"});
  global.lang = russian;
  replace_boss(8);
  charge();
  wait(10);
  EXPECT_THAT(popups(), ElementsAre("-20#KRIT"));
}

TEST_F(bosses, take_blows_while_tempted_and_from_the_lost_one_unlike_monsters) {
  for (const bool boss : {false, true}) {
    SCOPED_TRACE(boss);
    fight({boss ? "@B" : "@m"});
    monster().gipno = 2;
    hit(monster());
    // One check holds both halves of the rule: a boss must lose health and a monster must not.
    EXPECT_EQ(monster().hp < health, boss);

    fight({boss ? ".B" : ".m", "@."}, voin, challenge_strayed);
    hero().escort(centre(0, 0));
    hit(monster());
    EXPECT_EQ(monster().hp < health, boss);
  }
}

// Tells the blow of a cast from its rider, which may fail to take hold. Kinds 5 and 12 work on
// mana and on the boss's own health, so a borrowed body or an older status does not stop them. A
// resistance of 50 does, and lets only kinds 0, 2 and 4 through.
TEST_F(bosses, cast_their_riders_only_where_they_reach) {
  const std::map<int, status_kind> status_by_kind{
      {0, effect_proklyat}, {2, effect_poison},    {4, effect_fire},  {6, effect_slepota},
      {9, effect_poison},   {10, effect_proklyat}, {11, effect_fire}, {14, effect_fire}};
  constexpr int old_status = 9;  ///< Kills left of a status that he has already; no cast gives so many.
  const struct {
    std::string_view hero;
    std::function<void(int kind)> make;
    std::set<int> reached;
  } cases[] = {
      {"as he is", [](int) {}, {0, 2, 4, 5, 6, 9, 10, 11, 12, 14}},
      {"in a borrowed body", [this](int) { hero().summon(body_skeleton, centre(1, 0)); }, {5, 12}},
      {"resistant", [this](int) { global.re = 50; }, {0, 2, 4}},
      {"afflicted already",
       [&, this](int kind) {
         if (status_by_kind.contains(kind)) give_status(stage, status_by_kind.at(kind), old_status);
       },
       {5, 12}},
  };
  force(0, 2, 1);
  for (const auto& c : cases) {
    for (int kind = 0; kind < boss_kinds; ++kind) {
      SCOPED_TRACE(testing::Message() << "kind " << kind << ", hero " << c.hero);
      fight({"@.#B"}, necromant);
      enemy& boss = replace_boss(kind);
      const int unhurt = boss.maxhp;
      c.make(kind);
      // Leaves only the coming cast to be counted. The assertion after it proves that the cast
      // took place, so a missing rider cannot be put down to a missing cast.
      heard.clear();
      charge();
      wait(10);
      ASSERT_EQ(std::ranges::count(heard, "magic_vistrel2"), 1);
      // A rider shows as a greater maxhp, less mana or a status with a count other than 9. Kind 10
      // leaves 3 on a fresh hero, while an older 9 stays 9.
      bool reached = boss.maxhp > unhurt || global.mana < health;
      for (const auto& [status, kills] : statuses()) reached = reached || kills != old_status;
      EXPECT_EQ(reached, c.reached.contains(kind));
    }
  }
}

TEST_F(bosses, curse_the_hero_by_a_third_of_each_characteristic) {
  force(0, 2, 1);
  fight({"@#B"});
  replace_boss(0);
  global.re = 10;
  charge();
  wait(10);
  EXPECT_THAT((std::array{global.strength(), global.durability(), global.agility(), global.resistance()}),
              ElementsAre(14, 3, 2, 7));
}

TEST_F(bosses, drain_no_mana_from_a_hero_who_has_none) {
  fight({"@#B"});
  replace_boss(5);
  global.mana = 0;
  charge();
  wait(10);
  EXPECT_EQ(global.mana, 0);
  EXPECT_EQ(wounds(), 14);
}

// The hero is moved 10 off his tile's centre, so a summons placed by his exact position would
// stand askew. The count of 2 is the boss and the newcomer.
TEST_F(bosses, summon_onto_a_tile_centre_and_the_summons_count_in_a_challenge_too) {
  fight({"#.##", "#@#B"}, voin, challenge_titans1);
  hero().pos.x += 10;
  charge();
  frames_to_cast();
  EXPECT_EQ(stage.at_point<enemy>(centre(1, 0))->pos, centre(1, 0));
  EXPECT_EQ(ctrl().enemycol, 2);
}

// A draw of 0 brings no summons and a draw of 1 brings one. The 60 frames let the first cast's
// rings stop, and the last 40 cover the 35 of a later cast.
TEST_F(bosses, summon_once_in_two_casts_and_count_the_summons_on_a_level) {
  fight({"#.##", "#@#B"});
  force(0, 1, 0);
  charge();
  wait(10);
  EXPECT_EQ(stage.count<enemy>(), 1);
  force(0, 1, 1);
  wait(60);
  charge();
  wait(40);
  EXPECT_EQ(stage.at_point<enemy>(centre(1, 0))->kind(), "enemy1");
  EXPECT_EQ(ctrl().enemycol, 2);
}

TEST_F(bosses, keep_their_look_health_and_ability_through_a_blink_and_pay_once) {
  abilities_work();
  force(0, 3, 1);
  fight({"@B..."});
  const auto boss = [&]() -> enemy& { return *stage.all_with_sleepers<enemy>().begin(); };
  replace_boss(7).hp = 321;
  for (int blink = 0; blink < 3; ++blink) {
    ASSERT_EQ(strike_hero(boss()), strike_end::blinked);
    EXPECT_THAT((std::array{boss().frame, boss().hp, boss().specialver}), ElementsAre(7, 321, 3));
    EXPECT_EQ(boss().special, sp_blink);
    wait(1);
  }
  // A blink must count neither as a death, which would pay armour, nor as a new foe, which would
  // raise the count.
  EXPECT_EQ(global.gear().brn, 0);
  EXPECT_EQ(ctrl().enemycol, 1);
  slay(boss());
  EXPECT_EQ(global.gear().brn, 10);
  EXPECT_EQ(global.killer, 1);
}

// At a count of 0 the bosses go within one frame. Going is not dying, so there is no kill, no
// armour and no open hatch.
TEST_F(bosses, leave_with_nothing_as_soon_as_no_foe_is_counted) {
  fight({"@.mB.H"});
  ctrl().enemycol = 0;
  wait(1);
  EXPECT_FALSE(std::ranges::any_of(stage.all_with_sleepers<enemy>(), &enemy::is_boss));
  EXPECT_EQ(global.killer, 0);
  EXPECT_EQ(global.gear().brn, 0);
  EXPECT_EQ(the<luck>().frame, luck_closed);
}

TEST_F(bosses, in_a_challenge_give_their_armour_but_no_experience_or_loot) {
  force(0, 10, 1);
  fight({"@..B.m"}, voin, challenge_titans2);
  EXPECT_THAT(monster().frame, AllOf(Ge(5), Le(8)));
  slay(monster());
  EXPECT_EQ(global.gear().brn, 10);
  EXPECT_EQ(global.ex, 0);
  EXPECT_EQ(global.killer, 1);
  EXPECT_EQ(stage.count<item_find>(), 0);

  // The same forced draw brings a coin outside a challenge, so the empty floor above is the
  // challenge's doing and not bad luck.
  fight({"@..B"});
  slay(monster());
  EXPECT_EQ(count("coin_find"), 1) << "one in eleven comes up";
}

TEST_F(bosses, give_their_armour_to_the_hero_whoever_kills_them) {
  fight({"@..B"}, necromant);
  hero().summon(body_skeleton, centre(1, 0));
  slay(monster());
  hero().dismiss_body();
  EXPECT_EQ(global.gear().brn, 10);
}

}  // namespace
}  // namespace mirefall
