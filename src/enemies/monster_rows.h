// The numbers from which monsters and bosses are rolled.
#pragma once

#include <array>

#include "enemies/enemy_kinds.h"
#include "level/level_recipe.h"

namespace mirefall::monster_rows {

/// What is added to a row's bounds, in percent of the hero's level. Resistance never grows.
struct growth {
  // One share serves the lower bounds of health, attack, agility and defence alike. With `usual`
  // at level 20 it comes to 11, so an attack of {2, 2} starts from 13, before any trimming. It
  // must not exceed the upper shares, or a row with equal bounds would turn its range upside down
  // as the hero rises.
  int low = 0;
  // Taken times `hp_factor`, unlike the two shares below. With `usual` at level 20 it comes to 14
  // times 5, so health of {2, 2} ends at 72, and its lower bound, 11 times 5, at 57.
  int high_hp = 0;
  // Attack and agility share this one, though the rows list defence between them: the order here
  // is not that of the columns.
  int high_at_ag = 0;
  // Differs from the share above only in `risen_bones`, where at level 20 the upper attack gains
  // 10 and the upper defence 14.
  int high_df = 0;
  // Multiplies what level adds to both health bounds, not the row's own numbers. That is why 0 in
  // `frail` leaves health at the row's {1, 1} and does not wipe it out.
  int hp_factor = 0;
  // Kind 2 has 15 in both tables, so one risen from a body is worth about half as much at high
  // levels. Kind 19 has 320 as a spawn against 175 as a monster, which nearly makes up for the
  // slower count.
  bool slow_ex = false;  ///< Experience counts half the hero's level and one, in place of all of it.
};

// The figures go to the fields by position, and as the first five are all integers, a field moved
// or inserted in `growth` would shift them without an error. Change the presets along with it.
inline constexpr growth usual{55, 70, 70, 70, 5};
// Attack, agility and defence gain the same at both ends, so their spread stays as wide as in the
// row. At level 20 kind 17's attack of {14, 16} becomes 25 to 27, where `usual` would give 25 to
// 30. Health still widens.
inline constexpr growth narrow{55, 70, 55, 55, 5};
// The other values do grow: at level 20 kind 78's attack of {1, 1} becomes 12 to 15.
inline constexpr growth frail{55, 70, 70, 70, 0};  ///< One point of health at any level.
// The same as `usual` but for health. Kind 88 with {60, 68} reaches 137 to 166 at level 20,
// against 115 to 138 with a factor of 5.
inline constexpr growth lordly{55, 70, 70, 70, 7};
// Slower shares than `usual`, but a larger health factor. At level 10 the first boss's health of
// {20, 23} gains 35 and 42, giving 55 to 65, and its attack of {7, 9} becomes 12 to 15.
inline constexpr growth of_boss{50, 60, 60, 60, 7};
// Upper health grows as fast as with `usual`, since 50 times 7 equals 70 times 5, but the lower
// bound lags, 30 times 7 against 55 times 5. Spawned health therefore varies more.
inline constexpr growth risen_bones{30, 50, 50, 70, 7, true};
// As `risen_bones`, but defence keeps pace with attack. At level 20 the risen kind 19 has an
// attack of 12 to 18, where the monster of that kind has 19 to 21.
inline constexpr growth risen_beast{30, 50, 50, 50, 7, true};
// Just below `usual`: at level 20 it adds 10 and 13 in place of 11 and 14. Experience counts the
// full level.
inline constexpr growth risen_spirit{50, 65, 65, 65, 5};

// The tables fill this by position and may stop early. The boss rows end after the growth, which
// leaves the ability, its number and the type at their defaults; `boss_abilities` holds a boss's
// ability instead.
struct stat_row {
  // The order of these names is the order of the columns. Equal bounds fix a value until growth
  // parts them. Resistance is a percentage that never grows, so its bounds must already lie within
  // 0 to 100, as kind 78's {100, 100} do.
  count_range hp, at, df, ag, re;
  // Kind 5 with 55 is worth 220 to a hero of level 4. The shares paid on top in `give_experience`
  // are taken from that product, not from this number.
  int ex = 0;  ///< For each level of the hero.
  // Left out, it would be all zeros, and the four growing values would stay within the row's own
  // bounds at any level.
  growth grows;
  enemy_special special = sp_none;
  // It counts even beside `sp_none`: `try_ranged_abilities` rolls lightning and magic shots by it,
  // so 4 means one in 5 there. The two bequests ignore it at death, which is why kind 35 can have
  // 0. For `sp_spawn` it is a kind: 10 leaves 2, and 71 leaves 68.
  int specialver = 0;
  // Rows must name it to be anything but plain.
  enemy_type type = type_plain;
};

// The kind is written out because position cannot stand for it: 88 follows 81 in `monsters`, and
// `spawns` holds only a few kinds. A kind may appear in both tables with different numbers, as 19
// does, but should appear once in each.
struct kind_row {
  // The default is a real kind, `kind_rat`, not a mark for an empty row.
  int kind = 0;
  stat_row stats;
};

// Kept apart from `stat_row` because the five boss rows serve every dungeon, while abilities
// differ by kind. Boss kind 9 is the last of its dungeon, so it has the fifth row's values and the
// tenth ability, `sp_poison_blink`.
struct boss_ability {
  enemy_special special = sp_none;
  // For `sp_spawn_boss` this is the look of what rises: 4 leaves a monster of kind 4, which
  // `leave_spawn` gives the values of `kind_skeleton`.
  int specialver = 0;
};

// Short names for the last column of the tables. The other types are short enough to be used there
// directly.
inline constexpr enemy_type plain = type_plain;
inline constexpr enemy_type undead = type_undead;

// clang-format off
inline constexpr auto monsters = std::to_array<kind_row>({
  // kind  hp       at        df        ag        re        ex  growth  ability         chance  type
  // The damned rock.
  { 0, {{ 2,  2}, { 2,  2}, { 2,  2}, { 1,  3}, {10, 10},   10, usual,  sp_poison,           4, plain}},
  { 1, {{ 2,  2}, { 2,  2}, { 2,  2}, { 1,  3}, {10, 10},   10, usual,  sp_poison,           4, plain}},
  { 2, {{ 2,  3}, { 3,  3}, { 4,  5}, { 1,  3}, {10, 15},   15, usual,  sp_none,             0, undead}},
  { 3, {{ 3,  3}, { 3,  4}, { 4,  5}, { 2,  2}, {10, 15},   20, usual,  sp_curse,            7, undead}},
  { 4, {{ 3,  4}, { 4,  5}, { 4,  5}, { 2,  2}, {10, 15},   30, usual,  sp_poison_web,       6, plain}},
  { 5, {{ 3,  4}, { 5,  6}, { 5,  6}, { 2,  2}, {10, 15},   55, usual,  sp_brain,            8, undead}},
  { 6, {{ 4,  5}, { 5,  6}, { 5,  6}, { 2,  2}, { 5,  5},   55, usual,  sp_brain,            8, undead}},
  { 7, {{ 5,  5}, { 5,  6}, { 5,  6}, {10, 13}, { 5,  5},   70, usual,  sp_poison,           8, type2}},
  { 8, {{ 5,  5}, { 5,  6}, { 6,  7}, {14, 16}, { 5,  5},   70, usual,  sp_frost,            8, type2}},
  { 9, {{ 6,  7}, { 7,  9}, { 6,  7}, { 2,  2}, { 5,  5},   80, usual,  sp_burn,             8, type2}},
  {10, {{ 9, 11}, {10, 12}, {10, 12}, { 2,  2}, {15, 20},   90, usual,  sp_spawn,            2, undead}},
  {11, {{11, 12}, { 8, 10}, { 6,  7}, { 4,  8}, { 5,  5},  100, usual,  sp_blind,            4, type2}},
  {12, {{ 8, 10}, { 7, 10}, { 5,  8}, { 8, 12}, { 8, 10},  110, usual,  sp_steal_gold,       4, plain}},
  {13, {{10, 11}, { 9, 11}, { 7,  9}, { 8, 12}, { 8, 10},  120, usual,  sp_explode,          1, plain}},
  {14, {{12, 14}, {13, 15}, {10, 12}, {15, 20}, {20, 25},  130, usual,  sp_none,             6, plain}},
  {15, {{12, 15}, {14, 16}, {13, 15}, {20, 25}, {20, 25},  150, usual,  sp_weakness,         4, plain}},
  {16, {{16, 18}, {16, 18}, {18, 22}, { 2,  4}, {15, 20},  160, usual,  sp_disarm,           8, type8}},
  {17, {{17, 20}, {14, 16}, {12, 14}, {15, 20}, {40, 50},  165, narrow, sp_web_mana_burn,    4, type8}},
  {18, {{20, 22}, {24, 25}, {21, 23}, { 2,  2}, {15, 20},  170, narrow, sp_disarm,           8, type8}},
  {19, {{12, 14}, { 8, 10}, { 6,  8}, {25, 30}, { 5, 10},  175, narrow, sp_none,             8, plain}},
  {20, {{26, 28}, {18, 20}, {14, 16}, {15, 20}, {20, 30},  180, narrow, sp_none,            18, plain}},
  {21, {{24, 28}, {15, 17}, {16, 18}, {20, 24}, {15, 20},  185, narrow, sp_spawn,           19, plain}},
  {22, {{30, 34}, {21, 23}, {18, 20}, {14, 16}, {25, 35},  190, narrow, sp_none,            18, plain}},
  {23, {{30, 34}, {16, 18}, {14, 16}, {20, 25}, {50, 60},  195, narrow, sp_balance,          8, plain}},
  {24, {{36, 38}, {26, 28}, {22, 24}, {15, 20}, {20, 30},  200, narrow, sp_fracture,         6, type8}},
  {25, {{40, 42}, {28, 30}, {24, 26}, {10, 15}, {25, 35},  210, narrow, sp_fracture,         4, type8}},
  {26, {{45, 46}, {30, 33}, {20, 22}, {35, 40}, {60, 70},  220, narrow, sp_curse_bequest,    6, type7}},
  // The dark forest.
  {27, {{ 2,  2}, { 2,  2}, { 2,  3}, { 3,  5}, {10, 10},   10, usual,  sp_none,             4, plain}},
  {28, {{ 2,  3}, { 2,  2}, { 3,  4}, { 4,  6}, {15, 15},   10, usual,  sp_poison,           4, plain}},
  {29, {{ 2,  3}, { 2,  3}, { 4,  4}, {10, 12}, {10, 20},   15, usual,  sp_none,             5, plain}},
  {30, {{ 3,  5}, { 3,  4}, { 5,  7}, { 2,  4}, {20, 30},   20, usual,  sp_none,             3, plain}},
  {31, {{ 5,  6}, { 4,  6}, { 4,  6}, {10, 12}, {20, 30},   25, usual,  sp_none,             5, plain}},
  {32, {{ 6,  8}, { 6,  8}, { 6,  8}, {10, 12}, {20, 30},   30, usual,  sp_poison,           4, plain}},
  {33, {{10, 12}, { 6,  8}, { 6,  8}, { 8, 10}, {40, 50},   35, usual,  sp_illusion,         4, plain}},
  {34, {{10, 12}, { 7,  9}, { 6,  8}, { 8, 10}, {40, 50},   55, usual,  sp_illusion,         4, plain}},
  {35, {{ 1,  1}, { 1,  2}, { 1,  2}, { 1,  2}, { 1,  1},   30, usual,  sp_poison_bequest,   0, plain}},
  {36, {{12, 14}, {10, 12}, { 8, 10}, { 4,  6}, {20, 30},   55, usual,  sp_brain,            4, undead}},
  {37, {{16, 18}, {14, 16}, {20, 22}, {10, 12}, {20, 30},   70, usual,  sp_none,             5, plain}},
  {38, {{14, 16}, {14, 16}, {16, 16}, {30, 40}, {70, 80},   70, usual,  sp_blink,            2, plain}},
  {39, {{16, 18}, {15, 17}, {16, 18}, {30, 40}, {70, 80},   80, usual,  sp_mana_heal_blink,  2, plain}},
  {40, {{28, 32}, {16, 18}, {24, 28}, {18, 20}, {30, 40},   90, usual,  sp_disarm,           5, plain}},
  {41, {{26, 30}, {17, 19}, {22, 24}, {20, 22}, {40, 50},   95, usual,  sp_none,             8, plain}},
  {42, {{24, 26}, {20, 22}, {20, 22}, {20, 22}, {50, 60},   95, usual,  sp_none,             2, plain}},
  {43, {{24, 26}, {16, 18}, {16, 18}, {26, 30}, {40, 50},  100, usual,  sp_explode,          3, plain}},
  {44, {{28, 32}, {20, 22}, {20, 22}, {20, 22}, {50, 60},  110, usual,  sp_self_heal,        4, plain}},
  {45, {{30, 32}, {24, 26}, {20, 22}, {30, 34}, {40, 50},  120, usual,  sp_none,             5, plain}},
  {46, {{30, 32}, {24, 26}, {24, 26}, {32, 36}, {40, 50},  125, usual,  sp_none,             5, plain}},
  {47, {{40, 46}, {30, 34}, {30, 34}, {10, 12}, {40, 50},  135, usual,  sp_none,             4, plain}},
  {48, {{36, 38}, {26, 28}, {24, 26}, {35, 37}, {40, 50},  135, usual,  sp_spawn,            4, plain}},
  {49, {{38, 40}, {24, 26}, {22, 24}, {26, 28}, {50, 50},  140, usual,  sp_illusion,         4, plain}},
  {50, {{38, 42}, {26, 28}, {24, 26}, {30, 32}, {50, 60},  150, usual,  sp_none,             4, undead}},
  {51, {{40, 44}, {26, 28}, {26, 28}, {30, 32}, {70, 80},  160, usual,  sp_brain,            4, undead}},
  {52, {{40, 42}, {28, 30}, {24, 26}, {24, 26}, {70, 80},  170, usual,  sp_hero_teleport,    3, plain}},
  {53, {{45, 46}, {26, 28}, {30, 34}, {35, 40}, {60, 70},  180, narrow, sp_poison,           4, plain}},
  // The grim castle.
  {54, {{ 2,  2}, { 2,  2}, { 2,  2}, { 3,  5}, {10, 10},   10, usual,  sp_none,             4, plain}},
  {55, {{ 3,  4}, { 3,  4}, { 3,  4}, { 1,  3}, {20, 20},   15, usual,  sp_curse,            4, undead}},
  {56, {{ 4,  5}, { 3,  3}, { 3,  3}, { 2,  3}, {20, 20},   20, usual,  sp_frost,            4, undead}},
  {57, {{ 4,  6}, { 2,  3}, { 3,  4}, { 8, 10}, {25, 35},   25, usual,  sp_none,             4, plain}},
  {58, {{ 4,  6}, { 3,  4}, { 3,  4}, { 8, 10}, {25, 35},   30, usual,  sp_none,             4, plain}},
  {59, {{ 6,  8}, { 4,  5}, { 4,  5}, { 5,  7}, {40, 40},   35, usual,  sp_drain,            4, undead}},
  {60, {{ 7,  9}, { 4,  6}, { 4,  6}, {10, 13}, {25, 35},   55, usual,  sp_blink,            1, plain}},
  {61, {{ 9, 11}, { 5,  7}, { 4,  6}, { 6,  8}, {45, 50},   45, usual,  sp_drain,            4, undead}},
  {62, {{ 5,  6}, { 3,  4}, { 3,  4}, {10, 12}, {30, 30},   55, usual,  sp_spawn,           63, plain}},
  {63, {{12, 14}, { 8, 10}, { 6,  8}, { 8, 10}, {50, 60},   55, usual,  sp_drain_curse,      4, undead}},
  {64, {{10, 12}, { 7,  9}, { 6,  8}, { 6,  8}, {60, 70},   70, usual,  sp_none,             4, plain}},
  {65, {{14, 16}, {12, 16}, {14, 18}, { 8, 10}, {50, 50},   70, usual,  sp_burn,             4, plain}},
  {66, {{18, 20}, {16, 18}, {20, 22}, { 2,  4}, {50, 50},   80, usual,  sp_fracture,         4, plain}},
  {67, {{16, 18}, {14, 16}, {14, 18}, { 8, 10}, {50, 50},   85, usual,  sp_burn,             4, plain}},
  {68, {{18, 19}, {12, 14}, {12, 14}, {24, 26}, {70, 70},   95, usual,  sp_none,             4, undead}},
  {69, {{22, 25}, {14, 16}, {12, 14}, {28, 30}, {70, 70},  100, usual,  sp_none,             4, undead}},
  {70, {{25, 26}, {15, 16}, {14, 15}, {16, 18}, {50, 50},  110, usual,  sp_poison,           4, plain}},
  {71, {{26, 28}, {15, 17}, {14, 16}, {14, 16}, {50, 60},  115, usual,  sp_spawn,           68, undead}},
  {72, {{28, 30}, {17, 19}, {20, 22}, { 6, 10}, {60, 60},  120, usual,  sp_frost,            4, plain}},
  {73, {{32, 34}, {19, 20}, {16, 18}, { 6, 10}, {60, 60},  130, usual,  sp_burn,             4, plain}},
  {74, {{38, 40}, {20, 22}, {24, 26}, { 8, 10}, {40, 50},  140, usual,  sp_curse2,           4, plain}},
  {75, {{38, 40}, {20, 22}, {24, 26}, { 8, 10}, {40, 50},  140, usual,  sp_curse2,           4, undead}},
  {76, {{38, 40}, {20, 22}, {24, 26}, { 8, 10}, {40, 50},  140, usual,  sp_curse2,           4, undead}},
  {77, {{34, 36}, {18, 20}, {18, 20}, {16, 18}, {80, 80},  150, usual,  sp_none,             4, undead}},
  {78, {{ 1,  1}, { 1,  1}, { 1,  1}, { 1,  1}, {100,100},  160, frail,  sp_mirror,           4, plain}},
  {79, {{38, 40}, {22, 24}, {20, 22}, {20, 22}, {80, 80},  170, usual,  sp_curse_bequest,    4, plain}},
  {80, {{42, 44}, {26, 28}, {26, 28}, {35, 40}, {70, 80},  180, usual,  sp_burn,             4, undead}},
  // The targets of the two hunts.
  {81, {{ 6,  8}, { 3,  4}, { 5,  7}, { 1,  1}, {40, 50},   15, usual,  sp_summon,           3, plain}},
  {88, {{60, 68}, {20, 26}, {30, 34}, { 8, 12}, {60, 80}, 1600, lordly, sp_summon2,          2, plain}},
});

/// The kinds that rise from a spawner's body.
inline constexpr auto spawns = std::to_array<kind_row>({
  { 2, {{ 2,  3}, { 3,  3}, { 4,  5}, { 1,  3}, {10, 15},   15, risen_bones,  sp_none,        0, undead}},
  {19, {{12, 14}, { 6,  8}, { 6,  8}, {25, 30}, { 5, 10},  320, risen_beast,  sp_none,        0, plain}},
  {63, {{12, 14}, { 8, 10}, { 6,  8}, { 8, 10}, {50, 60},   55, risen_spirit, sp_drain_curse, 4, undead}},
  {68, {{18, 19}, {12, 14}, {12, 14}, {24, 26}, {70, 70},   95, risen_spirit, sp_none,        4, undead}},
});

/// For levels 5 to 25 of any dungeon.
inline constexpr std::array<stat_row, bosses_per_dungeon> bosses{{
  {{20, 23}, { 7,  9}, { 6,  8}, {10, 13}, {60, 70},  400, of_boss},
  {{30, 33}, { 8, 10}, {20, 24}, {30, 40}, {50, 60},  600, of_boss},
  {{45, 48}, {24, 28}, {12, 14}, {40, 50}, {70, 80},  800, of_boss},
  {{60, 68}, {30, 36}, {40, 44}, { 8, 12}, {50, 60}, 1600, of_boss},
  {{80, 85}, {35, 38}, {52, 58}, {25, 30}, {80, 90}, 3000, of_boss},
}};

/// By kind: a line for each dungeon.
inline constexpr std::array<boss_ability, boss_kinds> boss_abilities{{
  {sp_curse, 8},     {sp_poison, 8},          {sp_poison_web, 8}, {sp_disarm, 8}, {sp_frost_blink, 3},
  {sp_mana_burn, 4}, {sp_mana_heal_blink, 4}, {sp_blink, 3},      {sp_disarm, 8}, {sp_poison_blink, 3},
  {sp_curse, 4},     {sp_spawn_boss, 4},      {sp_blink, 3},      {sp_curse2, 5}, {sp_burn_blink, 3},
}};
// clang-format on

}  // namespace mirefall::monster_rows
